#include "platform/prompt/Prompt.h"

#include "platform/prompt/Placement.h"

namespace qx::prompt {
namespace {

std::mutex g_mutex;
Responder g_responder;

} // namespace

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
    return ::MessageBoxW(OwnerFor(owner), text, caption, style);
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
