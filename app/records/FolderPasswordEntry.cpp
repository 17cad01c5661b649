#include "app/records/FolderPasswordEntry.h"

#include <cstring>
#include "platform/core/Crypto.h"

FolderPasswordEntry::FolderPasswordEntry()
{
    Clear();
}

FolderPasswordEntry::~FolderPasswordEntry()
{
    Clear();
}

void FolderPasswordEntry::Clear()
{
    // The text is a password: wiped so that it does not linger in freed memory.
    flags = 0;
    ::SecureZeroMemory(hash, sizeof(hash));
    ::SecureZeroMemory(text, sizeof(text));
}

void FolderPasswordEntry::SetText(const wchar_t* newText)
{
    ::SecureZeroMemory(text, sizeof(text));
    if (newText == nullptr)
        return;
    for (size_t i = 0; i < kMaxTextLength && newText[i] != L'\0'; ++i)
        text[i] = newText[i];
}

void FolderPasswordEntry::SetHash(const BYTE* newHash)
{
    std::memcpy(hash, newHash, kHashSize);
}

void FolderPasswordEntry::SetPassword(const wchar_t* newText)
{
    SetText(newText);
    CalcFolderPWHash(hash, text);
}
