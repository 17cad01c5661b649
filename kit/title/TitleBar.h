// CTitleBar: builds a frame's caption from a prefix and a row of parts, each part the text that
// the update handler of one command id supplies through the frame's command routing (the way
// menu items are enabled). The caption changes only when the joined parts change.
#pragma once
#include <windows.h>

#include "kit/title/TitleCmdUI.h"
#include "platform/classlib/CmdTarget.h"
#include "platform/classlib/String.h"

class CFrameWnd;

class CTitleBar : public CCmdTarget
{
    DECLARE_DYNAMIC(CTitleBar)
public:
    CTitleBar();
    ~CTitleBar() override;
    CTitleBar(const CTitleBar&) = delete;
    CTitleBar& operator=(const CTitleBar&) = delete;

    // One part per command id, each visible and empty until its handler says otherwise.
    BOOL SetParts(const UINT* commandIds, int count);
    void SetPrefixText(LPCWSTR prefix);
    // Asks every part's handler, then renews the caption if the joined parts changed; called
    // on every idle pass of the frame.
    void UpdateTitle(CFrameWnd* frame);

    TitlePart* parts = nullptr;
    int partCount = 0;
    CString lastText;   // the joined parts the caption was last built from
    CString text;       // the joined parts of the pass under way
    CString prefixText;
    UINT prefixId = 0;  // a string resource; when set it wins over prefixText
};
