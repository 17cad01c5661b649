// The XML parser's code, loaded while the master-password question is up: the first file the
// start-up reads (the settings file, then the protection file) otherwise waits for the parser's
// libraries to be found, loaded and set up. Loading them reads and changes nothing outside the
// process.
#pragma once

// Starts making one parser document (what tree files are read into) on a thread of its own; the
// library that holds its code stays loaded for the life of the process.
void LoadXmlParserAhead();
// Waits until that thread has ended (at once when none was started).
void WaitForXmlParserAhead();
