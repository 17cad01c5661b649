// The main menu in the chosen language: the menu resource relabelled from the language table,
// its separators and popups kept, the translation and rate items taken off, and the relabelling
// done once by the frame.
#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MenuTexts.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/core/ShellHelpers.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr UINT kMarkedLangResId = 23501;

// A table of the language-table layout whose string id reads "#id".
std::vector<BYTE> MarkedTable(UINT first, UINT count)
{
    std::vector<UINT> head{first, count, 0};
    std::vector<BYTE> strings;
    UINT offset = 12 + 4 * count;
    for (UINT i = 0; i < count; ++i) {
        head.push_back(offset + static_cast<UINT>(strings.size()));
        const std::wstring text = L"#" + std::to_wstring(first + i);
        const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
        strings.insert(strings.end(), bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
    }
    std::vector<BYTE> table(reinterpret_cast<const BYTE*>(head.data()),
                            reinterpret_cast<const BYTE*>(head.data() + head.size()));
    table.insert(table.end(), strings.begin(), strings.end());
    return table;
}

// A language whose every text names its own UI string id, so a caption shows where it came
// from. Its tables are the only resources of a copy of this program, loaded as data.
class MarkedLanguage {
public:
    MarkedLanguage()
    {
        wchar_t self[MAX_PATH] = {};
        wchar_t folder[MAX_PATH] = {};
        ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        ::GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + L"qx_marked_lang_" + std::to_wstring(::GetCurrentProcessId()) + L".dll";
        if (!::CopyFileW(self, path_.c_str(), FALSE))
            return;
        HANDLE update = ::BeginUpdateResourceW(path_.c_str(), TRUE);
        if (!update)
            return;
        const struct { UINT first, count; } tables[] = {{42000, 322}, {40100, 129}, {50000, 166}};
        bool added = true;
        for (int i = 0; i < 3; ++i) {
            std::vector<BYTE> data = MarkedTable(tables[i].first, tables[i].count);
            added = added && ::UpdateResourceW(update, L"LANG_DATA",
                                               MAKEINTRESOURCEW(kMarkedLangResId + kLangMakerTableStep * i),
                                               MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), data.data(),
                                               static_cast<DWORD>(data.size()));
        }
        if (!::EndUpdateResourceW(update, !added) || !added)
            return;
        module_ = ::LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        loaded_ = module_ && LoadLangBlock(module_, kMarkedLangResId);
    }
    ~MarkedLanguage()
    {
        LoadLangBlock(nullptr, kLangResEnglish);
        if (module_)
            ::FreeLibrary(module_);
        ::DeleteFileW(path_.c_str());
    }
    bool Loaded() const { return loaded_; }

private:
    std::wstring path_;
    HMODULE module_ = nullptr;
    bool loaded_ = false;
};

std::wstring Marked(UINT id)
{
    return L"#" + std::to_wstring(id);
}

std::wstring ComputerFolderName()
{
    wchar_t name[MAX_PATH] = {};
    GetComputerFolderName(name, MAX_PATH);
    return name;
}

struct MenuEntry {
    std::wstring path;   // popup captions above it, then its own position
    UINT id = 0;         // command; 0 for separators and popups
    bool separator = false;
    bool popup = false;
    std::wstring text;
};

void Walk(HMENU menu, const std::wstring& path, std::vector<MenuEntry>& out)
{
    const int count = ::GetMenuItemCount(menu);
    for (int pos = 0; pos < count; ++pos) {
        wchar_t text[128] = {};
        MENUITEMINFOW info = {sizeof info};
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 128;
        ::GetMenuItemInfoW(menu, static_cast<UINT>(pos), TRUE, &info);
        MenuEntry entry;
        entry.path = path + L"/" + std::to_wstring(pos);
        entry.separator = (info.fType & MFT_SEPARATOR) != 0;
        entry.popup = info.hSubMenu != nullptr;
        entry.id = entry.popup || entry.separator ? 0 : info.wID;
        entry.text = text;
        out.push_back(entry);
        if (info.hSubMenu)
            Walk(info.hSubMenu, entry.path, out);
    }
}

