#pragma once
#include <windows.h>
#include <commctrl.h>

// Answers a tooltip's request for text (TTN_NEEDTEXTA or TTN_NEEDTEXTW) in the request's own
// 80-character buffer, cut to fit, and brings the tooltip to the top of the z-order.
BOOL SetTooltipText(NMHDR* request, const wchar_t* text);
