#include "kit/helpers/ReservedArchive.h"

#include <algorithm>
#include <cstring>
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"

namespace {
// The block grows with what has been read, starting at this size and doubling, so a damaged
// count cannot make a huge allocation and every byte is copied only a few times.
constexpr size_t kFirstStep = 64 * 1024;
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
        const size_t room = std::min<size_t>(count, std::max(kFirstStep, done * 2));
        Reserved larger;
        if (!larger.Alloc(room))
            AfxThrowMemoryException();
        if (done)
            std::memcpy(larger.data(), bytes.data(), done);
        const size_t step = room - done;
        if (ar.Read(larger.data() + done, static_cast<UINT>(step)) != step)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        bytes = larger;
        done = room;
    }
    if (count && !block.Assign(bytes.data(), count))
        AfxThrowMemoryException();
}
