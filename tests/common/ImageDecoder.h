// A reader of the protection image for the tests, written from the image's documented layout
// word by word: it checks every offset, length, padding byte and end mark on the way and says
// where the first one is wrong.
#pragma once
#include <windows.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace imagetest {

struct DecodedFolder
{
    UINT count = 0;
    UINT legacy = 0;
    std::wstring key;
    struct Password
    {
        UINT flags = 0;
        std::array<BYTE, 32> hash = {};
    };
    std::vector<Password> passwords;  // max(count, 1) slots
};

struct DecodedBlob
{
    std::array<WORD, 5> lengths = {};
    std::array<std::vector<WORD>, 5> sections;  // sections 1 to 5 at 0 to 4
    const std::vector<WORD>& Section(int number) const { return sections[static_cast<size_t>(number - 1)]; }
};

struct DecodedEntry
{
    std::wstring name;
    DecodedBlob blob;
};

struct DecodedImage
{
    UINT optionsSize = 0;
    UINT passwordsOffset = 0;
    UINT passwordsSize = 0;
    UINT usersOffset = 0;
    std::wstring options;
    UINT folderCount = 0;
    std::vector<DecodedFolder> folders;
    std::vector<DecodedEntry> entries;  // the default entry last
    const DecodedEntry* Find(const std::wstring& name) const
    {
        for (const DecodedEntry& entry : entries)
            if (entry.name == name)
                return &entry;
        return nullptr;
    }
};

class ImageReader
{
public:
    explicit ImageReader(const std::vector<BYTE>& bytes) : bytes_(bytes) {}

