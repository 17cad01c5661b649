#include "platform/prompt/QuestionWait.h"

#include <mutex>
#include <vector>

namespace qx::prompt {
namespace {

std::mutex g_waitMutex;
int g_questionsWaiting = 0;
std::vector<QuestionWaitListener> g_waitListeners;

// The listeners are told outside the lock: a progress window's thread may ask IsQuestionWaiting
// while the listener waits for it.
void TellWaitListeners(const std::vector<QuestionWaitListener>& listeners)
{
    for (QuestionWaitListener listener : listeners)
        listener();
}

} // namespace

QuestionWaiting::QuestionWaiting()
{
    std::vector<QuestionWaitListener> listeners;
    {
        std::lock_guard lock(g_waitMutex);
        if (g_questionsWaiting++ == 0)
            listeners = g_waitListeners;
    }
    TellWaitListeners(listeners);
}

QuestionWaiting::~QuestionWaiting()
{
    std::vector<QuestionWaitListener> listeners;
    {
        std::lock_guard lock(g_waitMutex);
        if (--g_questionsWaiting == 0)
            listeners = g_waitListeners;
    }
    TellWaitListeners(listeners);
}

bool IsQuestionWaiting()
{
    std::lock_guard lock(g_waitMutex);
    return g_questionsWaiting > 0;
}

void AddQuestionWaitListener(QuestionWaitListener listener)
{
    std::lock_guard lock(g_waitMutex);
    g_waitListeners.push_back(listener);
}

} // namespace qx::prompt
