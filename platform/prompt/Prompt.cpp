#include "platform/prompt/Prompt.h"

#include "platform/prompt/Placement.h"
#include "platform/prompt/QuestionWait.h"

#include <cwchar>

namespace qx::prompt {
namespace {

std::mutex g_mutex;
Responder g_responder;
MessageBoxLanguage g_language;

bool IsRightToLeft()
{
    return g_language.rightToLeft && g_language.rightToLeft();
}

bool IsDialogBox(HWND window)
{
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, ARRAYSIZE(kind));
    return wcscmp(kind, L"#32770") == 0;
}

// While a message box of this thread comes up it takes the language's button words and, in a
// language written right to left, the mirrored layout. The process's default layout mirrors it on
// Windows already; Wine's message box ignores that default and clears a layout given while the box
// is made, so the box is marked when its first control is made, before anything is placed in it.
thread_local HHOOK t_languageHook = nullptr;

LRESULT CALLBACK LanguageHook(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && IsRightToLeft()) {
        const CREATESTRUCTW* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        HWND box = create && (create->style & WS_CHILD) ? create->hwndParent : nullptr;
        if (box && IsDialogBox(box) && !(::GetWindowLongPtrW(box, GWL_STYLE) & WS_CHILD)) {
            const LONG_PTR exStyle = ::GetWindowLongPtrW(box, GWL_EXSTYLE);
            if (!(exStyle & WS_EX_LAYOUTRTL))
                ::SetWindowLongPtrW(box, GWL_EXSTYLE, exStyle | WS_EX_LAYOUTRTL);
        }
    }
    if (code == HCBT_ACTIVATE && g_language.buttonText && IsDialogBox(window)) {
        for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCLOSE, IDHELP, IDTRYAGAIN,
                       IDCONTINUE}) {
            HWND button = ::GetDlgItem(window, id);
            const wchar_t* text = button ? g_language.buttonText(id) : nullptr;
            if (text && *text)
                ::SetWindowTextW(button, text);
        }
    }
    return ::CallNextHookEx(t_languageHook, code, wParam, lParam);
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style)
{
    const bool hooked = (g_language.buttonText || IsRightToLeft()) && !t_languageHook;
    if (hooked)
        t_languageHook = ::SetWindowsHookExW(WH_CBT, LanguageHook, nullptr, ::GetCurrentThreadId());
    const int result = ::MessageBoxW(owner, text, caption, MessageBoxStyleForLanguage(style));
    if (hooked && t_languageHook) {
        ::UnhookWindowsHookEx(t_languageHook);
        t_languageHook = nullptr;
    }
    return result;
}

} // namespace

void SetMessageBoxLanguage(const MessageBoxLanguage& language)
{
    g_language = language;
}

UINT MessageBoxStyleForLanguage(UINT style)
{
    if (IsRightToLeft())
        style |= MB_RTLREADING | MB_RIGHT;
    return style;
}

void SetResponder(Responder responder)
{
    std::lock_guard lock(g_mutex);
    g_responder = std::move(responder);
}

bool HasResponder()
{
    std::lock_guard lock(g_mutex);
    return static_cast<bool>(g_responder);
}

std::optional<Answer> Ask(const Question& question)
{
    Responder responder;
    {
        std::lock_guard lock(g_mutex);
        responder = g_responder;
    }
    if (!responder)
        return std::nullopt;
    QuestionWaiting waiting;
    return responder(question);
}

int Message(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style, const wchar_t* id)
{
    Question q;
    q.kind = Kind::MessageBox;
    q.id = id ? id : L"";
    q.text = text ? text : L"";
    q.caption = caption ? caption : L"";
    q.style = style;
    if (auto answer = Ask(q))
        return answer->result;
    CentredOnOwner centred;
    return ShowMessageBox(OwnerFor(owner), text, caption, style);
}

ScriptedResponder::ScriptedResponder()
{
    SetResponder([script = script_](const Question& q) { return script->Respond(q); });
}

ScriptedResponder::~ScriptedResponder()
{
    SetResponder({});
}

ScriptedResponder& ScriptedResponder::Then(int result, std::wstring text)
{
    return Then(Answer{result, std::move(text)});
}

ScriptedResponder& ScriptedResponder::Then(Answer answer)
{
    std::lock_guard lock(script_->mutex);
    script_->answers.push_back(std::move(answer));
    return *this;
}

std::vector<Question> ScriptedResponder::Asked() const
{
    std::lock_guard lock(script_->mutex);
    return script_->asked;
}

size_t ScriptedResponder::Unexpected() const
{
    std::lock_guard lock(script_->mutex);
    return script_->unexpected;
}

size_t ScriptedResponder::Pending() const
{
    std::lock_guard lock(script_->mutex);
    return script_->answers.size();
}

std::optional<Answer> ScriptedResponder::Script::Respond(const Question& question)
{
    std::lock_guard lock(mutex);
    asked.push_back(question);
    if (answers.empty()) {
        ++unexpected;
        return Answer{question.kind == Kind::PopupMenu ? 0 : IDCANCEL, {}};
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace qx::prompt
