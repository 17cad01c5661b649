// The verbs of the command-line automation tool, kept apart from its entry point so that
// the tests run them in their own process.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace qx::auto_::cli {

// The tool's exit codes.
enum ExitCode : int {
    kDone = 0,
    kFailed = 1,    // no such window, control or process, or it refused
    kTimedOut = 2,  // what was waited for did not happen in time
    kUsage = 3,     // the command line is wrong
};

// Runs one verb; `arguments` are the tool's arguments without its own name. Results go to
// `out`, one per line; complaints to `err`.
int Run(const std::vector<std::wstring>& arguments, std::wostream& out, std::wostream& err);

}  // namespace qx::auto_::cli
