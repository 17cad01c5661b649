#include "platform/util/WaitCursor.h"

// The cursor is a thread's own, so the nesting count is too.
static thread_local int g_depth = 0;

CSWaitCursor::CSWaitCursor()
{
    ++g_depth;
    previous_ = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

CSWaitCursor::~CSWaitCursor()
{
    --g_depth;
    ::SetCursor(g_depth > 0 ? ::LoadCursorW(nullptr, IDC_WAIT) : previous_);
}

void CSWaitCursor::Restore()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

int CSWaitCursor::Depth()
{
    return g_depth;
}
