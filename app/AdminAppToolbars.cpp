// The main toolbar's and the view bar's images and sizes, set by the application when the main
// frame makes its bars.
#include "app/AdminApp.h"

#include "app/bars/MainToolBar.h"
#include "app/frame/MainFrame.h"
#include "platform/util/Dpi.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr int kViewBarImageSize = 32;
// What a button adds around its image, and what the view bar's captions may take beside it
// before its buttons grow.
constexpr int kButtonFrameCx = 27;
constexpr int kViewBarFrameCy = 27;
constexpr int kMainBarExtraCy = 22;
constexpr int kCaptionRoomCx = 52;

// The widest caption of the bar's buttons, separators left out.
int WidestCaption(CToolBar& bar)
{
    int widest = 0;
    const int count = bar.GetCount();
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        if (button.fsStyle & BTNS_SEP)
            continue;
        wchar_t text[128] = {};
        TBBUTTONINFOW info = {sizeof info};
        info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
        info.pszText = text;
        info.cchText = static_cast<int>(std::size(text));
        if (bar.SendMessage(TB_GETBUTTONINFOW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info)) < 0)
            continue;
        widest = std::max(widest, static_cast<int>(GetTextSizeForWindow(bar.GetSafeHwnd(), text).cx));
    }
    return widest;
}

} // namespace

BOOL CAdminApp::SetToolbarImages(CToolBar2& toolbar, BarImageList& images, UINT id)
{
    toolbar.SetFlat(TRUE);
    // The images are the product's own strips, in the order of the bars' buttons.
    if (id == IDR_MAINFRAME)
        images.Install(toolbar, IDB_MAIN_TOOLBAR, toolbarButtonCx);
    else if (id == IDR_VIEW_BAR)
        images.Install(toolbar, IDB_VIEW_BAR, kViewBarImageSize);
    return TRUE;
}

void CAdminApp::SizeMainToolbar(BOOL noRelayout)
{
    CMainFrame* frame = g_pMainFrame;
    if (!frame)
        return;
    CMainTB& mainBar = frame->mainToolBar;
    CViewBar& viewBar = frame->viewBar;
    toolbarButtonCx = 32;
    toolbarButtonCy = 32;
    if (mainBar.GetSafeHwnd()) {
        SetToolbarImages(mainBar, mainBar.images, IDR_MAINFRAME);
        mainBar.SetLayoutStore(CMainTB::kLayoutValue, CMainTB::kDefaultLayout, CMainTB::kDefaultLayoutCount);
    }

    CDPI& dpi = *PCDPI();
    const BOOL scaled = dpi.IsCustom();
    int captionCx = viewBar.GetSafeHwnd() ? WidestCaption(viewBar) : 0;
    if (scaled)
        captionCx = dpi.UnscaleX(captionCx);
    const int extraCx = std::max(0, captionCx - kCaptionRoomCx);
    const int mainExtraCy = scaled ? 42 - dpi.ScaleY(20) : kMainBarExtraCy;

    SIZE image = {toolbarButtonCx, toolbarButtonCy};
    SIZE mainButton = {image.cx + kButtonFrameCx, image.cy + mainExtraCy};
    SIZE viewButton = {image.cx + extraCx + kButtonFrameCx, image.cy + kViewBarFrameCy};
    if (scaled) {
        dpi.ScaleSize(mainButton);
        dpi.ScaleSize(viewButton);
        // The image lists hold the images at the screen's scale.
        dpi.ScaleSize(image);
    }
    if (mainBar.GetSafeHwnd())
        mainBar.SetSizes(mainButton, image);
    if (viewBar.GetSafeHwnd())
        viewBar.SetSizes(viewButton, image);

    if (!noRelayout && frame->GetSafeHwnd()) {
        frame->RecalcLayout(TRUE);
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}
