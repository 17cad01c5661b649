#include "platform/core/CheckedMessage.h"

#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/TextFormat.h"
#include "platform/core/WindowHelpers.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <commctrl.h>

#include <vector>

namespace qx::core {

namespace {

// The markup as the task dialog shows it: links stay links, the rest becomes plain text.
std::wstring TaskDialogText(const std::wstring& text) {
    std::wstring plain;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, L"<a>") == 0 || text.compare(i, 3, L"<A>") == 0) {
            plain += L"<a href=\"help\">";
            i += 3;
        } else if (text.compare(i, 4, L"</a>") == 0 || text.compare(i, 4, L"</A>") == 0) {
            plain += L"</a>";
            i += 4;
        } else {
            const size_t next = text.find(L'<', i + 1);
            const size_t end = next == std::wstring::npos ? text.size() : next;
            plain += PlainTextFromMarkup(text.substr(i, end - i));
            i = end;
        }
    }
    return plain;
}

struct LinkContext {
    HWND owner;
    const wchar_t* page;
};

HRESULT CALLBACK TaskCallback(HWND, UINT notification, WPARAM, LPARAM, LONG_PTR data) {
    auto* context = reinterpret_cast<LinkContext*>(data);
    if (notification == TDN_HYPERLINK_CLICKED && context && context->page)
        CSHtmlHelp(context->owner, context->page);
    return S_OK;
}

TASKDIALOG_COMMON_BUTTON_FLAGS Buttons(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
    case MB_YESNO: return TDCBF_YES_BUTTON | TDCBF_NO_BUTTON;
    case MB_YESNOCANCEL: return TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON;
    case MB_RETRYCANCEL: return TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON;
    default: return TDCBF_OK_BUTTON;
    }
}

// The buttons of the style in the loaded language; empty when a word is missing (the task dialog
// then shows its own common buttons).
std::vector<TASKDIALOG_BUTTON> LanguageButtons(UINT style) {
    std::vector<int> ids;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: ids = {IDOK, IDCANCEL}; break;
    case MB_YESNO: ids = {IDYES, IDNO}; break;
    case MB_YESNOCANCEL: ids = {IDYES, IDNO, IDCANCEL}; break;
    case MB_RETRYCANCEL: ids = {IDRETRY, IDCANCEL}; break;
    default: ids = {IDOK}; break;
    }
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (int id : ids) {
        const wchar_t* text = ::GetLangButtonText(id);
        if (!text || !*text)
            return {};
        buttons.push_back({id, text});
    }
    return buttons;
}

} // namespace

HICON CheckedMessageIcon(UINT style) {
    // The system's own message icons, as a message box of the same style shows them; the task
    // dialog's set has no question mark.
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: return ::LoadIconW(nullptr, IDI_HAND);
    case MB_ICONEXCLAMATION: return ::LoadIconW(nullptr, IDI_EXCLAMATION);
    case MB_ICONINFORMATION: return ::LoadIconW(nullptr, IDI_ASTERISK);
    case MB_ICONQUESTION: return ::LoadIconW(nullptr, IDI_QUESTION);
    default: return nullptr;
    }
}

int ShowCheckedMessageV(HWND owner, UINT style, const std::wstring& format, const std::wstring& id,
                        int* checked, const wchar_t* helpPage, va_list args) {
    const std::wstring checkText = MessageText(kMsgDoNotShowAgain);
    va_list again;
    va_copy(again, args);
    const std::wstring plainText = FormatTextV(PlainTextFromMarkup(format).c_str(), args);
    const std::wstring content = FormatTextV(TaskDialogText(format).c_str(), again);
    va_end(again);
    prompt::Question question;
    question.kind = prompt::Kind::MessageBox;
    question.id = id;
    question.text = plainText;
    question.caption = L"Quorvex";
    question.style = style & ~MB_QX_LINKTEXT;
    if (checked)
        question.choices = {checkText};
    if (std::optional<prompt::Answer> answer = prompt::Ask(question)) {
        if (checked)
            *checked = answer->text == L"checked" ? 1 : 0;
        return answer->result;
    }

    owner = prompt::OwnerFor(owner);
    prompt::CentredOnOwner centred;
    using TaskDialogProc = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    HMODULE controls = ::GetModuleHandleW(L"comctl32.dll");
    auto taskDialog = controls ? reinterpret_cast<TaskDialogProc>(
                                     reinterpret_cast<void*>(::GetProcAddress(controls, "TaskDialogIndirect")))
                               : nullptr;
    if (!taskDialog) {
        // Without the task dialog (older common controls) the message still shows, without the box.
        return ::MessageBoxW(owner, question.text.c_str(), L"Quorvex", prompt::MessageBoxStyleForLanguage(question.style));
    }
    LinkContext context{owner, helpPage};
    TASKDIALOGCONFIG config = {sizeof config};
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    // A text without a link is shown as plain text, which breaks its lines between words; the
    // link control is only used where there is a link to show.
    if (TaskDialogText(format).find(L"<a ") != std::wstring::npos)
        config.dwFlags |= TDF_ENABLE_HYPERLINKS;
    const std::vector<TASKDIALOG_BUTTON> buttons = LanguageButtons(style);
    if (buttons.empty()) {
        config.dwCommonButtons = Buttons(style);
    } else {
        config.pButtons = buttons.data();
        config.cButtons = static_cast<UINT>(buttons.size());
    }
    if (::IsLangRTL())
        config.dwFlags |= TDF_RTL_LAYOUT;
    config.pszWindowTitle = L"Quorvex";
    config.hMainIcon = CheckedMessageIcon(style);
    if (config.hMainIcon)
        config.dwFlags |= TDF_USE_HICON_MAIN;
    config.pszContent = content.c_str();
    config.pszVerificationText = checked ? checkText.c_str() : nullptr;
    config.pfCallback = TaskCallback;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&context);
    int button = IDCANCEL;
    BOOL verified = FALSE;
    if (FAILED(taskDialog(&config, &button, nullptr, &verified)))
        return ::MessageBoxW(owner, question.text.c_str(), L"Quorvex", prompt::MessageBoxStyleForLanguage(question.style));
    if (checked)
        *checked = verified ? 1 : 0;
    return button;
}

int ShowCheckedMessage(HWND owner, UINT style, const std::wstring& format, const std::wstring& id,
                       int* checked, const wchar_t* helpPage, ...) {
    va_list args;
    va_start(args, helpPage);
    const int result = ShowCheckedMessageV(owner, style, format, id, checked, helpPage, args);
    va_end(args);
    return result;
}

} // namespace qx::core
