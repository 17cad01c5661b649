#include "platform/core/TextPrompt.h"

#include "platform/core/DialogTemplate.h"
#include "platform/util/Lang.h"
#include "platform/core/Product.h"
#include "platform/prompt/Prompt.h"


namespace qx::core {

namespace {

constexpr WORD kEditId = 100;
constexpr WORD kTextId = 101;
// The product's password dialog: a second start brings it forward while it waits.
constexpr UINT kPasswordDialogId = 110;

struct PromptState {
    const TextPromptOptions* options;
    std::wstring* text;
};

void Wipe(std::wstring& s) {
    ::SecureZeroMemory(s.data(), s.size() * sizeof(wchar_t));
    s.clear();
}

INT_PTR CALLBACK PromptProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* state = reinterpret_cast<PromptState*>(lParam);
        ::SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        if (state->options->masked)
            MarkProductDialog(dlg, kPasswordDialogId);
        ::SetWindowTextW(dlg, state->options->caption);
        ::SetDlgItemTextW(dlg, kTextId, state->options->prompt);
        ::SendDlgItemMessageW(dlg, kEditId, EM_LIMITTEXT, state->options->maxChars, 0);
        if (!state->options->masked)
            ::SetDlgItemTextW(dlg, kEditId, state->text->c_str());
        return TRUE;
    }
    case WM_COMMAND: {
        auto* state = reinterpret_cast<PromptState*>(::GetWindowLongPtrW(dlg, DWLP_USER));
        if (LOWORD(wParam) == IDOK) {
            std::wstring edited(state->options->maxChars + 1, L'\0');
            const int n = ::GetDlgItemTextW(dlg, kEditId, edited.data(), static_cast<int>(edited.size()));
            edited.resize(static_cast<size_t>(n));
            if (edited.empty() && !state->options->allowEmpty) {
                ::MessageBeep(MB_ICONEXCLAMATION);
                return TRUE;
            }
            if (state->options->masked)
                Wipe(*state->text);
            *state->text = edited;
            Wipe(edited);
            // The edit box keeps its own copy of the text: clear it before the window goes.
            ::SetDlgItemTextW(dlg, kEditId, L"");
            ::EndDialog(dlg, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            ::SetDlgItemTextW(dlg, kEditId, L"");
            ::EndDialog(dlg, IDCANCEL);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

constexpr UINT kTextOk = 50002;
constexpr UINT kTextCancel = 50003;

INT_PTR ShowPromptDialog(HWND owner, PromptState& state) {
    const TextPromptOptions& o = *state.options;
    const short editHeight = o.multiline ? 80 : 14;
    // Without a prompt line the edit box takes the prompt's place: no empty band above it.
    const bool hasPrompt = o.prompt && *o.prompt;
    const short editTop = hasPrompt ? 44 : 7;
    DialogTemplate t(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 260,
                     static_cast<short>(editTop + 30 + editHeight), L"Quorvex");
    // Four lines: a question with a paragraph of its own runs to that in the longer languages.
    if (hasPrompt)
        t.AddItem(SS_LEFT, 7, 7, 246, 34, kTextId, DialogTemplate::kStatic, L"");
    DWORD editStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    if (o.masked)
        editStyle |= ES_PASSWORD;
    if (o.multiline)
        editStyle = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    t.AddItem(editStyle, 7, editTop, 246, editHeight, kEditId, DialogTemplate::kEdit, L"");
    const short buttonTop = static_cast<short>(editTop + 8 + editHeight);
    t.AddItem(BS_DEFPUSHBUTTON | WS_TABSTOP, 149, buttonTop, 50, 14, IDOK, DialogTemplate::kButton,
              ::GetLangString(kTextOk, L"OK"));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 203, buttonTop, 50, 14, IDCANCEL, DialogTemplate::kButton,
              ::GetLangString(kTextCancel, L"Cancel"));
    return t.Modal(owner, PromptProc, &state);
}

} // namespace

bool AskText(HWND owner, const TextPromptOptions& options, std::wstring& text) {
    prompt::Question question;
    question.kind = options.masked ? prompt::Kind::Password : prompt::Kind::Dialog;
    question.id = options.name ? options.name : L"";
    question.text = options.prompt ? options.prompt : L"";
    question.caption = options.caption ? options.caption : L"";
    if (std::optional<prompt::Answer> answer = prompt::Ask(question)) {
        bool ok = answer->result == IDOK && (options.allowEmpty || !answer->text.empty());
        if (ok) {
            if (options.masked)
                Wipe(text);
            text = answer->text.substr(0, options.maxChars);
        }
        if (options.masked)
            Wipe(answer->text);
        return ok;
    }
    PromptState state{&options, &text};
    return ShowPromptDialog(owner, state) == IDOK;
}

} // namespace qx::core
