// The measured steps of the bench, one function per step: each does its work once on the
// configuration file of the case and returns the seconds it took. A new row of the table is
// a new function here and a line in Bench.cpp's table of steps.
#pragma once

#include <cstddef>
#include <string>

namespace qxbench {

struct Case {
    int items = 0;
    std::wstring file;     // the protection file the case saved
    std::wstring scratch;  // a file the steps may write
    std::wstring imageFile;  // the protection file of the same tree that fits the image
};

double SaveTreeFile(const Case& c);   // the configuration tree written to the file
double LoadTreeFile(const Case& c);   // the file read back into a configuration tree
// The file's bytes read and parsed by MSXML 6 into a document, nothing else: what a load is
// measured against.
double BytesParse(const Case& c);
double BareSave(const Case& c);       // that document saved by MSXML 6, nothing else
// The same save made as the console makes its own: into a temporary beside the scratch file,
// which then takes the file's place, the file before it kept under a "-prev" name.
double BareKeptSave(const Case& c);

// The working set the parsed document of the bytes parse adds, held whole, in bytes; 0 when the
// parse failed. Measured in a process of its own, where no freed memory waits to be reused.
size_t BareDomMemory(const Case& c);

} // namespace qxbench
