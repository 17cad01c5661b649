// The progress window's appearance clock, held by a test (SysProgress::SetAppearTimer): its
// delays end when the test says so, whatever the time the machine takes meanwhile, and it tells
// the test that a window was asked to show.
#pragma once

#include "platform/util/SysProgress.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace qx::test {

class HeldAppearTimer : public SysProgress::AppearTimer
{
public:
    HeldAppearTimer() { SysProgress::SetAppearTimer(this); }
    ~HeldAppearTimer() override { SysProgress::SetAppearTimer(nullptr); }

    UINT_PTR Start(DWORD delay) override
    {
        std::lock_guard lock(mutex_);
        delays_.push_back(delay);
        running_.push_back(++lastId_);
        return lastId_;
    }
    void Stop(UINT_PTR id) override
    {
        std::lock_guard lock(mutex_);
        running_.erase(std::remove(running_.begin(), running_.end(), id), running_.end());
    }

    // Waits until the window thread has started a timer (it is asked by a message); its delay.
    DWORD WaitForStart(size_t starts)
    {
        for (int i = 0; i < 500; ++i)
        {
            {
                std::lock_guard lock(mutex_);
                if (delays_.size() >= starts)
                    return delays_[starts - 1];
            }
            ::Sleep(10);
        }
        return 0;
    }
    // How many timers the window thread has started: a window asked to show starts one.
    size_t Starts()
    {
        std::lock_guard lock(mutex_);
        return delays_.size();
    }
    std::vector<UINT_PTR> Running()
    {
        std::lock_guard lock(mutex_);
        return running_;
    }
    // Every timer running ends its delay, as the system's would at its time.
    void EndDelays()
    {
        for (UINT_PTR id : Running())
            SysProgress::FireAppearTimer(id);
    }

private:
    std::mutex mutex_;
    std::vector<DWORD> delays_;
    std::vector<UINT_PTR> running_;
    UINT_PTR lastId_ = 0;
};

} // namespace qx::test
