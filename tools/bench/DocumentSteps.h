// The bench steps that go through the console itself: its document, its views and its frame, in
// this process, with every question answered by the prompt layer.
#pragma once

#include "tools/bench/Configuration.h"
#include "tools/bench/Steps.h"

#include <string>

namespace qxbench {

// The console with a new document and its main window; false when it did not come up.
bool StartConsole();
void StopConsole();
// How many questions the console asked since it started (none is expected).
size_t QuestionsAsked();

// The configuration of that many items, placed in the console's views and saved by its document
// to path, so the file has every section the console writes.
bool WriteConsoleConfiguration(int items, const std::wstring& path, Density density = Density::Full);

double LoadDocument(const Case& c);    // the case's file read into a new, empty document and its views
double ReloadDocument(const Case& c);  // the case's file read again into the document that holds it
// The peak working set of a reload over the console with an empty document, in bytes: the
// file loaded into a new document, then loaded again. For a process of its own.
size_t ReloadPeakMemory(const Case& c);
double SaveDocument(const Case& c);   // the loaded document saved to the scratch file
double CompileImage(const Case& c);   // the protection image of the loaded document

} // namespace qxbench
