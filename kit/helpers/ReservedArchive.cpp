#include "kit/helpers/ReservedArchive.h"

#include <algorithm>
#include <vector>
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
    for (DWORD i = 0; i < count; ++i)
        ar << block.data()[i];
}

void ReadReserved(CArchive& ar, Reserved& block)
{
    block.Reset();
    DWORD count = 0;
    ar >> count;
    if (count == 0)
        return;

    std::vector<BYTE> bytes;
    while (bytes.size() < count)
    {
        const UINT step = static_cast<UINT>(std::min<size_t>(kReadStep, count - bytes.size()));
        const size_t start = bytes.size();
        bytes.resize(start + step);
        if (ar.Read(bytes.data() + start, step) != step)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    block.Assign(bytes.data(), count);
    ::SecureZeroMemory(bytes.data(), bytes.size());  // the block may hold secrets
}
