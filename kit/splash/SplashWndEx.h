// CSplashWndEx: the splash screen's window, a top-most borderless popup the size of its picture,
// centred on the primary monitor. It closes itself after 5 seconds (unless Ctrl was held when
// it opened) or when it is clicked; any other close request is ignored until the splash is
// asked to close through its link. It notes its creation, its end and characters typed to an
// owner window, when it has one, with the maker's message.
//
// It never takes the activation from the console's windows, and it is hidden while a question
// waits for its answer (a message box or dialog must not lie under a top-most picture); it shows
// again, if still up, once the last question has its answer.
#pragma once
#include <windows.h>

#include "platform/classlib/Gdi.h"
#include "platform/classlib/Wnd.h"

class CDIB;
class CDIBPal;
class SplashLink;

// Codes (wParam) of the notes to the owner window.
constexpr WPARAM kSplashCreated = 15;     // lParam: the splash window
constexpr WPARAM kSplashDestroyed = 17;   // lParam: the splash window
constexpr WPARAM kSplashChar = 18;        // lParam: the character

// Sent to the splash window when a question begins or ends waiting: it hides or shows again.
constexpr UINT kSplashFollowQuestions = WM_APP + 0x51;

constexpr UINT_PTR kSplashTimerId = 1;
constexpr UINT kSplashShowMilliseconds = 5000;

class CSplashWndEx : public CWnd
{
public:
    CSplashWndEx();
    ~CSplashWndEx() override;

    // Loads the picture (resource type "DIB") and makes the window; FALSE, and no window, when
    // the picture cannot be loaded. Texts are drawn only when the product text position has
    // both coordinates 0 or more.
    BOOL CreateSplash(int pictureId, POINT productTextPosition, POINT makerTextPosition, COLORREF colour);

    HWND ownerWnd = nullptr;
    int closeAllowed = 0;
    CDIB* picture = nullptr;
    CDIBPal* palette = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
    POINT productTextPos{-1, -1};
    POINT makerTextPos{-1, -1};
    COLORREF textColor = 0;
    UINT_PTR timer = 0;
    CFont textFont;
    SplashLink* link = nullptr;   // the splash's link, which its thread holds

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnClose();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg void OnDestroy();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnFollowQuestions(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // Selects and realises the palette in a context of the window; returns the entries changed.
    UINT RealizeSplashPalette(BOOL background);
    void NotifyOwner(WPARAM code, LPARAM value);
    void CloseOwnSplash();
    void DrawTexts(CDC& dc);
};
