#include "app/compiler/ImageMessages.h"

#include "platform/core/Messages.h"
#include "platform/core/TextFormat.h"

#include <cstdarg>

std::wstring ImageMessage(int id, ...)
{
    const std::wstring format = qx::core::MessageText(id);
    va_list args;
    va_start(args, id);
    std::wstring text = qx::core::FormatTextV(format.c_str(), args);
    va_end(args);
    return text;
}
