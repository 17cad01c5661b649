// The message-map macros. A map is written in the class's .cpp file:
//
//     BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
//         ON_WM_CREATE()
//         ON_COMMAND(ID_VIEW_TREE, &CMainFrame::OnViewTree)
//         ON_UPDATE_COMMAND_UI(ID_VIEW_TREE, &CMainFrame::OnUpdateViewTree)
//     END_MESSAGE_MAP()
//
// Handlers are named with their class (&CMainFrame::OnViewTree). Every entry instantiates a
// thunk for that very member function, which unpacks the message into the handler's own
// parameter types; a handler of the wrong form does not compile.
#pragma once
#include <windows.h>

#include "platform/classlib/CmdTarget.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/Menu.h"
#include "platform/classlib/Wnd.h"

class CScrollBar;

namespace qx::msgmap {

template <class M> struct MemberOf;
template <class C, class F> struct MemberOf<F C::*> { using type = C; };
template <auto pmf> using ClassOf = typename MemberOf<decltype(pmf)>::type;
template <auto pmf> ClassOf<pmf>* Target(CCmdTarget* t) { return static_cast<ClassOf<pmf>*>(t); }

inline CWnd* Wnd(WPARAM w) { return CWnd::FromHandle(reinterpret_cast<HWND>(w)); }
inline CWnd* Wnd(LPARAM l) { return CWnd::FromHandle(reinterpret_cast<HWND>(l)); }
inline CPoint Point(LPARAM l) { return CPoint(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))); }

constexpr AFX_MSGMAP_ENTRY Entry(UINT msg, UINT code, UINT id, UINT last, AFX_PMSG_THUNK pfn)
{
    return AFX_MSGMAP_ENTRY{msg, code, id, last, nullptr, pfn};
}

// Commands and their updates.

template <auto pmf> AFX_MSGMAP_ENTRY Command(UINT msg, UINT code, UINT id, UINT last)
{
    return Entry(msg, code, id, last, [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL {
        (Target<pmf>(t)->*pmf)();
        return TRUE;
    });
}

// BOOL handler(UINT id): FALSE lets the command go on to the next target.
template <auto pmf> AFX_MSGMAP_ENTRY CommandEx(UINT msg, UINT code, UINT id, UINT last)
{
    return Entry(msg, code, id, last, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        return (Target<pmf>(t)->*pmf)(c.nID) ? TRUE : FALSE;
    });
}

template <auto pmf> AFX_MSGMAP_ENTRY CommandRange(UINT msg, UINT code, UINT id, UINT last)
{
    return Entry(msg, code, id, last, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        (Target<pmf>(t)->*pmf)(c.nID);
        return TRUE;
    });
}

// BOOL handler(): FALSE lets the reflected notification reach the parent as well.
template <auto pmf> AFX_MSGMAP_ENTRY ControlEx(UINT msg, UINT code)
{
    return Entry(msg, code, 0, 0, [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL {
        return (Target<pmf>(t)->*pmf)() ? TRUE : FALSE;
    });
}

template <auto pmf> AFX_MSGMAP_ENTRY UpdateUI(UINT id, UINT last)
{
    return Entry(WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), id, last,
                 [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
                     auto* ui = static_cast<CCmdUI*>(c.pExtra);
                     ui->m_bContinueRouting = FALSE;
                     (Target<pmf>(t)->*pmf)(ui);
                     return !ui->m_bContinueRouting;
                 });
}

// void handler(NMHDR*, LRESULT*)
template <auto pmf> AFX_MSGMAP_ENTRY Notify(UINT msg, UINT code, UINT id, UINT last)
{
    return Entry(msg, code, id, last, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
        (Target<pmf>(t)->*pmf)(n->pNMHDR, n->pResult);
        return TRUE;
    });
}

// BOOL handler(NMHDR*, LRESULT*): FALSE lets the notification go on.
template <auto pmf> AFX_MSGMAP_ENTRY NotifyEx(UINT msg, UINT code, UINT id, UINT last)
{
    return Entry(msg, code, id, last, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
        return (Target<pmf>(t)->*pmf)(n->pNMHDR, n->pResult) ? TRUE : FALSE;
    });
}

// void handler(UINT id, NMHDR*, LRESULT*)
template <auto pmf> AFX_MSGMAP_ENTRY NotifyRange(UINT code, UINT id, UINT last)
{
    return Entry(WM_NOTIFY, code, id, last, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
        (Target<pmf>(t)->*pmf)(c.nID, n->pNMHDR, n->pResult);
        return TRUE;
    });
}

// BOOL handler(UINT id, NMHDR*, LRESULT*)
template <auto pmf> AFX_MSGMAP_ENTRY NotifyExRange(UINT code, UINT id, UINT last)
{
    return Entry(WM_NOTIFY, code, id, last, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
        return (Target<pmf>(t)->*pmf)(c.nID, n->pNMHDR, n->pResult) ? TRUE : FALSE;
    });
}

