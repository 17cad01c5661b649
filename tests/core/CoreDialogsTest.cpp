#include "platform/core/CoreDialogs.h"
#include "platform/core/ShellHelpers.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/HistList.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using qx::prompt::ScriptedResponder;

TEST(LineEditor, EditsInPlaceJoinsTheHistoryAndCancelKeepsTheText) {
    RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(L"MRU_qxcore");
    wchar_t buffer[MAX_PATH] = L"old";
    {
        ScriptedResponder script;
        script.Then(IDCANCEL);
        EXPECT_FALSE(DoEditLine(nullptr, L"Trusted", L"Program:", 299, buffer, 2, L"MRU_qxcore"));
        EXPECT_STREQ(buffer, L"old");
    }
    {
        ScriptedResponder script;
        script.Then(IDOK, L"C:\\Tools\\app.exe");
        ASSERT_TRUE(DoEditLine(nullptr, L"Trusted", L"Program:", 299, buffer, 2, L"MRU_qxcore"));
        EXPECT_STREQ(buffer, L"C:\\Tools\\app.exe");
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].caption, L"Trusted");
        EXPECT_EQ(script.Asked()[0].text, L"Program:");
    }
    CSHistList history;
    ASSERT_TRUE(history.Load(L"MRU_qxcore"));
    EXPECT_STREQ(history.GetAt(0), L"C:\\Tools\\app.exe");
    RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(L"MRU_qxcore");

    ScriptedResponder tooLong;
    tooLong.Then(IDOK, std::wstring(400, L'x'));
    EXPECT_TRUE(DoEditLine(nullptr, L"", L"", 0, buffer, 0, nullptr));
    EXPECT_EQ(wcslen(buffer), 259u) << "cut to the buffer";
}

TEST(RenameDialog, NameAndAltNameOrNothing) {
    wchar_t name[MAX_PATH] = L"Data", alt[MAX_PATH] = L"DATA~1";
    {
        ScriptedResponder script;
        script.Then(IDOK, L"Data 2").Then(IDCANCEL);
        EXPECT_FALSE(DoRename(nullptr, 0, name, alt));
        EXPECT_STREQ(name, L"Data");
    }
    ScriptedResponder script;
    script.Then(IDOK, L"Data 2").Then(IDOK, std::wstring());
    ASSERT_TRUE(DoRename(nullptr, 0, name, alt));
    EXPECT_STREQ(name, L"Data 2");
    EXPECT_STREQ(alt, L"");
    ScriptedResponder drive;
    drive.Then(IDOK, L"D:");
    ASSERT_TRUE(DoRename(nullptr, 1, name, alt));
    EXPECT_EQ(drive.Asked().size(), 1u) << "a drive has no alternative name";
}

TEST(AddPathDialog, ConfirmsMissingPathsAndTakesTypedOnes) {
    wchar_t path[MAX_PATH] = L"C:\\Missing";
    int isFolder = 1;
    {
        ScriptedResponder script;
        script.Then(IDNO).Then(IDYES);
        EXPECT_FALSE(DoAddPath(nullptr, path, 1, 0, &isFolder));
        EXPECT_TRUE(DoAddPath(nullptr, path, 1, 0, &isFolder));
        EXPECT_NE(script.Asked()[0].text.find(L"C:\\Missing"), std::wstring::npos);
    }
    ScriptedResponder script;
    script.Then(IDOK, L"C:\\Data\\report.txt");
    ASSERT_TRUE(DoAddPath(nullptr, path, 0, 0, &isFolder));
    EXPECT_STREQ(path, L"C:\\Data\\report.txt");
    EXPECT_EQ(isFolder, 0);
}

TEST(Choices, LanguageAndSpecialFolderFromTheirMenus) {
    ASSERT_GT(GetLangCount(), 0);
    wchar_t code[3] = {};
    {
        ScriptedResponder script;
        script.Then(1);
        EXPECT_EQ(DoSelectLang(nullptr, code, 3, 1, L"Software\\Tavelor\\QXD", L"QXT"), 1);
        EXPECT_STREQ(code, GetLangInfo(0)->code);
        ScriptedResponder none;
        none.Then(0);
        EXPECT_EQ(DoSelectLang(nullptr, code, 3, 1, L"Software\\Tavelor\\QXD", L"QXT"), 0);
    }
    int index = 0;
    wchar_t path[MAX_PATH] = {};
    ScriptedResponder script;
    script.Then(10);  // Windows
    ASSERT_TRUE(DlgSpecFolder(nullptr, &index, path));
    EXPECT_EQ(index, 9);
    wchar_t windows[MAX_PATH];
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    EXPECT_EQ(_wcsicmp(path, windows), 0) << path;
}

TEST(StealthDialog, YesEnablesNoDisablesCancelStops) {
    const wchar_t locations[] = L"C:\\Program Files\\Quorvex\0C:\\ProgramData\\Tavelor\0";
    int enable = 1;
    ScriptedResponder script;
    script.Then(IDNO).Then(IDCANCEL);
    EXPECT_EQ(DoStealthDlg(nullptr, &enable, locations), 1);
    EXPECT_EQ(enable, 0);
    EXPECT_NE(script.Asked()[0].text.find(L"C:\\ProgramData\\Tavelor"), std::wstring::npos);
    EXPECT_EQ(DoStealthDlg(nullptr, &enable, locations), 0);
    EXPECT_EQ(enable, 0);
}

TEST(HotKeyNames, ModifiersThenKey) {
    wchar_t name[64];
    ASSERT_TRUE(GetHotKeyName(name, 64, 'L', HOTKEYF_CONTROL | HOTKEYF_ALT));
    EXPECT_EQ(std::wstring(name).rfind(L"Ctrl+Alt+", 0), 0u) << name;
    EXPECT_GT(wcslen(name), wcslen(L"Ctrl+Alt+"));
    ASSERT_TRUE(GetHotKeyName(name, 64, 0, HOTKEYF_CONTROL));
    EXPECT_STREQ(name, L"");
    EXPECT_FALSE(GetHotKeyName(name, 4, 'L', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
}

TEST(ShellListing, TheDrivesFolderListsDriveC) {
    LPITEMIDLIST drives = nullptr;
    ASSERT_EQ(::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drives), S_OK);
    iShellFolder folder;
    ASSERT_TRUE(folder.Bind(drives));
    iEnumIDList list;
    ASSERT_TRUE(list.Start(folder, nullptr, SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN));
    bool found = false;
    while (LPITEMIDLIST item = list.Next()) {
        wchar_t name[MAX_PATH];
        if (folder.GetDisplayName(item, SHGDN_FORPARSING, name, MAX_PATH) && _wcsicmp(name, L"C:\\") == 0)
            found = true;
        ::CoTaskMemFree(item);
    }
    ::CoTaskMemFree(drives);
    EXPECT_TRUE(found);
}

TEST(ClipboardText, IsPutOnTheClipboard) {
    Clipboard clipboard;
    ASSERT_TRUE(clipboard.Clear());
    ASSERT_TRUE(clipboard.AddText(L"TEMP-PASS-WORD"));
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const wchar_t*>(::GlobalLock(data)), L"TEMP-PASS-WORD");
    ::GlobalUnlock(data);
    ::CloseClipboard();
}

} // namespace
