// MSXML 6's identifiers, which the platform's headers and import libraries do not carry
// (msxml2.h stops at earlier versions).
#pragma once

#include <windows.h>

namespace qx::core::msxml6 {

// The document class.
inline constexpr CLSID kClsidDomDocument60 = {0x88d96a05, 0xf192, 0x11d4,
                                              {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
// IXMLDOMDocument2.
inline constexpr IID kIidDomDocument2 = {0x2933bf95, 0x7b36, 0x11d2,
                                         {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};
// The library that serves the class.
inline constexpr wchar_t kLibrary[] = L"msxml6.dll";

} // namespace qx::core::msxml6
