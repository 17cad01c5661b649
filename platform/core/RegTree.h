// Registry subtrees as configuration trees, so a subtree can be written to a tree file and read
// back (the settings file). A key is an element "Key" with the attribute "Name"; its values are
// elements "Value" with "Name" and "Type" (the registry type number) and the data as the body:
// texts as they are, REG_DWORD and REG_QWORD in decimal, every other type in hexadecimal bytes.
// A key's values come before its subkeys.
#pragma once

#include "platform/core/XmlTree.h"

#include <windows.h>

class RegKey;

// The tree kind of the settings file.
class RegXmlTree : public XmlTree {
public:
    RegXmlTree() = default;
};

// Replaces the tree's content with one "Key" element for subKey under key and everything below
// it. filters and flags are reserved. FALSE when the subkey cannot be read.
BOOL ReadRegSubKeyToTree(RegKey& key, const wchar_t* subKey, XmlTree* tree, void* filters = nullptr,
                         int flags = 0);

// Creates under key the keys and values the tree describes: every "Key" element of the tree's
// top level, or only the one at pos when pos is given. FALSE when the tree is not a registry
// tree (a key name with a backslash among them) or a key or value cannot be written.
BOOL WriteRegSubKeyFromTree(RegKey& key, XmlTree* tree, POSITION pos = nullptr);
