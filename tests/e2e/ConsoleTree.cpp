#include "tests/e2e/ConsoleTree.h"

namespace qx::e2e {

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

}  // namespace qx::e2e
