#include "platform/core/Messages.h"

#include "platform/core/CheckedMessage.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/TextFormat.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <cstdarg>

namespace {

constexpr wchar_t kCaption[] = L"Quorvex";

MsgPauseResumeCallback g_pauseResume = nullptr;

bool IsLanguageTableId(int number) {
    return (number >= 42000 && number <= 42321) || (number >= 40100 && number <= 40228) ||
           (number >= 50000 && number <= 50165) || (number >= 43000 && number <= 43020);
}

// A message's format as it is shown: a text with link markup becomes plain text before any
// argument goes in, so arguments (paths with '<' among them) are shown as they are.
std::wstring ShownFormat(UINT style, const std::wstring& format) {
    return (style & MB_QX_LINKTEXT) ? qx::core::PlainTextFromMarkup(format) : format;
}

// The caller's pause (MsgSetPauseResumeCallback) for as long as a message is up.
class PausedWhileShown {
public:
    PausedWhileShown() {
        if (g_pauseResume)
            g_pauseResume(FALSE);
    }
    ~PausedWhileShown() {
        if (g_pauseResume)
            g_pauseResume(TRUE);
    }
    PausedWhileShown(const PausedWhileShown&) = delete;
    PausedWhileShown& operator=(const PausedWhileShown&) = delete;
};

int Show(HWND owner, UINT style, const std::wstring& shown, int number) {
    std::wstring id = number ? std::to_wstring(number) : std::wstring();
    PausedWhileShown paused;
    return qx::prompt::Message(owner, shown.c_str(), kCaption, style & ~MB_QX_LINKTEXT, id.c_str());
}

} // namespace

namespace qx::core {

std::wstring MessageText(int number) {
    if (number < 0) {
        const wchar_t* text = CoreMessageText(number);
        if (!text)
            return {};
        return std::wstring(text);
    }
    if (IsLanguageTableId(number)) {
        const wchar_t* text = ::GetLangString(static_cast<UINT>(number), nullptr);
        if (!text)
            return {};
        return std::wstring(text);
    }
    const wchar_t* resource = nullptr;
    int length = ::LoadStringW(::GetModuleHandleW(nullptr), static_cast<UINT>(number),
                               reinterpret_cast<LPWSTR>(&resource), 0);
    return length > 0 ? std::wstring(resource, static_cast<size_t>(length)) : std::wstring();
}

std::wstring PlainTextFromMarkup(const std::wstring& text) {
    struct Entity {
        const wchar_t* name;
        wchar_t ch;
    };
    static const Entity kEntities[] = {{L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&amp;", L'&'},
                                       {L"&quot;", L'"'}};
    std::wstring out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == L'<') {
            size_t end = text.find(L'>', i);
            if (end == std::wstring::npos) {
                out.append(text, i, std::wstring::npos);
                break;
            }
            std::wstring tag = text.substr(i + 1, end - i - 1);
            if (_wcsicmp(tag.c_str(), L"br") == 0 || _wcsicmp(tag.c_str(), L"br/") == 0)
                out += L'\n';
            i = end + 1;
            continue;
        }
        if (text[i] == L'&') {
            bool matched = false;
            for (const Entity& e : kEntities) {
                size_t n = wcslen(e.name);
                if (text.compare(i, n, e.name) == 0) {
                    out += e.ch;
                    i += n;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        out += text[i++];
    }
    return out;
}

} // namespace qx::core

int Msg(HWND owner, UINT style, const wchar_t* text) {
    return Show(owner, style, ShownFormat(style, text ? text : L""), 0);
}

int Msg(HWND owner, UINT style, int number) {
    return Show(owner, style, ShownFormat(style, qx::core::MessageText(number)), number);
}

int MsgFmt(HWND owner, UINT style, const wchar_t* format, ...) {
    std::wstring shownFormat = ShownFormat(style, format ? format : L"");
    va_list args;
    va_start(args, format);
    std::wstring text = qx::core::FormatTextV(shownFormat.c_str(), args);
    va_end(args);
    return Show(owner, style, text, 0);
}

int MsgFmt(HWND owner, UINT style, int number, ...) {
    std::wstring format = ShownFormat(style, qx::core::MessageText(number));
    va_list args;
    va_start(args, number);
    std::wstring text = qx::core::FormatTextV(format.c_str(), args);
    va_end(args);
    return Show(owner, style, text, number);
}

int MsgById(HWND owner, UINT style, int number) {
    return Msg(owner, style, number);
}

int MsgExFmtLink(const wchar_t* helpKey, HWND owner, UINT style, int* checkState, int number, ...) {
    const std::wstring page = helpKey && *helpKey ? std::wstring(helpKey) + L".htm" : std::wstring();
    PausedWhileShown paused;
    va_list args;
    va_start(args, number);
    int result = qx::core::ShowCheckedMessageV(owner, style & ~MB_QX_LINKTEXT, qx::core::MessageText(number),
                                               std::to_wstring(number), checkState,
                                               page.empty() ? nullptr : page.c_str(), args);
    va_end(args);
    return result;
}

void MsgSetPauseResumeCallback(MsgPauseResumeCallback callback) {
    g_pauseResume = callback;
}
