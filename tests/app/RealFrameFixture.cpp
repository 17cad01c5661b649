#include "tests/app/RealFrameFixture.h"

#include <cwchar>

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "platform/core/DriverState.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"

void RealFrameFixture::MakeFrame(FolderViewPart& folders, Start start)
{
    driver_ = start.driver;
    if (driver_)
        qx::core::ResetDriverState();
    RunMonitor(nullptr);
    if (driver_)
        ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    app = new CAdminApp;
    app->SetRegistryKey(L"Tavelor Tests");
    ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
    if (start.masterPassword)
        std::wcscpy(app->masterPW.password, start.masterPassword);
    SetFolderViewPart(&folders);
    ASSERT_TRUE(app->AddConsoleDocTemplate());
    app->OnFileNew();
    ASSERT_NE(g_pMainFrame, nullptr);
    frame = g_pMainFrame;
    doc = g_pDocument;
    app->m_pMainWnd = frame;
}

void RealFrameFixture::EndFrame()
{
    if (frame && ::IsWindow(frame->GetSafeHwnd()))
        frame->DestroyWindow();
    Pump();
    SetFolderViewPart(nullptr);
    delete app;
    app = nullptr;
    if (driver_)
        qx::core::ResetDriverState();
}

void RealFrameFixture::Pump()
{
    if (qx::test::PumpMessagesNoting(notedCommand, noted))
        notedPosted = true;
}
