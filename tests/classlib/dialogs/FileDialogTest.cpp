// The file dialogs through the prompt layer: the scripted path is the chosen file.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/classlib/FileDialog.h"
#include "platform/prompt/Prompt.h"

namespace {

TEST(FileDialog, ScriptedOpenChoosesThePathAndItsParts)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, L"C:\\Data\\Images\\splash.dib");
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       L"Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||");

    ASSERT_EQ(IDOK, dialog.DoModal());

    EXPECT_EQ(CString(L"C:\\Data\\Images\\splash.dib"), dialog.GetPathName());
    EXPECT_EQ(CString(L"splash.dib"), dialog.GetFileName());
    EXPECT_EQ(CString(L"dib"), dialog.GetFileExt());
    EXPECT_EQ(CString(L"splash"), dialog.GetFileTitle());
    EXPECT_EQ(CString(L"C:\\Data\\Images"), dialog.GetFolderPath());
    auto asked = script.Asked();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(qx::prompt::Kind::OpenFile, asked[0].kind);
    EXPECT_EQ(static_cast<DWORD>(OFN_FILEMUSTEXIST), asked[0].style & OFN_FILEMUSTEXIST);
}

TEST(FileDialog, FilterBecomesTheControlsZeroSeparatedList)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"Text (*.txt)|*.txt|All files|*.*||");
    const wchar_t* filter = dialog.m_ofn.lpstrFilter;
    ASSERT_NE(nullptr, filter);
    // Pairs of zero-ended strings, the list ended by an empty one.
    const wchar_t* expected[] = {L"Text (*.txt)", L"*.txt", L"All files", L"*.*"};
    for (const wchar_t* part : expected) {
        EXPECT_STREQ(part, filter);
        filter += std::wcslen(filter) + 1;
    }
    EXPECT_EQ(L'\0', *filter);
}

TEST(FileDialog, ScriptedSaveTellsItsKindAndStartName)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, L"D:\\out\\Quorvex.QX");
    CFileDialog dialog(FALSE, L"QX", L"Quorvex.QX");

    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(L"D:\\out\\Quorvex.QX"), dialog.GetPathName());
    auto asked = script.Asked();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(qx::prompt::Kind::SaveFile, asked[0].kind);
    EXPECT_EQ(L"Quorvex.QX", asked[0].text);
}

TEST(FileDialog, CancelledOrEmptyAnswerIsCancel)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDCANCEL, L"C:\\ignored.txt").Then(IDOK, std::wstring());
    CFileDialog first(TRUE, nullptr, L"start.txt");
    EXPECT_EQ(IDCANCEL, first.DoModal());
    EXPECT_EQ(CString(L"start.txt"), first.GetPathName());   // nothing was chosen
    CFileDialog second(TRUE);
    EXPECT_EQ(IDCANCEL, second.DoModal());
    EXPECT_EQ(0u, script.Unexpected());
}

TEST(FileDialog, MultipleSelectionIsWalkedFolderFirst)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    // What the dialog leaves for two files chosen in one folder.
    const wchar_t chosen[] = L"C:\\dir\0a.txt\0b.txt\0";
    std::copy(std::begin(chosen), std::end(chosen), dialog.m_ofn.lpstrFile);
    dialog.m_ofn.nFileOffset = 7;

    POSITION pos = dialog.GetStartPosition();
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ(CString(L"C:\\dir\\a.txt"), dialog.GetNextPathName(pos));
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ(CString(L"C:\\dir\\b.txt"), dialog.GetNextPathName(pos));
    EXPECT_EQ(nullptr, pos);
    EXPECT_EQ(CString(L"C:\\dir\\a.txt"), dialog.GetPathName());
}

} // namespace
