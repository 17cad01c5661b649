#pragma once
#include <windows.h>

class CWnd;

// Sets the window's text from a printf-style wide format; the result is cut to 1023
// characters.
void SetWindowTextF(CWnd* window, const wchar_t* format, ...);
