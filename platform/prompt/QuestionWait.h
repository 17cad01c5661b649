// Whether a question waits for its answer. While one does, shown as a real modal window or put
// to a test's responder, the windows that would stand over it or beside it (a progress window)
// step aside: they listen here and ask IsQuestionWaiting when they show themselves.
#pragma once

namespace qx::prompt {

// One question waiting, for as long as it lives. Every real modal window of the prompt layer
// runs inside one (the CentredOnOwner scope holds it), and so does every responder's answer.
// Questions of any thread count; they nest.
class QuestionWaiting {
public:
    QuestionWaiting();
    ~QuestionWaiting();
    QuestionWaiting(const QuestionWaiting&) = delete;
    QuestionWaiting& operator=(const QuestionWaiting&) = delete;
};

bool IsQuestionWaiting();

// Called, on the thread of the question, when the first question begins to wait and when the
// last one has its answer. A listener is added once and kept for the process.
using QuestionWaitListener = void (*)();
void AddQuestionWaitListener(QuestionWaitListener listener);

} // namespace qx::prompt
