#include "app/bars/MainToolBar.h"

#include "app/bars/BarTexts.h"
#include "app/bars/BarsMenu.h"
#include "app/frame/MainFrame.h"
#include "kit/helpers/StringCopy.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/CSMenu.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

#include <cwchar>

const WORD CMainTB::kButtonIds[] = {ID_GPO_STATE,           ID_PROTECT_ON,     ID_PROTECT_OFF,
                                    ID_APPLY_CHANGES,       ID_PROTECT_WIZARD_ROOT, ID_PROTECT_FOLDER,
                                    ID_RESTRICT_SELECTED,   ID_SETTINGS,       0};

const WORD CMainTB::kDefaultLayout[] = {ID_GPO_STATE,         ID_PROTECT_ON,     ID_PROTECT_OFF,
                                        ID_APPLY_CHANGES,     0,                 ID_PROTECT_WIZARD_ROOT,
                                        ID_PROTECT_FOLDER,    ID_RESTRICT_SELECTED, 0,
                                        ID_SETTINGS};

CMainTB::CMainTB() : FrameBar(kButtonIds, 0, nullptr)
{
}

void CMainTB::OnButtonsRebuilt()
{
    SetBarCaptions(*this);
    if (g_pMainFrame && &g_pMainFrame->mainToolBar == this)
        g_pMainFrame->HideModeButtons();
}

void CMainTB::GetButtonName(UINT id, wchar_t* buffer, int size) const
{
    const unsigned text = BarCaptionTextId(id);
    if (text && HasLangString(text) && buffer && size > 0) {
        const wchar_t* caption = GetLangString(text);
        CopyStringN(buffer, static_cast<size_t>(size), caption, std::wcslen(caption));
        return;
    }
    FrameBar::GetButtonName(id, buffer, size);
}

BEGIN_MESSAGE_MAP(CMainTB, FrameBar)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CMainTB::OnContextMenu(CWnd*, CPoint point)
{
    CRect bar;
    GetWindowRect(&bar);
    if (g_pMainFrame)
        g_pMainFrame->ShowBarsMenu(BarsMenuPoint(point, bar));
}

BEGIN_MESSAGE_MAP(CViewBar, FrameBar)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CViewBar::OnContextMenu(CWnd*, CPoint point)
{
    CRect bar;
    GetWindowRect(&bar);
    if (!g_pMainFrame)
        return;
    CSMenu menu;
    g_pMainFrame->AppendBarItems(menu);
    g_pMainFrame->TrackBarsPopup(menu, BarsMenuPoint(point, bar));
}

void SetBarCaptions(CToolBar& bar)
{
    if (!bar.GetSafeHwnd())
        return;
    const int count = bar.GetCount();
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        if ((button.fsStyle & BTNS_SEP) || button.idCommand == 0)
            continue;
        TBBUTTONINFOW info = {sizeof info};
        info.dwMask = TBIF_BYINDEX | TBIF_STYLE;
        // The caption sets the button's width; buttons without one keep the image's.
        info.fsStyle = static_cast<BYTE>(button.fsStyle | BTNS_SHOWTEXT | BTNS_AUTOSIZE);
        const unsigned text = BarCaptionTextId(static_cast<UINT>(button.idCommand));
        if (text) {
            info.dwMask |= TBIF_TEXT;
            info.pszText = const_cast<wchar_t*>(GetLangString(text, L""));
        }
        bar.SendMessage(TB_SETBUTTONINFOW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
    }
    // The control measures the captions only when its button size changes: clear it, then set
    // the bar's own size again now that the captions are there.
    const auto size = static_cast<DWORD>(bar.SendMessage(TB_GETBUTTONSIZE));
    if (LOWORD(size) > 0 && HIWORD(size) > 0) {
        bar.SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(0, 0));
        bar.SendMessage(TB_SETBUTTONSIZE, 0, size);
    }
}
