// The protection driver's device. Driver opens and talks to a device; MyDriverCore adds what the
// console needs of the product's driver (its way of upper-casing names, its event reports);
// MyDriver is the object the console makes. The upper-casing does not need the device: it works
// the same whether or not the device could be opened, so an image compiled on a machine without
// the driver compares exactly as the driver will.
#pragma once

#include <windows.h>

#include <string>

class Driver
{
public:
    explicit Driver(const wchar_t* deviceName);
    virtual ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Opens the device with CreateFile's access, sharing, creation and attribute values. FALSE when
    // the device is not there (no driver loaded); GetError then tells why.
    BOOL Open(DWORD access, DWORD sharing, DWORD creation, DWORD attributes);
    void Close();
    BOOL IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE GetHandle() const { return handle_; }
    DWORD GetError() const { return error_; }
    const wchar_t* GetDeviceName() const { return deviceName_.c_str(); }

    // One control request to the open device; FALSE when the device is not open or refuses it.
    BOOL IoControl(DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize, DWORD* returned = nullptr);

private:
    std::wstring deviceName_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD error_ = 0;
};

class MyDriverCore : public Driver
{
public:
    // The product driver's device name.
    static const wchar_t* const kDefaultDevice;

    explicit MyDriverCore(const wchar_t* deviceName = nullptr);

    // Upper-cases a zero-terminated text in place the way the driver compares names.
    void Uppercase(wchar_t* text) const;
    // The same rule for a single character (what Uppercase does to each one).
    static wchar_t UpperChar(wchar_t c);

    // Reports an event of the product (an event-log message id) to the Windows event log under the
    // source "Quorvex", with an optional text. FALSE when the log refused it.
    static BOOL ReportMyEvent(DWORD eventId, const wchar_t* text = nullptr);
};

class MyDriver : public MyDriverCore
{
public:
    explicit MyDriver(const wchar_t* deviceName = nullptr) : MyDriverCore(deviceName) {}

    // Renews the driver's start-up registration in the given mode. The registration belongs to the
    // core library, which keeps the driver's state; it defines this member.
    BOOL Register(int mode);
};
