#include "platform/prompt/Prompt.h"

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
    return ::MessageBoxW(owner, text, caption, style);
}

ScriptedResponder::ScriptedResponder()
{
    SetResponder([this](const Question& q) { return Respond(q); });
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
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(answer));
    return *this;
}

std::vector<Question> ScriptedResponder::Asked() const
{
    std::lock_guard lock(mutex_);
    return asked_;
}

size_t ScriptedResponder::Unexpected() const
{
    std::lock_guard lock(mutex_);
    return unexpected_;
}

size_t ScriptedResponder::Pending() const
{
    std::lock_guard lock(mutex_);
    return script_.size();
}

std::optional<Answer> ScriptedResponder::Respond(const Question& question)
{
    std::lock_guard lock(mutex_);
    asked_.push_back(question);
    if (script_.empty()) {
        ++unexpected_;
        return Answer{question.kind == Kind::PopupMenu ? 0 : IDCANCEL, {}};
    }
    Answer answer = std::move(script_.front());
    script_.pop_front();
    return answer;
}

} // namespace qx::prompt