// Window messages: the handler's result becomes the message's result.

// LRESULT handler(WPARAM, LPARAM)
template <auto pmf> AFX_MSGMAP_ENTRY Message(UINT msg)
{
    return Entry(msg, 0, 0, 0, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        c.result = static_cast<LRESULT>((Target<pmf>(t)->*pmf)(c.wParam, c.lParam));
        return TRUE;
    });
}

// void handler()
template <auto pmf> AFX_MSGMAP_ENTRY MessageVoid(UINT msg)
{
    return Entry(msg, 0, 0, 0, [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL {
        (Target<pmf>(t)->*pmf)();
        return TRUE;
    });
}

template <auto pmf> AFX_MSGMAP_ENTRY Registered(const UINT* pnMessage)
{
    AFX_MSGMAP_ENTRY e = Message<pmf>(0xC000);
    e.pnRegistered = pnMessage;
    return e;
}

// A window message whose handler takes the cracked arguments: Crack(target, call) calls it.
template <auto crack> AFX_MSGMAP_ENTRY Cracked(UINT msg)
{
    return Entry(msg, 0, 0, 0, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {
        crack(t, c);
        return TRUE;
    });
}

} // namespace qx::msgmap

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() \
    { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, nullptr, nullptr}}; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

// A thunk body for a window message: `c` is the AFX_MSGCALL, `p` the target as ThisClass.
#define QX_CRACK(msg, body) \
    ::qx::msgmap::Cracked<[](CCmdTarget* t_, AFX_MSGCALL& c) { \
        auto* p = static_cast<ThisClass*>(t_); \
        (void)c; \
        body; \
    }>(msg),

// Commands, updates and control notifications.
#define ON_COMMAND(id, memberFxn) ::qx::msgmap::Command<memberFxn>(WM_COMMAND, CN_COMMAND, (id), (id)),
#define ON_COMMAND_EX(id, memberFxn) ::qx::msgmap::CommandEx<memberFxn>(WM_COMMAND, CN_COMMAND, (id), (id)),
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    ::qx::msgmap::CommandRange<memberFxn>(WM_COMMAND, CN_COMMAND, (id), (idLast)),
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    ::qx::msgmap::CommandEx<memberFxn>(WM_COMMAND, CN_COMMAND, (id), (idLast)),
#define ON_UPDATE_COMMAND_UI(id, memberFxn) ::qx::msgmap::UpdateUI<memberFxn>((id), (id)),
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) ::qx::msgmap::UpdateUI<memberFxn>((id), (idLast)),
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    ::qx::msgmap::Command<memberFxn>(WM_COMMAND, static_cast<WORD>(wNotifyCode), (id), (id)),
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    ::qx::msgmap::CommandRange<memberFxn>(WM_COMMAND, static_cast<WORD>(wNotifyCode), (id), (idLast)),
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    ::qx::msgmap::Command<memberFxn>(WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(wNotifyCode), 0, 0),
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    ::qx::msgmap::ControlEx<memberFxn>(WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(wNotifyCode)),
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    ::qx::msgmap::Notify<memberFxn>(WM_NOTIFY, static_cast<WORD>(wNotifyCode), (id), (id)),
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    ::qx::msgmap::NotifyRange<memberFxn>(static_cast<WORD>(wNotifyCode), (id), (idLast)),
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    ::qx::msgmap::NotifyExRange<memberFxn>(static_cast<WORD>(wNotifyCode), (id), (id)),
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
    ::qx::msgmap::NotifyExRange<memberFxn>(static_cast<WORD>(wNotifyCode), (id), (idLast)),
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    ::qx::msgmap::Notify<memberFxn>(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(wNotifyCode), 0, 0),
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    ::qx::msgmap::NotifyEx<memberFxn>(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(wNotifyCode), 0, 0),

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Messages by number, by registered number, and the class library's own.
#define ON_MESSAGE(message, memberFxn) ::qx::msgmap::Message<memberFxn>(message),
#define ON_MESSAGE_VOID(message, memberFxn) ::qx::msgmap::MessageVoid<memberFxn>(message),
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) ::qx::msgmap::Registered<memberFxn>(&(nMessageVariable)),

