#include "kit/dialog/MyEditWndEx.h"

MyEditWndEx::~MyEditWndEx() = default;

BOOL MyEditWndEx::OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CSWndEx::OnWndMessage(message, wParam, lParam, result);
}
