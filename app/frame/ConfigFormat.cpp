#include "app/frame/ConfigFormat.h"

#include "platform/classlib/Exceptions.h"

void CheckConfigFormat(BOOL condition)
{
    if (!condition)
        AfxThrowArchiveException(CArchiveException::badIndex, nullptr);
}
