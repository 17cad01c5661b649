#include "kit/helpers/WindowText.h"

#include <strsafe.h>
#include <cstdarg>
#include "platform/classlib/Wnd.h"

namespace {
constexpr size_t kTextSize = 1024;
}

void SetWindowTextF(CWnd* window, const wchar_t* format, ...)
{
    wchar_t text[kTextSize];
    text[0] = L'\0';
    va_list args;
    va_start(args, format);
    ::StringCchVPrintfW(text, kTextSize, format, args);  // cut to fit, always terminated
    va_end(args);
    window->SetWindowText(text);
}