std::vector<MenuEntry> LoadMainMenu(bool localize, HMENU* keep = nullptr)
{
    HMENU menu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    std::vector<MenuEntry> entries;
    if (!menu)
        return entries;
    if (localize)
        LocalizeMenuBar(menu);
    Walk(menu, std::wstring(), entries);
    if (keep)
        *keep = menu;
    else
        ::DestroyMenu(menu);
    return entries;
}

const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, const std::wstring& path)
{
    for (const MenuEntry& entry : entries) {
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

const MenuEntry* FindCommand(const std::vector<MenuEntry>& entries, UINT id)
{
    for (const MenuEntry& entry : entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

class MenuTextsMenu : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(language.Loaded()); }
    MarkedLanguage language;
};

TEST_F(MenuTextsMenu, EveryCaptionOfTheMenuResourceComesFromTheLanguageTable)
{
    const std::vector<MenuEntry> entries = LoadMainMenu(true);
    ASSERT_FALSE(entries.empty());

    // These keep their resource captions: the toggle follows the protection state, the other
    // three are names the product does not translate.
    const std::set<UINT> kept = {ID_TOGGLE_PROTECTION, ID_MANAGE_GPO, ID_LANGUAGE, ID_HOME_PAGE};
    std::set<UINT> keptSeen;
    for (const MenuEntry& entry : entries) {
        SCOPED_TRACE(entry.path + L" " + entry.text);
        if (entry.separator) {
            EXPECT_TRUE(entry.text.empty());
        } else if (kept.count(entry.id)) {
            keptSeen.insert(entry.id);
            EXPECT_NE(entry.text[0], L'#');
        } else if (entry.id == ID_MANAGE_COMPUTER) {
            EXPECT_EQ(entry.text, ComputerFolderName());
        } else {
            EXPECT_EQ(entry.text[0], L'#');
        }
    }
    EXPECT_EQ(keptSeen, kept);

    // The bar, popups found by position (the last one of Tools too), their items, and the core
    // library's strings of Help and the Windows tools.
    const struct {
        const wchar_t* path;
        UINT textId;
    } byPosition[] = {
        {L"/0", 42000}, {L"/3", 42003}, {L"/7", 42007}, {L"/0/0", 42008}, {L"/5/1", 42055}, {L"/5/1/0", 42056},
    };
    for (const auto& row : byPosition) {
        const MenuEntry* entry = FindEntry(entries, row.path);
        ASSERT_NE(entry, nullptr) << row.path;
        EXPECT_EQ(entry->text, Marked(row.textId)) << row.path;
    }
    // A caption keeps the resource's shortcut hint after its tab.
    const struct {
        UINT command;
        UINT textId;
        const wchar_t* hint;
    } byCommand[] = {
        {ID_PROTECT_WIZARD_ROOT, 42011, L""}, {ID_APP_EXIT, 42023, L""}, {ID_REMOVE_PASSWORDS, 42026, L""},
        {ID_FILTER_NEW, 42032, L"\tIns"}, {ID_FILTER_RESET, 42044, L""}, {ID_TRUSTED_RESET, 42053, L""},
        {ID_VIEW_USER_BAR, 42070, L""}, {ID_REFRESH_ALL, 42078, L"\tF5"}, {ID_FILE_SAVE_AS, 42088, L"\tCtrl+Alt+S"},
        {ID_FILE_OPEN, 42090, L"\tCtrl+Alt+O"}, {ID_RESTORE_DEFAULT_OPTIONS, 42320, L""},
        {ID_TEMP_PW_VERIFY, 42246, L""}, {ID_TOOL_POLICY_EDITOR, 50154, L""}, {ID_HELP_FINDER, 50052, L"\tF1"},
        {ID_SUPPORT, 50022, L""}, {ID_APP_ABOUT, 50068, L""},
    };
    for (const auto& row : byCommand) {
        const MenuEntry* entry = FindCommand(entries, row.command);
        ASSERT_NE(entry, nullptr) << row.command;
        EXPECT_EQ(entry->text, Marked(row.textId) + row.hint) << row.command;
    }
    const MenuEntry* tools = FindEntry(entries, L"/6");
    ASSERT_NE(tools, nullptr);
    const MenuEntry* windowsTools = FindCommand(entries, ID_TOOL_EXPLORER);
    ASSERT_NE(windowsTools, nullptr);
    const std::wstring windowsToolsPath = windowsTools->path.substr(0, windowsTools->path.rfind(L'/'));
    EXPECT_EQ(FindEntry(entries, windowsToolsPath)->text, Marked(50150));
}

TEST_F(MenuTextsMenu, RelabellingKeepsTheMenusShapeAndDropsOnlyTheTranslationItem)
{
    const std::vector<MenuEntry> before = LoadMainMenu(false);
    const std::vector<MenuEntry> after = LoadMainMenu(true);
    ASSERT_NE(FindCommand(before, kDeletedAfterLabelling), nullptr);
    EXPECT_EQ(FindCommand(after, kDeletedAfterLabelling), nullptr);

    // Apart from the translation item, the same separators, popups and commands in the same
    // order.
    std::vector<MenuEntry> expected;
    for (const MenuEntry& entry : before) {
        if (entry.id != kDeletedAfterLabelling)
            expected.push_back(entry);
    }
    ASSERT_EQ(after.size(), expected.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(after[i].id, expected[i].id);
        EXPECT_EQ(after[i].separator, expected[i].separator);
        EXPECT_EQ(after[i].popup, expected[i].popup);
    }
    // The rate item stays until the frame is told the prompt is not offered.
    EXPECT_NE(FindCommand(after, ID_RATE_APP), nullptr);
}

TEST_F(MenuTextsMenu, ABarThatLacksItemsOrPopupsIsLabelledWhereItCan)
{
    HMENU bar = ::CreateMenu();
    HMENU protect = ::CreatePopupMenu();
    ::AppendMenuW(protect, MF_STRING, ID_APP_EXIT, L"Exit");
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(protect), L"Protect");
    LocalizeMenuBar(bar);

    std::vector<MenuEntry> entries;
    Walk(bar, std::wstring(), entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, Marked(42000));
    EXPECT_EQ(entries[1].text, Marked(42023));
    ::DestroyMenu(bar);
    LocalizeMenuBar(nullptr);
}

// The frame, made by the document template as at start-up.
class MenuTextsFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(language.Loaded());
        RunMonitor(nullptr);
        app = new CAdminApp;
        app->SetRegistryKey(L"Tavelor Tests");
        ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
        ASSERT_TRUE(app->AddConsoleDocTemplate());
        app->OnFileNew();
        frame = g_pMainFrame;
        ASSERT_NE(frame, nullptr);
        bar = ::GetMenu(frame->GetSafeHwnd());
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        delete app;
    }
    std::wstring TextAt(HMENU menu, UINT pos)
    {
        wchar_t text[128] = {};
        ::GetMenuStringW(menu, pos, text, 128, MF_BYPOSITION);
        return text;
    }

    MarkedLanguage language;
    CAdminApp* app = nullptr;
    CMainFrame* frame = nullptr;
    HMENU bar = nullptr;
};

