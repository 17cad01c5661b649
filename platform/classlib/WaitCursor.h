// CWaitCursor: the hourglass for the lifetime of the object (counted by the application, so
// nested ones keep it until the outermost goes).
#pragma once

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows it again after something (a message box) changed the cursor.
    void Restore();
};
