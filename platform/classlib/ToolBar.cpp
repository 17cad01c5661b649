#include "platform/classlib/ToolBar.h"

#include <algorithm>
#include <vector>

#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/ResourceHandle.h"

namespace {

constexpr WORD RT_TOOLBAR_ID = 241;
constexpr WORD TOOLBAR_RESOURCE_VERSION = 1;

// Converts between the control's button state and the bar's style word (see TBBS_DISABLED).
UINT StyleWord(const TBBUTTON& button)
{
    return MAKELONG(button.fsStyle, button.fsState ^ TBSTATE_ENABLED);
}

// One button of the bar asked for its state.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex));
        UINT wanted = on ? (style & ~TBBS_DISABLED) : ((style | TBBS_DISABLED) & ~TBBS_PRESSED);
        if (wanted != style)
            bar->SetButtonStyle(static_cast<int>(m_nIndex), wanted);
    }

    void SetCheck(int check) override
    {
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex));
        UINT wanted = style & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (check == 1)
            wanted |= TBBS_CHECKED;
        else if (check == 2)
            wanted |= TBBS_INDETERMINATE;
        wanted |= TBBS_CHECKBOX;   // a checked button behaves as a check box
        if (wanted != style)
            bar->SetButtonStyle(static_cast<int>(m_nIndex), wanted);
    }

    void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }
    void SetText(LPCWSTR) override {}   // toolbar buttons keep their captions
};

} // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::~CToolBar()
{
    if (m_hWnd)
        DestroyWindow();
    m_ctrl.m_hWnd = nullptr;
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id)
{
    DWORD windowStyle = TakeBarStyle(style);
    if (m_dwStyle & CBRS_TOOLTIPS)
        ctrlStyle |= TBSTYLE_TOOLTIPS;
    // The frame places the bar: the control must not align or size itself.
    windowStyle |= ctrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    SetBorders(borders.left, borders.top, borders.right, borders.bottom);
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEW, nullptr, windowStyle, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    m_ctrl.m_hWnd = m_hWnd;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD style)
{
    const DWORD oldBorders = m_dwStyle & CBRS_BORDER_ANY;
    CControlBar::SetBarStyle(style);
    // New border lines change the room left to the buttons.
    if (m_hWnd && (m_dwStyle & CBRS_BORDER_ANY) != oldBorders)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (m_hWnd) {
        // Tooltips follow the bar style.
        DWORD ctrlStyle = static_cast<DWORD>(SendMessage(TB_GETSTYLE));
        DWORD wanted = (m_dwStyle & CBRS_TOOLTIPS) ? (ctrlStyle | TBSTYLE_TOOLTIPS) : (ctrlStyle & ~TBSTYLE_TOOLTIPS);
        if (wanted != ctrlStyle)
            SendMessage(TB_SETSTYLE, 0, wanted);
    }
}

BOOL CToolBar::IsOverItem(CPoint point) const
{
    POINT at = point;
    // Negative off the buttons: on a separator or the bar's empty part.
    return static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&at))) >= 0;
}

// ---- buttons from resources

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    return LoadToolBar(MAKEINTRESOURCEW(resourceId));
}

BOOL CToolBar::LoadToolBar(LPCWSTR resourceName)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceW(hInstance, resourceName, MAKEINTRESOURCEW(RT_TOOLBAR_ID));
    if (!hResource)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInstance, hResource);
    const auto* data = hData ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
    DWORD size = ::SizeofResource(hInstance, hResource);
    if (!data || size < 4 * sizeof(WORD) || data[0] != TOOLBAR_RESOURCE_VERSION)
        return FALSE;
    const WORD width = data[1];
    const WORD height = data[2];
    const WORD count = data[3];
    if (size < (4u + count) * sizeof(WORD))
        return FALSE;
    std::vector<UINT> ids(data + 4, data + 4 + count);
    if (!SetButtons(ids.data(), count))
        return FALSE;
    SetSizes(CSize(width + 7, height + 7), CSize(width, height));
    return LoadBitmap(resourceName);
}

BOOL CToolBar::LoadBitmap(UINT resourceId)
{
    return LoadBitmap(MAKEINTRESOURCEW(resourceId));
}

