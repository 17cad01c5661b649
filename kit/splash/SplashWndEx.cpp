#include "kit/splash/SplashWndEx.h"

#include "kit/dib/DIB.h"
#include "kit/dib/DIBPal.h"
#include "kit/splash/MakerMessage.h"
#include "kit/splash/Splash.h"
#include "kit/splash/SplashLink.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/Product.h"
#include "platform/core/WindowHelpers.h"
#include "platform/prompt/QuestionWait.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"

#include <cwchar>

BEGIN_MESSAGE_MAP(CSplashWndEx, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_DESTROY()
    ON_WM_CHAR()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(kSplashFollowQuestions, &CSplashWndEx::OnFollowQuestions)
END_MESSAGE_MAP()

CSplashWndEx::CSplashWndEx()
{
    LOGFONTW logFont{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    logFont.lfHeight = 16;
    textFont.CreateFontIndirect(&logFont);
}

CSplashWndEx::~CSplashWndEx()
{
    delete picture;
    delete palette;
}

BOOL CSplashWndEx::CreateSplash(int pictureId, POINT productTextPosition, POINT makerTextPosition, COLORREF colour)
{
    productTextPos = productTextPosition;
    makerTextPos = makerTextPosition;
    textColor = colour;

    picture = new CDIB;
    if (!picture->LoadFromResource(static_cast<UINT>(pictureId))) {
        delete picture;
        picture = nullptr;
        return FALSE;
    }
    palette = new CDIBPal;
    if (!palette->CreateFromDIB(picture)) {
        delete palette;
        palette = nullptr;
    }
    pictureWidth = picture->GetWidth();
    pictureHeight = picture->GetHeight();

    LPCWSTR windowClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
    // Made hidden and shown without activation: a popup made visible is activated, and the
    // console's question or main window would lose its active caption to a picture.
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass, L"", WS_POPUP, 0, 0,
                  pictureWidth, pictureHeight, nullptr, nullptr))
        return FALSE;
    // A right-to-left interface would mirror the picture.
    if (IsLangRTL(0))
        ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    OnFollowQuestions(0, 0);
    return TRUE;
}

void CSplashWndEx::NotifyOwner(WPARAM code, LPARAM value)
{
    if (ownerWnd)
        PostMsg(ownerWnd, GetMakerMessageId(), code, value);
}

int CSplashWndEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // From here on a close from another thread reaches this window; a close asked for before
    // it existed means it is not made at all.
    if (link && !link->AttachWindow(m_hWnd))
        return -1;
    CenterWindow();
    NotifyOwner(kSplashCreated, reinterpret_cast<LPARAM>(m_hWnd));
    if (!IsKeyPressed(VK_CONTROL))
        timer = SetTimer(kSplashTimerId, kSplashShowMilliseconds);
    return 0;
}

void CSplashWndEx::OnPaint()
{
    CPaintDC dc(this);
    CPalette* previous = nullptr;
    if (palette) {
        previous = dc.SelectPalette(palette, TRUE);
        dc.RealizePalette();
    }
    if (picture)
        picture->Draw(&dc, 0, 0);
    if (palette)
        dc.SelectPalette(previous, FALSE);
    if (productTextPos.x >= 0 && productTextPos.y >= 0)
        DrawTexts(dc);
}

void CSplashWndEx::DrawTexts(CDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    CFont* previousFont = dc.SelectObject(&textFont);
    dc.SetTextColor(textColor);

    // The product's name, or with Shift held its component name.
    const ProductInfo* product = GetMyProductInfo();
    LPCWSTR productText = IsKeyPressed(VK_SHIFT) ? product->GetComponent() : product->GetStoreText();
    CRect productRect(productTextPos.x, productTextPos.y, pictureWidth, pictureHeight);
    dc.DrawText(productText, -1, &productRect, DT_NOPREFIX);

    SYSTEMTIME now;
    ::GetLocalTime(&now);
    wchar_t copyright[260];
    std::swprintf(copyright, 260, L"Copyright \u00A9 %u Tavelor.\nAll rights reserved.", now.wYear);
    CRect makerRect(makerTextPos.x, makerTextPos.y, pictureWidth, pictureHeight);
    dc.DrawText(copyright, -1, &makerRect, DT_NOPREFIX);

    dc.SelectObject(previousFont);
}

void CSplashWndEx::CloseOwnSplash()
{
    if (link) {
        ForgetRunningSplash(link);
        CloseLinkedSplash(*link);
    }
}

void CSplashWndEx::OnLButtonDown(UINT, CPoint)
{
    CloseOwnSplash();
}

void CSplashWndEx::OnTimer(UINT_PTR nIDEvent)
{
    CloseOwnSplash();
    if (m_hWnd)
        CWnd::OnTimer(nIDEvent);
}

void CSplashWndEx::OnClose()
{
    // Only the splash's own close (its timer, a click, or the thread that started it) counts.
    if (link && link->IsCloseRequested())
        closeAllowed = 1;
    if (closeAllowed)
        CWnd::OnClose();
}

UINT CSplashWndEx::RealizeSplashPalette(BOOL background)
{
    if (!palette)
        return 0;
    CDC* dc = GetDC();
    CPalette* previous = dc->SelectPalette(palette, background);
    const UINT changed = dc->RealizePalette();
    dc->SelectPalette(previous, TRUE);
    dc->RealizePalette();
    ReleaseDC(dc);
    if (changed || background)
        Invalidate(TRUE);
    return changed;
}

BOOL CSplashWndEx::OnQueryNewPalette()
{
    return static_cast<BOOL>(RealizeSplashPalette(FALSE));
}

void CSplashWndEx::OnPaletteChanged(CWnd* pFocusWnd)
{
    if (pFocusWnd != this)
        RealizeSplashPalette(TRUE);
}

void CSplashWndEx::OnDestroy()
{
    if (timer) {
        KillTimer(kSplashTimerId);
        timer = 0;
    }
    NotifyOwner(kSplashDestroyed, reinterpret_cast<LPARAM>(m_hWnd));
    if (link)
        link->DetachWindow();
    CWnd::OnDestroy();
}

void CSplashWndEx::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    NotifyOwner(kSplashChar, static_cast<LPARAM>(nChar));
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

int CSplashWndEx::OnMouseActivate(CWnd*, UINT, UINT)
{
    // A click closes the splash; it does not make it the active window first.
    return MA_NOACTIVATE;
}

LRESULT CSplashWndEx::OnFollowQuestions(WPARAM, LPARAM)
{
    if (qx::prompt::IsQuestionWaiting()) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return 0;
}
