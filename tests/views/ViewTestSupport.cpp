#include "tests/views/ViewTestSupport.h"
#include "tests/common/FileBytes.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/classlib/Collections.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/util/FileEnum.h"
#include "platform/util/Lang.h"
#include "views/folders/AdminViewFolders.h"
#include "tests/common/MessagePump.h"

namespace viewtest {

ScratchFolder::ScratchFolder()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    // Process ids come round again under Wine, so the time makes the name unique across runs.
    do
    {
        path_ = std::wstring(temp) + L"qxviews" + std::to_wstring(::GetCurrentProcessId()) + L"_" +
                std::to_wstring(::GetTickCount64()) + L"_" + std::to_wstring(++serial);
    } while (!::CreateDirectoryW(path_.c_str(), nullptr) && ::GetLastError() == ERROR_ALREADY_EXISTS);
}

std::vector<std::wstring> ListTexts(const CStringList& list)
{
    std::vector<std::wstring> texts;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.emplace_back(list.GetNext(pos).GetString());
    return texts;
}

std::string FileBytes(const std::wstring& path)
{
    return qx::test::ReadFileBytes(path).value_or(std::string());
}

ScratchFolder::~ScratchFolder()
{
    DeleteAllInFolder(path_.c_str());
    ::RemoveDirectoryW(path_.c_str());
}

std::wstring ScratchFolder::MakeFolder(const wchar_t* relative) const
{
    std::wstring path = path_;
    std::wstring rest = relative;
    size_t start = 0;
    while (start <= rest.size())
    {
        const size_t end = rest.find(L'\\', start);
        path += L"\\" + rest.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        ::CreateDirectoryW(path.c_str(), nullptr);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return path;
}

std::wstring ScratchFolder::MakeFile(const wchar_t* relative) const
{
    const std::wstring path = Sub(relative);
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(file);
    return path;
}

void ConsoleFixture::SetUp()
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language ? language : kLangResEnglish));
    LangSetupRTL();
    RunMonitor(nullptr);
    app = new CAdminApp;
    app->SetRegistryKey(L"Tavelor Tests");
    ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
    SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
    ASSERT_TRUE(app->AddConsoleDocTemplate());
    app->OnFileNew();
    ASSERT_NE(g_pMainFrame, nullptr);
    view = g_pViewFolders;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(qx::core::CreateKeyBlock(&g_pMainFrame->keyBlock));
    Pump();
}

void ConsoleFixture::TearDown()
{
    if (g_pMainFrame != nullptr && ::IsWindow(g_pMainFrame->GetSafeHwnd()))
        g_pMainFrame->DestroyWindow();
    Pump();
    delete app;
    SetPaneViewClass(kPaneFolders, nullptr);
    UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    LangSetupRTL();
}

CTreeCtrl& ConsoleFixture::Tree()
{
    return view->GetTreeCtrl();
}

void ConsoleFixture::Pump()
{
    qx::test::PumpMessages();
}

std::wstring ConsoleFixture::ChildLabels(HTREEITEM item)
{
    std::wstring labels;
    CTreeCtrl& tree = Tree();
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
    {
        if (!labels.empty())
            labels += L"|";
        labels += tree.GetItemText(child).GetString();
    }
    return labels;
}

void SettleFolder(const std::wstring& folder, int hoursAgo)
{
    static const ULONGLONG start = [] {
        FILETIME now = {};
        ::GetSystemTimeAsFileTime(&now);
        return (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    }();
    const ULONGLONG moment = start - static_cast<ULONGLONG>(hoursAgo) * 3600ULL * 10000000ULL;
    const FILETIME settled = {static_cast<DWORD>(moment), static_cast<DWORD>(moment >> 32)};
    const HANDLE handle = ::CreateFileW(folder.c_str(), FILE_WRITE_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << testing::PrintToString(folder);
    EXPECT_TRUE(::SetFileTime(handle, nullptr, nullptr, &settled));
    ::CloseHandle(handle);
}

}  // namespace viewtest
