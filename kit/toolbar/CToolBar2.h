// CToolBar2: the kit's toolbar over the class library's CToolBar: a flat look on common
// controls that have one, and kit options that change how the bar paints and updates.
#pragma once
#include <windows.h>

#include "platform/classlib/ToolBar.h"

class CToolBar2 : public CToolBar
{
public:
    // Option bits.
    static constexpr DWORD kOptNoFlatResizeWork = 0x1;   // no flat-background work on resize/erase
    static constexpr DWORD kOptNoFlatPaintFill = 0x2;    // no flat-background fill before painting
    static constexpr DWORD kOptParentUpdatePass = 0x4;   // a second idle update with the parent as target
    // State bit: the bar is flat.
    static constexpr DWORD kStateFlat = 0x10;
    // Common controls 4.70 (major * 256 + minor): the first with flat toolbars.
    static constexpr DWORD kFlatComCtlVersion = 0x0446;

    CToolBar2();

    void AddOptions(DWORD bits) { options |= bits; }
    DWORD GetOptions() const { return options; }
    BOOL IsFlat() const { return (state & kStateFlat) != 0; }
    void SetFlat(BOOL flat);
    // The docking frame lays out its bars again and repaints.
    void RecalcParentLayout();

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    DWORD options = 0;
    DWORD state = 0;
};
