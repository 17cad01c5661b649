// Resource identifiers of the console. One register: every id is defined here once.
#pragma once

#define IDR_MAINFRAME 128

// Main frame, document and user list.
#define IDR_LABEL_EDIT_ACCEL 132
#define IDD_USER_BAR 501
#define IDC_USER_MENU_BUTTON 1364
#define IDC_TRUSTED_MARK 1365
#define IDC_USER_COMBO 3043

// Title parts and the status pane of the user name.
#define ID_TITLE_MODIFIED 138
#define ID_TITLE_GPO 139
#define ID_INDICATOR_USER 154

// Commands.
#define ID_NEXT_VIEW 32874
#define ID_PREV_VIEW 32875
#define ID_TOGGLE_FOCUS 32876
#define ID_VIEW_LOCKED 32919
#define ID_VIEW_RESTRICTED 32937
#define ID_VIEW_TRUSTED 32968
#define ID_VIEW_OPTIONS 32969
#define ID_COMPILE 34102
#define ID_USERS_EDIT 34202
#define ID_USERS_COPY 34301
#define ID_USERS_REMOVE_ALL 34302
#define ID_VIEW_FOLDERS 34501
#define ID_VIEW_FILTERS 34502
#define ID_REFRESH_ALL 34505
#define ID_END_SESSION_NOTE 34710

// Strings of the program's string table.
#define IDS_MONITOR_NOT_RUNNING 137
#define IDS_USER_NAME_FORMAT 1053
#define IDS_CANNOT_WRITE_FILE 1559
#define IDS_DROP_ONE_ITEM 1566
#define IDS_REMOVED_RESTRICTIONS 7026
#define IDS_TITLE_PREFIX 57351
