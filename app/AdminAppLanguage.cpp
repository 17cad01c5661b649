// The interface language the console starts in.
#include "app/AdminApp.h"

#include "platform/util/Lang.h"

namespace {

// Where the language command stores the chosen language, in HKEY_LOCAL_MACHINE.
constexpr wchar_t kLanguageKey[] = L"Software\\Tavelor\\QXD";
constexpr wchar_t kLanguageValue[] = L"QXT";

} // namespace

void CAdminApp::LoadInterfaceLanguage()
{
    // A missing or damaged table leaves English in its place; the console runs on either way.
    LoadLangBlock(m_hInstance, GetCurrentLangResID(1, kLanguageKey, kLanguageValue));
    // Before the first window, so that every window of a right-to-left language is mirrored.
    LangSetupRTL();
}
