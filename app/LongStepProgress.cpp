#include "app/LongStepProgress.h"

#include "app/AdminApp.h"
#include "platform/util/SysProgress.h"

LongStepProgress::LongStepProgress(const wchar_t* line1)
{
    CAdminApp* app = GetAdminApp();
    if (app == nullptr || app->GetProgressWindow() != nullptr)
        return;
    app->ShowProgressWindow();
    SysProgress* progress = app->GetProgressWindow();
    if (progress == nullptr)
        return;
    app_ = app;
    progress->SetLine(1, line1 != nullptr ? line1 : L"");
    progress->Show(TRUE);
}

LongStepProgress::~LongStepProgress()
{
    if (app_ != nullptr)
        app_->HideProgressWindow();
}

void LongStepProgress::At(const wchar_t* text)
{
    if (app_ == nullptr)
        return;
    const ULONGLONG now = ::GetTickCount64();
    if (now - shownAt_ < 100)
        return;
    shownAt_ = now;
    if (SysProgress* progress = app_->GetProgressWindow())
        progress->SetLine(2, text);
}
