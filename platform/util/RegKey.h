// RegKey: one open key of the registry. A key is named by a path whose first part is the root
// ("HKLM", "HKCU", "HKCR" or "HKCLS", "HKU", or their long names HKEY_LOCAL_MACHINE ...), e.g.
// "HKLM\Software\Tavelor", optionally with a subkey below it. Mode 0 opens an existing key and
// never creates one; mode 1 also creates it when it is missing. Either way the key is opened for
// changes too (callers read a key and then delete values or subkeys of it); when the account may
// not change it, mode 0 opens it for reading alone and mode 1 fails.
#pragma once

#include <windows.h>

#include <string>

class RegKey
{
public:
    enum Mode
    {
        modeRead = 0,
        modeWrite = 1,
    };

    RegKey() = default;
    explicit RegKey(const wchar_t* path, int mode = modeRead);
    RegKey(const wchar_t* path, const wchar_t* subKey, int mode = modeRead);
    RegKey(HKEY root, const wchar_t* subKey, int mode = modeRead);
    ~RegKey();
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    BOOL Open(const wchar_t* path, const wchar_t* subKey = nullptr, int mode = modeRead);
    BOOL Open(HKEY root, const wchar_t* subKey, int mode = modeRead);
    void Close();
    BOOL IsReady() const { return key_ != nullptr; }
    HKEY GetHandle() const { return key_; }
    // The system's error of the last failed call (ERROR_SUCCESS after a good one).
    LONG GetError() const { return error_; }

    BOOL HasValue(const wchar_t* name) const;
    // The size of a value in bytes; 0 when it is absent.
    DWORD GetBinSize(const wchar_t* name) const;
    // Reads a value of any type into buffer (size bytes). Returns the bytes read, 0 when the value
    // is absent or larger than the buffer. type, when given, receives the value's type.
    DWORD GetBin(const wchar_t* name, void* buffer, DWORD size, DWORD* type = nullptr) const;
    BOOL PutBin(const wchar_t* name, const void* data, DWORD size, DWORD type = REG_BINARY);

    // A REG_DWORD value, or byDefault when it is absent or of another type.
    DWORD GetDWORD(const wchar_t* name, DWORD byDefault = 0) const;
    BOOL PutDWORD(const wchar_t* name, DWORD value);

    // A REG_SZ or REG_EXPAND_SZ value (not expanded) into out (size characters); always
    // terminated. FALSE, with out empty, when absent, of another type, or too long for out.
    BOOL GetString(const wchar_t* name, wchar_t* out, DWORD size) const;
    std::wstring GetString(const wchar_t* name, const wchar_t* byDefault = L"") const;
    BOOL PutString(const wchar_t* name, const wchar_t* text);

    // Deletes a value; FALSE when it was not there or could not be deleted.
    BOOL DelValue(const wchar_t* name);
    // Deletes a subkey with everything below it. A subkey that is not there counts as deleted.
    BOOL DelSubKey(const wchar_t* subKey);
    BOOL HasSubKey(const wchar_t* subKey) const;
    // Gives a subkey another name, with everything below it; FALSE when to is taken. Where the
    // system cannot rename (or under Wine, whose rename is unsound), the subtree is copied and
    // the old one deleted.
    BOOL RenameSubKey(const wchar_t* from, const wchar_t* to);

    // Splits a path into its root and the rest; FALSE for an unknown root.
    static BOOL ParsePath(const wchar_t* path, HKEY* root, std::wstring* rest);

private:
    BOOL Result(LONG error) const;

    HKEY key_ = nullptr;
    mutable LONG error_ = ERROR_SUCCESS;
};
