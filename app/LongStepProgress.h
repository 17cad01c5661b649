// The progress window for the time of one long step of a command (a compile of the protection
// image, a walk over a whole branch of the folder tree), whatever ends the step.
//
// The window is the application's (CAdminApp::ShowProgressWindow), which appears only once the
// step has lasted a moment: a short step shows none. A step taken while a window shows already
// (the start-up's, a load's) leaves that window and its lines to the one who made it.
#pragma once
#include <windows.h>

class CAdminApp;

class LongStepProgress
{
public:
    // line1 says what the step does; null leaves the line empty.
    explicit LongStepProgress(const wchar_t* line1);
    ~LongStepProgress();
    LongStepProgress(const LongStepProgress&) = delete;
    LongStepProgress& operator=(const LongStepProgress&) = delete;

    // Line 2 names what the step is at. A new text shows at most every tenth of a second: each
    // one is a message to the window's thread.
    void At(const wchar_t* text);

private:
    CAdminApp* app_ = nullptr;  // the application whose window this step made
    ULONGLONG shownAt_ = 0;
};
