#include "platform/core/TextPrompt.h"

#include "platform/core/DialogTemplate.h"
#include "platform/util/Lang.h"
#include "platform/core/Product.h"
#include "platform/core/ReadingOrder.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>


namespace qx::core {

namespace {

constexpr WORD kEditId = kTextPromptEdit;
constexpr WORD kTextId = kTextPromptLine;
// The product's password dialog: a second start brings it forward while it waits.
constexpr UINT kPasswordDialogId = 110;

struct PromptState {
    const TextPromptOptions* options;
    std::wstring* text;
};

// OK is there to press only when it can take the text.
void UpdateOk(HWND dlg, const TextPromptOptions& options) {
    if (!options.allowEmpty)
        ::EnableWindow(::GetDlgItem(dlg, IDOK), ::GetWindowTextLengthW(::GetDlgItem(dlg, kEditId)) > 0);
}

// The prompt line is made tall enough for the longest question; a shorter one gives the height it
// does not use back, so the box sits under its label with no band between them.
void FitPromptLine(HWND dlg) {
    HWND line = ::GetDlgItem(dlg, kTextId);
    if (!line)
        return;
    RECT box;
    ::GetWindowRect(line, &box);
    ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&box), 2);
    const int length = ::GetWindowTextLengthW(line);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    ::GetWindowTextW(line, text.data(), length + 1);
    HDC dc = ::GetDC(line);
    HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(line, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, box.right - box.left, 0};
    ::DrawTextW(dc, text.c_str(), length, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(line, dc);
    const int height = std::max<int>(needed.bottom - needed.top, metrics.tmHeight);
    const int spare = (box.bottom - box.top) - height;
    if (spare <= 0)
        return;
    ::SetWindowPos(line, nullptr, 0, 0, box.right - box.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND child = ::GetWindow(dlg, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == line)
            continue;
        RECT r;
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
        ::SetWindowPos(child, nullptr, r.left, r.top - spare, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT frame;
    ::GetWindowRect(dlg, &frame);
    ::SetWindowPos(dlg, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top - spare,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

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
        if (state->options->leftToRight)
            KeepLeftToRight(::GetDlgItem(dlg, kEditId));
        if (!state->options->masked)
            ::SetDlgItemTextW(dlg, kEditId, state->text->c_str());
        FitPromptLine(dlg);
        UpdateOk(dlg, *state->options);
        return TRUE;
    }
    case WM_COMMAND: {
        auto* state = reinterpret_cast<PromptState*>(::GetWindowLongPtrW(dlg, DWLP_USER));
        if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) {
            UpdateOk(dlg, *state->options);
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK) {
            std::wstring edited(state->options->maxChars + 1, L'\0');
            const int n = ::GetDlgItemTextW(dlg, kEditId, edited.data(), static_cast<int>(edited.size()));
            edited.resize(static_cast<size_t>(n));
            if (edited.empty() && !state->options->allowEmpty) {
                ::MessageBeep(MB_ICONEXCLAMATION);
                return TRUE;
            }
            if (state->options->accept && !state->options->accept(dlg, edited)) {
                HWND edit = ::GetDlgItem(dlg, kEditId);
                ::SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
                ::SendMessageW(edit, EM_SETSEL, 0, -1);
                Wipe(edited);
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
    while (std::optional<prompt::Answer> answer = prompt::Ask(question)) {
        std::wstring answered = answer->text.substr(0, options.maxChars);
        if (options.masked)
            Wipe(answer->text);
        bool ok = answer->result == IDOK && (options.allowEmpty || !answered.empty());
        if (ok && options.accept && !options.accept(owner, answered)) {
            Wipe(answered);
            continue;   // refused, and said why: the prompt is asked again
        }
        if (ok) {
            if (options.masked)
                Wipe(text);
            text = answered;
        }
        Wipe(answered);
        return ok;
    }
    PromptState state{&options, &text};
    return ShowPromptDialog(owner, state) == IDOK;
}

} // namespace qx::core
