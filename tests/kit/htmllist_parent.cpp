#include "tests/kit/htmllist_parent.h"

namespace qx::test {

namespace {

constexpr wchar_t kParentClass[] = L"QxHtmlListTestParent";

} // namespace

HtmlListParent::HtmlListParent()
{
    static const ATOM atom = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kParentClass;
        return ::RegisterClassW(&wc);
    }();
    EXPECT_NE(atom, 0);
    hwnd_ = ::CreateWindowExW(0, kParentClass, L"List parent", WS_POPUP | WS_VISIBLE, 40, 40, 400, 320, nullptr,
                              nullptr, ::GetModuleHandleW(nullptr), this);
    EXPECT_NE(hwnd_, nullptr);
    wnd_.m_hWnd = hwnd_;
}

HtmlListParent::~HtmlListParent()
{
    wnd_.m_hWnd = nullptr;
    if (hwnd_)
        ::DestroyWindow(hwnd_);
}

LRESULT CALLBACK HtmlListParent::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<HtmlListParent*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && message == WM_NOTIFY) {
        const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(lParam);
        EXPECT_EQ(notify->hdr.idFrom, wParam);
        self->sequence.Add(WM_NOTIFY, notify->hdr.code, notify->pItem ? notify->pItem->index : -1);
        if (notify->hdr.code == HTMLLIST_ITEMCHECKED && self->list)
            self->selectionSeenOnCheck = self->list->GetCurSel();
        if (notify->hdr.code == HTMLLIST_ITEMDELETED && notify->pItem) {
            self->deletedData.push_back(notify->pItem->itemData);
            if (self->list)
                self->countSeenOnDelete = self->list->GetItemCount();
        }
        return 0;
    }
    if (self && message == WM_COMMAND) {
        self->sequence.Add(WM_COMMAND, wParam, lParam);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void PumpWaiting()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

POINT FindLinkPoint(const CHTMLListCtrl& list, UINT command)
{
    RECT client;
    list.GetClientRect(&client);
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x) {
            if (list.FindLinkAt({x, y}) == command) {
                // The middle of the link's run on this line, away from its edges.
                int end = x;
                while (end + 1 < client.right && list.FindLinkAt({end + 1, y}) == command)
                    ++end;
                return {(x + end) / 2, y + 2};
            }
        }
    }
    return {-1, -1};
}

void SendClick(CHTMLListCtrl& list, POINT point, bool right)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    list.SendMessage(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, at);
    list.SendMessage(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
}

void SendHover(CHTMLListCtrl& list, POINT point)
{
    POINT screen = point;
    list.ClientToScreen(&screen);
    list.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
}

void SendKey(CHTMLListCtrl& list, UINT key)
{
    list.SendMessage(WM_KEYDOWN, key, 1);
}

} // namespace qx::test
