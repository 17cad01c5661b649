// qxauto.exe: drives the windows of other processes from a shell script or by hand.
#include "tools/automation/cli/Cli.h"

#include "tools/automation/Automation.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Wide text to a standard stream as UTF-8, which a Unix shell reading our pipe expects.
void Write(FILE* stream, const std::wstring& text)
{
    const std::string bytes = qx::auto_::ToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Lines end in "\n" alone: a shell keeps a "\r" in `h=$(qxauto wait-window ...)`.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    std::vector<std::wstring> arguments(argv + 1, argv + argc);
    std::wostringstream out;
    std::wostringstream err;
    int exitCode = qx::auto_::cli::Run(arguments, out, err);
    Write(stdout, out.str());
    Write(stderr, err.str());
    return exitCode;
}
