// What the automation test window offers; the window and the tests that drive it share
// these names so they cannot drift apart.
#pragma once

namespace qx::auto_::testwin {

constexpr wchar_t kClassName[] = L"QxAutoTestWnd";
constexpr wchar_t kTitle[] = L"Automation test window";

// Controls of the main window.
constexpr int kEditId = 1001;
constexpr int kShowMessageButtonId = 1002;
constexpr int kStatusLabelId = 1003;
constexpr wchar_t kShowMessageCaption[] = L"&Show message";
constexpr wchar_t kStatusInitial[] = L"Ready";

// Menu commands.
constexpr unsigned kSetTextCommand = 40001;  // the status label shows kStatusCommand
constexpr unsigned kAskCommand = 40002;      // a Yes/No message box asks kAskText
constexpr wchar_t kStatusCommand[] = L"Command received";

// The button shows a message box with the caption kMessageCaption and the text
// kMessagePrefix followed by the edit box's text; once it is answered the label shows
// kStatusAnswered followed by the answer's id (1 for OK).
constexpr wchar_t kMessageCaption[] = L"Automation test";
constexpr wchar_t kMessagePrefix[] = L"The edit box holds: ";
constexpr wchar_t kAskText[] = L"Go on?\n\nSay \"No\" to stop.";
constexpr wchar_t kStatusAnswered[] = L"Answered ";

// "/exit:N" on the command line makes the window's process end with exit code N (else 0).
constexpr wchar_t kExitCodeSwitch[] = L"/exit:";

}  // namespace qx::auto_::testwin
