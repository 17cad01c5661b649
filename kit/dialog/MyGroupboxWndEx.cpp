#include "kit/dialog/MyGroupboxWndEx.h"

MyGroupboxWndEx::~MyGroupboxWndEx() = default;

BOOL MyGroupboxWndEx::OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CSWndEx::OnWndMessage(message, wParam, lParam, result);
}
