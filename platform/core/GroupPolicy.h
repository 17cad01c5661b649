// GPObj: a Group Policy object the console manages, holding named binary values that each carry
// an enabled flag, or marked not configured. The objects are kept in the machine's registry
// under the product's key, one subkey per object path; changes are made in memory and reach the
// store with Save.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

class GPObj {
public:
    GPObj() = default;

    // Opens the object at path (scope 1: the computer's part; flag 0 read, 1 write). FALSE when
    // the path is empty, or, for reading, when the object has never been saved.
    BOOL Open(const wchar_t* path, int scope, int flag);
    BOOL IsOpen() const { return !path_.empty(); }
    BOOL IsNotConfigured() const { return !configured_; }

    // The size of a value in bytes (0 when absent); enabled receives its enabled flag (0 when
    // absent).
    DWORD GetBinSize(const wchar_t* name, int* enabled) const;
    // Copies a value into buffer; the bytes copied, 0 when absent or larger than size.
    DWORD GetBin(const wchar_t* name, void* buffer, DWORD size) const;
    // FALSE for a name too long for the store to keep with its enabled flag.
    BOOL SetBin(const void* data, DWORD size, const wchar_t* name, int enabled);
    // Every value goes; the object reads as not configured.
    BOOL SetAllNotConfigured(int scope);
    // One value goes (its data wiped); the object reads as not configured once it holds none.
    // TRUE also when the value was not there.
    BOOL RemoveValue(const wchar_t* name);
    // Writes the object to the store in whole; on failure the store keeps the object as it was.
    BOOL Save(int scope);

    // The store's key of an object path.
    static std::wstring StoreKey(const wchar_t* path);

private:
    struct Value {
        std::vector<BYTE> data;
        int enabled = 0;
    };
    // Configured and every value, under subKey of parent (made when missing).
    BOOL WriteValuesTo(HKEY parent, const wchar_t* subKey) const;

    std::wstring path_;
    bool writable_ = false;
    bool configured_ = false;
    std::map<std::wstring, Value> values_;
};
