#include "platform/core/PasswordPrompt.h"

#include "platform/core/TextPrompt.h"

#include <cwchar>
#include <string>

namespace qx::core {

bool AskPassword(HWND owner, const wchar_t* promptName, const wchar_t* promptText, wchar_t* out,
                 size_t maxChars) {
    if (!out || maxChars == 0)
        return false;
    out[0] = L'\0';
    TextPromptOptions options;
    options.name = promptName;
    options.prompt = promptText;
    options.maxChars = maxChars;
    options.masked = true;
    options.allowEmpty = true;  // the caller decides what an empty password means
    std::wstring text;
    const bool ok = AskText(owner, options, text);
    if (ok) {
        wmemcpy(out, text.c_str(), text.size() + 1);
    }
    ::SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    return ok;
}

} // namespace qx::core
