// The main frame's feature commands over the real views: stealth mode hiding and showing the
// product's own locations in the folder tree, and the interface font given to every view, at
// set-up and by the font commands.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/ListCtrl.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Advisor.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/core/ProductKeys.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/AdminViewFilters.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/locked/AdminViewLocked.h"
#include "views/options/AdminViewOptions.h"
#include "views/trusted/AdminViewTrusted.h"

using qx::prompt::ScriptedResponder;
using viewtest::ConsoleFixture;

namespace {

std::vector<std::wstring> OwnLocations()
{
    std::vector<wchar_t> list(g_pMainFrame->GetOwnLocations(nullptr));
    g_pMainFrame->GetOwnLocations(list.data());
    std::vector<std::wstring> paths;
    for (const wchar_t* p = list.data(); *p != L'\0'; p += std::wcslen(p) + 1)
        paths.push_back(p);
    return paths;
}

DWORD StoredStealth()
{
    RegKey key(HKEY_LOCAL_MACHINE, (std::wstring(qx::core::kMachineKey) + L"\\Setup").c_str());
    return key.IsReady() ? key.GetDWORD(L"Stealth", 99) : 99;
}

class Stealth : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        DlgAdvisor::Reset();
        locations = OwnLocations();
        ASSERT_GE(locations.size(), 3u);
        // The product's folders are there on a computer it runs on (the start makes the data
        // folder); a fresh test prefix has them only once some other test made them.
        for (const std::wstring& path : locations)
            if (path.size() < 4 || _wcsicmp(path.c_str() + path.size() - 4, L".lnk") != 0)
                ::SHCreateDirectoryExW(nullptr, path.c_str(), nullptr);
        // A user of the list is current, and another pane is shown.
        CComboBox* combo = g_pMainFrame->GetUserCombo();
        ASSERT_NE(combo, nullptr);
        const int row = combo->AddString(L"alice");
        combo->SetItemDataPtr(row, new UserListEntry(1, L"alice"));
        g_pMainFrame->SelectUser(1);
        g_pMainFrame->SwitchView(kPaneOptions);
        Pump();
    }
    void TearDown() override
    {
        DlgAdvisor::Reset();
        ConsoleFixture::TearDown();
    }

    // The default entry's own visibility of each own location; -1 where the tree has no item.
    std::vector<int> Visibilities()
    {
        std::vector<int> levels;
        for (const std::wstring& path : locations) {
            const HTREEITEM item = FindTreeItemByPath(Tree(), path.c_str(), FALSE);
            BYTE access = 0;
            BYTE visibility = 0;
            if (item != nullptr)
                GetTreeItemRecord(Tree(), item)->GetLevels(0, &access, &visibility);
            levels.push_back(item != nullptr ? visibility : -1);
        }
        return levels;
    }
    // Runs the command with the stealth dialog's answer, the advisor's when it asks, and Yes to
    // the level change's questions.
    ScriptedResponder* Run(int dialogAnswer, int advisorAnswer = 0, size_t levelQuestions = 0)
    {
        script.reset();   // one script installed at a time
        script = std::make_unique<ScriptedResponder>();
        script->Then(dialogAnswer);
        if (advisorAnswer != 0)
            script->Then(advisorAnswer);
        for (size_t i = 0; i < levelQuestions; ++i)
            script->Then(IDYES);
        g_pMainFrame->SendMessage(WM_COMMAND, ID_STEALTH_MODE);
        Pump();
        return script.get();
    }

    std::vector<std::wstring> locations;
    std::unique_ptr<ScriptedResponder> script;
};

TEST_F(Stealth, EnablingHidesEveryOwnLocationFromTheDefaultEntryAndDisablingShowsThemAgain)
{
    // The level change asks before hiding the program's folder (and before hiding a folder
    // whose subfolder is set visible).
    Run(IDYES, IDYES, 2 * locations.size());
    ASSERT_GE(script->Asked().size(), 3u);
    EXPECT_EQ(script->Asked()[0].id, L"-53");
    EXPECT_EQ(script->Asked()[1].id, L"42187");
    EXPECT_EQ(script->Asked()[2].id, L"42189");
    EXPECT_EQ(script->Unexpected(), 0u);
    EXPECT_NE(script->Asked()[0].text.find(locations[0]), std::wstring::npos) << "the dialog lists the locations";
    EXPECT_EQ(g_pMainFrame->currentView, kPaneFolders);
    EXPECT_EQ(g_pMainFrame->currentUser, 0);
    EXPECT_EQ(Visibilities(), std::vector<int>(locations.size(), 3));
    EXPECT_EQ(StoredStealth(), 1u);
    EXPECT_TRUE(g_pDocument->IsModified());
    const HTREEITEM last = FindTreeItemByPath(Tree(), locations.back().c_str(), FALSE);
    EXPECT_EQ(view->GetSelectedItem(), last) << "each location is selected as it is changed";

    // Disabling asks no advisor question and sets the visibility back to not set.
    g_pMainFrame->SelectUser(1);
    Run(IDNO);
    EXPECT_EQ(g_pMainFrame->currentUser, 0);
    EXPECT_EQ(Visibilities(), std::vector<int>(locations.size(), 0));
    EXPECT_EQ(StoredStealth(), 0u);
    EXPECT_EQ(script->Unexpected(), 0u);
}

