// Reading and filling controls, pressing buttons, sending commands and closing windows.
#include "tools/automation/Automation.h"

#include <algorithm>
#include <functional>

namespace qx::auto_ {

namespace {

bool SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                     DWORD_PTR* result = nullptr)
{
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG,
                                 kMessageTimeoutMs, result ? result : &ignored) != 0;
}

// The caption as a user reads it: "&Yes" -> "Yes", "Save && exit" -> "Save & exit".
std::wstring WithoutMnemonics(std::wstring_view text)
{
    std::wstring plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

bool SameCaption(std::wstring_view a, std::wstring_view b)
{
    const std::wstring plainA = WithoutMnemonics(a);
    const std::wstring plainB = WithoutMnemonics(b);
    return ::CompareStringOrdinal(plainA.data(), static_cast<int>(plainA.size()),
                                  plainB.data(), static_cast<int>(plainB.size()),
                                  TRUE) == CSTR_EQUAL;
}

// The first descendant (depth first, in z-order) that `accept` takes.
HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& accept)
{
    struct Search {
        const std::function<bool(HWND)>* accept;
        HWND found;
    } search{&accept, nullptr};
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM context) -> BOOL {
            auto* search = reinterpret_cast<Search*>(context);
            if ((*search->accept)(child)) {
                search->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool PressButton(HWND button)
{
    if (!button || !::IsWindowEnabled(button)) {
        return false;
    }
    return ::PostMessageW(button, BM_CLICK, 0, 0) != FALSE;
}

}  // namespace

std::optional<std::wstring> GetText(HWND window)
{
    DWORD_PTR length = 0;
    if (!::IsWindow(window) || !SendWithTimeout(window, WM_GETTEXTLENGTH, 0, 0, &length)) {
        return std::nullopt;
    }
    // The length may be an upper bound only; the copy reports what it really wrote.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendWithTimeout(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                         &copied)) {
        return std::nullopt;
    }
    text.resize(std::min<size_t>(copied, length));
    return text;
}

std::optional<std::wstring> GetMessageBoxText(HWND box)
{
    HWND text = FindChild(box, kMessageBoxTextId);
    if (!text) {
        return std::nullopt;
    }
    return GetText(text);
}

HWND FindChild(HWND parent, int id)
{
    // Control ids are 16-bit in dialog templates; compare that part so 0xFFFF and -1 agree.
    return FindDescendant(parent, [id](HWND child) {
        return LOWORD(::GetDlgCtrlID(child)) == LOWORD(id);
    });
}

HWND FindChild(HWND parent, std::wstring_view className, std::wstring_view text)
{
    return FindDescendant(parent, [&](HWND child) {
        if (!className.empty()) {
            wchar_t name[256] = {};
            int length = ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
            if (::CompareStringOrdinal(name, length, className.data(),
                                       static_cast<int>(className.size()),
                                       TRUE) != CSTR_EQUAL) {
                return false;
            }
        }
        std::optional<std::wstring> childText = GetText(child);
        return childText && SameCaption(*childText, text);
    });
}

bool SetEditText(HWND parent, int id, const std::wstring& text)
{
    HWND edit = FindChild(parent, id);
    DWORD_PTR result = 0;
    return edit &&
           SendWithTimeout(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), &result) &&
           result != FALSE;
}

bool ClickButton(HWND dialog, int id)
{
    return PressButton(FindChild(dialog, id));
}

bool ClickButton(HWND dialog, std::wstring_view text)
{
    return PressButton(FindChild(dialog, L"Button", text));
}

bool SendCommand(HWND window, UINT id)
{
    return ::IsWindow(window) && SendWithTimeout(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

bool PostCommand(HWND window, UINT id)
{
    return ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0) != FALSE;
}

bool RequestClose(HWND window)
{
    return ::PostMessageW(window, WM_CLOSE, 0, 0) != FALSE;
}

bool PostKeys(HWND window, const std::vector<UINT>& keys)
{
    for (UINT key : keys) {
        const UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
        const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
        const LPARAM up = down | (1LL << 30) | (1LL << 31);
        if (!::PostMessageW(window, WM_KEYDOWN, key, down) || !::PostMessageW(window, WM_KEYUP, key, up))
            return false;
    }
    return true;
}

bool OpenMenuBarPopup(HWND window, int position)
{
    if (position < 0 || !::PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0))
        return false;
    std::vector<UINT> keys(static_cast<size_t>(position), VK_RIGHT);
    keys.push_back(VK_DOWN);
    return PostKeys(window, keys);
}

}  // namespace qx::auto_
