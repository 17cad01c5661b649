#include "platform/core/CoreMessages.h"
#include "platform/core/DriverState.h"
#include "platform/core/Folders.h"
#include "platform/core/Monitor.h"
#include "platform/core/ProtectionImage.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Driver.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using qx::prompt::ScriptedResponder;

// ---- a small image as the console's compiler lays it out ----

void PutU16(std::vector<BYTE>& out, size_t at, WORD v) {
    out[at] = static_cast<BYTE>(v);
    out[at + 1] = static_cast<BYTE>(v >> 8);
}
void PutU32(std::vector<BYTE>& out, size_t at, UINT v) {
    PutU16(out, at, static_cast<WORD>(v));
    PutU16(out, at + 2, static_cast<WORD>(v >> 16));
}
size_t RoundUp8(size_t n) { return (n + 7) / 8 * 8; }

void AppendEntry(std::vector<BYTE>& image, const wchar_t* name) {
    const size_t at = image.size();
    image.resize(at + 514 + 26, 0);
    for (size_t i = 0; name[i]; ++i)
        PutU16(image, at + 2 * i, static_cast<WORD>(name[i]));
    PutU16(image, at + 512, 13);  // a blob of the header and the end mark only
    const size_t blob = at + 514;
    PutU32(image, blob, 0x80001000);
    PutU32(image, blob + 4, 0x1000);
    PutU16(image, blob + 22, 12);
    PutU16(image, blob + 24, 0x159A);
}

std::vector<BYTE> BuildImage(const std::wstring& options, UINT folders) {
    const size_t optionsSize = RoundUp8(2 * (options.size() + 1));
    const size_t passwordsSize = RoundUp8(20 + QXP_FOLDER_ITEM::SizeFor(1) * folders);
    std::vector<BYTE> image(24 + optionsSize + passwordsSize, 0);
    PutU32(image, 0, 24);
    PutU32(image, 4, static_cast<UINT>(optionsSize));
    PutU32(image, 8, static_cast<UINT>(24 + optionsSize));
    PutU32(image, 12, static_cast<UINT>(passwordsSize));
    PutU32(image, 16, static_cast<UINT>(24 + optionsSize + passwordsSize));
    for (size_t i = 0; i < options.size(); ++i)
        PutU16(image, 24 + 2 * i, static_cast<WORD>(options[i]));
    QXP_DATA_HEADER header(folders);
    memcpy(image.data() + 24 + optionsSize, &header, sizeof header);
    for (UINT f = 0; f < folders; ++f) {
        QXP_FOLDER_ITEM item = {};
        item.Init(1, 0);
        wcscpy(item.key, L"C:|Data>DATA~1");
        item.entries[0].flags = 1;
        memcpy(image.data() + 24 + optionsSize + 20 + f * sizeof item, &item, sizeof item);
    }
    AppendEntry(image, L"ALICE");
    AppendEntry(image, L"Default");
    image.resize(image.size() + 2, 0);
    return image;
}

std::wstring ImagePath() {
    wchar_t folder[MAX_PATH];
    EXPECT_TRUE(WorkingFolder(1, folder));
    return std::wstring(folder) + L"\\QX";
}

