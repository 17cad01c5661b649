#include "kit/title/TitleCmdUI.h"

void CTitleCmdUI::Enable(BOOL bOn)
{
    part->visible = bOn;
    m_bEnableChanged = TRUE;
}

void CTitleCmdUI::SetCheck(int)
{
}

void CTitleCmdUI::SetText(LPCWSTR lpszText)
{
    part->text = lpszText ? lpszText : L"";
}
