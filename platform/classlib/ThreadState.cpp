#include "platform/classlib/ThreadState.h"

namespace qx::classlib {

ThreadState& CurrentThreadState()
{
    // Never freed: windows and the application may still be torn down by static destructors after
    // the thread's own objects are gone, and a thread's state is small.
    thread_local ThreadState* state = new ThreadState;
    return *state;
}

} // namespace qx::classlib
