#include "views/folders/PasswordTexts.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include "app/records/FolderPasswordEntry.h"
#include "platform/core/Crypto.h"
#include "platform/core/KeyPassword.h"

BOOL SealPasswordText(const wchar_t* text, const BYTE* hash, const BYTE* key, BYTE* block)
{
    std::memset(block, 0, kPasswordTextBlockSize);
    if (check_bytes_zero(key, kPasswordTextKeySize))
        return FALSE;
    const size_t length = std::min<size_t>(std::wcslen(text), FolderPasswordEntry::kMaxTextLength);
    std::memcpy(block, text, length * sizeof(wchar_t));
    if (EncryptData(hash, key, block))
        return TRUE;
    ::SecureZeroMemory(block, kPasswordTextBlockSize);
    return FALSE;
}

void OpenPasswordText(const BYTE* block, const BYTE* hash, const BYTE* key, wchar_t* text)
{
    text[0] = L'\0';
    if (check_bytes_zero(key, kPasswordTextKeySize))
        return;
    BYTE plain[kPasswordTextBlockSize];
    std::memcpy(plain, block, sizeof plain);
    if (DecryptData(hash, key, plain))
    {
        const auto* chars = reinterpret_cast<const wchar_t*>(plain);
        size_t length = 0;
        while (length < FolderPasswordEntry::kMaxTextLength && chars[length] != L'\0')
            ++length;
        std::memcpy(text, chars, length * sizeof(wchar_t));
        text[length] = L'\0';
    }
    ::SecureZeroMemory(plain, sizeof plain);
}
