#pragma once

#include "platform/core/CSWnd.h"

// A combo box of a CDialog2.
// CDialog2 hands these controls to the core library's extended window handling.
class MyComboWndEx : public CSWndEx {
public:
    MyComboWndEx() = default;
    ~MyComboWndEx() override;

protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
