#pragma once

#include "platform/core/CSWnd.h"

// A tab control of a CDialog2.
// CDialog2 hands these controls to the core library's extended window handling.
class MyTabWndEx : public CSWndEx {
public:
    MyTabWndEx() = default;
    ~MyTabWndEx() override;

protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
