// Resource ids of the locked and restricted lists: the 32-by-32 icons of their rows.
#pragma once

#define IDI_LIST_NO_ACCESS 246
#define IDI_LIST_READ_ONLY 247
#define IDI_LIST_FULL_ACCESS 248
#define IDI_LIST_PADLOCK 249
#define IDI_LIST_FOLDER 253
#define IDI_LIST_FOLDER_EMPTY 254
#define IDI_LIST_FOLDER_HIDDEN 255
#define IDI_LIST_FILE 256
#define IDI_LIST_FILE_HIDDEN 257
#define IDI_LIST_LOCKED_FOLDER 286
