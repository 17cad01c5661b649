// Accelerator letters of the menus the console builds in code, in every language: where two items
// of one menu have different letters in English, a translation must not give them the same one
// (the key would only reach the first). The folder tree's item menu is checked in every form its
// plan can take; the other menus open the way a user opens them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/levels/LevelRules.h"
#include "app/records/FilterItemData.h"
#include "app/frame/UserListEntry.h"
#include "platform/classlib/ComboBox.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tests/common/DialogFit.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/AdminViewFilters.h"
#include "views/folders/FolderTreeCommandRules.h"

using qx::prompt::Kind;
using qx::prompt::ScriptedResponder;
using qx::test::AcceleratorOf;
using viewtest::ConsoleFixture;

namespace {

// A menu as shown: its items' texts, then each popup's, one list per popup.
using MenuLevels = std::vector<std::vector<std::wstring>>;

std::string MenuTextForLog(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

class ItemMenuAccelerators : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        ConsoleFixture::SetUp();
    }
    void TearDown() override
    {
        LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneFilters, nullptr);
    }

    void AddUser(const wchar_t* name)
    {
        CComboBox* combo = g_pMainFrame->GetUserCombo();
        const int row = combo->AddString(name);
        combo->SetItemDataPtr(row, new UserListEntry(static_cast<WORD>(row), name));
    }

    // The menu that opening it asks the prompt layer to show.
    MenuLevels Opened(const std::function<void()>& open)
    {
        ScriptedResponder script;
        script.Then(0);
        open();
        Pump();
        for (const auto& question : script.Asked())
            if (question.kind == Kind::PopupMenu)
                return question.menuLevels;
        return {};
    }

    // Every form of the folder tree's item menu: each plan the item's facts can give, with the
    // level popups' captions as the frame writes them.
    std::vector<MenuLevels> FolderItemMenus()
    {
        std::vector<MenuLevels> menus;
        wchar_t visibility[128] = {};
        wchar_t access[128] = {};
        g_pMainFrame->GetLevelMenuCaption(kLevelVisibility, visibility, 128);
        g_pMainFrame->GetLevelMenuCaption(kLevelAccess, access, 128);
        for (unsigned bits = 0; bits < (1u << 12); ++bits) {
            ItemMenuFacts facts;
            BOOL* flags[] = {&facts.isRoot, &facts.isFile, &facts.isDrive, &facts.isNetwork,
                             &facts.treePaneShown, &facts.canRename, &facts.canPasswords, &facts.canRestrict,
                             &facts.hasOwnSettings, &facts.hasPasswordList, &facts.temporaryPasswords,
                             &facts.gpoMode};
            for (size_t i = 0; i < std::size(flags); ++i)
                *flags[i] = (bits >> i) & 1;
            std::vector<std::wstring> texts;
            for (const ItemMenuEntry& entry : PlanItemMenu(facts)) {
                if (entry.kind == ItemMenuEntry::Command) {
                    texts.push_back(GetLangString(entry.textId, L""));
                } else if (entry.kind == ItemMenuEntry::LevelPopups) {
                    texts.push_back(access);
                    texts.push_back(visibility);
                }
            }
            menus.push_back({texts});
        }
        return menus;
    }

    // Every menu of the table in the loaded language, in the table's order.
    std::vector<std::pair<std::string, MenuLevels>> Menus()
    {
        std::vector<std::pair<std::string, MenuLevels>> menus;
        for (int users : {1, 2}) {
            if (users == 2)
                AddUser(L"alice");
            for (MenuLevels& menu : FolderItemMenus())
                menus.emplace_back("folder tree item menu", std::move(menu));
        }
        const struct {
            const char* name;
            std::function<void()> open;
        } opened[] = {
            {"filter item menu",
             [] {
                 g_pMainFrame->SwitchView(kPaneFilters);
                 g_pViewFilters->GetFilterData(4)->SetLevels(0, 2, 0);
                 g_pViewFilters->SelectFilter(4, FALSE);
                 g_pViewFilters->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(g_pViewFilters->GetSafeHwnd()),
                                             MAKELPARAM(-1, -1));
             }},
            {"user menu",
             [] { g_pMainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USER_MENU_BUTTON, BN_CLICKED), 0); }},
            {"user bar menu",
             [] {
                 g_pMainFrame->userBar.SendMessage(WM_CONTEXTMENU,
                                                   reinterpret_cast<WPARAM>(g_pMainFrame->userBar.GetSafeHwnd()),
                                                   MAKELPARAM(-1, -1));
             }},
        };
        for (const auto& menu : opened)
            menus.emplace_back(menu.name, Opened(menu.open));
        return menus;
    }

    void ResetUsers()
    {
        CComboBox* combo = g_pMainFrame->GetUserCombo();
        while (combo->GetCount() > 1) {
            delete static_cast<UserListEntry*>(combo->GetItemDataPtr(combo->GetCount() - 1));
            combo->DeleteString(combo->GetCount() - 1);
        }
    }
};

TEST_F(ItemMenuAccelerators, NoTranslationSharesALetterThatEnglishKeepsApart)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
    const auto english = Menus();
    ResetUsers();
    for (const auto& [name, levels] : english)
        ASSERT_FALSE(levels.empty()) << name << " did not open";
    std::set<std::string> problems;
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        const auto translated = Menus();
        ResetUsers();
        ASSERT_EQ(translated.size(), english.size());
        for (size_t m = 0; m < english.size(); ++m) {
            const MenuLevels& ours = translated[m].second;
            const MenuLevels& theirs = english[m].second;
            ASSERT_EQ(ours.size(), theirs.size()) << english[m].first;
            for (size_t level = 0; level < ours.size(); ++level) {
                ASSERT_EQ(ours[level].size(), theirs[level].size()) << english[m].first;
                for (size_t a = 0; a < ours[level].size(); ++a) {
                    for (size_t b = a + 1; b < ours[level].size(); ++b) {
                        const wchar_t letter = AcceleratorOf(ours[level][a]);
                        if (!letter || letter != AcceleratorOf(ours[level][b]))
                            continue;
                        if (AcceleratorOf(theirs[level][a]) == AcceleratorOf(theirs[level][b]))
                            continue;
                        problems.insert(MenuTextForLog(language->code) + " " + english[m].first + ": \"" +
                                        MenuTextForLog(theirs[level][a]) + "\" and \"" +
                                        MenuTextForLog(theirs[level][b]) + "\" take one letter");
                    }
                }
            }
        }
    }
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

}  // namespace