TEST_F(Stealth, AsksAboutTheProgramsFolderOnceNamingEachPath)
{
    std::vector<qx::prompt::Question> seen;
    qx::prompt::SetResponder([&](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
        seen.push_back(q);
        return qx::prompt::Answer{IDYES, {}};
    });
    g_pMainFrame->SendMessage(WM_COMMAND, ID_STEALTH_MODE);
    Pump();
    qx::prompt::SetResponder({});
    ASSERT_EQ(Visibilities(), std::vector<int>(locations.size(), 3)) << "every own location is hidden";

    auto withoutBackSlash = [](std::wstring path) {
        if (path.size() > 3 && path.back() == L'\\')
            path.pop_back();
        return path;
    };
    const std::wstring programFolder = withoutBackSlash(locations[0]);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].id, L"-53");
    EXPECT_EQ(seen[1].id, L"42187");
    size_t installationFolderQuestions = 0;
    for (size_t i = 2; i < seen.size(); ++i) {
        const qx::prompt::Question& q = seen[i];
        if (q.id == L"42189") {
            ++installationFolderQuestions;
            EXPECT_EQ(q.text.rfind(programFolder + L"\n\n", 0), 0u) << "it names the program's folder: " << q.text;
        }
        bool namesALocation = false;
        for (const std::wstring& location : locations)
            namesALocation = namesALocation || q.text.rfind(withoutBackSlash(location) + L"\n\n", 0) == 0;
        EXPECT_TRUE(namesALocation) << "question " << q.id << " names the folder it is about: " << q.text;
    }
    EXPECT_EQ(installationFolderQuestions, 1u) << "only the program's folder is the installation folder";
}

TEST_F(Stealth, CancelledDialogOrDeclinedAdvisorChangesNothing)
{
    const std::vector<int> before = Visibilities();
    struct Row {
        int dialog;
        int advisor;
        size_t asked;
    };
    const Row rows[] = {
        {IDCANCEL, 0, 1},
        {IDYES, IDNO, 2},
    };
    for (const Row& row : rows) {
        g_pDocument->SetModifiedFlag(FALSE);
        Run(row.dialog, row.advisor);
        EXPECT_EQ(script->Asked().size(), row.asked);
        EXPECT_EQ(Visibilities(), before);
        EXPECT_EQ(g_pMainFrame->currentView, kPaneOptions);
        EXPECT_EQ(g_pMainFrame->currentUser, 1);
        EXPECT_FALSE(g_pDocument->IsModified());
    }
}

// The console with all its views, made with or without a custom font already set.
class Fonts : public ConsoleFixture
{
protected:
    void SetUp() override {}
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        for (int pane : {kPaneLocked, kPaneRestricted, kPaneFilters, kPaneOptions})
            SetPaneViewClass(pane, nullptr);
        UseTrustedPane(false);
    }

    void MakeConsole(const LOGFONTW* custom, bool showTrusted = true)
    {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
        RunMonitor(nullptr);
        app = new CAdminApp;
        app->SetRegistryKey(L"Tavelor Tests");
        ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
        if (custom != nullptr) {
            app->uiOptions.customFont = *custom;
            app->uiOptions.hasCustomFont = TRUE;
            app->uiFont.CreateFontIndirect(custom);
        }
        SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
        SetPaneViewClass(kPaneLocked, RUNTIME_CLASS(CAdminViewLocked));
        SetPaneViewClass(kPaneRestricted, RUNTIME_CLASS(CAdminViewLocked));
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        UseTrustedPane(true);
        SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
        ASSERT_TRUE(app->AddConsoleDocTemplate());
        app->OnFileNew();
        ASSERT_NE(g_pMainFrame, nullptr);
        // The panes made by their first show, shown as the user's menu shows them.
        g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_RESTRICTED);
        if (showTrusted)
            g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_TRUSTED);
        g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        view = g_pViewFolders;
        ASSERT_TRUE(view && g_pViewFilters && g_pViewOptions && g_pViewLocked && g_pViewRestricted);
        ASSERT_EQ(g_pViewTrusted != nullptr, showTrusted);
        Pump();
        // The locked list's closing row (the computer), measured with the list's font.
        g_pMainFrame->SwitchView(kPaneLocked);
        Pump();
        ASSERT_GT(g_pViewLocked->GetList().GetItemCount(), 0);
    }

    static LOGFONTW BigFont()
    {
        LOGFONTW font = {};
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        font.lfHeight = -40;
        return font;
    }
    static HFONT FontOf(CWnd& window)
    {
        return reinterpret_cast<HFONT>(window.SendMessage(WM_GETFONT));
    }
    HFONT Interface() { return static_cast<HFONT>(app->uiFont.GetSafeHandle()); }
    // The first row's height in the trusted, the options and the locked lists, which measure
    // with the font.
    std::vector<int> RowHeights()
    {
        return {g_pViewTrusted->GetList().FindItem(0)->height, g_pViewOptions->GetList().FindItem(0)->height,
                g_pViewLocked->GetList().FindItem(0)->height};
    }
    static bool AllLess(const std::vector<int>& a, const std::vector<int>& b)
    {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] >= b[i])
                return false;
        return true;
    }
    ScriptedResponder* Choose(int answer)
    {
        script.reset();   // one script installed at a time
        script = std::make_unique<ScriptedResponder>();
        script->Then(answer);
        g_pMainFrame->SendMessage(WM_COMMAND, ID_FONT_CUSTOM);
        Pump();
        return script.get();
    }

    std::unique_ptr<ScriptedResponder> script;
};

