#include "platform/util/Driver.h"

#include "platform/util/UppercaseTable.h"

#include <algorithm>

const wchar_t* const MyDriverCore::kDefaultDevice = L"\\\\.\\Qvex64";

Driver::Driver(const wchar_t* deviceName) : deviceName_(deviceName ? deviceName : L"")
{
}

Driver::~Driver()
{
    Close();
}

BOOL Driver::Open(DWORD access, DWORD sharing, DWORD creation, DWORD attributes)
{
    Close();
    if (deviceName_.empty())
    {
        error_ = ERROR_INVALID_NAME;
        return FALSE;
    }
    handle_ = ::CreateFileW(deviceName_.c_str(), access, sharing, nullptr, creation, attributes, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE)
    {
        error_ = ::GetLastError();
        return FALSE;
    }
    error_ = 0;
    return TRUE;
}

void Driver::Close()
{
    if (handle_ != INVALID_HANDLE_VALUE)
    {
        ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
}

BOOL Driver::IoControl(DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize, DWORD* returned)
{
    DWORD got = 0;
    if (returned)
        *returned = 0;
    if (!IsOpen())
    {
        error_ = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    if (!::DeviceIoControl(handle_, code, const_cast<void*>(in), inSize, out, outSize, &got, nullptr))
    {
        error_ = ::GetLastError();
        return FALSE;
    }
    if (returned)
        *returned = got;
    return TRUE;
}

MyDriverCore::MyDriverCore(const wchar_t* deviceName) : Driver(deviceName ? deviceName : kDefaultDevice)
{
}

wchar_t MyDriverCore::UpperChar(wchar_t c)
{
    if (c < 0x80)
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    using qx::util::kUpperPairCount;
    using qx::util::kUpperPairs;
    using qx::util::UpperPair;
    const UpperPair* end = kUpperPairs + kUpperPairCount;
    const UpperPair* found =
        std::lower_bound(kUpperPairs, end, c, [](const UpperPair& pair, wchar_t key) { return pair.lower < key; });
    return found != end && found->lower == c ? found->upper : c;
}

void MyDriverCore::Uppercase(wchar_t* text) const
{
    if (!text)
        return;
    for (; *text; ++text)
        *text = UpperChar(*text);
}

BOOL MyDriverCore::ReportMyEvent(DWORD eventId, const wchar_t* text)
{
    HANDLE source = ::RegisterEventSourceW(nullptr, L"Quorvex");
    if (!source)
        return FALSE;
    // The severity is the message id's top two bits.
    WORD type = EVENTLOG_INFORMATION_TYPE;
    switch (eventId >> 30)
    {
    case 2:
        type = EVENTLOG_WARNING_TYPE;
        break;
    case 3:
        type = EVENTLOG_ERROR_TYPE;
        break;
    }
    const wchar_t* strings[1] = {text};
    BOOL reported =
        ::ReportEventW(source, type, 0, eventId, nullptr, text ? 1 : 0, 0, text ? strings : nullptr, nullptr);
    ::DeregisterEventSource(source);
    return reported;
}
