// The one road every modal question of the console takes: message boxes, password prompts,
// pickers, popup menus and modal dialogs ask here first. With no responder installed (the shipped
// console) Ask answers nothing and the caller shows its real window; an in-process test installs
// a responder and so answers the question without any window, and reads what was asked.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qx::prompt {

enum class Kind {
    MessageBox,   // id: message number or empty; text, caption, style: MB_ flags
    Password,     // id: the prompt's name; text: the prompt line
    Dialog,       // id: the dialog template id as a number; result: what DoModal returns
    OpenFile,     // answer text: the chosen path
    SaveFile,     // answer text: the chosen path; choices (both file kinds): the file types
    Folder,       // answer text: the chosen folder
    PopupMenu,    // choices: the enabled items' texts; result: the chosen command id, 0 for none
    Other,
};

struct Question {
    Kind kind = Kind::Other;
    std::wstring id;
    std::wstring text;
    std::wstring caption;
    UINT style = 0;
    std::vector<std::wstring> choices;
    // PopupMenu: every item's text as the menu shows it (grayed items and popups' captions too,
    // a separator as an empty text), the menu's own items first and then each popup's, in order.
    std::vector<std::vector<std::wstring>> menuLevels;
};

struct Answer {
    int result = 0;      // IDOK, IDYES, ... ; a command id for menus; the dialog's result
    std::wstring text;   // a password, a path or an edited text
};

using Responder = std::function<std::optional<Answer>(const Question&)>;

// Installs (or, with an empty function, removes) the process's responder.
void SetResponder(Responder responder);
bool HasResponder();

// The responder's answer, or nothing when the real window is to be shown.
std::optional<Answer> Ask(const Question& question);

// How a real message box speaks the console's language: the text of a standard button (IDOK,
// IDCANCEL, IDYES, IDNO, ...) or null to keep the system's word, and whether the language is
// written right to left (the box then reads and aligns right to left). The language tables set it.
struct MessageBoxLanguage {
    const wchar_t* (*buttonText)(int buttonId) = nullptr;
    bool (*rightToLeft)() = nullptr;
};
void SetMessageBoxLanguage(const MessageBoxLanguage& language);
// The style a real message box of that style is shown with in the current language.
UINT MessageBoxStyleForLanguage(UINT style);

// A message box through the prompt layer (named Message: windows.h makes MessageBox a macro):
// the responder's result, else ::MessageBoxW in the console's language, owned by `owner` (else
// the window in front) and centred over it.
int Message(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style,
               const wchar_t* id = L"");

// A test's script of answers, given in the order the questions will come. It installs itself for
// its lifetime. A question that finds the script empty is logged as unexpected and answered with
// IDCANCEL (0 for menus), so a test never hangs on a window nobody sees.
class ScriptedResponder {
public:
    ScriptedResponder();
    ~ScriptedResponder();
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    ScriptedResponder& Then(int result, std::wstring text = {});
    ScriptedResponder& Then(Answer answer);

    std::vector<Question> Asked() const;   // every question, answered or not
    size_t Unexpected() const;             // questions that found the script empty
    size_t Pending() const;                // answers not used yet

private:
    // Shared with the installed responder, so a question still being answered on another thread
    // never reaches a script that has gone.
    struct Script {
        std::optional<Answer> Respond(const Question& question);

        mutable std::mutex mutex;
        std::deque<Answer> answers;
        std::vector<Question> asked;
        size_t unexpected = 0;
    };
    std::shared_ptr<Script> script_ = std::make_shared<Script>();
};

} // namespace qx::prompt
