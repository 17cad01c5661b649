// The level commands in the running console: chosen for the selected item of the folder tree,
// they set and clear its level, and the computer is refused with its message.
#include "tests/e2e/ConsoleSession.h"

#include <commctrl.h>

#include <string>

namespace qx::e2e {
namespace {

constexpr UINT kViewFolders = 34501;
constexpr UINT kAccessNone = 34015;
constexpr UINT kToggleReadOnly = 34025;
constexpr DWORD kBoxTimeoutMs = 10000;

HWND FindTree(HWND main)
{
    HWND found = nullptr;
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM param) -> BOOL {
            wchar_t name[64] = {};
            ::GetClassNameW(child, name, 64);
            if (::lstrcmpiW(name, WC_TREEVIEWW) != 0 || !::IsWindowVisible(child))
                return TRUE;
            *reinterpret_cast<HWND*>(param) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The label of an item of another process's tree control, read through memory of that process.
std::wstring ItemText(HWND tree, HTREEITEM item)
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(tree, &processId);
    HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr)
        return {};
    constexpr int kChars = 260;
    auto* remote = static_cast<BYTE*>(
        ::VirtualAllocEx(process, nullptr, sizeof(TVITEMW) + kChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    std::wstring text;
    if (remote != nullptr)
    {
        TVITEMW request = {};
        request.mask = TVIF_TEXT | TVIF_HANDLE;
        request.hItem = item;
        request.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TVITEMW));
        request.cchTextMax = kChars;
        wchar_t buffer[kChars] = {};
        if (::WriteProcessMemory(process, remote, &request, sizeof(request), nullptr)
            && ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote))
            && ::ReadProcessMemory(process, remote + sizeof(TVITEMW), buffer, sizeof(buffer), nullptr))
        {
            buffer[kChars - 1] = L'\0';
            text = buffer;
        }
        ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    ::CloseHandle(process);
    return text;
}

HTREEITEM ChildNamed(HWND tree, HTREEITEM parent, const wchar_t* name)
{
    for (auto child = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                                 reinterpret_cast<LPARAM>(parent)));
         child != nullptr; child = reinterpret_cast<HTREEITEM>(::SendMessageW(
                               tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
    {
        if (::lstrcmpiW(ItemText(tree, child).c_str(), name) == 0)
            return child;
    }
    return nullptr;
}

void Select(HWND tree, HTREEITEM item)
{
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

UINT State(HWND tree, HTREEITEM item)
{
    return static_cast<UINT>(
        ::SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_BOLD | TVIS_STATEIMAGEMASK));
}

using LevelCommands = ConsoleTest;

TEST_F(LevelCommands, SetAndClearALevelOfTheSelectedItem)
{
    const HWND main = console_.StartFirstTime(L"level commands");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(auto_::SendCommand(main, kViewFolders));
    const HWND tree = FindTree(main);
    ASSERT_NE(tree, nullptr) << "the folder tree pane is shown";
    const auto root = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_NE(root, nullptr);

    // The computer cannot be protected: the command shows why and changes nothing.
    Select(tree, root);
    ASSERT_TRUE(auto_::PostCommand(main, kAccessNone));
    const HWND box = auto_::WaitForWindow({.className = L"#32770", .processId = console_.Process().Id()},
                                          kBoxTimeoutMs);
    ASSERT_NE(box, nullptr) << "no message for the computer";
    EXPECT_NE(auto_::GetMessageBoxText(box).value_or(L"").find(L"The Computer item cannot be protected"),
              std::wstring::npos);
    ASSERT_TRUE(auto_::ClickButton(box, L"OK"));
    ASSERT_TRUE(auto_::WaitForNoWindow({.className = L"#32770", .processId = console_.Process().Id()},
                                       kBoxTimeoutMs));

    // A drive that holds no sensitive folder of its own becomes read-only, and the same button
    // again gives it its default back.
    const HTREEITEM drive = ChildNamed(tree, root, L"Z:");
    ASSERT_NE(drive, nullptr);
    Select(tree, drive);
    const UINT before = State(tree, drive);
    EXPECT_EQ(before & TVIS_BOLD, 0u);
    ASSERT_TRUE(auto_::SendCommand(main, kToggleReadOnly)) << console_.Windows();
    EXPECT_EQ(State(tree, drive), TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2)) << "own level, read-only";
    ASSERT_TRUE(auto_::SendCommand(main, kToggleReadOnly)) << console_.Windows();
    EXPECT_EQ(State(tree, drive), before);

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
