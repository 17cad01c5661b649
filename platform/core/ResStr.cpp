#include "platform/core/ResStr.h"

#include "platform/core/TextFormat.h"

#include <cstdarg>

namespace {

std::wstring LoadText(UINT id, HINSTANCE instance) {
    const wchar_t* resource = nullptr;
    int length = ::LoadStringW(instance ? instance : ::GetModuleHandleW(nullptr), id,
                               reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || !resource)
        return {};
    return std::wstring(resource, static_cast<size_t>(length));
}

} // namespace

ResStr::ResStr(UINT id, HINSTANCE instance, int /*reserved*/) : text_(LoadText(id, instance)) {}

ResStrFmt::ResStrFmt(UINT id, ...) {
    const std::wstring format = LoadText(id, nullptr);
    va_list args;
    va_start(args, id);
    text_ = qx::core::FormatTextV(format.c_str(), args);
    va_end(args);
}