TEST_F(Fonts, ViewsMadeWithACustomFontTakeItAtSetUp)
{
    const LOGFONTW big = BigFont();
    MakeConsole(&big);
    ASSERT_NE(Interface(), nullptr);
    EXPECT_EQ(FontOf(view->GetTreeCtrl()), Interface());
    EXPECT_EQ(FontOf(g_pViewFilters->GetListCtrl()), Interface());
    const std::vector<int> custom = RowHeights();
    const HFONT customHandle = Interface();

    // Back to the system font: every view returns to its own, smaller font.
    g_pMainFrame->SendMessage(WM_COMMAND, ID_FONT_SYSTEM);
    EXPECT_FALSE(app->uiOptions.hasCustomFont);
    EXPECT_EQ(Interface(), nullptr);
    EXPECT_NE(FontOf(view->GetTreeCtrl()), customHandle);
    EXPECT_NE(FontOf(g_pViewFilters->GetListCtrl()), customHandle);
    EXPECT_TRUE(AllLess(RowHeights(), custom)) << RowHeights()[0] << " " << custom[0];
}

TEST_F(Fonts, ChosenFontReachesEveryViewAndACancelKeepsWhatWasThere)
{
    MakeConsole(nullptr);
    const std::vector<int> system = RowHeights();
    const HFONT treeFont = FontOf(view->GetTreeCtrl());

    // Cancelled on the first use: no custom font is left behind and the views are untouched.
    Choose(IDCANCEL);
    ASSERT_EQ(script->Asked().size(), 1u);
    EXPECT_EQ(script->Asked()[0].id, L"MyChooseFont");
    EXPECT_FALSE(app->uiOptions.hasCustomFont);
    EXPECT_EQ(Interface(), nullptr);
    EXPECT_EQ(FontOf(view->GetTreeCtrl()), treeFont);
    EXPECT_EQ(RowHeights(), system);

    // A font chosen earlier (here a large one) is the dialog's start; OK gives it to every view.
    app->uiOptions.customFont = BigFont();
    app->uiOptions.hasCustomFont = TRUE;
    Choose(IDOK);
    ASSERT_NE(Interface(), nullptr);
    LOGFONTW made = {};
    ::GetObjectW(Interface(), sizeof made, &made);
    EXPECT_EQ(made.lfHeight, -40);
    EXPECT_EQ(FontOf(view->GetTreeCtrl()), Interface());
    EXPECT_EQ(FontOf(g_pViewFilters->GetListCtrl()), Interface());
    EXPECT_TRUE(AllLess(system, RowHeights()));

    // A later cancel keeps that font.
    const HFONT chosen = Interface();
    const std::vector<int> custom = RowHeights();
    Choose(IDCANCEL);
    EXPECT_TRUE(app->uiOptions.hasCustomFont);
    EXPECT_EQ(app->uiOptions.customFont.lfHeight, -40);
    EXPECT_EQ(Interface(), chosen);
    EXPECT_EQ(RowHeights(), custom);
}

// A pane made by its first show after the font was changed shows the font chosen.
TEST_F(Fonts, APaneFirstShownAfterAFontChangeTakesTheChosenFont)
{
    MakeConsole(nullptr, false);
    app->uiOptions.customFont = BigFont();
    app->uiOptions.hasCustomFont = TRUE;
    Choose(IDOK);
    g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_TRUSTED);
    Pump();
    ASSERT_NE(g_pViewTrusted, nullptr);
    const int custom = g_pViewTrusted->GetList().FindItem(0)->height;

    g_pMainFrame->SendMessage(WM_COMMAND, ID_FONT_SYSTEM);
    EXPECT_LT(g_pViewTrusted->GetList().FindItem(0)->height, custom);
}

}  // namespace
