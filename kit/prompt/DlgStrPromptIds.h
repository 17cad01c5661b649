// Resource ids of the one-string prompt dialog.
#pragma once

#define IDD_STR_PROMPT 512
#define IDC_STR_PROMPT_TEXT 3213
#define IDC_STR_PROMPT_EDIT 3214
