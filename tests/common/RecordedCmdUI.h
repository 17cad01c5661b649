// What a command's update handler decided, read back by a test.
#pragma once

#include "platform/classlib/CmdUI.h"

struct RecordedCmdUI : CCmdUI {
    int enabled = -1;   // 1 or 0; -1 while no handler enabled or disabled the item
    int checked = -1;   // 1, 0, or -1 while no handler set a check mark
    void Enable(BOOL on) override
    {
        enabled = on ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
};
