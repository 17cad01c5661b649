#include "platform/classlib/ThreadState.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/Menu.h"
#include "platform/classlib/Wnd.h"

#include <utility>

namespace qx::classlib {

namespace {

// Trivially destructible on purpose (see ThreadState.h). The main thread's state is never freed:
// windows and the application may still be torn down by static destructors after main returns.
thread_local ThreadState* t_state = nullptr;

} // namespace

ThreadState::ThreadState() = default;
ThreadState::~ThreadState() = default;

ThreadState& CurrentThreadState()
{
    if (!t_state)
        t_state = new ThreadState;
    return *t_state;
}

void EndThreadState()
{
    if (!t_state)
        return;
    // The wrappers are let go of their handles first: the handles belong to whoever made them.
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CDC::DeleteTempMap();
    CImageList::DeleteTempMap();
    delete std::exchange(t_state, nullptr);
}

} // namespace qx::classlib
