#include "kit/helpers/ReservedArchive.h"

#include <algorithm>
#include <cstring>
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"

namespace {
// Bytes are read in steps of this size, so a damaged count cannot make a huge allocation.
constexpr UINT kReadStep = 64 * 1024;
}

void WriteReserved(CArchive& ar, const Reserved& block)
{
    const DWORD count = static_cast<DWORD>(block.size());
    ar << count;
    if (count)
        ar.Write(block.data(), count);
}

void ReadReserved(CArchive& ar, Reserved& block)
{
    block.Reset();
    DWORD count = 0;
    ar >> count;

    // The bytes may be secret: they only ever stand in reserved blocks, which wipe what they let
    // go, also when the archive ends early.
    Reserved bytes;
    size_t done = 0;
    while (done < count)
    {
        const size_t step = std::min<size_t>(kReadStep, count - done);
        Reserved larger;
        if (!larger.Alloc(done + step))
            AfxThrowMemoryException();
        if (done)
            std::memcpy(larger.data(), bytes.data(), done);
        if (ar.Read(larger.data() + done, static_cast<UINT>(step)) != step)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        bytes = larger;
        done += step;
    }
    if (count && !block.Assign(bytes.data(), count))
        AfxThrowMemoryException();
}
