#include "kit/helpers/StatusPaneText.h"

#include "platform/classlib/CmdUI.h"
#include "platform/classlib/StatusBar.h"
#include "platform/core/WindowHelpers.h"

void SetPaneTextAutoWidth(CStatusBar* bar, CCmdUI* cmdUI, const wchar_t* text)
{
    const int textWidth = GetWndTextWidth(bar->GetSafeHwnd(), text);
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    bar->GetPaneInfo(static_cast<int>(cmdUI->m_nIndex), id, style, width);
    if (width < textWidth)
        bar->SetPaneInfo(static_cast<int>(cmdUI->m_nIndex), id, style, textWidth);
    cmdUI->SetText(text);
    cmdUI->Enable(TRUE);
}
