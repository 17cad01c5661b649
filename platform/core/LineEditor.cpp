#include "platform/core/LineEditor.h"

#include "platform/core/Browse.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/DialogTemplate.h"
#include "platform/core/Messages.h"
#include "platform/core/ReadingOrder.h"
#include "platform/util/HistList.h"
#include "platform/util/Lang.h"

namespace qx::core {

namespace {

constexpr int kLineChars = MAX_PATH - 1;
constexpr UINT kTextOk = 50002;
constexpr UINT kTextCancel = 50003;

struct EditorState {
    const LineEditorOptions* options;
    std::wstring* text;
    HICON icon = nullptr;
};

void FillHistory(HWND combo, const wchar_t* history) {
    if (!history || !*history)
        return;
    CSHistList list;
    list.Load(history);
    for (int i = 0; i < list.GetCount(); ++i)
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(list.GetAt(i)));
}

void BrowseForProgram(HWND dialog) {
    wchar_t path[MAX_PATH] = {};
    ::GetDlgItemTextW(dialog, kLineEditorText, path, MAX_PATH);
    const std::wstring filter = MessageText(kMsgProgramFileFilter);
    if (BrowseForFile(dialog, 0, path, nullptr, filter.c_str(), L"exe", nullptr, 0))
        ::SetDlgItemTextW(dialog, kLineEditorText, path);
}

INT_PTR CALLBACK EditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<EditorState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<EditorState*>(lParam);
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        const LineEditorOptions& o = *state->options;
        ::SetWindowTextW(dialog, o.caption);
        ::SetDlgItemTextW(dialog, kLineEditorPrompt, o.prompt);
        if (state->icon)
            ::SendDlgItemMessageW(dialog, kLineEditorIcon, STM_SETICON, reinterpret_cast<WPARAM>(state->icon), 0);
        HWND combo = ::GetDlgItem(dialog, kLineEditorText);
        // The line is an account name or a program's path or mask.
        KeepLeftToRight(combo);
        FillHistory(combo, o.history);
        ::SendMessageW(combo, CB_LIMITTEXT, kLineChars, 0);
        ::SetWindowTextW(combo, state->text->c_str());
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            wchar_t line[MAX_PATH] = {};
            ::GetDlgItemTextW(dialog, kLineEditorText, line, MAX_PATH);
            if (!line[0]) {
                ::MessageBeep(MB_ICONEXCLAMATION);
                return TRUE;
            }
            *state->text = line;
            ::EndDialog(dialog, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            ::EndDialog(dialog, IDCANCEL);
            return TRUE;
        case kLineEditorBrowse:
            if (HIWORD(wParam) == BN_CLICKED)
                BrowseForProgram(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

bool EditLine(HWND owner, const LineEditorOptions& options, std::wstring& text) {
    // Dialog units: the icon left of the prompt, the line below the prompt, the buttons under it.
    constexpr short kWidth = 260, kHeight = 74, kTextLeft = 36, kTextRight = 253;
    const short lineRight = options.browseProgram ? kTextRight - 18 : kTextRight;
    DialogTemplate t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, kWidth, kHeight, L"");
    t.AddItem(SS_ICON, 7, 7, 21, 20, kLineEditorIcon, DialogTemplate::kStatic, L"");
    // The prompt may mark a letter ("&Modify selected"): it takes the keyboard to the line.
    t.AddItem(SS_LEFT, kTextLeft, 7, kTextRight - kTextLeft, 20, kLineEditorPrompt,
              DialogTemplate::kStatic, L"");
    t.AddItem(CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, kTextLeft, 30, lineRight - kTextLeft, 120,
              kLineEditorText, DialogTemplate::kComboBox, L"");
    if (options.browseProgram)
        t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, kTextRight - 14, 29, 14, 14, kLineEditorBrowse,
                  DialogTemplate::kButton, L"...");
    t.AddItem(BS_DEFPUSHBUTTON | WS_TABSTOP, 149, 53, 50, 14, IDOK, DialogTemplate::kButton,
              ::GetLangString(kTextOk, L"OK"));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 203, 53, 50, 14, IDCANCEL, DialogTemplate::kButton,
              ::GetLangString(kTextCancel, L"Cancel"));

    EditorState state{&options, &text};
    if (options.iconId)
        state.icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(options.iconId),
                                                     IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                                                     ::GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    const INT_PTR result = t.Modal(owner, EditorProc, &state);
    if (state.icon)
        ::DestroyIcon(state.icon);
    return result == IDOK;
}

} // namespace qx::core
