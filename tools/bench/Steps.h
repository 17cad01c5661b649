// The measured steps of the bench, one function per step: each does its work once on the
// configuration file of the case and returns the seconds it took. A new row of the table is
// a new function here and a line in Bench.cpp's table of steps.
#pragma once

#include <string>

namespace qxbench {

struct Case {
    int items = 0;
    std::wstring file;     // the protection file the case saved
    std::wstring scratch;  // a file the steps may write
};

double SaveTreeFile(const Case& c);   // the configuration tree written to the file
double LoadTreeFile(const Case& c);   // the file read back into a configuration tree
double BareParse(const Case& c);      // the file parsed by MSXML 6, nothing else
double BareSave(const Case& c);       // the parsed document saved by MSXML 6, nothing else

} // namespace qxbench
