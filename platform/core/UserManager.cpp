#include "platform/core/UserManager.h"

#include "platform/core/DialogTemplate.h"
#include "platform/core/TextFormat.h"
#include "platform/core/TextPrompt.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr size_t kNameChars = 67;

enum : WORD { kList = 200, kAdd = 201, kRename = 202, kRemove = 203, kUp = 204, kDown = 205 };

struct Row {
    std::wstring name;
    ULONGLONG data;
};

struct ManagerState {
    std::vector<Row> rows;
};

std::vector<Row> ReadInput(CSList* input) {
    std::vector<Row> rows;
    if (!input)
        return rows;
    POSITION pos = input->GetHeadPos();
    while (pos) {
        auto* item = static_cast<UserMgrItem*>(input->GetNext(pos));
        if (item)
            rows.push_back({item->name, item->data});
    }
    return rows;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

// A scripted answer: one line per resulting user.
bool ApplyScript(const std::wstring& script, const std::vector<Row>& input, std::vector<Row>& rows) {
    rows.clear();
    size_t start = 0;
    while (start <= script.size()) {
        size_t end = script.find(L'\n', start);
        if (end == std::wstring::npos)
            end = script.size();
        std::wstring line = script.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        start = end + 1;
        if (line.empty())
            continue;
        if (line[0] == L'#') {
            wchar_t* rest = nullptr;
            const unsigned long k = wcstoul(line.c_str() + 1, &rest, 10);
            if (rest == line.c_str() + 1 || k >= input.size())
                return false;
            Row row = input[k];
            if (*rest == L'=')
                row.name = rest + 1;
            rows.push_back(row);
        } else {
            rows.push_back({line, 0});
        }
    }
    return true;
}

void UpdateButtons(HWND dlg, const ManagerState& state);

void Refill(HWND dlg, const ManagerState& state, int select) {
    HWND list = ::GetDlgItem(dlg, kList);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const Row& row : state.rows)
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.name.c_str()));
    if (!state.rows.empty())
        ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(std::min<int>(select, static_cast<int>(state.rows.size()) - 1)), 0);
    UpdateButtons(dlg, state);
}

constexpr UINT kTextNamePrompt = 40161;
constexpr UINT kTextRenameCaption = 40159;
constexpr UINT kTextAlreadyListed = 40160;

// Asks for a user's name: a new one (except < 0) or the new name of row except. A name the list
// holds already, ignoring case, is refused with the reason, and the prompt stays open for another.
bool AskName(HWND dlg, std::wstring& name, const ManagerState& state, int except) {
    qx::core::TextPromptOptions options;
    options.name = L"DlgUserMgrName";
    options.caption = except < 0 ? L"Quorvex" : ::GetLangString(kTextRenameCaption, L"Rename user");
    options.prompt = ::GetLangString(kTextNamePrompt, L"Enter the name of the user or the group:");
    options.maxChars = kNameChars;
    options.leftToRight = true;
    options.accept = [&state, except](HWND prompt, const std::wstring& typed) {
        for (size_t i = 0; i < state.rows.size(); ++i) {
            if (static_cast<int>(i) != except && SameName(state.rows[i].name, typed)) {
                const std::wstring text = qx::core::FormatText(
                    ::GetLangString(kTextAlreadyListed, L"The user '%s' is already in the list."), typed.c_str());
                qx::prompt::Message(prompt, text.c_str(), L"Quorvex", MB_OK | MB_ICONEXCLAMATION,
                                    std::to_wstring(kTextAlreadyListed).c_str());
                return false;
            }
        }
        return true;
    };
    return qx::core::AskText(dlg, options, name);
}

// Rename and Remove need a selected user; Move up and Move down one with a place to move to. A
// button disabled under the focus hands it to the list.
void UpdateButtons(HWND dlg, const ManagerState& state) {
    const int selected = static_cast<int>(::SendDlgItemMessageW(dlg, kList, LB_GETCURSEL, 0, 0));
    const int count = static_cast<int>(state.rows.size());
    const bool hasSelection = selected >= 0 && selected < count;
    const struct {
        WORD id;
        bool enabled;
    } buttons[] = {{kRename, hasSelection},
                   {kRemove, hasSelection},
                   {kUp, hasSelection && selected > 0},
                   {kDown, hasSelection && selected + 1 < count}};
    HWND focus = ::GetFocus();
    for (const auto& button : buttons) {
        HWND control = ::GetDlgItem(dlg, button.id);
        if (!button.enabled && control == focus)
            ::SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(dlg, count ? kList : kAdd)), TRUE);
        ::EnableWindow(control, button.enabled);
    }
}

