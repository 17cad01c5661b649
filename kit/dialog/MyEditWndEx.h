#pragma once

#include "platform/core/CSWnd.h"

// An edit box of a CDialog2.
// CDialog2 hands these controls to the core library's extended window handling.
class MyEditWndEx : public CSWndEx {
public:
    MyEditWndEx() = default;
    ~MyEditWndEx() override;

protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
