// Opening a protection file with the restore offer: when the file is missing or cannot be
// loaded and a "-prev" copy or a legacy archive is there, the user is asked once whether to
// restore from them. The reading itself is handed in, so the decisions can be followed apart
// from the document.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

struct ProtectionFileSet {
    std::wstring file;
    std::wstring prev;
    std::wstring legacy;
};

struct ProtectionFileReaders {
    std::function<bool(const wchar_t* path)> readFile;       // a protection file into the console
    std::function<bool(const wchar_t* path)> readLegacy;     // a legacy archive into the console
};

enum class OpenOutcome {
    NoFile,          // none of the three files exists: nothing was asked or read
    Loaded,          // the protection file itself was loaded
    Restored,        // loaded from the "-prev" copy (now also the protection file) or the archive
    RestoreFailed,   // the user asked for the restore and nothing could be loaded
    Declined,        // the user chose a fresh configuration, or there was nothing to restore from
};

inline bool IsLoaded(OpenOutcome outcome)
{
    return outcome == OpenOutcome::Loaded || outcome == OpenOutcome::Restored;
}

// UI strings of the restore offer.
constexpr int kMsgOfferRestore = 42295;
constexpr int kMsgRestoreFailed = 42296;
constexpr int kMsgRestored = 42297;

OpenOutcome OpenWithRestoreOffer(HWND owner, const ProtectionFileSet& files, const ProtectionFileReaders& readers);
