// The whole protection image from its parts: the header, the options text, the folder-password
// data, the user entries (the users by ascending id, then the default entry) and the closing
// word. One function counts (null buffer) and writes (a zero-filled buffer of the counted size).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "app/records/FolderPwItemWithPath.h"

struct ImageEntry
{
    std::wstring name;                // the entry's name as the image holds it
    const std::vector<WORD>* blob;    // the user's blob, at most 65535 words
};

struct ImageContents
{
    std::wstring options;             // the options text with its terminating zero
    const FolderPasswordItems* folders = nullptr;
    std::vector<ImageEntry> entries;  // the default entry last
};

// The image's size in bytes; with a buffer (capacity bytes, zero-filled) also writes it. Never
// writes past capacity: a writing call that would returns 0. An entry name longer than its field
// holds gives 0 as well, counting or writing: nothing is cut.
size_t WriteProtectionImage(const ImageContents& contents, BYTE* out, size_t capacity);
