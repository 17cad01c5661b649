#include "platform/core/DialogTemplate.h"

#include "platform/prompt/Placement.h"
#include "platform/util/Lang.h"

namespace qx::core {

// A right-to-left language mirrors the dialog, owned or not, as it does the console's others.
DialogTemplate::DialogTemplate(DWORD style, short width, short height, const wchar_t* caption)
    : DialogTemplateWords(style, ::IsLangRTL() ? WS_EX_LAYOUTRTL : 0, width, height, caption, 8, L"MS Shell Dlg") {}

INT_PTR DialogTemplate::Modal(HWND owner, DLGPROC procedure, void* state) const {
    qx::prompt::CentredOnOwner centred;
    return ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), Get(), qx::prompt::OwnerFor(owner), procedure,
                                     reinterpret_cast<LPARAM>(state));
}

} // namespace qx::core
