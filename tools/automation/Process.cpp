// Starting, opening and waiting for processes, and command-line quoting.
#include "tools/automation/Automation.h"

#include <utility>

namespace qx::auto_ {

std::optional<Process> Process::Start(const std::wstring& commandLine,
                                      const std::wstring& workingFolder, ErrorOutput errors)
{
    // The child reads from and writes to the null device, and inherits that handle only:
    // left to itself it would keep our standard output open, and a shell reading that
    // output, e.g. `pid=$(qxauto start ...)`, would wait until the child ends.
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE nullDevice = ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                      OPEN_EXISTING, 0, nullptr);
    if (nullDevice == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    SIZE_T listSize = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::vector<BYTE> listBuffer(listSize);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listBuffer.data());
    const bool listReady = ::InitializeProcThreadAttributeList(attributes, 1, 0, &listSize);
    const bool haveList =
        listReady && ::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                 &nullDevice, sizeof(nullDevice), nullptr, nullptr);

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof(startup);
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = nullDevice;
    startup.StartupInfo.hStdOutput = nullDevice;
    startup.StartupInfo.hStdError =
        errors == ErrorOutput::Ours ? ::GetStdHandle(STD_ERROR_HANDLE) : nullDevice;
    startup.lpAttributeList = haveList ? attributes : nullptr;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::wstring mutableLine = commandLine;
    const BOOL started = ::CreateProcessW(
        nullptr, mutableLine.data(), nullptr, nullptr, haveList,
        haveList ? EXTENDED_STARTUPINFO_PRESENT : 0, nullptr,
        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup.StartupInfo, &info);
    const DWORD error = ::GetLastError();
    if (listReady) {
        ::DeleteProcThreadAttributeList(attributes);
    }
    ::CloseHandle(nullDevice);
    if (!started) {
        ::SetLastError(error);
        return std::nullopt;
    }
    ::CloseHandle(info.hThread);
    return Process(info.hProcess, info.dwProcessId);
}

std::optional<Process> Process::Open(DWORD processId)
{
    HANDLE handle = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION |
                                      PROCESS_TERMINATE,
                                  FALSE, processId);
    if (!handle) {
        return std::nullopt;
    }
    return Process(handle, processId);
}

Process::Process(Process&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(std::exchange(other.id_, 0))
{
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        if (handle_) {
            ::CloseHandle(handle_);
        }
        handle_ = std::exchange(other.handle_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Process::~Process()
{
    if (handle_) {
        ::CloseHandle(handle_);
    }
}

bool Process::IsRunning() const
{
    return handle_ && ::WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::WaitForEnd(DWORD timeoutMs) const
{
    if (!handle_ || ::WaitForSingleObject(handle_, timeoutMs) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(handle_, &exitCode)) {
        return std::nullopt;
    }
    return exitCode;
}

bool Process::Terminate(UINT exitCode) const
{
    if (!handle_ || !::TerminateProcess(handle_, exitCode)) {
        return false;
    }
    // TerminateProcess only starts the end; wait so the caller sees the process gone.
    return ::WaitForSingleObject(handle_, kMessageTimeoutMs) == WAIT_OBJECT_0;
}

std::wstring QuoteArgument(std::wstring_view argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) {
        return std::wstring(argument);
    }
    // Backslashes are literal unless they precede a quote; there they escape in pairs.
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows, so trailing backslashes are doubled too.
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring BuildCommandLine(const std::vector<std::wstring>& programAndArguments)
{
    std::wstring line;
    for (const std::wstring& part : programAndArguments) {
        if (!line.empty()) {
            line += L' ';
        }
        line += QuoteArgument(part);
    }
    return line;
}

}  // namespace qx::auto_
