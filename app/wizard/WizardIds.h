// Dialogs and controls of the protection wizard and the temporary-password wizard. The ids are
// the product's: help topics are keyed by the dialog ids.
#pragma once

// Protection wizard pages.
#define IDD_QSW_OBJECT 524
#define IDD_QSW_VISIBILITY 525
#define IDD_QSW_ACCESS 526
#define IDD_QSW_METHOD 532
#define IDD_QSW_PASSWORD 537
#define IDD_QSW_PROPERTIES 538
#define IDD_QSW_WHICH_PASSWORD 539
#define IDD_QSW_USER 540

// Temporary-password wizard pages.
#define IDD_TEMPPW_EXPIRATION 544
#define IDD_TEMPPW_PASSWORD 545

// Controls shared by the pages.
#define IDC_WIZ_TITLE 3243
#define IDC_WIZ_PROMPT 1339

// Object page.
#define IDC_QSW_PATH 3246
#define IDC_QSW_BROWSE_FOLDER 3247
#define IDC_QSW_BROWSE_FILE 3248
#define IDC_QSW_PATH_LABEL 1350
#define IDC_QSW_OBJECT_NOTE 1366

// Method page.
#define IDC_QSW_METHOD_PROMPT 1330
#define IDC_QSW_LOCK 1291
#define IDC_QSW_LOCK_NOTE 1329
#define IDC_QSW_RESTRICT 1292
#define IDC_QSW_RESTRICT_NOTE 1367

// User and password list pages.
#define IDC_QSW_USER_LIST 1342
#define IDC_QSW_PASSWORD_LIST 1342

// Visibility and access pages.
#define IDC_QSW_VIS_DEFAULT 3248
#define IDC_QSW_VIS_HIDDEN 3249
#define IDC_QSW_VIS_EMPTY 3250
#define IDC_QSW_VIS_VISIBLE 3251
#define IDC_QSW_ACC_DEFAULT 3252
#define IDC_QSW_ACC_NONE 3253
#define IDC_QSW_ACC_READ_ONLY 3254
#define IDC_QSW_ACC_FULL 3255
#define IDC_QSW_DESCRIPTION 3256
#define IDC_QSW_DESCRIPTION_LABEL 1373
#define IDC_QSW_VIS_PROMPT 3269
#define IDC_QSW_ACC_PROMPT 3270
#define IDC_QSW_EMPTY_ICON 1326
#define IDC_QSW_EMPTY_FRAME 1327

// Password page.
#define IDC_QSW_PASSWORD 1000
#define IDC_QSW_CONFIRM 1002
#define IDC_QSW_PASSWORD_LABEL 1368
#define IDC_QSW_CONFIRM_LABEL 1369
#define IDC_QSW_DELETE 1332
#define IDC_QSW_SHOW_PASSWORD 1065

// Password properties page (the lock boxes and access buttons are shared with dialog 544).
#define IDC_QSW_WHO_LABEL 1370
#define IDC_QSW_LOCAL_USER 1331
#define IDC_QSW_NETWORK_USER 1335
#define IDC_QSW_WHAT_LABEL 1371
#define IDC_QSW_FULL_ACCESS 1336
#define IDC_QSW_READ_ONLY 1337
#define IDC_QSW_NOTIFY 1344
#define IDC_QSW_LOCK_ON_CLOSE 1343
#define IDC_QSW_LOCK_ON_SCREEN_LOCK 1354
#define IDC_QSW_CLEAR_HISTORY 1363
#define IDC_QSW_OPTIONS_GROUP 1372

// Temporary-password pages.
#define IDC_TEMPPW_FOLDER 3280
#define IDC_TEMPPW_EXPIRATION_LABEL 1409
#define IDC_TEMPPW_YEAR 3273
#define IDC_TEMPPW_MONTH 3274
#define IDC_TEMPPW_DAY 3275
#define IDC_TEMPPW_HOUR 3276
#define IDC_TEMPPW_MINUTE 3277
#define IDC_TEMPPW_AMPM 3278
#define IDC_TEMPPW_ACCESS_LABEL 1402
#define IDC_TEMPPW_OPTIONS_LABEL 1403
#define IDC_TEMPPW_TEXT 3271
#define IDC_TEMPPW_COPY 3272
#define IDC_TEMPPW_VERIFY 1404
#define IDC_TEMPPW_DETAILS 1405
#define IDC_TEMPPW_COPY_DETAILS 1406