BOOL CToolBar::LoadBitmap(LPCWSTR resourceName)
{
    // Greys of the bitmap follow the system's button colours.
    auto hBitmap = static_cast<HBITMAP>(
        ::LoadImageW(AfxGetResourceHandle(), resourceName, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (!hBitmap)
        return FALSE;
    return SetBitmap(hBitmap);
}

BOOL CToolBar::SetBitmap(HBITMAP hBitmap)
{
    if (!m_hWnd || !hBitmap)
        return FALSE;
    BITMAP info{};
    ::GetObjectW(hBitmap, sizeof info, &info);
    int images = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    BOOL done = FALSE;
    if (m_hBitmap) {
        TBREPLACEBITMAP replace{nullptr, reinterpret_cast<UINT_PTR>(m_hBitmap), nullptr,
                                reinterpret_cast<UINT_PTR>(hBitmap), images};
        done = static_cast<BOOL>(SendMessage(TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace)));
    } else {
        TBADDBITMAP add{nullptr, reinterpret_cast<UINT_PTR>(hBitmap)};
        done = SendMessage(TB_ADDBITMAP, images, reinterpret_cast<LPARAM>(&add)) != -1;
    }
    if (!done) {
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = hBitmap;
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    if (!m_hWnd || count < 0)
        return FALSE;
    for (int n = GetCount(); n > 0; --n)
        SendMessage(TB_DELETEBUTTON, n - 1);

    std::vector<TBBUTTON> buttons(static_cast<size_t>(count));
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        button.fsState = TBSTATE_ENABLED;
        button.iString = -1;
        UINT id = ids ? ids[i] : ID_SEPARATOR;
        if (id == ID_SEPARATOR) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            button.fsStyle = TBSTYLE_BUTTON;
            button.idCommand = static_cast<int>(id);
            button.iBitmap = image++;
        }
    }
    if (count == 0)
        return TRUE;
    return static_cast<BOOL>(SendMessage(TB_ADDBUTTONSW, count, reinterpret_cast<LPARAM>(buttons.data())));
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    m_sizeButton = button;
    m_sizeImage = image;
    if (!m_hWnd)
        return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(image.cx, image.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(button.cx, button.cy));
}

void CToolBar::SetHeight(int height)
{
    // The room below the buttons makes up the height asked for.
    m_cyBottomBorder = std::max(0, height - m_cyTopBorder - static_cast<int>(m_sizeButton.cy));
}

// ---- buttons one by one

int CToolBar::GetCount() const
{
    return m_hWnd ? static_cast<int>(SendMessage(TB_BUTTONCOUNT)) : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    return m_hWnd ? static_cast<int>(SendMessage(TB_COMMANDTOINDEX, id)) : -1;
}

UINT CToolBar::GetItemID(int index) const
{
    TBBUTTON button{};
    if (!SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)))
        return 0;
    return static_cast<UINT>(button.idCommand);
}

void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    if (!SendMessage(TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)))
        ::SetRectEmpty(rect);
}

UINT CToolBar::GetButtonStyle(int index) const
{
    TBBUTTON button{};
    if (!SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)))
        return 0;
    return StyleWord(button);
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    TBBUTTONINFOW info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_STYLE | TBIF_STATE;
    info.fsStyle = static_cast<BYTE>(LOWORD(style));
    info.fsState = static_cast<BYTE>(HIWORD(style) ^ TBSTATE_ENABLED);
    SendMessage(TB_SETBUTTONINFOW, index, reinterpret_cast<LPARAM>(&info));
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const
{
    TBBUTTON button{};
    if (!SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button))) {
        id = 0;
        style = 0;
        image = 0;
        return;
    }
    id = static_cast<UINT>(button.idCommand);
    style = StyleWord(button);
    image = button.iBitmap;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image)
{
    TBBUTTON old{};
    if (!SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&old)))
        return;
    // Replaced whole, so a button may become a separator and back; its caption stays.
    CString text = GetButtonText(index);
    TBBUTTON button = old;
    button.idCommand = static_cast<int>(id);
    button.fsStyle = static_cast<BYTE>(LOWORD(style));
    button.fsState = static_cast<BYTE>(HIWORD(style) ^ TBSTATE_ENABLED);
    button.iBitmap = image;   // for a separator: its width
    button.iString = -1;
    SendMessage(TB_DELETEBUTTON, index);
    SendMessage(TB_INSERTBUTTONW, index, reinterpret_cast<LPARAM>(&button));
    if (!text.IsEmpty())
        SetButtonText(index, text);
}

