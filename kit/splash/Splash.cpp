#include "kit/splash/Splash.h"

#include "kit/splash/SplashLink.h"
#include "kit/splash/SplashThread.h"
#include "kit/splash/SplashWndEx.h"
#include "platform/prompt/QuestionWait.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The remembered splash: taken by whoever closes it, in one exchange, so a close from the
// starting thread and the splash's own close never both act as its closer.
std::mutex runningMutex;
std::shared_ptr<SplashLink> runningSplash;

std::atomic<HWND> splashOwner{nullptr};

// A question begins or ends waiting: the splash up, if any, hides or shows again. The link is
// taken out of the lock before the window is asked, since the splash thread takes that lock when
// it closes itself.
void SplashFollowsQuestions()
{
    std::shared_ptr<SplashLink> link;
    {
        std::lock_guard lock(runningMutex);
        link = runningSplash;
    }
    if (HWND window = link ? link->Window() : nullptr)
        ::SendMessageW(window, kSplashFollowQuestions, 0, 0);
}

std::shared_ptr<SplashLink> TakeRunningSplash()
{
    std::lock_guard lock(runningMutex);
    return std::exchange(runningSplash, nullptr);
}

} // namespace

void StartSplash(int pictureId, POINT productTextPosition, POINT makerTextPosition, COLORREF textColour)
{
    static std::once_flag listening;
    std::call_once(listening, [] { qx::prompt::AddQuestionWaitListener(&SplashFollowsQuestions); });
    auto* thread = static_cast<CSplashThread*>(
        AfxBeginThread(RUNTIME_CLASS(CSplashThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    if (!thread)
        return;
    auto link = std::make_shared<SplashLink>();
    thread->link = link;
    thread->pictureId = pictureId;
    thread->productTextPos = productTextPosition;
    thread->makerTextPos = makerTextPosition;
    thread->textColor = textColour;
    thread->ownerWnd = splashOwner.load();
    {
        std::lock_guard lock(runningMutex);
        runningSplash = link;
    }
    // From here on the thread may end and delete itself at any time: it is not touched again.
    thread->ResumeThread();
}

void CloseSplash()
{
    if (std::shared_ptr<SplashLink> link = TakeRunningSplash())
        CloseLinkedSplash(*link);
}

BOOL IsSplashUp()
{
    std::lock_guard lock(runningMutex);
    return runningSplash != nullptr;
}

void ForgetRunningSplash(const SplashLink* link)
{
    std::lock_guard lock(runningMutex);
    if (runningSplash.get() == link)
        runningSplash.reset();
}

SplashAbout::SplashAbout(HWND owner)
{
    splashOwner = owner;
}

SplashAbout::~SplashAbout()
{
    splashOwner = nullptr;
}
