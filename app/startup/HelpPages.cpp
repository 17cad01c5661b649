#include "app/startup/HelpPages.h"

#include "platform/core/ShellHelpers.h"

namespace {

struct HelpPage {
    UINT id;
    const wchar_t* page;
};

constexpr HelpPage kHelpPages[] = {
    {503, L"users-guide_dlg-keep-skip.htm"},
    {504, L"users-guide_overview.htm"},
    {508, L"users-guide_dlg-settings.htm"},
    {513, L"users-guide_dlg-copy-attributes.htm"},
    {514, L"users-guide_dlg-filter-properties.htm"},
    {524, L"users-guide_password-protection.htm"},
    {532, L"users-guide_password-protection.htm"},
    {537, L"users-guide_password-protection.htm"},
    {539, L"users-guide_password-protection.htm"},
    {525, L"users-guide_hide-folder.htm"},
    {526, L"users-guide_hide-folder.htm"},
    {538, L"users-guide_folder-password-properties.htm"},
    {540, L"users-guide_user-specific-restrictions.htm"},
    {544, L"users-guide_temporary-passwords.htm"},
    {545, L"users-guide_temporary-passwords.htm"},
};

} // namespace

const wchar_t* GetHelpPageForId(UINT helpId)
{
    for (const HelpPage& entry : kHelpPages)
        if (entry.id == helpId)
            return entry.page;
    if (const wchar_t* page = GetHtmlPageDLL(helpId); page && page[0])
        return page;
    return L"users-guide_welcome.htm";
}
