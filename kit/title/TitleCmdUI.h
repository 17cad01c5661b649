// CTitleCmdUI: the command-update item of one part of a window title. An update handler sets
// the part's text with SetText and shows or hides it with Enable; checks mean nothing here.
#pragma once
#include <windows.h>

#include "platform/classlib/CmdUI.h"
#include "platform/classlib/String.h"

struct TitlePart
{
    CString text;
    UINT commandId = 0;
    BOOL visible = TRUE;
};

class CTitleCmdUI : public CCmdUI
{
public:
    explicit CTitleCmdUI(TitlePart* titlePart) : part(titlePart) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCWSTR lpszText) override;

    TitlePart* part;
};