// Window messages, each with the class library's handler name and form.
#define ON_WM_CREATE() QX_CRACK(WM_CREATE, c.result = p->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)))
#define ON_WM_NCCREATE() QX_CRACK(WM_NCCREATE, c.result = p->OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)))
#define ON_WM_DESTROY() QX_CRACK(WM_DESTROY, p->OnDestroy())
#define ON_WM_NCDESTROY() QX_CRACK(WM_NCDESTROY, p->OnNcDestroy())
#define ON_WM_CLOSE() QX_CRACK(WM_CLOSE, p->OnClose())
#define ON_WM_SIZE() QX_CRACK(WM_SIZE, p->OnSize(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)), static_cast<short>(HIWORD(c.lParam))))
#define ON_WM_MOVE() QX_CRACK(WM_MOVE, p->OnMove(static_cast<short>(LOWORD(c.lParam)), static_cast<short>(HIWORD(c.lParam))))
#define ON_WM_TIMER() QX_CRACK(WM_TIMER, p->OnTimer(static_cast<UINT_PTR>(c.wParam)))
#define ON_WM_PAINT() QX_CRACK(WM_PAINT, p->OnPaint())
#define ON_WM_NCPAINT() QX_CRACK(WM_NCPAINT, p->OnNcPaint())
#define ON_WM_ERASEBKGND() QX_CRACK(WM_ERASEBKGND, c.result = p->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))))
#define ON_WM_SETFOCUS() QX_CRACK(WM_SETFOCUS, p->OnSetFocus(::qx::msgmap::Wnd(c.wParam)))
#define ON_WM_KILLFOCUS() QX_CRACK(WM_KILLFOCUS, p->OnKillFocus(::qx::msgmap::Wnd(c.wParam)))
#define ON_WM_CONTEXTMENU() QX_CRACK(WM_CONTEXTMENU, p->OnContextMenu(::qx::msgmap::Wnd(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_DROPFILES() QX_CRACK(WM_DROPFILES, p->OnDropFiles(reinterpret_cast<HDROP>(c.wParam)))
#define ON_WM_INITMENUPOPUP() QX_CRACK(WM_INITMENUPOPUP, p->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_MENUSELECT() QX_CRACK(WM_MENUSELECT, p->OnMenuSelect(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam)))
#define ON_WM_QUERYENDSESSION() QX_CRACK(WM_QUERYENDSESSION, c.result = p->OnQueryEndSession())
#define ON_WM_ENDSESSION() QX_CRACK(WM_ENDSESSION, p->OnEndSession(static_cast<BOOL>(c.wParam)))
#define ON_WM_CHAR() QX_CRACK(WM_CHAR, p->OnChar(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_KEYDOWN() QX_CRACK(WM_KEYDOWN, p->OnKeyDown(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_KEYUP() QX_CRACK(WM_KEYUP, p->OnKeyUp(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_SYSKEYDOWN() QX_CRACK(WM_SYSKEYDOWN, p->OnSysKeyDown(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_LBUTTONDOWN() QX_CRACK(WM_LBUTTONDOWN, p->OnLButtonDown(static_cast<UINT>(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_LBUTTONUP() QX_CRACK(WM_LBUTTONUP, p->OnLButtonUp(static_cast<UINT>(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_LBUTTONDBLCLK() QX_CRACK(WM_LBUTTONDBLCLK, p->OnLButtonDblClk(static_cast<UINT>(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_RBUTTONDOWN() QX_CRACK(WM_RBUTTONDOWN, p->OnRButtonDown(static_cast<UINT>(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_RBUTTONUP() QX_CRACK(WM_RBUTTONUP, p->OnRButtonUp(static_cast<UINT>(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_MOUSEMOVE() QX_CRACK(WM_MOUSEMOVE, p->OnMouseMove(static_cast<UINT>(c.wParam), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_MOUSEWHEEL() QX_CRACK(WM_MOUSEWHEEL, c.result = p->OnMouseWheel(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), ::qx::msgmap::Point(c.lParam)))
#define ON_WM_MOUSEACTIVATE() QX_CRACK(WM_MOUSEACTIVATE, c.result = p->OnMouseActivate(::qx::msgmap::Wnd(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_CAPTURECHANGED() QX_CRACK(WM_CAPTURECHANGED, p->OnCaptureChanged(::qx::msgmap::Wnd(c.lParam)))
#define ON_WM_HSCROLL() QX_CRACK(WM_HSCROLL, p->OnHScroll(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), reinterpret_cast<CScrollBar*>(::qx::msgmap::Wnd(c.lParam))))
#define ON_WM_VSCROLL() QX_CRACK(WM_VSCROLL, p->OnVScroll(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), reinterpret_cast<CScrollBar*>(::qx::msgmap::Wnd(c.lParam))))
#define ON_WM_SETCURSOR() QX_CRACK(WM_SETCURSOR, c.result = p->OnSetCursor(::qx::msgmap::Wnd(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_NCHITTEST() QX_CRACK(WM_NCHITTEST, c.result = p->OnNcHitTest(::qx::msgmap::Point(c.lParam)))
#define ON_WM_GETDLGCODE() QX_CRACK(WM_GETDLGCODE, c.result = p->OnGetDlgCode())
#define ON_WM_WINDOWPOSCHANGED() QX_CRACK(WM_WINDOWPOSCHANGED, p->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(c.lParam)))
#define ON_WM_WINDOWPOSCHANGING() QX_CRACK(WM_WINDOWPOSCHANGING, p->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(c.lParam)))
#define ON_WM_GETMINMAXINFO() QX_CRACK(WM_GETMINMAXINFO, p->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(c.lParam)))
#define ON_WM_QUERYNEWPALETTE() QX_CRACK(WM_QUERYNEWPALETTE, c.result = p->OnQueryNewPalette())
#define ON_WM_PALETTECHANGED() QX_CRACK(WM_PALETTECHANGED, p->OnPaletteChanged(::qx::msgmap::Wnd(c.wParam)))
#define ON_WM_ENTERSIZEMOVE() QX_CRACK(WM_ENTERSIZEMOVE, p->OnEnterSizeMove())
#define ON_WM_EXITSIZEMOVE() QX_CRACK(WM_EXITSIZEMOVE, p->OnExitSizeMove())
#define ON_WM_COPYDATA() QX_CRACK(WM_COPYDATA, c.result = p->OnCopyData(::qx::msgmap::Wnd(c.wParam), reinterpret_cast<COPYDATASTRUCT*>(c.lParam)))
#define ON_WM_SHOWWINDOW() QX_CRACK(WM_SHOWWINDOW, p->OnShowWindow(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)))
#define ON_WM_ACTIVATE() QX_CRACK(WM_ACTIVATE, p->OnActivate(LOWORD(c.wParam), ::qx::msgmap::Wnd(c.lParam), HIWORD(c.wParam)))
#define ON_WM_ACTIVATEAPP() QX_CRACK(WM_ACTIVATEAPP, p->OnActivateApp(static_cast<BOOL>(c.wParam), static_cast<DWORD>(c.lParam)))
#define ON_WM_ENABLE() QX_CRACK(WM_ENABLE, p->OnEnable(static_cast<BOOL>(c.wParam)))
#define ON_WM_SYSCOMMAND() QX_CRACK(WM_SYSCOMMAND, p->OnSysCommand(static_cast<UINT>(c.wParam), c.lParam))
#define ON_WM_SETTINGCHANGE() QX_CRACK(WM_SETTINGCHANGE, p->OnSettingChange(static_cast<UINT>(c.wParam), reinterpret_cast<LPCWSTR>(c.lParam)))
#define ON_WM_SYSCOLORCHANGE() QX_CRACK(WM_SYSCOLORCHANGE, p->OnSysColorChange())
#define ON_WM_DRAWITEM() QX_CRACK(WM_DRAWITEM, p->OnDrawItem(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)); c.result = TRUE)
#define ON_WM_MEASUREITEM() QX_CRACK(WM_MEASUREITEM, p->OnMeasureItem(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)); c.result = TRUE)
#define ON_WM_HELPINFO() QX_CRACK(WM_HELP, c.result = p->OnHelpInfo(reinterpret_cast<HELPINFO*>(c.lParam)))
#define ON_WM_ENTERIDLE() QX_CRACK(WM_ENTERIDLE, p->OnEnterIdle(static_cast<UINT>(c.wParam), ::qx::msgmap::Wnd(c.lParam)))
#define ON_WM_ENTERMENULOOP() QX_CRACK(WM_ENTERMENULOOP, p->OnEnterMenuLoop(static_cast<BOOL>(c.wParam)))
#define ON_WM_EXITMENULOOP() QX_CRACK(WM_EXITMENULOOP, p->OnExitMenuLoop(static_cast<BOOL>(c.wParam)))
// Every WM_CTLCOLOR... message goes to OnCtlColor with its kind (CTLCOLOR_EDIT, ...).
#define QX_CTLCOLOR(msg, kind) QX_CRACK(msg, c.result = reinterpret_cast<LRESULT>(p->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), ::qx::msgmap::Wnd(c.lParam), kind)))
#define ON_WM_CTLCOLOR() \
    QX_CTLCOLOR(WM_CTLCOLORMSGBOX, CTLCOLOR_MSGBOX) QX_CTLCOLOR(WM_CTLCOLOREDIT, CTLCOLOR_EDIT) \
    QX_CTLCOLOR(WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX) QX_CTLCOLOR(WM_CTLCOLORBTN, CTLCOLOR_BTN) \
    QX_CTLCOLOR(WM_CTLCOLORDLG, CTLCOLOR_DLG) QX_CTLCOLOR(WM_CTLCOLORSCROLLBAR, CTLCOLOR_SCROLLBAR) \
    QX_CTLCOLOR(WM_CTLCOLORSTATIC, CTLCOLOR_STATIC)
