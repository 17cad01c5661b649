#include "kit/dialog/WrappedControlKind.h"

#include <cwchar>

namespace {

enum class StandardClass { other, button, edit, comboBox, tab };

StandardClass ClassOf(LPCWSTR className)
{
    if (!className)
        return StandardClass::other;
    if (IS_INTRESOURCE(className))
    {
        switch (LOWORD(reinterpret_cast<ULONG_PTR>(className)))
        {
        case kButtonClassAtom: return StandardClass::button;
        case kEditClassAtom: return StandardClass::edit;
        case kComboBoxClassAtom: return StandardClass::comboBox;
        default: return StandardClass::other;
        }
    }
    className = UnversionedClassName(className);
    if (_wcsicmp(className, L"SysTabControl32") == 0)
        return StandardClass::tab;
    if (_wcsicmp(className, L"Button") == 0)
        return StandardClass::button;
    if (_wcsicmp(className, L"Edit") == 0)
        return StandardClass::edit;
    if (_wcsicmp(className, L"ComboBox") == 0)
        return StandardClass::comboBox;
    return StandardClass::other;
}

} // namespace

LPCWSTR UnversionedClassName(LPCWSTR className)
{
    if (!className || IS_INTRESOURCE(className))
        return className;
    const wchar_t* bang = std::wcsrchr(className, L'!');
    return bang ? bang + 1 : className;
}

WrappedControlKind WrappedControlKindOf(LPCWSTR className, DWORD style)
{
    switch (ClassOf(className))
    {
    case StandardClass::button:
        switch (style & 0x0F)
        {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return WrappedControlKind::checkBox;
        case BS_GROUPBOX: return WrappedControlKind::groupBox;
        default: return WrappedControlKind::none;
        }
    case StandardClass::edit: return WrappedControlKind::edit;
    case StandardClass::comboBox: return WrappedControlKind::comboBox;
    case StandardClass::tab: return WrappedControlKind::tab;
    case StandardClass::other: break;
    }
    return WrappedControlKind::none;
}