INT_PTR CALLBACK ManagerProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<ManagerState*>(::GetWindowLongPtrW(dlg, DWLP_USER));
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        Refill(dlg, *reinterpret_cast<ManagerState*>(lParam), 0);
        return TRUE;
    }
    if (message != WM_COMMAND || !state)
        return FALSE;
    if (LOWORD(wParam) == kList) {
        if (HIWORD(wParam) == LBN_SELCHANGE)
            UpdateButtons(dlg, *state);
        return FALSE;
    }
    const int selected = static_cast<int>(::SendDlgItemMessageW(dlg, kList, LB_GETCURSEL, 0, 0));
    const bool hasSelection = selected >= 0 && selected < static_cast<int>(state->rows.size());
    switch (LOWORD(wParam)) {
    case kAdd: {
        std::wstring name;
        if (AskName(dlg, name, *state, -1)) {
            state->rows.push_back({name, 0});
            Refill(dlg, *state, static_cast<int>(state->rows.size()) - 1);
        }
        return TRUE;
    }
    case kRename:
        if (hasSelection) {
            std::wstring name = state->rows[static_cast<size_t>(selected)].name;
            if (AskName(dlg, name, *state, selected)) {
                state->rows[static_cast<size_t>(selected)].name = name;
                Refill(dlg, *state, selected);
            }
        }
        return TRUE;
    case kRemove:
        if (hasSelection) {
            state->rows.erase(state->rows.begin() + selected);
            Refill(dlg, *state, selected);
        }
        return TRUE;
    case kUp:
    case kDown: {
        const int other = selected + (LOWORD(wParam) == kUp ? -1 : 1);
        if (hasSelection && other >= 0 && other < static_cast<int>(state->rows.size())) {
            std::swap(state->rows[static_cast<size_t>(selected)], state->rows[static_cast<size_t>(other)]);
            Refill(dlg, *state, other);
        }
        return TRUE;
    }
    case IDOK:
    case IDCANCEL:
        ::EndDialog(dlg, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// The dialog's texts in the language tables.
constexpr UINT kTextCaption = 40154;
constexpr UINT kTextAdd = 50118;
constexpr UINT kTextRemove = 50119;
constexpr UINT kTextRename = 50121;
constexpr UINT kTextUp = 42040;
constexpr UINT kTextDown = 42042;
constexpr UINT kTextOk = 50002;
constexpr UINT kTextCancel = 50003;

const wchar_t* Text(UINT id, const wchar_t* english) {
    return ::GetLangString(id, english);
}

INT_PTR ShowManager(HWND owner, ManagerState& state) {
    using qx::core::DialogTemplate;
    DialogTemplate t(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 272, 150, Text(kTextCaption, L"Quorvex Users"));
    t.AddItem(LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 7, 7, 170, 136, kList, DialogTemplate::kListBox, L"");
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 185, 7, 80, 14, kAdd, DialogTemplate::kButton, Text(kTextAdd, L"&Add..."));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 185, 25, 80, 14, kRename, DialogTemplate::kButton, Text(kTextRename, L"Re&name..."));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 185, 43, 80, 14, kRemove, DialogTemplate::kButton, Text(kTextRemove, L"&Remove"));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 185, 67, 80, 14, kUp, DialogTemplate::kButton, Text(kTextUp, L"Move &up"));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 185, 85, 80, 14, kDown, DialogTemplate::kButton, Text(kTextDown, L"Move &down"));
    t.AddItem(BS_DEFPUSHBUTTON | WS_TABSTOP, 185, 111, 80, 14, IDOK, DialogTemplate::kButton, Text(kTextOk, L"OK"));
    t.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 185, 129, 80, 14, IDCANCEL, DialogTemplate::kButton, Text(kTextCancel, L"Cancel"));
    return t.Modal(owner, ManagerProc, &state);
}

} // namespace

UserMgrItem::UserMgrItem(const wchar_t* userName, ULONGLONG userData) : name{}, data(userData) {
    if (userName)
        wcsncpy(name, userName, kNameChars);
}

int DlgUserMgr::Do(HWND owner, int /*mode*/, CSList* input, CSList* output) {
    if (!output)
        return 0;
    const std::vector<Row> rows = ReadInput(input);
    ManagerState state;
    state.rows = rows;

    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = L"DlgUserMgr";
    for (const Row& row : rows)
        question.choices.push_back(row.name);
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK || !ApplyScript(answer->text, rows, state.rows))
            return 0;
    } else if (ShowManager(owner, state) != IDOK) {
        return 0;
    }
    for (const Row& row : state.rows)
        output->AddTail(new UserMgrItem(row.name.c_str(), row.data));
    return 1;
}

void DlgUserMgr::DelListItems(CSList* list) {
    if (!list)
        return;
    POSITION pos = list->GetHeadPos();
    while (pos)
        delete static_cast<UserMgrItem*>(list->GetNext(pos));
    list->RemoveAll();
}
