// CDialogBar: a bar whose window is a dialog from a template (a child of the frame), placed
// along the edge its CBRS_ alignment names at the template's own height or width. Its controls'
// notifications and commands go to the frame; at idle time its controls are enabled through the
// frame's command routing.
#pragma once
#include <windows.h>

#include "platform/classlib/ControlBar.h"

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar() = default;
    ~CDialogBar() override;

    // style: CBRS_ alignment and bar styles, and WS_VISIBLE when the bar is to be shown at once.
    virtual BOOL Create(CWnd* parent, LPCWSTR templateName, UINT style, UINT id);
    virtual BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSize m_sizeDefault;   // the template's size, in pixels
};
