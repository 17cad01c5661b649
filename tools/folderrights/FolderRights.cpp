// Gives a folder the rights of the product's folders with nothing but the system's calls, and
// prints the owner and access list read back after each step, so what the system keeps of them
// can be told apart from what the console does. Under Wine the host's mode of the folder (ls -ld
// in the prefix) shows how the list was mapped.
//
//   qxfolderrights make FOLDER      CreateDirectoryW with the product's descriptor
//   qxfolderrights plain FOLDER     CreateDirectoryW with the inherited rights
//   qxfolderrights open FOLDER      CreateDirectoryW with full control for Everyone
//   qxfolderrights protect FOLDER   owner, then the protected list, set on an opened handle
//   qxfolderrights file PATH        a file made with the inherited rights
//   qxfolderrights show PATH        the owner and the list, read back
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kProductFolderAccess[] = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
constexpr wchar_t kEveryoneFullControl[] = L"D:(A;OICI;FA;;;WD)";

void Report(const wchar_t* step, DWORD error)
{
    std::wprintf(L"%-28ls %lu\n", step, error);
}

struct Descriptor {
    PSECURITY_DESCRIPTOR sd = nullptr;
    explicit Descriptor(const wchar_t* sddl)
    {
        ::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd, nullptr);
    }
    ~Descriptor() { ::LocalFree(sd); }
};

void Show(HANDLE handle)
{
    PSECURITY_DESCRIPTOR sd = nullptr;
    const DWORD error = ::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION |
                                          GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                          nullptr, nullptr, nullptr, nullptr, &sd);
    if (error) {
        Report(L"GetSecurityInfo", error);
        return;
    }
    wchar_t* text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(sd, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION |
                                                           GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                                           &text, nullptr);
    std::wprintf(L"read back: %ls\n", text ? text : L"?");
    ::LocalFree(text);
    ::LocalFree(sd);
}

HANDLE OpenForSecurity(const wchar_t* path)
{
    return ::CreateFileW(path, READ_CONTROL | WRITE_DAC | WRITE_OWNER,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

void ShowPath(const wchar_t* path)
{
    HANDLE handle = OpenForSecurity(path);
    if (handle == INVALID_HANDLE_VALUE) {
        Report(L"CreateFileW", ::GetLastError());
        return;
    }
    Show(handle);
    ::CloseHandle(handle);
}

void MakeFolder(const wchar_t* path, const wchar_t* sddl)
{
    Descriptor descriptor(sddl ? sddl : L"");
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.sd, FALSE};
    Report(L"CreateDirectoryW", ::CreateDirectoryW(path, sddl ? &attributes : nullptr) ? 0 : ::GetLastError());
    ShowPath(path);
}

void Protect(const wchar_t* path)
{
    BYTE administrators[SECURITY_MAX_SID_SIZE] = {};
    DWORD size = sizeof administrators;
    ::CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size);
    Descriptor descriptor(kProductFolderAccess);
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor.sd, &present, &dacl, &defaulted);

    HANDLE handle = OpenForSecurity(path);
    if (handle == INVALID_HANDLE_VALUE) {
        Report(L"CreateFileW", ::GetLastError());
        return;
    }
    Show(handle);
    Report(L"SetSecurityInfo owner", ::SetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                                       administrators, nullptr, nullptr, nullptr));
    Show(handle);
    Report(L"SetSecurityInfo list", ::SetSecurityInfo(handle, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION |
                                                      PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                                      dacl, nullptr));
    Show(handle);
    ::CloseHandle(handle);
}

void MakeFile(const wchar_t* path)
{
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    Report(L"CreateFileW", file == INVALID_HANDLE_VALUE ? ::GetLastError() : 0);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    ShowPath(path);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fwprintf(stderr, L"usage: qxfolderrights make|plain|open|protect|file|show PATH\n");
        return 2;
    }
    const std::wstring step = argv[1];
    const wchar_t* path = argv[2];
    if (step == L"make")
        MakeFolder(path, kProductFolderAccess);
    else if (step == L"plain")
        MakeFolder(path, nullptr);
    else if (step == L"open")
        MakeFolder(path, kEveryoneFullControl);
    else if (step == L"protect")
        Protect(path);
    else if (step == L"file")
        MakeFile(path);
    else if (step == L"show")
        ShowPath(path);
    else
        return 2;
    return 0;
}
