#include "platform/core/DialogTemplate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qx::core::DialogTemplate;

// Notes the ids of the controls the dialog was made with, then ends it.
INT_PTR CALLBACK ListControls(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* ids = reinterpret_cast<std::vector<int>*>(lParam);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ids->push_back(::GetDlgCtrlID(child));
    ::EndDialog(dialog, 7);
    return TRUE;
}

// The template counts its controls itself: every control added is made, in order, and nothing
// past the last one is read.
TEST(CoreDialogTemplate, MakesEveryControlAddedInOrder) {
    DialogTemplate t(DS_MODALFRAME | WS_POPUP | WS_CAPTION, 200, 80, L"Controls");
    t.AddItem(SS_LEFT, 5, 5, 100, 10, 101, DialogTemplate::kStatic, L"An odd-length text");
    t.AddItem(ES_AUTOHSCROLL | WS_BORDER, 5, 20, 100, 14, 100, DialogTemplate::kEdit, L"");
    t.AddItem(LBS_NOTIFY, 5, 40, 100, 30, 200, DialogTemplate::kListBox, L"");
    t.AddItem(BS_DEFPUSHBUTTON, 140, 60, 50, 14, IDOK, DialogTemplate::kButton, L"OK");
    std::vector<int> ids;
    EXPECT_EQ(t.Modal(nullptr, ListControls, &ids), 7);
    EXPECT_EQ(ids, (std::vector<int>{101, 100, 200, IDOK}));
}

} // namespace
