// Built without the common precompiled headers: the sockets headers must come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include "platform/core/PathServices.h"
#include "platform/core/TextBuffer.h"

#include <cwchar>
#include <map>
#include <mutex>
#include <string>

BOOL ResolveUncPath(const wchar_t* path, wchar_t* out, int size) {
    if (!path || !out || size <= 0 || path[0] != L'\\' || path[1] != L'\\')
        return FALSE;
    out[0] = L'\0';
    const std::wstring full = path;
    const size_t serverEnd = full.find(L'\\', 2);
    const std::wstring server = full.substr(2, serverEnd == std::wstring::npos ? std::wstring::npos : serverEnd - 2);
    if (server.empty())
        return FALSE;

    // One answer per server for the whole run, so that counting and writing agree.
    static std::mutex mutex;
    static std::map<std::wstring, std::wstring> answers;
    std::wstring address;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = answers.find(server);
        if (found != answers.end()) {
            address = found->second;
        } else {
            WSADATA wsa;
            if (::WSAStartup(MAKEWORD(2, 2), &wsa) == 0) {
                ADDRINFOW hints = {};
                hints.ai_family = AF_INET;
                ADDRINFOW* info = nullptr;
                // A name that already is an address is not resolved again.
                ADDRINFOW numeric = hints;
                numeric.ai_flags = AI_NUMERICHOST;
                ADDRINFOW* probe = nullptr;
                if (::GetAddrInfoW(server.c_str(), nullptr, &numeric, &probe) == 0) {
                    ::FreeAddrInfoW(probe);
                } else if (::GetAddrInfoW(server.c_str(), nullptr, &hints, &info) == 0 && info) {
                    wchar_t text[64] = {};
                    DWORD chars = 64;
                    if (::WSAAddressToStringW(info->ai_addr, static_cast<DWORD>(info->ai_addrlen), nullptr, text,
                                              &chars) == 0)
                        address = text;
                    ::FreeAddrInfoW(info);
                }
                ::WSACleanup();
            }
            answers[server] = address;
        }
    }
    if (address.empty())
        return FALSE;
    const std::wstring rest = serverEnd == std::wstring::npos ? std::wstring() : full.substr(serverEnd);
    return qx::core::CopyWhole(L"\\\\" + address + rest, out, static_cast<size_t>(size)) ? TRUE : FALSE;
}

