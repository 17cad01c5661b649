#include "kit/title/TitleBar.h"

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/FrameWnd.h"

IMPLEMENT_DYNAMIC(CTitleBar, CCmdTarget)

CTitleBar::CTitleBar() = default;

CTitleBar::~CTitleBar()
{
    delete[] parts;
}

BOOL CTitleBar::SetParts(const UINT* commandIds, int count)
{
    delete[] parts;
    parts = nullptr;
    partCount = 0;
    if (count <= 0)
        return TRUE;
    parts = new TitlePart[static_cast<size_t>(count)];
    partCount = count;
    for (int i = 0; i < count; ++i)
        parts[i].commandId = commandIds[i];
    return TRUE;
}

void CTitleBar::SetPrefixText(LPCWSTR prefix)
{
    prefixText = prefix ? prefix : L"";
}

void CTitleBar::UpdateTitle(CFrameWnd* frame)
{
    text.Empty();
    for (int i = 0; i < partCount; ++i) {
        CTitleCmdUI ui(&parts[i]);
        ui.m_nID = parts[i].commandId;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(partCount);
        ui.DoUpdate(frame, FALSE);
        if (parts[i].visible)
            text += parts[i].text;
    }
    if (text == lastText)
        return;

    frame->OnUpdateFrameTitle(TRUE);
    CString caption;
    if (prefixId)
        caption.LoadString(prefixId);
    else if (!prefixText.IsEmpty())
        caption = prefixText;
    else
        caption.LoadString(AFX_IDS_APP_TITLE);
    caption += text;
    frame->SetWindowText(caption);
    lastText = text;
}
