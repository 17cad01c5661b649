#include "platform/classlib/StatusBar.h"

#include <algorithm>

#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/MessageMap.h"

namespace {

// Room a pane adds around its text (its borders and the gap to the next pane).
constexpr int PANE_PADDING = 8;

// One pane of the bar asked for its state.
class CStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex));
        UINT wanted = on ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
        if (wanted != style)
            bar->SetPaneStyle(static_cast<int>(m_nIndex), wanted);
    }

    // A checked pane is shown raised.
    void SetCheck(int check) override
    {
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex));
        UINT wanted = check ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT);
        if (wanted != style)
            bar->SetPaneStyle(static_cast<int>(m_nIndex), wanted);
    }

    void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }

    void SetText(LPCWSTR text) override
    {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), text);
    }
};

} // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CStatusBar::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CStatusBar::OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CStatusBar::OnGetTextLength)
END_MESSAGE_MAP()

CStatusBar::~CStatusBar()
{
    if (m_hWnd)
        DestroyWindow();
    m_ctrl.m_hWnd = nullptr;
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, id);
}

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id)
{
    DWORD windowStyle = TakeBarStyle(style);
    windowStyle |= ctrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEW, nullptr, windowStyle, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    m_ctrl.m_hWnd = m_hWnd;
    return TRUE;
}

int CStatusBar::TextWidth(LPCWSTR text) const
{
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(hDC, text, ::lstrlenW(text), &size);
    ::SelectObject(hDC, oldFont);
    ::ReleaseDC(m_hWnd, hDC);
    return size.cx;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    if (!m_hWnd || count < 0)
        return FALSE;
    BOOL allLoaded = TRUE;
    m_panes.assign(static_cast<size_t>(count), Pane{});
    for (int i = 0; i < count; ++i) {
        Pane& pane = m_panes[static_cast<size_t>(i)];
        pane.id = ids ? ids[i] : ID_SEPARATOR;
        if (pane.id != ID_SEPARATOR) {
            if (!pane.text.LoadString(pane.id))
                allLoaded = FALSE;
            pane.width = TextWidth(pane.text);
        } else {
            // A pane without indicator text is a quarter of the screen wide; the first one
            // takes whatever the others leave.
            pane.width = ::GetSystemMetrics(SM_CXSCREEN) / 4;
            if (i == 0)
                pane.style |= SBPS_STRETCH | SBPS_NOBORDERS;
        }
    }
    UpdateAllPanes(TRUE, TRUE);
    return allLoaded;
}

void CStatusBar::UpdateAllPanes(BOOL updateRects, BOOL updateText)
{
    if (!m_hWnd)
        return;
    if (updateRects) {
        CRect client;
        GetClientRect(&client);
        int fixed = 0;
        int stretching = 0;
        for (const Pane& pane : m_panes) {
            if (pane.style & SBPS_STRETCH)
                ++stretching;
            else
                fixed += pane.width + PANE_PADDING;
        }
        // Stretching panes share the room that the fixed ones leave (never less than nothing).
        int spare = std::max(0, client.Width() - fixed);
        std::vector<int> edges;
        int right = 0;
        for (const Pane& pane : m_panes) {
            if (pane.style & SBPS_STRETCH)
                right += stretching ? spare / stretching : 0;
            else
                right += pane.width + PANE_PADDING;
            edges.push_back(right);
        }
        // The last pane reaches the end of the bar.
        if (!edges.empty())
            edges.back() = -1;
        SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    }
    if (updateText)
        for (int i = 0; i < GetCount(); ++i)
            ShowPaneText(i);
}

void CStatusBar::ShowPaneText(int index)
{
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    // A disabled pane shows no text; its border style travels with the text.
    UINT drawing = pane.style & (SBPS_NOBORDERS | SBPS_POPOUT | SBPS_OWNERDRAW);
    LPCWSTR text = (pane.style & SBPS_DISABLED) ? L"" : static_cast<LPCWSTR>(pane.text);
    SendMessage(SB_SETTEXTW, static_cast<WPARAM>(index) | drawing, reinterpret_cast<LPARAM>(text));
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id)
            return static_cast<int>(i);
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    if (!SendMessage(SB_GETRECT, index, reinterpret_cast<LPARAM>(rect)))
        ::SetRectEmpty(rect);
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    if (index < 0 || index >= GetCount()) {
        id = 0;
        style = 0;
        width = 0;
        return;
    }
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    bool relayout = pane.width != width || ((pane.style ^ style) & SBPS_STRETCH);
    pane.id = id;
    pane.style = style;
    pane.width = width;
    UpdateAllPanes(relayout, FALSE);
    ShowPaneText(index);
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    if (pane.style == style)
        return;
    bool relayout = ((pane.style ^ style) & SBPS_STRETCH) != 0;
    pane.style = style;
    UpdateAllPanes(relayout, FALSE);
    ShowPaneText(index);
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].text : CString();
}

BOOL CStatusBar::SetPaneText(int index, LPCWSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    CString newText(text ? text : L"");
    if (pane.text == newText)
        return TRUE;
    pane.text = newText;
    if (update)
        ShowPaneText(index);
    return TRUE;
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    if (!m_hWnd)
        return size;
    // One line of the bar's font with the control's own borders.
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(hDC, &metrics);
    ::SelectObject(hDC, oldFont);
    ::ReleaseDC(m_hWnd, hDC);
    int borders[3] = {};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    size.cy += metrics.tmHeight - metrics.tmInternalLeading + 2 * borders[1] + 2 * ::GetSystemMetrics(SM_CYBORDER) + 4;
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_panes[static_cast<size_t>(i)].id;
        // The bar's own handlers first, then the frame's route. A pane without a handler keeps
        // its state: panes are never disabled for want of one.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    UpdateAllPanes(TRUE, FALSE);
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0)
        return FALSE;
    return SetPaneText(index, reinterpret_cast<LPCWSTR>(lParam));
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    int index = CommandToIndex(ID_SEPARATOR);
    CString text = index >= 0 ? GetPaneText(index) : CString();
    if (wParam == 0 || !lParam)
        return 0;
    int copied = std::min(text.GetLength(), static_cast<int>(wParam) - 1);
    ::lstrcpynW(reinterpret_cast<LPWSTR>(lParam), text, copied + 1);
    return copied;
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    int index = CommandToIndex(ID_SEPARATOR);
    return index >= 0 ? GetPaneText(index).GetLength() : 0;
}
