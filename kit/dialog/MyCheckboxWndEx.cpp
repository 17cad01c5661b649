#include "kit/dialog/MyCheckboxWndEx.h"

MyCheckboxWndEx::~MyCheckboxWndEx() = default;

BOOL MyCheckboxWndEx::OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CSWndEx::OnWndMessage(message, wParam, lParam, result);
}
