// Archives over memory files for the byte-form tests: what an archive stored, and an archive
// loading given bytes.
#pragma once
#include "platform/classlib/Archive.h"
#include "platform/classlib/MemFile.h"

#include <vector>

using Bytes = std::vector<BYTE>;

template <class Write>
Bytes Stored(Write write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

class LoadingArchive
{
public:
    explicit LoadingArchive(const Bytes& bytes)
    {
        m_file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        m_file.SeekToBegin();
    }
    CArchive& operator*() { return m_ar; }
    CMemFile& File() { return m_file; }

private:
    CMemFile m_file;
    CArchive m_ar{&m_file, CArchive::load};
};

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
