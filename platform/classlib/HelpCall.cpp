// Help requests: recorded when a recorder is installed (tests), else the help file is opened.
#include "platform/classlib/WinApp.h"

#include <htmlhelp.h>
#undef HtmlHelp   // the member functions of that name stay as they are

#include <mutex>

namespace {

std::mutex g_helpMutex;
qx::classlib::HelpRecorder g_helpRecorder;

} // namespace

namespace qx::classlib {

void SetHelpRecorder(HelpRecorder recorder)
{
    std::lock_guard lock(g_helpMutex);
    g_helpRecorder = std::move(recorder);
}

} // namespace qx::classlib

void AfxCallHelp(const qx::classlib::HelpCall& call)
{
    qx::classlib::HelpRecorder recorder;
    {
        std::lock_guard lock(g_helpMutex);
        recorder = g_helpRecorder;
    }
    if (recorder) {
        recorder(call);
        return;
    }
    if (call.kind == qx::classlib::HelpCall::Kind::Html)
        ::HtmlHelpW(call.hWnd, call.file, call.command, call.data);
    else
        ::WinHelpW(call.hWnd, call.file, call.command, call.data);
}
