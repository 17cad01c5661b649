#include "app/doc/RestoreOffer.h"

#include "platform/core/Messages.h"
#include "platform/util/CoreFile.h"
#include "platform/util/FileUtil.h"

OpenOutcome OpenWithRestoreOffer(HWND owner, const ProtectionFileSet& files, const ProtectionFileReaders& readers)
{
    const bool hasFile = FileExists(files.file.c_str()) != FALSE;
    const bool hasPrev = FileExists(files.prev.c_str()) != FALSE;
    const bool hasLegacy = FileExists(files.legacy.c_str()) != FALSE;
    if (!hasFile && !hasPrev && !hasLegacy)
        return OpenOutcome::NoFile;

    if (hasFile && readers.readFile(files.file.c_str()))
        return OpenOutcome::Loaded;
    if (!hasPrev && !hasLegacy)
        return OpenOutcome::Declined;

    if (MsgById(owner, MB_YESNO | MB_ICONEXCLAMATION, kMsgOfferRestore) != IDYES)
        return OpenOutcome::Declined;

    bool loaded = false;
    if (hasPrev && readers.readFile(files.prev.c_str())) {
        loaded = true;
        // The good copy becomes the protection file again; the "-prev" copy stays as it is.
        CoreFile::Delete(files.file.c_str());
        CoreFile::CopyFileW(files.prev.c_str(), files.file.c_str(), FALSE);
    } else if (hasLegacy) {
        loaded = readers.readLegacy(files.legacy.c_str());
    }
    MsgById(owner, MB_OK | MB_ICONEXCLAMATION, loaded ? kMsgRestored : kMsgRestoreFailed);
    return loaded ? OpenOutcome::Restored : OpenOutcome::RestoreFailed;
}
