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
// The streaming reader class, and the interfaces of it and of its handlers.
inline constexpr CLSID kClsidSaxXmlReader60 = {0x88d96a0c, 0xf192, 0x11d4,
                                               {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
inline constexpr IID kIidSaxXmlReader = {0xa4f96ed0, 0xf829, 0x476e,
                                         {0x81, 0xc0, 0xcd, 0xc7, 0xbd, 0x2a, 0x08, 0x02}};
inline constexpr IID kIidSaxContentHandler = {0x1545cdfa, 0x9e4e, 0x4497,
                                              {0xa8, 0xa4, 0x2b, 0xf7, 0xd0, 0x11, 0x2c, 0x44}};
inline constexpr IID kIidSaxLexicalHandler = {0x7f85d5f5, 0x47a8, 0x4497,
                                              {0xbd, 0xa5, 0x84, 0xba, 0x04, 0x81, 0x9e, 0xa6}};
// The library that serves the classes.
inline constexpr wchar_t kLibrary[] = L"msxml6.dll";

} // namespace qx::core::msxml6
