// CMainTB: the main toolbar (protection and configuration commands), customisable by the user;
// its layout is kept under the value "ToolBar". CViewBar: one button per view, from toolbar
// resource 206. A right click on either opens the bars menu.
#pragma once
#include <windows.h>

#include "app/bars/BarImages.h"
#include "kit/toolbar/FrameBar.h"

class CMainTB : public FrameBar
{
public:
    CMainTB();

    // The button-id table (image order) and the default layout (0 a separator).
    static const WORD kButtonIds[];
    static const WORD kDefaultLayout[];
    static constexpr int kDefaultLayoutCount = 10;
    static constexpr wchar_t kLayoutValue[] = L"ToolBar";
    static constexpr int kHelpId = 7061;

    BarImageList images;

protected:
    // Captions again, and the buttons the console's mode leaves out hidden again.
    void OnButtonsRebuilt() override;
    // The customisation dialog lists a button by its caption in the console's language.
    void GetButtonName(UINT id, wchar_t* buffer, int size) const override;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CViewBar : public FrameBar
{
public:
    CViewBar() = default;

    BarImageList images;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// Each button that is not a separator shows its caption from the language table.
void SetBarCaptions(CToolBar& bar);