BOOL CToolBar::SetButtonText(int index, LPCWSTR text)
{
    TBBUTTONINFOW info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    info.pszText = const_cast<LPWSTR>(text ? text : L"");
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONINFOW, index, reinterpret_cast<LPARAM>(&info)));
}

CString CToolBar::GetButtonText(int index) const
{
    wchar_t buffer[256] = {};
    TBBUTTONINFOW info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
    info.pszText = buffer;
    info.cchText = static_cast<int>(std::size(buffer));
    if (SendMessage(TB_GETBUTTONINFOW, index, reinterpret_cast<LPARAM>(&info)) == -1)
        return CString();
    return CString(buffer);
}

// ---- layout and updates

CRect CToolBar::BorderLines() const
{
    constexpr int kLine = 2;   // an etched line: shadow and highlight
    return CRect((m_dwStyle & CBRS_BORDER_LEFT) ? kLine : 0, (m_dwStyle & CBRS_BORDER_TOP) ? kLine : 0,
                 (m_dwStyle & CBRS_BORDER_RIGHT) ? kLine : 0, (m_dwStyle & CBRS_BORDER_BOTTOM) ? kLine : 0);
}

void CToolBar::PaintBorderLines()
{
    const CRect lines = BorderLines();
    if (lines.IsRectNull())
        return;
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    CWindowDC dc(this);
    // Only the lines: the buttons' area is the control's.
    ::ExcludeClipRect(dc, lines.left, lines.top, window.right - lines.right, window.bottom - lines.bottom);
    DrawBorders(&dc, window);
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCALCSIZE) {
        const LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
        // Both forms start with the rectangle that becomes the client area.
        auto* client = reinterpret_cast<RECT*>(lParam);
        const CRect lines = BorderLines();
        client->left += lines.left;
        client->top += lines.top;
        client->right = std::max(client->left, client->right - static_cast<LONG>(lines.right));
        client->bottom = std::max(client->top, client->bottom - static_cast<LONG>(lines.bottom));
        return result;
    }
    if (message == WM_NCPAINT) {
        const LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
        PaintBorderLines();
        return result;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

void CToolBar::SetWrapAll(bool wrap)
{
    int count = GetCount();
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        BYTE wanted = wrap ? (button.fsState | TBSTATE_WRAP) : (button.fsState & ~TBSTATE_WRAP);
        if (wanted == button.fsState)
            continue;
        TBBUTTONINFOW info{};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_BYINDEX | TBIF_STATE;
        info.fsState = wanted;
        SendMessage(TB_SETBUTTONINFOW, i, reinterpret_cast<LPARAM>(&info));
    }
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!m_hWnd)
        return CControlBar::CalcFixedLayout(bStretch, bHorz);
    // A bar along the left or right edge stacks its buttons one under the other.
    SetWrapAll(!bHorz);
    CRect extent(0, 0, 0, 0);
    int count = GetCount();
    for (int i = 0; i < count; ++i) {
        CRect item;
        if (SendMessage(TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(static_cast<LPRECT>(&item))))
            extent.UnionRect(&extent, &item);
    }
    // An empty bar keeps the height (or width) of one button.
    CSize size(std::max(extent.right, bHorz ? 0L : m_sizeButton.cx),
               std::max(extent.bottom, bHorz ? m_sizeButton.cy : 0L));
    const CRect lines = BorderLines();
    size.cx += m_cxLeftBorder + m_cxRightBorder + lines.left + lines.right;
    size.cy += m_cyTopBorder + m_cyBottomBorder + lines.top + lines.bottom;
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateButtons(pTarget, bDisableIfNoHndler);
}

void CToolBar::UpdateButtons(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    int count = GetCount();
    state.m_nIndexMax = static_cast<UINT>(count);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Controls placed on the bar take part as well.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

BOOL CToolBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Fly-by help: the status bar shows the prompt of the button under the mouse.
    if (message == WM_NOTIFY && (m_dwStyle & CBRS_FLYBY)) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == TBN_HOTITEMCHANGE) {
            auto* change = reinterpret_cast<NMTBHOTITEM*>(lParam);
            CWnd* frame = GetOwner();
            if (frame && frame != this) {
                UINT id = (change->dwFlags & HICF_LEAVING) ? 0 : static_cast<UINT>(change->idNew);
                frame->SendMessage(WM_SETMESSAGESTRING, id ? id : AFX_IDS_IDLEMESSAGE);
            }
        }
    }
    return CControlBar::OnChildNotify(message, wParam, lParam, pResult);
}
