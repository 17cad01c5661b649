// Resource ids of the copy-restrictions dialog.
#pragma once

#define IDD_COPY_USER 513
#define IDC_COPY_USER_ICON 128
#define IDC_COPY_USER_FROM_LABEL 1387
#define IDC_COPY_USER_TO_LABEL 1388
#define IDC_COPY_USER_FROM 3191
#define IDC_COPY_USER_TO 3192
