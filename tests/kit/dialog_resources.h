#pragma once
// Resource ids of the kit's dialog and control tests.
#define IDD_TEST_ALL_CONTROLS 9200
#define IDD_TEST_ONE_EDIT 9201

#define IDC_TEST_CHECK 9220
#define IDC_TEST_THREE_STATE 9221
#define IDC_TEST_RADIO 9222
#define IDC_TEST_PUSH 9223
#define IDC_TEST_GROUP 9224
#define IDC_TEST_EDIT 9225
#define IDC_TEST_COMBO 9226
#define IDC_TEST_LIST 9227
#define IDC_TEST_TAB 9228
#define IDC_TEST_RUNTIME_EDIT 9229

#define IDB_TEST_CHECK_STATES 9240
#define IDC_TEST_CHECKLIST 9241

#define IDD_TEST_TAB_DIALOG 9260
#define IDD_TEST_TAB_PAGE 9261
#define IDC_TEST_AFTER_SHEET 9262
#define IDC_TEST_PAGE_FIRST 9263
#define IDC_TEST_PAGE_LAST 9264

// A right-to-left language (its console table, empty) for the layout tests.
#define IDL_TEST_RTL_LANGUAGE 23513
