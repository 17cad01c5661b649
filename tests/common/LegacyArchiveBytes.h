// The byte form of legacy archives for the tests, built item by item in the order the reader
// takes them.
#pragma once

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

namespace legacytest {

// The archive's byte form, in the order the reader takes it.
class Bytes {
public:
    Bytes& Byte(BYTE b) { data.push_back(b); return *this; }
    Bytes& Word(WORD w) { return Byte(static_cast<BYTE>(w)).Byte(static_cast<BYTE>(w >> 8)); }
    Bytes& Int(INT32 i) { return Word(static_cast<WORD>(i)).Word(static_cast<WORD>(static_cast<UINT32>(i) >> 16)); }
    // A narrow string with the one-byte length.
    Bytes& Str(const std::string& text)
    {
        Byte(static_cast<BYTE>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // A UTF-16 string: 0xFF, the marker 0xFFFE, then the one-byte length.
    Bytes& WStr(const std::wstring& text)
    {
        Byte(0xFF).Word(0xFFFE).Byte(static_cast<BYTE>(text.size()));
        for (wchar_t c : text)
            Word(static_cast<WORD>(c));
        return *this;
    }
    Bytes& Block(std::vector<BYTE> bytes)
    {
        Int(static_cast<INT32>(bytes.size()));
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    Bytes& Rights(WORD version, INT32 first)
    {
        for (int i = 0; i < 4; ++i)
            Int(first + i);
        if (version >= 1033) {
            for (int i = 4; i < 10; ++i)
                Int(first + i);
            Block({});
        }
        return *this;
    }
    // The attribute form: the default entry's levels, then users until id 0.
    Bytes& Levels(BYTE access, BYTE visibility, std::vector<std::tuple<WORD, BYTE, BYTE>> users, WORD version)
    {
        Byte(access).Byte(visibility);
        for (auto [id, a, v] : users)
            Word(id).Byte(a).Byte(v);
        Word(0);
        if (version >= 1033)
            Block({});
        return *this;
    }
    Bytes& Folder(BYTE access, BYTE visibility, WORD version, INT32 lock = 0)
    {
        Levels(access, visibility, {}, version);
        if (version >= 1033)
            Int(lock).Block({1, 2});
        return *this;
    }
    Bytes& Append(const Bytes& other)
    {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
    std::vector<BYTE> data;
};

inline std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// The path's components below the drive, e.g. {"Users", "me", "Temp", "qx1"}.
inline std::vector<std::wstring> Components(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    size_t start = path.find(L'\\') + 1;
    while (start < path.size()) {
        const size_t end = path.find(L'\\', start);
        parts.push_back(path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// An archive of version 1033 with two users, a trusted-program list, and under the scratch folder a folder
// that exists ("Kept", locked by an old password), one that does not ("Gone") and a file.
// goneChild, when given, is the name of a folder below "Gone".
inline std::vector<BYTE> ArchiveFor(const std::wstring& scratch, const std::wstring& goneChild = {})
{
    Bytes b;
    b.Str("QXNT").Byte(0x04).Byte(0x09).Rights(1033, 0);
    b.Word(2).Str("alice").Word(1).Rights(1033, 0).Str("bob").Word(2).Rights(1033, 0);
    b.Block({});
    b.Int(2).Int(0).WStr(scratch + L"\\tool.exe").Str("");
    b.Int(0);
    b.Str("Computer").Int(0).Folder(0, 0, 1033).Str("\\");
    b.Str(Narrow(scratch.substr(0, 2))).Int(0).Folder(0, 0, 1033);
    for (const std::wstring& part : Components(scratch))
        b.Str("\\").WStr(part).Int(0).Folder(0, 0, 1033);
    b.Str("\\");
    b.Str("Kept").Int(0).Levels(1, 3, {{2, 3, 1}}, 1033).Int(77).Block({});
    b.Str("Gone").Int(0).Folder(2, 2, 1033);
    if (!goneChild.empty())
        b.Str("\\").WStr(goneChild).Int(0).Folder(1, 1, 1033).Str("/");
    b.Str("note.txt").Int(1).Folder(2, 0, 1033);
    for (size_t i = 0; i <= Components(scratch).size(); ++i)
        b.Str("/");
    b.Str("/").Str("end");
    b.Str("").Block({});
    return b.data;
}

} // namespace legacytest
