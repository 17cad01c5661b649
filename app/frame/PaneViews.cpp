#include "app/frame/PaneViews.h"

#include "app/AdminApp.h"
#include "app/frame/PlainPaneView.h"

namespace {

CRuntimeClass* g_paneClasses[kPaneCount] = {};

} // namespace

void SetPaneViewClass(int index, CRuntimeClass* viewClass)
{
    if (index >= 0 && index < kPaneCount)
        g_paneClasses[index] = viewClass;
}

CRuntimeClass* GetPaneViewClass(int index)
{
    if (index >= 0 && index < kPaneCount && g_paneClasses[index])
        return g_paneClasses[index];
    return RUNTIME_CLASS(CPlainPaneView);
}

CFont* GetCustomViewFont()
{
    CAdminApp* app = GetAdminApp();
    if (app == nullptr || !app->uiOptions.hasCustomFont || app->uiFont.GetSafeHandle() == nullptr)
        return nullptr;
    return &app->uiFont;
}
