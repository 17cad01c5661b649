// What the reader and the writer of configuration-tree files share: the root, the depth limit,
// the file's own markers and which names and texts the file can carry.
#pragma once

#include <string>

namespace qx::core::treefile {

constexpr wchar_t kRootName[] = L"Tree";
constexpr wchar_t kFormatAttrib[] = L"Format";
// The deepest nesting a tree file holds; deeper trees are neither written nor read.
constexpr int kMaxDepth = 200;
// The file's own markers live in a namespace of their own, so they never meet an attribute of
// the tree: the body of an element that also has children, and an empty child list.
constexpr wchar_t kMarkerNamespace[] = L"urn:tavelor:quorvex:tree";
constexpr wchar_t kMarkerPrefix[] = L"qxt";

// Element and attribute names are XML names without a namespace prefix.
bool IsWritableName(const wchar_t* name);
// Texts made only of characters XML can carry: no control characters but tab and line breaks,
// no unpaired surrogates. Anything else would give a file that cannot be read back.
bool IsWritableText(const wchar_t* text);

// A body kept in the marker attribute has its line breaks and tabs written as escapes: parsers
// turn those characters in attribute values into spaces unless the writer escaped them itself.
std::wstring EscapeMarked(const std::wstring& text);
std::wstring UnescapeMarked(const std::wstring& text);

} // namespace qx::core::treefile
