// Whether every namespace prefix in an XML file's own text is bound by a declaration in scope.
// Some document parsers take a prefix that nothing declares and read the name as if it had none
// (`<A p:x="1"/>` as `<A x="1"/>`), leaving nothing in the document to tell it by; the file's
// text still shows it.
#pragma once

#include <cstddef>

namespace qx::core::xmlprefix {

// True when every element and attribute name with a prefix has that prefix bound to a
// non-empty value by an xmlns:prefix declaration on the element itself (before or after the
// name) or on an ancestor; `xml` is always bound and `xmlns:` names are the declarations.
// `bytes` is the file as handed to the parser: UTF-8 or another encoding whose markup is ASCII,
// or UTF-16 / UTF-32 of either byte order, told by the byte-order mark or the first character.
// Meant for text the parser has taken as well-formed: anything it cannot follow (markup cut
// short, a document type, an end tag without its start) is false. One pass; any input is safe.
bool AllPrefixesBound(const void* bytes, size_t size);

} // namespace qx::core::xmlprefix