TEST_F(MenuTextsFrame, TheFrameRelabelsItsMenuOnceWhenItsClientAreaIsCreated)
{
    EXPECT_EQ(frame->menusLocalized, 1);
    EXPECT_EQ(TextAt(bar, 0), Marked(42000));
    HMENU help = ::GetSubMenu(bar, kHelpMenuPos);
    EXPECT_EQ(::GetMenuState(help, kDeletedAfterLabelling, MF_BYCOMMAND), static_cast<UINT>(-1));

    // A client area made again leaves the captions as they are.
    MENUITEMINFOW info = {sizeof info};
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(L"changed");
    ::SetMenuItemInfoW(bar, 0, TRUE, &info);
    CREATESTRUCTW cs = {};
    EXPECT_TRUE(frame->OnCreateClient(&cs, nullptr));
    EXPECT_EQ(TextAt(bar, 0), L"changed");
}

TEST_F(MenuTextsFrame, WithoutTheRatePromptTheHelpPopupHasNoRateItem)
{
    HMENU help = ::GetSubMenu(bar, kHelpMenuPos);
    ASSERT_NE(::GetMenuState(help, ID_RATE_APP, MF_BYCOMMAND), static_cast<UINT>(-1));
    const int count = ::GetMenuItemCount(help);
    frame->RemoveRateItem();   // the core library does not offer the prompt here
    EXPECT_EQ(::GetMenuState(help, ID_RATE_APP, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(::GetMenuItemCount(help), count - 1);
    frame->RemoveRateItem();
    EXPECT_EQ(::GetMenuItemCount(help), count - 1);
}

} // namespace
