#pragma once

#include "platform/core/CSWnd.h"

// A check box of a CDialog2 (two- and three-state, automatic or not).
// CDialog2 hands these controls to the core library's extended window handling.
class MyCheckboxWndEx : public CSWndEx {
public:
    MyCheckboxWndEx() = default;
    ~MyCheckboxWndEx() override;

protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
