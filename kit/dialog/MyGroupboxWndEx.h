#pragma once

#include "platform/core/CSWnd.h"

// A group box of a CDialog2.
// CDialog2 hands these controls to the core library's extended window handling.
class MyGroupboxWndEx : public CSWndEx {
public:
    MyGroupboxWndEx() = default;
    ~MyGroupboxWndEx() override;

protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
