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

} // namespace legacytest
