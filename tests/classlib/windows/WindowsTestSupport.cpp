#include "tests/classlib/windows/WindowsTestSupport.h"

#include <shellapi.h>

namespace qx::test {

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
            continue;
        }
        AfxPumpMessage();
    }
}

TempFolder::TempFolder()
{
    wchar_t base[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, base);
    wchar_t name[MAX_PATH] = {};
    ::GetTempFileNameW(base, L"qxw", 0, name);
    ::DeleteFileW(name);
    ::CreateDirectoryW(name, nullptr);
    m_folder = name;
}

TempFolder::~TempFolder()
{
    std::wstring from = m_folder;
    from.push_back(L'\0');
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationW(&op);
}

} // namespace qx::test