    // Empty when the image keeps to its layout; else what is wrong first.
    std::string Decode(DecodedImage* image)
    {
        if (bytes_.size() < 26)
            return "shorter than a header and a closing word";
        if (U32(0) != 24)
            return "options offset is not 24";
        image->optionsSize = U32(4);
        image->passwordsOffset = U32(8);
        image->passwordsSize = U32(12);
        image->usersOffset = U32(16);
        if (U32(20) != 0)
            return "header word at 20 is not 0";
        if (image->optionsSize % 8 || image->passwordsSize % 8)
            return "a size is not a multiple of 8";
        if (image->passwordsOffset != 24 + image->optionsSize)
            return "passwords offset is not 24 + options size";
        if (image->usersOffset != image->passwordsOffset + image->passwordsSize)
            return "users offset is not passwords offset + passwords size";
        if (image->usersOffset > bytes_.size() - 2)
            return "users offset beyond the image";

        // Options: text, then zeros to the end of its rounded size.
        size_t pos = 24;
        const size_t optionsEnd = 24 + image->optionsSize;
        while (pos < optionsEnd && U16(pos) != 0)
            image->options += static_cast<wchar_t>(U16(pos)), pos += 2;
        if (pos >= optionsEnd)
            return "options text without its terminating zero";
        if (!Zeros(pos, optionsEnd))
            return "options rounding is not zero";

        if (std::string error = DecodeFolders(image); !error.empty())
            return error;

        pos = image->usersOffset;
        for (;;)
        {
            if (pos + 2 > bytes_.size())
                return "entries run past the image";
            if (pos == bytes_.size() - 2)
                break;
            if (bytes_.size() - 2 - pos < 514)
                return "entry head runs past the image";
            DecodedEntry entry;
            size_t at = pos;
            while (at < pos + 512 && U16(at) != 0)
                entry.name += static_cast<wchar_t>(U16(at)), at += 2;
            if (at >= pos + 512)
                return "entry name without its terminating zero";
            if (entry.name.empty())
                return "an entry with an empty name";
            if (!Zeros(at, pos + 512))
                return "entry name field is not zero-filled";
            const size_t words = U16(pos + 512);
            pos += 514;
            if ((bytes_.size() - 2 - pos) / 2 < words)
                return "blob runs past the image";
            if (std::string error = DecodeBlob(pos, words, &entry.blob); !error.empty())
                return "entry " + Narrow(entry.name) + ": " + error;
            pos += words * 2;
            image->entries.push_back(std::move(entry));
        }
        if (U16(bytes_.size() - 2) != 0)
            return "no closing 0 word";
        if (image->entries.empty() || image->entries.back().name != L"Default")
            return "the last entry is not Default";
        return {};
    }

private:
    UINT U32(size_t at) const
    {
        return bytes_[at] | bytes_[at + 1] << 8 | bytes_[at + 2] << 16 | static_cast<UINT>(bytes_[at + 3]) << 24;
    }
    WORD U16(size_t at) const { return static_cast<WORD>(bytes_[at] | bytes_[at + 1] << 8); }
    bool Zeros(size_t from, size_t to) const
    {
        for (size_t i = from; i < to; ++i)
            if (bytes_[i] != 0)
                return false;
        return true;
    }
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    std::string DecodeFolders(DecodedImage* image)
    {
        const size_t start = image->passwordsOffset;
        const size_t end = start + image->passwordsSize;
        if (image->passwordsSize < 24)
            return "folder-password data shorter than its 20-byte header rounded";
        image->folderCount = U32(start + 8);
        size_t pos = start + 20;
        for (UINT i = 0; i < image->folderCount; ++i)
        {
            if (end - pos < 8)
                return "folder item runs past its data";
            DecodedFolder folder;
            folder.count = U32(pos);
            folder.legacy = U32(pos + 4);
            const size_t slots = folder.count ? folder.count : 1;
            const size_t size = 1048 + 36 * slots;
            if (end - pos < size)
                return "folder item runs past its data";
            size_t at = pos + 8;
            while (at < pos + 1048 && U16(at) != 0)
                folder.key += static_cast<wchar_t>(U16(at)), at += 2;
            if (at >= pos + 1048)
                return "folder key without its terminating zero";
            if (!Zeros(at, pos + 1048))
                return "folder key field is not zero-filled";
            for (size_t slot = 0; slot < slots; ++slot)
            {
                DecodedFolder::Password password;
                password.flags = U32(pos + 1048 + 36 * slot);
                std::memcpy(password.hash.data(), &bytes_[pos + 1052 + 36 * slot], 32);
                folder.passwords.push_back(password);
            }
            pos += size;
            image->folders.push_back(std::move(folder));
        }
        if (end - pos >= 8)
            return "more folder-password data than its items";
        if (!Zeros(pos, end))
            return "folder-password rounding is not zero";
        return {};
    }

    std::string DecodeBlob(size_t pos, size_t words, DecodedBlob* blob)
    {
        if (words < 13)
            return "blob shorter than its header and end mark";
        if (U32(pos) != 0x80001000 || U32(pos + 4) != 0x1000)
            return "blob header words 0-3 are wrong";
        size_t t = 12;
        for (int i = 0; i < 5; ++i)
            t += blob->lengths[static_cast<size_t>(i)] = U16(pos + 8 + 2 * i);
        if (U16(pos + 18) != 0 || U16(pos + 20) != 0)
            return "blob header words 9-10 are not 0";
        if (U16(pos + 22) != t)
            return "blob word 11 is not 12 + the five lengths";
        if (words != t + 1)
            return "blob length is not T + 1";
        if (U16(pos + 2 * t) != 0x159A)
            return "no end mark 0x159A at word T";
        size_t at = pos + 24;
        for (size_t i = 0; i < 5; ++i)
        {
            for (size_t w = 0; w < blob->lengths[i]; ++w, at += 2)
                blob->sections[i].push_back(U16(at));
        }
        return {};
    }

    const std::vector<BYTE>& bytes_;
};

// The words of a text and its terminating 0, for building expected sections.
inline std::vector<WORD> Words(const std::wstring& text)
{
    std::vector<WORD> words(text.begin(), text.end());
    words.push_back(0);
    return words;
}

inline void Append(std::vector<WORD>& to, const std::vector<WORD>& words)
{
    to.insert(to.end(), words.begin(), words.end());
}

} // namespace imagetest
