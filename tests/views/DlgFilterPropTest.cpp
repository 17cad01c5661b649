// The filter properties dialog as a real window: its texts, the field editor through the prompt
// layer, and the note on mapped network drives.
#include <gtest/gtest.h>

#include <string>
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "views/filters/DlgFilterProp.h"
#include "views/filters/FiltersIds.h"
#include "views/filters/MappedDrives.h"

using qx::prompt::Kind;
using qx::prompt::ScriptedResponder;

namespace {

// Drives Y and Z are network drives here.
UINT FakeDriveType(int drive)
{
    return drive >= 24 ? DRIVE_REMOTE : DRIVE_FIXED;
}

class FilterPropDialog : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish)); }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd() != nullptr)
            dialog.DestroyWindow();
        UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    }

    void Open()
    {
        dialog.driveType = FakeDriveType;
        ASSERT_TRUE(dialog.Create(IDD_FILTER_PROP));
    }
    void Press(UINT id)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetSafeHwnd(), id)));
    }
    std::wstring Text(int id)
    {
        wchar_t text[600] = {};
        ::GetDlgItemTextW(dialog.GetSafeHwnd(), id, text, 600);
        return text;
    }
    std::wstring Caption()
    {
        wchar_t text[200] = {};
        ::GetWindowTextW(dialog.GetSafeHwnd(), text, 200);
        return text;
    }

    DlgFilterProp dialog;
};

}  // namespace

TEST_F(FilterPropDialog, ShowsTheTextsOfANewFilter)
{
    Open();
    EXPECT_EQ(Caption(), L"Properties for 'New filter'");
    EXPECT_EQ(Text(IDC_FILTER_GROUP_APPLY_FILES), L"Apply to files");
    EXPECT_EQ(Text(IDC_FILTER_GROUP_EXCEPT_FILES), L"Except files");
    EXPECT_EQ(Text(IDC_FILTER_GROUP_APPLY_PROGRAMS), L"Apply to programs");
    EXPECT_EQ(Text(IDC_FILTER_GROUP_COMMENTS), L"Comments");
    EXPECT_EQ(Text(IDOK), L"OK");
    EXPECT_EQ(Text(IDCANCEL), L"Cancel");
    EXPECT_EQ(Text(IDC_FILTER_HELP), L"Help");
    const LONG style = ::GetWindowLongW(::GetDlgItem(dialog.GetSafeHwnd(), IDC_FILTER_EDIT_EXCEPT_FOLDERS), GWL_STYLE);
    EXPECT_TRUE(style & ES_READONLY) << "the texts change only through their editors";
    EXPECT_TRUE(style & ES_MULTILINE);
}

TEST_F(FilterPropDialog, FieldsAreFilledEditedAndReadBack)
{
    std::wstring fields[kFilterFieldTotal] = {L"*.mp3", L"", L"", L"C:*", L"", L"winword.exe", L"A comment"};
    dialog.name = L"Lock MP3 files";
    dialog.SetFields(fields);
    Open();
    EXPECT_EQ(Caption(), L"Properties for 'Lock MP3 files'");
    EXPECT_EQ(Text(IDC_FILTER_EDIT_APPLY_FILES), L"*.mp3");
    EXPECT_EQ(Text(IDC_FILTER_EDIT_EXCEPT_FOLDERS), L"C:*");
    EXPECT_EQ(Text(IDC_FILTER_EDIT_EXCEPT_PROGRAMS), L"winword.exe");

    ScriptedResponder script;
    script.Then(IDOK, L"*.mp3\r\n*.wav").Then(IDCANCEL, L"ignored");
    Press(IDC_FILTER_MORE_APPLY_FILES);
    Press(IDC_FILTER_MORE_COMMENTS);
    ASSERT_EQ(script.Asked().size(), 2u);
    EXPECT_EQ(script.Asked()[0].id, L"DoEditFilterText");
    EXPECT_EQ(script.Asked()[0].caption, L"Apply to files");
    EXPECT_EQ(script.Asked()[1].caption, L"Comments");
    EXPECT_EQ(Text(IDC_FILTER_EDIT_APPLY_FILES), L"*.mp3\r\n*.wav");
    EXPECT_EQ(Text(IDC_FILTER_EDIT_COMMENTS), L"A comment") << "a cancelled editor leaves the field";

    ASSERT_TRUE(dialog.UpdateData(TRUE));
    std::wstring read[kFilterFieldTotal];
    dialog.GetFields(read);
    EXPECT_EQ(read[kFieldApplyFiles], L"*.mp3\r\n*.wav");
    EXPECT_EQ(read[kFieldExceptFolders], L"C:*");
    EXPECT_EQ(read[kFieldComments], L"A comment");
}

TEST_F(FilterPropDialog, MappedDrivesAreNotedOnceAfterAFolderEdit)
{
    Open();
    ScriptedResponder script;
    script.Then(IDOK, L"Z:\\Data; Y:\\Docs").Then(IDOK).Then(IDOK, L"\\\\server\\share\\x");
    Press(IDC_FILTER_MORE_APPLY_FOLDERS);
    ASSERT_EQ(script.Asked().size(), 2u);
    EXPECT_EQ(script.Asked()[1].kind, Kind::MessageBox);
    EXPECT_EQ(script.Asked()[1].text,
              L"NOTE: The mapped network drives (such as Z:,Y:) are not supported.\n\nPlease use the full UNC paths "
              L"instead of the network drive letters.");
    EXPECT_EQ(Text(IDC_FILTER_EDIT_APPLY_FOLDERS), L"Z:\\Data; Y:\\Docs") << "the text stays as edited";

    Press(IDC_FILTER_MORE_EXCEPT_FOLDERS);
    EXPECT_EQ(script.Asked().size(), 3u) << "a UNC path raises no note";
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST(MappedDrives, TokensOnNetworkDrives)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* drives;
    };
    const Case cases[] = {
        {L"Z:\\a; Y:\\b", L"Z:,Y:"},
        {L"\"Z:\\My Docs\" C:\\x", L"Z:"},
        {L"Z:\\a Z:\\b", L"Z:,Z:"},
        {L"\\\\server\\share C:\\ *:\\x", L""},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListMappedDrives(c.text, FakeDriveType), c.drives) << ::testing::PrintToString(std::wstring(c.text));
    std::wstring many;
    for (int i = 0; i < 100; ++i)
        many += L"Z:\\x ";
    const std::wstring listed = ListMappedDrives(many.c_str(), FakeDriveType);
    EXPECT_LE(listed.size(), 259u);
    EXPECT_EQ(listed.substr(listed.size() - 2), L"Z:") << "whole entries only";
}
