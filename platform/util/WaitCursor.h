// CSWaitCursor: shows the wait cursor for as long as the object lives and puts back the cursor
// that was shown before. Objects may nest; the cursor returns when the outermost one ends.
#pragma once

#include <windows.h>

class CSWaitCursor
{
public:
    CSWaitCursor();
    ~CSWaitCursor();
    CSWaitCursor(const CSWaitCursor&) = delete;
    CSWaitCursor& operator=(const CSWaitCursor&) = delete;

    // Shows the wait cursor again, after a message box or anything else changed it.
    void Restore();

    // How many wait cursors of this thread are alive.
    static int Depth();

private:
    HCURSOR previous_ = nullptr;
};
