#include "kit/dialog/MyTabWndEx.h"

MyTabWndEx::~MyTabWndEx() = default;

BOOL MyTabWndEx::OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CSWndEx::OnWndMessage(message, wParam, lParam, result);
}
