// The core library's option sets.
//
//   CSOpts        a set of 32 option bits
//   BoolOpts      bits kept in the user's settings subtree of the registry (Load, Store)
//   CSOptsLoader  the loaded form the console tests its own settings through
//   AppOpts       the console's own settings: bits and a few values
//   AppOpts2      the protection options: bits, the hot key, the purge interval and the
//                 temporary-passwords key, with their text forms for the protection file (form 0)
//                 and the protection image (form 1)
#pragma once

#include <windows.h>

#include <string>

class CSOpts {
public:
    explicit CSOpts(DWORD bits = 0) : bits_(bits) {}
    virtual ~CSOpts() = default;

    // TRUE when every bit of the mask is on.
    BOOL IsOn(DWORD mask) const { return mask && (bits_ & mask) == mask; }
    void Set(DWORD mask, BOOL on) { bits_ = on ? (bits_ | mask) : (bits_ & ~mask); }
    DWORD GetAll() const { return bits_; }
    void SetAll(DWORD bits) { bits_ = bits; }

protected:
    DWORD bits_;
};

class BoolOpts : public CSOpts {
public:
    // The bits live in the DWORD value valueName of the settings subtree; defaults until loaded.
    BoolOpts(const wchar_t* valueName, DWORD defaults);

    // Reads the stored bits; FALSE, with the defaults kept, when none are stored.
    virtual BOOL Load();
    // Writes the bits.
    virtual BOOL Store();

protected:
    std::wstring valueName_;
};

class CSOptsLoader : public BoolOpts {
public:
    using BoolOpts::BoolOpts;
};

// Bits of the console's own settings.
enum AppOptsBit : DWORD {
    kAppOptSplash = 0x1,
    kAppOptResumeOnExit = 0x2,
    kAppOptShortNames = 0x4,
    kAppOptDriverRegistration = 0x20,
    kAppOptOldSafeMode = 0x40,
    kAppOptSafeModeMoved = 0x80,
    kAppOptKeepMissing = 0x200,
    kAppOptSkipMissing = 0x400,
    kAppOptUserBar = 0x800,
    kAppOptNoRemovableNote = 0x1000,
    kAppOptPwNoNotify = 0x4000,
    kAppOptPwLockOnClose = 0x8000,
    kAppOptPwLockOnScreenLock = 0x10000,
    kAppOptPwClearHistory = 0x20000,
};

class AppOpts : public CSOptsLoader {
public:
    AppOpts();

    BOOL Load() override;   // the bits and the values below
    BOOL Store() override;

    // Messages silenced by their "do not show again" box are shown again.
    void RestoreHiddenMessages() { Set(kAppOptNoRemovableNote, FALSE); }

    // The managed Group Policy object's name: the display part of gpoPath (the text after its
    // last '|', or the whole path).
    std::wstring GetGPOName() const;

    wchar_t gpoPath[260] = {};
    wchar_t gpoPathNext[260] = {};
    BOOL hasCustomFont = FALSE;
    LOGFONTW customFont = {};
    int filterColumnWidths[8] = {};
    RECT filterEditPlacement = {};
    int specialFolderIndex = 0;
};

// Bits of the protection options.
enum AppOpts2Bit : DWORD {
    kProtOptHotKey = 0x1,
    kProtOptUnlockButton = 0x2,
    kProtOptClearHistory = 0x8,
    kProtOptTrayIcon = 0x10,
    kProtOptFlashIcon = 0x20,
    kProtOptHideIconInEffect = 0x40,
    kProtOptNotifications = 0x80,
    kProtOptIconAllUsers = 0x400,
    kProtOptHotKeyAllUsers = 0x800,
    kProtOptShellMenu = 0x80000,
    kProtOptResumeOnLock = 0x100000,
    kProtOptSafeMode = 0x200000,
    kProtOptPurgeSessions = 0x400000,
    kProtOptEventLog = 0x1000000,
    kProtOptTempPasswords = 0x2000000,
};

class AppOpts2 : public CSOpts {
public:
    AppOpts2();

    // Back to the defaults of a new set (the temporary-passwords key stays).
    void Reset();

    // The option set as text: form 0 for the protection file, 1 for the protection image.
    // Without a buffer: the length in characters, the terminating zero included. With a buffer
    // of size characters: writes the text and its zero and returns the same length, or, when
    // it does not fit, writes only an empty text and returns 0. Never writes past size.
    int SerializeTo(int form, wchar_t* buffer, int size) const;
    // Reads form 0; fields that are missing keep their values. FALSE for text that is not an
    // option text.
    BOOL UnSerializeFrom(const wchar_t* text);

    // The options of the product's old settings file, and its removal.
    BOOL LoadOldFromIni();
    BOOL DeleteOldIni();

    // Whether a bit is stored as the inverse of the option it shows: no bit is.
    static BOOL ShouldFlipOption(DWORD bit);

    // The key temporary passwords are made with: made at random the first time it is needed,
    // never a built-in value.
    UINT GetTempPWKey();
    void SetTempPWKey(UINT key);

    WORD hotKeyVk = 0;
    WORD hotKeyModifiers = 0;
    int purgeHours = 24;

private:
    std::wstring Text(int form) const;

    UINT tempPWKey_ = 0;
};

namespace qx::core {

// The defaults of a new set.
constexpr DWORD kAppOptsDefaults = kAppOptSplash | kAppOptUserBar;
constexpr DWORD kAppOpts2Defaults = kProtOptUnlockButton | kProtOptClearHistory | kProtOptTrayIcon |
                                    kProtOptNotifications | kProtOptResumeOnLock;

// The old settings file, in the default folder for configuration files.
std::wstring OldIniPath();

} // namespace qx::core
