#include "platform/core/CoreControls.h"
#include "platform/util/HistList.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

namespace {

HWND Make(const wchar_t* cls, DWORD style) {
    return ::CreateWindowW(cls, L"", WS_POPUP | style, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
}

TEST(CoreControls, ListsKeepTextsAndValues) {
    HWND comboWindow = Make(L"COMBOBOX", CBS_DROPDOWNLIST);
    CSComboList combo;
    ASSERT_TRUE(combo.Attach(comboWindow));
    combo.AddString(L"2031", 2031);
    combo.AddString(L"2032", 2032);
    EXPECT_EQ(combo.FindData(2032), 1);
    EXPECT_EQ(combo.FindData(1999), -1);
    EXPECT_TRUE(combo.SelectData(2032));
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetItemText(0), L"2031");
    EXPECT_EQ(combo.Detach(), comboWindow);
    EXPECT_EQ(combo.GetCount(), 0) << "detached";
    ::DestroyWindow(comboWindow);

    HWND listWindow = Make(L"LISTBOX", 0);
    CSListBox list;
    ASSERT_TRUE(list.Attach(listWindow));
    list.AddString(L"Alice", 1);
    EXPECT_EQ(list.GetItemText(0), L"Alice");
    EXPECT_EQ(list.GetItemData(0), 1);
    ::DestroyWindow(listWindow);
}

TEST(CoreControls, HistoryComboShowsItsHistoryAndCommitsTheText) {
    RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(L"QxCoreHist");
    HWND window = Make(L"COMBOBOX", CBS_DROPDOWN);
    {
        CSHistCB combo(3);
        ASSERT_TRUE(combo.Attach(window));
        combo.SetHistoryKey(L"QxCoreHist", 0x20000000);
        EXPECT_EQ(combo.GetText(), L"");
        combo.SetText(L"C:\\Data\\");
        combo.Commit();
        combo.SetText(L"c:\\data");  // the same folder: no second entry
        combo.Commit();
        combo.SetHistoryKey(L"QxCoreHist");
        EXPECT_EQ(combo.GetText(), L"c:\\data");
        EXPECT_EQ(::SendMessageW(window, CB_GETCOUNT, 0, 0), 1);
    }
    ::DestroyWindow(window);
    RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(L"QxCoreHist");
}

TEST(CoreControls, HtmlStaticKeepsItsMarkupAndPaints) {
    HWND window = Make(L"STATIC", WS_VISIBLE);
    ::SetWindowTextW(window, L"<b>Title</b>");
    {
        CSStaticHTML title;
        ASSERT_TRUE(title.Attach(window));
        EXPECT_EQ(title.GetHtml(), L"<b>Title</b>");
        title.SetHtml(L"<b>Protect a folder</b>");
        ::UpdateWindow(window);
        EXPECT_EQ(title.GetHtml(), L"<b>Protect a folder</b>");
    }
    ::UpdateWindow(window);  // the painter is gone with the wrapper
    ::DestroyWindow(window);
}

} // namespace
