#include "app/compiler/ImageAssembly.h"

#include "app/compiler/FolderPasswordData.h"
#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageSink.h"

#include <algorithm>

size_t WriteProtectionImage(const ImageContents& contents, BYTE* out, size_t capacity)
{
    static const FolderPasswordItems kNoFolders;
    const FolderPasswordItems& folders = contents.folders ? *contents.folders : kNoFolders;
    const UINT optionsSize = RoundUpTo8(static_cast<UINT>(contents.options.size() * sizeof(wchar_t)));
    const size_t passwordsBytes = BuildFolderPasswordData(folders, nullptr, 0);
    const UINT passwordsSize = RoundUpTo8(static_cast<UINT>(passwordsBytes));
    const UINT passwordsOffset = static_cast<UINT>(kImageHeaderSize) + optionsSize;
    const UINT usersOffset = passwordsOffset + passwordsSize;

    ByteSink sink(out, capacity);
    sink.PutU32(static_cast<UINT>(kImageHeaderSize));
    sink.PutU32(optionsSize);
    sink.PutU32(passwordsOffset);
    sink.PutU32(passwordsSize);
    sink.PutU32(usersOffset);
    sink.PutU32(0);
    sink.PutBytes(contents.options.data(), contents.options.size() * sizeof(wchar_t));
    sink.PadTo(passwordsOffset);
    if (sink.Writing() && capacity >= passwordsOffset &&
        BuildFolderPasswordData(folders, out + passwordsOffset, capacity - passwordsOffset) != passwordsBytes)
        return 0;
    sink.PadTo(usersOffset);
    for (const ImageEntry& entry : contents.entries)
    {
        // The name field keeps at least one terminating zero; a cut name would match another
        // account, so a name that does not fit gives no image at all.
        if (entry.name.size() > kMaxEntryNameChars)
            return 0;
        const size_t start = sink.Pos();
        sink.PutBytes(entry.name.data(), entry.name.size() * sizeof(wchar_t));
        sink.PadTo(start + kEntryNameChars * sizeof(wchar_t));
        sink.PutU16(static_cast<WORD>(entry.blob->size()));
        sink.PutBytes(entry.blob->data(), entry.blob->size() * sizeof(WORD));
    }
    sink.PutU16(0);
    if (sink.Overrun())
        return 0;
    return sink.Pos();
}
