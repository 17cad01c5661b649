// A string resource of the program, and one formatted with arguments.
#pragma once

#include <windows.h>

#include <string>

class ResStr {
public:
    // Loads string id from instance (the program when null).
    explicit ResStr(UINT id, HINSTANCE instance = nullptr, int reserved = 0);
    virtual ~ResStr() = default;

    BOOL IsEmpty() const { return text_.empty(); }
    const wchar_t* GetText() const { return text_.c_str(); }
    operator const wchar_t*() const { return text_.c_str(); }

protected:
    ResStr() = default;
    std::wstring text_;
};

class ResStrFmt : public ResStr {
public:
    // The program's string id used as a printf format for the arguments.
    explicit ResStrFmt(UINT id, ...);
};
