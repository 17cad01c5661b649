// The core library's modal windows: owned by the window they are opened for and centred over
// it; the checked message's icon follows its style; the line editor offers its history and, for
// program files, a browse button; a missing help file is named.
#include "platform/core/CSDlg.h"
#include "platform/core/CheckedMessage.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Folders.h"
#include "platform/core/LineEditor.h"
#include "platform/core/WindowHelpers.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/HistList.h"
#include "platform/util/RegKey.h"
#include "tests/common/ModalProbe.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>

namespace {

using qx::test::IsCentredOver;
using qx::test::ModalProbe;
using qx::test::OffCentreOwner;

TEST(CoreModalPlacement, DialogOpensCentredOverItsParent) {
    OffCentreOwner owner;
    CSDlg dialog;
    ModalProbe probe;
    EXPECT_EQ(dialog.Modal(900, nullptr, owner.Handle()), IDCANCEL);
    ASSERT_NE(probe.Seen().window, nullptr) << "the dialog was never seen";
    EXPECT_EQ(probe.Seen().owner, owner.Handle());
    EXPECT_TRUE(IsCentredOver(probe.Seen().rect, owner.Handle()));
}

// The font dialog: centred over the console, and open on the face the console draws with (the
// stock interface font names a face the font mapper stands another in for), never on a vertical
// face, whose name begins with "@".
TEST(CoreModalPlacement, TheFontDialogOpensCentredOnTheFaceInUse) {
    OffCentreOwner owner;
    LOGFONTW font{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // The faces the dialog lists.
    std::set<std::wstring> listed;
    HDC dc = ::GetDC(nullptr);
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(
        dc, &any,
        [](const LOGFONTW* face, const TEXTMETRICW*, DWORD, LPARAM faces) -> int {
            reinterpret_cast<std::set<std::wstring>*>(faces)->insert(face->lfFaceName);
            return 1;
        },
        reinterpret_cast<LPARAM>(&listed), 0);
    ::ReleaseDC(nullptr, dc);
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDCANCEL);
        LOGFONTW asked = font;
        EXPECT_FALSE(MyChooseFont(owner.Handle(), &asked, CF_SCREENFONTS | CF_NOSCRIPTSEL));
        ASSERT_EQ(script.Asked().size(), 1u);
        const std::wstring start = script.Asked()[0].text;
        EXPECT_TRUE(listed.count(start)) << "the stock font's face, " << testing::PrintToString(start)
                                         << ", is not one the dialog lists";
        EXPECT_NE(start.front(), L'@');

        script.Then(IDCANCEL);
        LOGFONTW vertical = font;
        wcscpy(vertical.lfFaceName, L"@WenQuanYi Micro Hei");
        MyChooseFont(owner.Handle(), &vertical, CF_SCREENFONTS);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].text, L"WenQuanYi Micro Hei");
    }
    ModalProbe probe;
    EXPECT_FALSE(MyChooseFont(owner.Handle(), &font, CF_SCREENFONTS | CF_NOSCRIPTSEL));
    ASSERT_NE(probe.Seen().window, nullptr) << "the dialog was never seen";
    EXPECT_EQ(probe.Seen().owner, owner.Handle());
    EXPECT_TRUE(IsCentredOver(probe.Seen().rect, owner.Handle()));
}

// The main icon the message shows: the icon static of the task dialog (or message box).
HICON ShownIcon(HWND window) {
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        ::GetClassNameW(child, name, 32);
        if (_wcsicmp(name, L"Static") == 0)
            if (auto icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0)))
                return icon;
    }
    return nullptr;
}

TEST(CheckedMessage, ShowsTheIconOfItsStyleCentredOverItsOwner) {
    struct Case {
        UINT style;
        LPCWSTR systemIcon;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, IDI_QUESTION},
        {MB_OK | MB_ICONINFORMATION, IDI_ASTERISK},
        {MB_OK | MB_ICONEXCLAMATION, IDI_EXCLAMATION},
        {MB_OK | MB_ICONSTOP, IDI_HAND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        OffCentreOwner owner;
        HICON shown = nullptr;
        ModalProbe probe;
        probe.context = &shown;
        probe.inspect = [](HWND window, void* context) { *static_cast<HICON*>(context) = ShownIcon(window); };
        int checked = 0;
        qx::core::ShowCheckedMessage(owner.Handle(), c.style, L"A question with a <a>link</a>.", L"1", &checked,
                                     nullptr);
        ASSERT_NE(probe.Seen().window, nullptr) << "no message came up";
        EXPECT_EQ(probe.Seen().owner, owner.Handle());
        EXPECT_TRUE(IsCentredOver(probe.Seen().rect, owner.Handle()));
        EXPECT_EQ(shown, ::LoadIconW(nullptr, c.systemIcon));
    }
}

struct EditorSeen {
    int historyItems = -1;
    bool browseShown = false;
    bool iconPresent = false;
    std::wstring prompt;
};

TEST(LineEditor, OffersTheHistoryAndBrowsesForProgramsCentredOverItsParent) {
    constexpr wchar_t kHistory[] = L"MRU_qxplacement";
    RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(kHistory);
    {
        CSHistList list;
        list.Load(kHistory);
        list.Update(L"C:\\Tools\\first.exe");
        list.Update(L"C:\\Tools\\second.exe");
        list.Store();
    }
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        OffCentreOwner owner;
        EditorSeen seen;
        ModalProbe probe;
        probe.context = &seen;
        probe.inspect = [](HWND window, void* context) {
            auto* s = static_cast<EditorSeen*>(context);
            s->historyItems = static_cast<int>(
                ::SendDlgItemMessageW(window, qx::core::kLineEditorText, CB_GETCOUNT, 0, 0));
            HWND browse = ::GetDlgItem(window, qx::core::kLineEditorBrowse);
            s->browseShown = browse && ::IsWindowVisible(browse);
            s->iconPresent = ::GetDlgItem(window, qx::core::kLineEditorIcon) != nullptr;
            wchar_t prompt[64] = {};
            ::GetDlgItemTextW(window, qx::core::kLineEditorPrompt, prompt, 64);
            s->prompt = prompt;
        };
        wchar_t buffer[MAX_PATH] = L"";
        EXPECT_FALSE(DoEditLine(owner.Handle(), L"Trusted", L"Add a trusted program file:", 299, buffer, mode,
                                kHistory));
        ASSERT_NE(probe.Seen().window, nullptr) << "the editor was never seen";
        EXPECT_EQ(probe.Seen().owner, owner.Handle());
        EXPECT_TRUE(IsCentredOver(probe.Seen().rect, owner.Handle()));
        EXPECT_EQ(seen.historyItems, 2);
        EXPECT_EQ(seen.browseShown, mode == 2);
        EXPECT_TRUE(seen.iconPresent);
        EXPECT_EQ(seen.prompt, L"Add a trusted program file:");
    }
    RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(kHistory);
}

TEST(HelpFile, MissingFileIsNamedInsteadOfNothingHappening) {
    qx::coretest::TempFolder home;   // a program folder without "QX.chm"
    const std::wstring previous = GetHomeDir();
    SetHomeDir(home.Path().c_str());
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    EXPECT_FALSE(CSHtmlHelp(nullptr, L"users-guide_welcome.htm"));
    SetHomeDir(previous.c_str());
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].id, std::to_wstring(qx::core::kMsgHelpFileMissing));
    EXPECT_NE(script.Asked()[0].text.find(home.File(L"QX.chm")), std::wstring::npos) << "the path is named";
}

} // namespace
