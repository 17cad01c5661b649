// The "Options" section: the protection options as one "Data" text.
#pragma once

#include <windows.h>

class AppOpts;
class AppOpts2;
class XmlTree;

// Resets the protection options and reads them from the section; without the section they come
// from the product's old settings file. The first time a section is read on this computer
// (console option 0x80 off) the safe-mode option takes the state of its earlier place, console
// option 0x40, and the console options are stored at once. Throws the format exception for a
// tree without its root. TRUE when the section was there.
BOOL ReadOptionsSectionInto(XmlTree* tree, AppOpts2& protOptions, AppOpts& uiOptions);

// Adds the section with the options' text and deletes the old settings file.
void WriteOptionsSectionFrom(XmlTree* tree, AppOpts2& protOptions);
