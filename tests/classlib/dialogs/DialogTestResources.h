// Resource ids of the dialog tests' own resources (DialogTestResources.rc).
#pragma once

#define IDR_TEST_TOOLBAR 200
#define IDR_TEST_TOOLBAR_NOBITMAP 201
#define IDR_TEST_TOOLBAR_VERSION2 202
#define IDR_TEST_TOOLBAR_SHORT 203

#define ID_TEST_FIRST 32801
#define ID_TEST_SECOND 32802
#define ID_TEST_THIRD 32803

#define IDS_TEST_INDICATOR 300
#define IDS_TEST_MISSING 301

#define IDD_TEST_BAR 400
#define IDC_TEST_BAR_COMBO 3043
#define IDC_TEST_BAR_BUTTON 1364

#define IDD_TEST_MODAL 401
#define IDC_TEST_MODAL_EDIT 1001