void WriteImage(const std::vector<BYTE>& image) {
    wchar_t folder[MAX_PATH];
    ASSERT_TRUE(WorkingFolder(0, folder));
    ASSERT_TRUE(CreateFolder(folder));
    FILE* f = _wfopen(ImagePath().c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    fwrite(image.data(), 1, image.size(), f);
    fclose(f);
}

TEST(ProtectionImageCheck, AcceptsTheLayoutAndRefusesEveryDamage) {
    const std::vector<BYTE> good = BuildImage(L"00000002;0000;0000;24;0", 2);
    qx::core::ImageSummary summary;
    ASSERT_TRUE(qx::core::CheckProtectionImage(good.data(), good.size(), &summary));
    EXPECT_EQ(summary.options, L"00000002;0000;0000;24;0");
    EXPECT_EQ(summary.folderCount, 2u);
    EXPECT_EQ(summary.userCount, 2u);

    const size_t users = good.size() - 2 - 2 * (514 + 26);
    struct Damage {
        const char* what;
        size_t at;      // byte to change, or npos to cut the image there
        BYTE value;
        size_t cut;
    };
    const size_t npos = static_cast<size_t>(-1);
    const Damage damages[] = {
        {"options offset", 0, 25, npos},
        {"options size not a multiple of 8", 4, 0x31, npos},
        {"users offset past the end", 18, 0x7F, npos},
        {"reserved header field", 20, 1, npos},
        {"password data magic", 24 + 48, 0, npos},
        {"folder count beyond the data", 24 + 48 + 8, 9, npos},
        {"blob magic", users + 514 + 3, 0, npos},
        {"blob length word", users + 512, 14, npos},
        {"blob end mark", users + 514 + 24, 0, npos},
        {"default entry renamed", good.size() - 2 - 540, L'd', npos},
        {"closing word", good.size() - 2, 1, npos},
        {"cut in the last entry", npos, 0, good.size() - 100},
        {"cut after the header", npos, 0, 30},
        {"header only", npos, 0, 24},
    };
    for (const Damage& d : damages) {
        std::vector<BYTE> bad = good;
        if (d.cut != npos)
            bad.resize(d.cut);
        else
            bad[d.at] = d.value;
        EXPECT_FALSE(qx::core::CheckProtectionImage(bad.data(), bad.size(), nullptr)) << d.what;
    }
    std::vector<BYTE> longer = good;
    longer.insert(longer.end() - 2, {0, 0});
    EXPECT_FALSE(qx::core::CheckProtectionImage(longer.data(), longer.size(), nullptr)) << "extra bytes";
}

// The driver's state belongs to the machine: every test starts from a driver never installed.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        qx::core::ResetDriverState();
        ::DeleteFileW(ImagePath().c_str());
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Driver, LoadEnableApplyAndUnload) {
    EXPECT_FALSE(IsDriverLoaded(1));
    EXPECT_FALSE(DoEnableProtection(1, nullptr)) << "no driver, no protection";
    EXPECT_EQ(IsEnabledProtection(nullptr), 0);

    int imageReady = -1;
    ASSERT_TRUE(LoadMyDriver(nullptr, &imageReady));
    EXPECT_EQ(imageReady, 0);
    EXPECT_TRUE(IsMonitorRunning());
    EXPECT_FALSE(DoApplyProtection()) << "nothing to apply while the protection is off";

    WriteImage(BuildImage(L"first", 1));
    ASSERT_TRUE(LoadMyDriver(nullptr, &imageReady));
    EXPECT_EQ(imageReady, 1);
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    EXPECT_NE(IsEnabledProtection(nullptr), 0);
    EXPECT_EQ(qx::core::GetAppliedImage().options, L"first");

    WriteImage(BuildImage(L"second", 0));
    ASSERT_TRUE(DoApplyProtection());
    const qx::core::AppliedImage applied = qx::core::GetAppliedImage();
    EXPECT_EQ(applied.count, 2u);
    EXPECT_EQ(applied.options, L"second");
    EXPECT_EQ(applied.folders, 0u);
    EXPECT_EQ(applied.users, 2u);

    ASSERT_TRUE(DoUnload(nullptr, 1));
    EXPECT_EQ(IsEnabledProtection(nullptr), 0);
    EXPECT_FALSE(IsDriverLoaded(1));
    EXPECT_FALSE(IsMonitorRunning());
}

