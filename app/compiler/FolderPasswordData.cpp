#include "app/compiler/FolderPasswordData.h"

#include "app/compiler/ImageSink.h"
#include "platform/core/ProtectionImage.h"

#include <cstddef>
#include <cwchar>

namespace {

constexpr size_t kKeyOffset = offsetof(QXP_FOLDER_ITEM, key);
constexpr size_t kKeyChars = sizeof(QXP_FOLDER_ITEM::key) / sizeof(wchar_t);
constexpr size_t kFirstSlotOffset = offsetof(QXP_FOLDER_ITEM, entries);
constexpr size_t kSlotSize = sizeof(QXP_FOLDER_ENTRY);

} // namespace

size_t BuildFolderPasswordData(const FolderPasswordItems& items, BYTE* out, size_t capacity)
{
    ByteSink sink(out, capacity);
    const QXP_DATA_HEADER header(static_cast<UINT>(items.size()));
    sink.PutBytes(&header, sizeof header);
    for (const auto& folder : items)
    {
        const size_t start = sink.Pos();
        const size_t itemSize = QXP_FOLDER_ITEM::SizeFor(folder->count);
        if (sink.Writing())
        {
            QXP_FOLDER_ITEM head = {};
            head.Init(folder->count, folder->legacy);
            sink.PutBytes(&head, kKeyOffset);
            // The key field keeps at least one terminating zero.
            const size_t keyLength = wcsnlen(folder->path, kKeyChars - 1);
            sink.PutBytes(folder->path, keyLength * sizeof(wchar_t));
            for (DWORD i = 0; i < folder->count; ++i)
            {
                sink.PadTo(start + kFirstSlotOffset + i * kSlotSize);
                QXP_FOLDER_ENTRY slot = {};
                slot.flags = folder->entries[i].GetFlags();
                std::memcpy(slot.hash, folder->entries[i].GetHash(), sizeof slot.hash);
                sink.PutBytes(&slot, sizeof slot);
                ::SecureZeroMemory(&slot, sizeof slot);
            }
        }
        // A folder without passwords still has one empty slot.
        sink.PadTo(start + itemSize);
    }
    return sink.Overrun() ? 0 : sink.Pos();
}
