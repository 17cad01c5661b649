// The missing-folder dialog as a real window: its texts, the answers, Esc, and relocating.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include "platform/classlib/WinApp.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/findfolder/DlgFindFolder.h"
#include "tests/common/MessagePump.h"

namespace {

class FindFolderDialog : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish)); }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd() != nullptr)
            dialog.DestroyWindow();
        UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    }

    void Open(const std::wstring& path, int isFile)
    {
        dialog.path = path.c_str();
        dialog.isFile = isFile;
        ASSERT_TRUE(dialog.Create(IDD_FIND_FOLDER));
    }
    void Press(UINT id)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetSafeHwnd(), id)));
    }
    std::wstring Text(int id)
    {
        wchar_t text[300] = {};
        ::GetDlgItemTextW(dialog.GetSafeHwnd(), id, text, 300);
        return text;
    }
    bool Open() { return ::IsWindowVisible(dialog.GetSafeHwnd()) != FALSE; }

    DlgFindFolder dialog;
};

}  // namespace

TEST_F(FindFolderDialog, ShowsThePathAndTheTextsOfItsKind)
{
    Open(L"C:\\Gone\\report.doc", 1);
    EXPECT_EQ(Text(IDC_FIND_PATH), L"C:\\Gone\\report.doc");
    EXPECT_EQ(Text(IDC_FIND_MESSAGE), L"The following file does not exist or is unreachable:");
    EXPECT_EQ(Text(IDC_FIND_KEEP_ALL), L"Keep &All");
    EXPECT_EQ(Text(IDC_FIND_RELOCATE), L"&I moved or renamed it...");
    EXPECT_EQ(Text(IDOK), L"OK");
    dialog.DestroyWindow();

    DlgFindFolder folderDialog;
    folderDialog.path = L"C:\\Gone";
    ASSERT_TRUE(folderDialog.Create(IDD_FIND_FOLDER));
    wchar_t text[300] = {};
    ::GetDlgItemTextW(folderDialog.GetSafeHwnd(), IDC_FIND_MESSAGE, text, 300);
    EXPECT_STREQ(text, L"The following folder does not exist or is unreachable:");
    folderDialog.DestroyWindow();
}

TEST_F(FindFolderDialog, EscAndTheCloseBoxKeepTheItem)
{
    // Esc as a key press through the dialog's own keyboard handling, and the close box.
    const auto pressEsc = [](HWND window) {
        ::PostMessageW(::GetDlgItem(window, IDC_FIND_KEEP_ALL), WM_KEYDOWN, VK_ESCAPE, 0);
    };
    const auto closeBox = [](HWND window) { ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); };
    for (void (*leave)(HWND) : {+pressEsc, +closeBox})
    {
        DlgFindFolder left;
        left.path = L"C:\\Gone";
        ASSERT_TRUE(left.Create(IDD_FIND_FOLDER));
        left.ShowWindow(SW_SHOW);
        ::SetFocus(::GetDlgItem(left.GetSafeHwnd(), IDC_FIND_KEEP_ALL));
        ::SetDlgItemTextW(left.GetSafeHwnd(), IDC_FIND_PATH, L"C:\\Typed");
        leave(left.GetSafeHwnd());
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (!::IsDialogMessageW(left.GetSafeHwnd(), &msg))
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        EXPECT_FALSE(::IsWindowVisible(left.GetSafeHwnd()));
        EXPECT_EQ(left.keepIt, 1);
        EXPECT_EQ(left.keepAll + left.alwaysKeepAll + left.skipIt + left.skipAll + left.alwaysSkipAll, 0);
        EXPECT_STREQ(left.path, L"C:\\Gone") << "leaving does not take the edited path";
        left.DestroyWindow();
    }
}

TEST_F(FindFolderDialog, EachAnswerSetsItsFlagsAndEndsTheDialog)
{
    struct Case
    {
        UINT button;
        int keepIt, keepAll, alwaysKeepAll, skipIt, skipAll, alwaysSkipAll;
    };
    const Case cases[] = {
        {IDC_FIND_KEEP_IT, 1, 0, 0, 0, 0, 0},        {IDC_FIND_KEEP_ALL, 0, 1, 0, 0, 0, 0},
        {IDC_FIND_ALWAYS_KEEP_ALL, 0, 1, 1, 0, 0, 0}, {IDC_FIND_SKIP_IT, 0, 0, 0, 1, 0, 0},
        {IDC_FIND_SKIP_ALL, 0, 0, 0, 0, 1, 0},        {IDC_FIND_ALWAYS_SKIP_ALL, 0, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases)
    {
        DlgFindFolder answered;
        answered.path = L"C:\\Gone";
        ASSERT_TRUE(answered.Create(IDD_FIND_FOLDER));
        answered.ShowWindow(SW_SHOW);
        ::SetDlgItemTextW(answered.GetSafeHwnd(), IDC_FIND_PATH, L"C:\\Typed");
        answered.SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED));
        EXPECT_FALSE(::IsWindowVisible(answered.GetSafeHwnd())) << c.button;
        EXPECT_EQ(answered.keepIt, c.keepIt) << c.button;
        EXPECT_EQ(answered.keepAll, c.keepAll) << c.button;
        EXPECT_EQ(answered.alwaysKeepAll, c.alwaysKeepAll) << c.button;
        EXPECT_EQ(answered.skipIt, c.skipIt) << c.button;
        EXPECT_EQ(answered.skipAll, c.skipAll) << c.button;
        EXPECT_EQ(answered.alwaysSkipAll, c.alwaysSkipAll) << c.button;
        EXPECT_STREQ(answered.path, L"C:\\Gone") << "an answer does not take the edited path";
        answered.DestroyWindow();
    }
}

