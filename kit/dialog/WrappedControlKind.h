// Which of the core library's control wrappers a new child of a CDialog2 gets, from the class
// and style it is being created with.
#pragma once

#include <windows.h>

enum class WrappedControlKind { none, checkBox, groupBox, edit, comboBox, tab };

// The window manager's atoms of the standard classes, as dialog-template controls name them.
inline constexpr WORD kButtonClassAtom = 0xC017;
inline constexpr WORD kEditClassAtom = 0xC018;
inline constexpr WORD kComboBoxClassAtom = 0xC01C;

// A class name without the version that an activation context puts before it
// ("6.0.2600.2982!Edit" is "Edit"); atoms and unversioned names as they are.
LPCWSTR UnversionedClassName(LPCWSTR className);

// className is the lpszClass of the creation: an atom or a name. The standard classes count by
// atom; they count by name too, because some window managers pass a template control's class as
// its name, with or without the version of the common controls. A push button, a radio button and every other button style get no wrapper.
WrappedControlKind WrappedControlKindOf(LPCWSTR className, DWORD style);
