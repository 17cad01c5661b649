// Message boxes of the core library. Every box goes through the prompt layer, so a test can
// answer it; the caption is the product's name. A message number is resolved to its text:
// negative numbers are the core library's own messages, the language-table ranges come from the
// loaded language table, other numbers from the program's string table.
#pragma once

#include <windows.h>

#include <string>

// The core library's style flag: the text holds <a>...</a> links and <b>, <br> markup.
constexpr UINT MB_QX_LINKTEXT = 0x20000000;

int Msg(HWND owner, UINT style, const wchar_t* text);
int Msg(HWND owner, UINT style, int number);
int MsgFmt(HWND owner, UINT style, const wchar_t* format, ...);
int MsgFmt(HWND owner, UINT style, int number, ...);
int MsgById(HWND owner, UINT style, int number);

// A message with a help link; checkState, when given, receives the state of the box's
// "do not show again" check box (left as it was when the box has none).
int MsgExFmtLink(const wchar_t* helpKey, HWND owner, UINT style, int* checkState, int number, ...);

// Called with FALSE before the core library shows a message box and with TRUE after it; null
// unregisters.
using MsgPauseResumeCallback = void (*)(BOOL resume);
void MsgSetPauseResumeCallback(MsgPauseResumeCallback callback);

namespace qx::core {

// The text of a message number as Msg resolves it; empty when there is none.
std::wstring MessageText(int number);

// Plain text of a text with link markup: <br> becomes a line break, tags are dropped and the
// entities &lt; &gt; &amp; &quot; are resolved.
std::wstring PlainTextFromMarkup(const std::wstring& text);

} // namespace qx::core