TEST_F(Driver, TheAppliedRecordKeepsTheTemporaryPasswordsKeyOut) {
    // The key from which temporary passwords are made must never stand in the registry.
    struct Case {
        const wchar_t* options;
        const wchar_t* recorded;
    };
    const Case cases[] = {
        {L"02000000;0041;0003;24;1234567890", L"02000000;0041;0003;24"},
        {L"Options=02000000;HotKey=65,3;PurgeHours=24;TempKey=1234567890",
         L"Options=02000000;HotKey=65,3;PurgeHours=24"},
    };
    ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    for (const Case& c : cases) {
        WriteImage(BuildImage(c.options, 1));
        ASSERT_TRUE(DoEnableProtection(1, nullptr));
        EXPECT_EQ(qx::core::GetAppliedImage().options, c.recorded);
        RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeRead);
        EXPECT_EQ(key.GetString(L"AppliedOptions").find(L"1234567890"), std::wstring::npos);
    }
}

TEST_F(Driver, AMalformedImageIsRefusedAndTheAppliedOneStays) {
    ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    std::vector<BYTE> bad = BuildImage(L"bad", 1);
    bad.resize(bad.size() - 40);
    WriteImage(bad);
    EXPECT_FALSE(DoEnableProtection(1, nullptr));
    EXPECT_EQ(IsEnabledProtection(nullptr), 0);

    WriteImage(BuildImage(L"good", 1));
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    WriteImage(bad);
    ScriptedResponder script;
    script.Then(IDOK);
    EXPECT_FALSE(DoApplyProtection());
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].id, std::to_wstring(qx::core::kMsgImageMalformed));
    EXPECT_NE(script.Asked()[0].text.find(ImagePath()), std::wstring::npos);
    EXPECT_EQ(qx::core::GetAppliedImage().options, L"good");
    EXPECT_EQ(qx::core::GetAppliedImage().count, 1u);
    EXPECT_NE(IsEnabledProtection(nullptr), 0);
}

TEST_F(Driver, RegistrationShellMenuAndAMachineWithoutTheDriver) {
    EXPECT_FALSE(IsRegisteredDriverAndMonitor(1));
    MyDriver driver;
    ASSERT_TRUE(driver.Register(1));
    EXPECT_TRUE(IsRegisteredDriverAndMonitor(1));
    EXPECT_EQ(qx::core::GetDriverRegistrationMode(), 1u);
    ASSERT_TRUE(ProcessCtxMenu(1, 1));
    EXPECT_TRUE(qx::core::IsShellMenuOn());

    qx::core::SetDriverUnavailable(TRUE);
    ScriptedResponder script;
    script.Then(IDOK);
    int imageReady = -1;
    EXPECT_FALSE(LoadMyDriver(nullptr, &imageReady));
    EXPECT_EQ(imageReady, 0);
    EXPECT_EQ(script.Asked().size(), 1u);
    EXPECT_FALSE(IsDriverLoaded(1));
}

TEST_F(Driver, LockAllNeedsTheProtectionAndTheUnlockListKeepsItsPaths) {
    EXPECT_FALSE(DoLockAll());
    ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    EXPECT_TRUE(DoLockAll());

    ASSERT_TRUE(DoUnlockExe(nullptr, L"\\\\SERVER\\SHARE", GetUnlockExe(), 1));
    ASSERT_TRUE(DoUnlockExe(nullptr, L"C:\\DATA", GetUnlockExe(), 1));
    EXPECT_EQ(qx::core::GetUnlockList().size(), 2u);
    EXPECT_TRUE(DoUnlockExe(nullptr, L"C:\\DATA", GetUnlockExe(), 0));
    EXPECT_FALSE(DoUnlockExe(nullptr, L"C:\\DATA", GetUnlockExe(), 0)) << "not in the list";
    EXPECT_EQ(qx::core::GetUnlockList(), (std::vector<std::wstring>{L"\\\\SERVER\\SHARE"}));
    ASSERT_TRUE(ClearAllUnlockExe(nullptr));
    EXPECT_TRUE(qx::core::GetUnlockList().empty());
}

