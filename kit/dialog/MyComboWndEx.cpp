#include "kit/dialog/MyComboWndEx.h"

MyComboWndEx::~MyComboWndEx() = default;

BOOL MyComboWndEx::OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CSWndEx::OnWndMessage(message, wParam, lParam, result);
}
