#include "platform/prompt/Prompt.h"

#include "platform/prompt/Placement.h"

#include <cwchar>

namespace qx::prompt {
namespace {

std::mutex g_mutex;
Responder g_responder;
MessageBoxLanguage g_language;

// While a message box of this thread comes up, its buttons take the language's words.
thread_local HHOOK t_buttonHook = nullptr;

LRESULT CALLBACK ButtonTextHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t kind[16] = {};
        ::GetClassNameW(box, kind, ARRAYSIZE(kind));
        if (wcscmp(kind, L"#32770") == 0 && g_language.buttonText) {
            for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCLOSE, IDHELP, IDTRYAGAIN,
                           IDCONTINUE}) {
                HWND button = ::GetDlgItem(box, id);
                const wchar_t* text = button ? g_language.buttonText(id) : nullptr;
                if (text && *text)
                    ::SetWindowTextW(button, text);
            }
        }
    }
    return ::CallNextHookEx(t_buttonHook, code, wParam, lParam);
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style)
{
    const bool translated = g_language.buttonText && !t_buttonHook;
    if (translated)
        t_buttonHook = ::SetWindowsHookExW(WH_CBT, ButtonTextHook, nullptr, ::GetCurrentThreadId());
    const int result = ::MessageBoxW(owner, text, caption, MessageBoxStyleForLanguage(style));
    if (translated && t_buttonHook) {
        ::UnhookWindowsHookEx(t_buttonHook);
        t_buttonHook = nullptr;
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
    if (g_language.rightToLeft && g_language.rightToLeft())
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
