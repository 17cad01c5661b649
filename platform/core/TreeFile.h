// Configuration-tree files. Format 2 is indented XML, written as text and read with MSXML 6:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Tree Format="2">
//     <Element Attribute="value">body</Element>
//     <Element>
//       <Child/>
//     </Element>
//   </Tree>
//
// The lines and indentation between elements are layout, not content; a body is kept exactly,
// line breaks and surrounding spaces included.
#pragma once

#include <windows.h>

class XmlTree;

// The deepest level of an element that a tree file holds (a top element is of level 1): the
// reader refuses a file with deeper elements and the writer a tree with deeper items.
constexpr int kMaxTreeFileDepth = 200;

// Replaces the tree's content with the file's; every element is made by the tree's item
// factory. FALSE, with the tree left empty, when the file is missing, empty, truncated or not
// a tree file.
BOOL ReadTreeFromFile(XmlTree* tree, const wchar_t* path);

// Writes the tree in the given format (2 is the only one). FALSE when the tree holds a name
// that cannot be written or the file cannot be written. A tree that cannot be written leaves
// the file as it was; a file that could not be written whole is removed. A streamed list
// (XmlElementSink.h) is made and checked as it is written: one that cannot be written, or whose
// producer fails, fails the write, and the file is removed.
BOOL WriteTreeToFile(XmlTree* tree, const wchar_t* path, int format);