TEST_F(Driver, RunningConsolesHearOfEachChangeOfTheProtection) {
    WNDCLASSW wc = {};
    wc.lpszClassName = L"QvexMainWnd32";
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpfnWndProc = ::DefWindowProcW;
    ::RegisterClassW(&wc);  // may be there already
    HWND console = ::CreateWindowW(wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(console, nullptr);
    const UINT message = ::RegisterWindowMessageW(L"TavelorMessage");
    auto codes = [&] {
        std::vector<WPARAM> seen;
        MSG msg;
        while (::PeekMessageW(&msg, console, message, message, PM_REMOVE))
            seen.push_back(msg.wParam);
        return seen;
    };
    ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    codes();
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    EXPECT_EQ(codes(), (std::vector<WPARAM>{6}));
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    EXPECT_TRUE(codes().empty()) << "no change, no message";
    ASSERT_TRUE(DoUnload(nullptr, 0));
    EXPECT_EQ(codes(), (std::vector<WPARAM>{6}));
    ::DestroyWindow(console);
}

// ---- the state as a second process sees it ----

constexpr wchar_t kReportVariable[] = L"QX_DRIVER_REPORT";

// Run only as the second process: reports the state into the file the first one names, and
// switches the protection off when asked to.
TEST(DriverChild, DISABLED_ReportState) {
    wchar_t path[MAX_PATH] = {};
    ASSERT_TRUE(::GetEnvironmentVariableW(kReportVariable, path, MAX_PATH));
    const std::string report = "loaded=" + std::to_string(IsDriverLoaded(1)) +
                               " on=" + std::to_string(IsEnabledProtection(nullptr));
    wchar_t off[8] = {};
    if (::GetEnvironmentVariableW(L"QX_DRIVER_OFF", off, 8))
        DoEnableProtection(0, nullptr);
    FILE* f = _wfopen(path, L"wb");
    ASSERT_NE(f, nullptr);
    fputs(report.c_str(), f);
    fclose(f);
}

std::string RunChild(bool switchOff) {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring report = std::wstring(temp) + L"qx-driver-report.txt";
    ::DeleteFileW(report.c_str());
    ::SetEnvironmentVariableW(kReportVariable, report.c_str());
    ::SetEnvironmentVariableW(L"QX_DRIVER_OFF", switchOff ? L"1" : nullptr);

    wchar_t exe[MAX_PATH];
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(exe) +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=DriverChild.*";
    STARTUPINFOW si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &si, &pi))
        return "not started";
    ::WaitForSingleObject(pi.hProcess, 60000);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    ::SetEnvironmentVariableW(kReportVariable, nullptr);
    ::SetEnvironmentVariableW(L"QX_DRIVER_OFF", nullptr);

    std::string text;
    if (FILE* f = _wfopen(report.c_str(), L"rb")) {
        char buffer[128] = {};
        text = fgets(buffer, sizeof buffer, f) ? buffer : "";
        fclose(f);
    }
    ::DeleteFileW(report.c_str());
    return text;
}

TEST_F(Driver, StateLastsAcrossProcesses) {
    EXPECT_EQ(RunChild(false), "loaded=0 on=0");
    ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    EXPECT_EQ(RunChild(true), "loaded=1 on=1");
    EXPECT_EQ(IsEnabledProtection(nullptr), 0) << "switched off by the other process";
    EXPECT_TRUE(IsDriverLoaded(1));
}

TEST(ProductMessage, ReachesTheWindowWithItsCodeAndValue) {
    static UINT seenCode = 0;
    static LPARAM seenValue = 0;
    WNDCLASSW wc = {};
    wc.lpszClassName = L"QXKEY_SRVC_WND";
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == ::RegisterWindowMessageW(L"TavelorMessage")) {
            seenCode = static_cast<UINT>(wp);
            seenValue = lp;
            return 77;
        }
        return ::DefWindowProcW(w, m, wp, lp);
    };
    ::RegisterClassW(&wc);
    HWND window = ::CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMyCompanyMsg(window, 6, 0), 77);
    EXPECT_EQ(seenCode, 6u);
    EXPECT_EQ(seenValue, 0);
    EXPECT_EQ(SendMyCompanyMsg(nullptr, 6, 0), 0);
    ::DestroyWindow(window);
}

} // namespace
