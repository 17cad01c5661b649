#include "platform/classlib/Menu.h"

#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/ThreadState.h"
#include "platform/classlib/Wnd.h"
#include "platform/prompt/Prompt.h"

#include <vector>

using qx::classlib::CurrentThreadState;

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu()
{
    if (m_hMenu && FromHandlePermanent(m_hMenu) == this)
        DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    auto& map = CurrentThreadState().permanentMenus;
    auto it = map.find(hMenu);
    return it == map.end() ? nullptr : it->second;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    if (CMenu* permanent = FromHandlePermanent(hMenu))
        return permanent;
    auto& temps = CurrentThreadState().temporaryMenus;
    if (auto it = temps.find(hMenu); it != temps.end())
        return it->second;
    auto* wrapper = new CMenu;
    wrapper->m_hMenu = hMenu;
    temps.emplace(hMenu, wrapper);
    return wrapper;
}

void PASCAL CMenu::DeleteTempMap()
{
    auto& temps = CurrentThreadState().temporaryMenus;
    auto doomed = std::move(temps);
    temps.clear();
    for (auto& [hMenu, wrapper] : doomed) {
        wrapper->m_hMenu = nullptr;
        delete wrapper;
    }
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (!hMenu || m_hMenu)
        return FALSE;
    auto& state = CurrentThreadState();
    if (auto it = state.temporaryMenus.find(hMenu); it != state.temporaryMenus.end()) {
        it->second->m_hMenu = nullptr;
        delete it->second;
        state.temporaryMenus.erase(it);
    }
    state.permanentMenus[hMenu] = this;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu) {
        auto& map = CurrentThreadState().permanentMenus;
        if (auto it = map.find(hMenu); it != map.end() && it->second == this)
            map.erase(it);
    }
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCWSTR lpszResourceName)
{
    return Attach(::LoadMenuW(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCEW(nIDResource));
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    int length = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0) {
        rString.Empty();
        return 0;
    }
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    ::GetMenuStringW(m_hMenu, nIDItem, text.data(), length + 1, nFlags);
    rString = text.data();
    return rString.GetLength();
}

namespace {

// The texts of the enabled command items, nested popups included, as a test sees the menu.
void CollectChoices(HMENU hMenu, std::vector<std::wstring>& choices)
{
    const int count = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        UINT state = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if (state & MF_SEPARATOR)
            continue;
        if (HMENU sub = ::GetSubMenu(hMenu, i)) {
            CollectChoices(sub, choices);
            continue;
        }
        if (state & (MF_DISABLED | MF_GRAYED))
            continue;
        wchar_t text[256] = {};
        ::GetMenuStringW(hMenu, i, text, 256, MF_BYPOSITION);
        choices.emplace_back(text);
    }
}

// The texts of every item, level by level, for a test that reads the menu as a whole.
void CollectLevels(HMENU hMenu, std::vector<std::vector<std::wstring>>& levels)
{
    std::vector<std::wstring> texts;
    std::vector<HMENU> popups;
    const int count = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        if (!(::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_SEPARATOR))
            ::GetMenuStringW(hMenu, i, text, 256, MF_BYPOSITION);
        texts.emplace_back(text);
        if (HMENU sub = ::GetSubMenu(hMenu, i))
            popups.push_back(sub);
    }
    levels.push_back(std::move(texts));
    for (HMENU sub : popups)
        CollectLevels(sub, levels);
}

} // namespace

BOOL CMenu::Track(UINT nFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm)
{
    HWND owner = CWnd::SafeHwnd(pWnd);
    if (qx::prompt::HasResponder()) {
        // The owner prepares the menu as it would when the menu opens.
        if (owner && !(nFlags & TPM_NONOTIFY))
            ::SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), MAKELPARAM(0, FALSE));
        qx::prompt::Question question;
        question.kind = qx::prompt::Kind::PopupMenu;
        CollectChoices(m_hMenu, question.choices);
        CollectLevels(m_hMenu, question.menuLevels);
        if (auto answer = qx::prompt::Ask(question)) {
            const UINT command = static_cast<UINT>(answer->result);
            if (nFlags & TPM_RETURNCMD)
                return static_cast<BOOL>(command);
            if (command && owner)
                ::PostMessageW(owner, WM_COMMAND, command, 0);
            return command != 0;
        }
    }
    return ::TrackPopupMenuEx(m_hMenu, nFlags, x, y, owner, lptpm);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    if (lpRect) {
        TPMPARAMS params{sizeof params, *lpRect};
        return Track(nFlags, x, y, pWnd, &params);
    }
    return Track(nFlags, x, y, pWnd, nullptr);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm)
{
    return Track(fuFlags, x, y, pWnd, lptpm);
}
