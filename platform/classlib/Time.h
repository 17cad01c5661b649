// CTime: an absolute time in seconds since 1 January 1970 (UTC), as the file status gives it.
#pragma once
#include <windows.h>

#include <ctime>

class CTime
{
public:
    CTime() = default;
    explicit CTime(__time64_t time) : m_time(time) {}
    // From a file time (UTC, 100-ns steps since 1601); a zero file time gives the zero time.
    explicit CTime(const FILETIME& fileTime)
    {
        ULONGLONG ticks = (static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
        constexpr ULONGLONG epoch = 116444736000000000ull;   // 1970-01-01 as a file time
        m_time = ticks >= epoch ? static_cast<__time64_t>((ticks - epoch) / 10000000ull) : 0;
    }

    static CTime GetCurrentTime() { return CTime(::_time64(nullptr)); }
    __time64_t GetTime() const { return m_time; }

    bool operator==(CTime other) const { return m_time == other.m_time; }
    bool operator!=(CTime other) const { return m_time != other.m_time; }
    bool operator<(CTime other) const { return m_time < other.m_time; }
    bool operator>(CTime other) const { return m_time > other.m_time; }
    bool operator<=(CTime other) const { return m_time <= other.m_time; }
    bool operator>=(CTime other) const { return m_time >= other.m_time; }

private:
    __time64_t m_time = 0;
};