TEST_F(FindFolderDialog, RelocatingToAnExistingFolderEndsWithOkAndThatPath)
{
    viewtest::ScratchFolder scratch;
    const std::wstring moved = scratch.MakeFolder(L"Moved");
    Open(L"C:\\Gone", 0);
    dialog.ShowWindow(SW_SHOW);
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDCANCEL);  // the browser cancelled: nothing changes
        Press(IDC_FIND_RELOCATE);
        qx::test::PumpMessages();
        EXPECT_TRUE(Open());
        EXPECT_EQ(Text(IDC_FIND_PATH), L"C:\\Gone");
    }
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK, moved);
        Press(IDC_FIND_RELOCATE);
        EXPECT_EQ(Text(IDC_FIND_PATH), moved);
        qx::test::PumpMessages();
        EXPECT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::Folder);
    }
    EXPECT_FALSE(Open());
    EXPECT_STREQ(dialog.path, moved.c_str());
}

TEST_F(FindFolderDialog, RelocatingToAFolderThatIsNotThereKeepsTheDialogOpen)
{
    Open(L"C:\\Gone", 0);
    dialog.ShowWindow(SW_SHOW);
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, L"C:\\Not\\There\\Either");
    Press(IDC_FIND_RELOCATE);
    qx::test::PumpMessages();
    EXPECT_TRUE(Open());
    EXPECT_EQ(Text(IDC_FIND_PATH), L"C:\\Not\\There\\Either");
}

TEST_F(FindFolderDialog, EveryButtonHasALetterOfItsOwnInEveryLanguage)
{
    const int buttons[] = {IDC_FIND_RELOCATE, IDC_FIND_KEEP_IT,  IDC_FIND_KEEP_ALL,       IDC_FIND_ALWAYS_KEEP_ALL,
                           IDC_FIND_SKIP_IT,  IDC_FIND_SKIP_ALL, IDC_FIND_ALWAYS_SKIP_ALL};
    for (int i = 0; i < GetLangCount(); ++i)
    {
        const LangInfo* language = GetLangInfo(i);
        SCOPED_TRACE(language->code);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        DlgFindFolder shown;
        shown.path = L"C:\\Gone";
        ASSERT_TRUE(shown.Create(IDD_FIND_FOLDER));
        std::wstring letters;
        for (int button : buttons)
        {
            wchar_t text[300] = {};
            ::GetDlgItemTextW(shown.GetSafeHwnd(), button, text, 300);
            const wchar_t* mark = std::wcschr(text, L'&');
            ASSERT_TRUE(mark != nullptr && mark[1] != L'\0') << "no letter on " << button;
            // CharUpper on a single letter, as the dialog matches a pressed key to it.
            const auto letter = static_cast<wchar_t>(
                reinterpret_cast<ULONG_PTR>(::CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(mark[1])))));
            EXPECT_EQ(letters.find(letter), std::wstring::npos) << "the letter of " << button << " is taken";
            letters += letter;
        }
        shown.DestroyWindow();
    }
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
}

TEST_F(FindFolderDialog, IsMirroredInARightToLeftLanguageAndItsPathReadsLeftToRight)
{
    struct Case
    {
        const wchar_t* language;
        bool mirrored;
    };
    const Case cases[] = {{L"AR", true}, {L"HE", true}, {L"EN", false}};
    // Owned by a window of its own, as the console's main window owns it.
    HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.language);
        const LangInfo* language = FindLangByCode(c.language);
        ASSERT_NE(language, nullptr);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        DlgFindFolder shown(CWnd::FromHandle(owner));
        shown.path = L"C:\\Data\\Reports 2024";
        ASSERT_TRUE(shown.Create(IDD_FIND_FOLDER, CWnd::FromHandle(owner)));
        const LONG dialogStyle = ::GetWindowLongW(shown.GetSafeHwnd(), GWL_EXSTYLE);
        EXPECT_EQ((dialogStyle & WS_EX_LAYOUTRTL) != 0, c.mirrored);
        // A path is Latin by nature: a mirrored edit box would show "C:\" at its end.
        const LONG pathStyle = ::GetWindowLongW(::GetDlgItem(shown.GetSafeHwnd(), IDC_FIND_PATH), GWL_EXSTYLE);
        EXPECT_EQ(pathStyle & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT), 0);
        shown.DestroyWindow();
    }
    ::DestroyWindow(owner);
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
}
