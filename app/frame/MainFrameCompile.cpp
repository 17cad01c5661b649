// CMainFrame: the protection image. The parts come from the views (folder and filter
// sections), from the frame's lists (trusted programs and users) and from the application (the
// options); app/compiler/ builds the counted formats and the container, and writes the file.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/LongStepProgress.h"
#include "app/compiler/ClearList.h"
#include "app/compiler/ImageAssembly.h"
#include "app/compiler/ImageFile.h"
#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageMessages.h"
#include "app/compiler/ImageUserNames.h"
#include "app/compiler/ProgramDevicePath.h"
#include "app/compiler/TrustedSections.h"
#include "app/compiler/UserBlob.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/UserListEntry.h"
#include "app/startup/ClearList.h"
#include "platform/classlib/ComboBox.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Folders.h"
#include "platform/core/Messages.h"
#include "platform/core/PathServices.h"
#include "platform/util/Driver.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>

namespace {

// The document's saves are the compile's own for the time this lives.
class SavingToCompile
{
public:
    explicit SavingToCompile(CAdminDoc* doc) : doc_(doc)
    {
        if (doc_ != nullptr)
            doc_->savingToCompile = true;
    }
    ~SavingToCompile()
    {
        if (doc_ != nullptr)
            doc_->savingToCompile = false;
    }
    SavingToCompile(const SavingToCompile&) = delete;
    SavingToCompile& operator=(const SavingToCompile&) = delete;

private:
    CAdminDoc* doc_;
};

// A module path map for as long as the default entry's blob is built.
class ScopedPathMap
{
public:
    ScopedPathMap() : map_(CreateModulePathMap()) {}
    ~ScopedPathMap() { DeleteModulePathMap(map_); }
    ScopedPathMap(const ScopedPathMap&) = delete;
    ScopedPathMap& operator=(const ScopedPathMap&) = delete;
    const ModulePathMap* Get() const { return map_; }

private:
    ModulePathMap* map_;
};

// The folder tree read once for a whole compile, whatever returns or throws.
class HeldFolderTree
{
public:
    explicit HeldFolderTree(FolderViewPart* folders) : folders_(folders)
    {
        if (folders_)
            folders_->HoldTreeForImage(TRUE);
    }
    ~HeldFolderTree()
    {
        if (folders_)
            folders_->HoldTreeForImage(FALSE);
    }
    HeldFolderTree(const HeldFolderTree&) = delete;
    HeldFolderTree& operator=(const HeldFolderTree&) = delete;

private:
    FolderViewPart* folders_;
};

// Each folder once, whichever passes of the compile reported it.
void KeepFirstOfEachPath(std::vector<std::wstring>& paths)
{
    std::unordered_set<std::wstring> seen;
    seen.reserve(paths.size());
    std::erase_if(paths, [&](const std::wstring& path) { return !seen.insert(path).second; });
}

std::wstring Lines(const std::vector<std::wstring>& texts)
{
    std::wstring joined;
    for (const std::wstring& text : texts)
    {
        if (!joined.empty())
            joined += L"\n\n";
        joined += text;
    }
    return joined;
}

// A path list of a user's section, refused when it holds a path the image cannot: a cut path
// would restrict another folder, one left out would leave the folder unrestricted.
SectionBuilder PathListSection(std::function<size_t(WORD* out, std::vector<std::wstring>* tooLong)> build)
{
    return [build = std::move(build)](WORD* out, size_t, size_t* words, std::wstring* error) {
        std::vector<std::wstring> tooLong;
        *words = build(out, &tooLong);
        if (tooLong.empty())
            return true;
        KeepFirstOfEachPath(tooLong);
        std::vector<std::wstring> reasons;
        for (const std::wstring& path : tooLong)
            reasons.push_back(
                ImageMessage(kMsgImagePathTooLong, path.c_str(), static_cast<unsigned>(kMaxImagePathChars)));
        *error = Lines(reasons);
        return false;
    };
}

} // namespace

std::wstring CMainFrame::UserLabel(WORD user) const
{
    // The whole name: it names the user in a refusal and gives the entry its name.
    if (user != 0)
    {
        if (UserListEntry* entry = user < GetUserCount() ? FindUser(user) : nullptr)
            return static_cast<const wchar_t*>(entry->name);
    }
    wchar_t name[260] = {};
    if (!GetUserDisplayName(user, name, 260))
        return std::to_wstring(user);
    return name;
}

BOOL CMainFrame::BuildUserBlob(const MyDriverCore& driver, WORD user, std::vector<WORD>* blob,
                               std::vector<std::wstring>* networkPasswordPaths, std::wstring* error)
{
    FolderViewPart* folders = GetFolderViewPart();
    FilterViewPart* filters = GetFilterViewPart();
    // The exports read the effective levels stored in the items: computed for this user first.
    if (folders)
        folders->ComputeEffectiveLevels(user);
    if (filters)
        filters->ComputeEffectiveLevels(user);

    UserBlobSections sections;
    if (folders)
    {
        sections.folderAttributes = CountedSection([&](WORD* out, size_t) {
            // The paths are taken in the writing pass only, so each is taken once.
            return folders->BuildFolderAttrBlock(driver, user, out, out ? networkPasswordPaths : nullptr);
        });
        sections.hiddenPaths = PathListSection([&](WORD* out, std::vector<std::wstring>* tooLong) {
            return folders->BuildHiddenPathList(driver, user, out, tooLong);
        });
        sections.restrictedItems = PathListSection([&](WORD* out, std::vector<std::wstring>* tooLong) {
            return folders->BuildRestrictedItemList(driver, user, out, tooLong);
        });
    }
    if (filters)
    {
        sections.filterRecords = [&](WORD* out, size_t, size_t* words, std::wstring* reason) {
            std::wstring why;
            if (filters->BuildFilterRecords(user, out, words, &why))
                return true;
            *reason = ImageMessage(kMsgImageFiltersRefused, why.c_str());
            return false;
        };
    }
    std::vector<std::wstring> programs, users;
    // Only the trusted programs need the map; making it asks for every drive's device.
    std::optional<ScopedPathMap> map;
    std::optional<ProgramDevicePaths> devicePaths;
    if (user == 0)
    {
        // The default entry carries what is trusted for everybody.
        std::vector<std::wstring> ownMissing;
        programs = TrustedProgramsForImage(trustedPrograms, trustedNotListed, &ownMissing);
        if (!ownMissing.empty())
        {
            std::vector<std::wstring> reasons;
            for (const std::wstring& name : ownMissing)
                reasons.push_back(ImageMessage(kMsgImageOwnProgramMissing, name.c_str(), MAX_PATH - 1u));
            *error = Lines(reasons);
            return FALSE;
        }
        users = TrustedUsersForImage(trustedUsers);
        map.emplace();
        devicePaths.emplace(map->Get());
        sections.trustedPrograms = [&](WORD* out, size_t capacity, size_t* words, std::wstring* error) {
            return BuildTrustedProgramsSection(driver, *devicePaths, trustedNotListed, programs, out, capacity,
                                               words, error);
        };
        sections.trustedUsers = CountedSection(
            [&](WORD* out, size_t capacity) { return BuildTrustedUsersSection(driver, users, out, capacity); });
    }
    const std::wstring label = UserLabel(user);
    return ::BuildUserBlob(sections, label.c_str(), blob, error) ? TRUE : FALSE;
}

BOOL CMainFrame::CompileProtectionImage(std::vector<BYTE>* inMemory)
{
    CAdminApp* app = GetAdminApp();
    if (skipCompile || app == nullptr || app->currentPath[0] == L'\0')
        return FALSE;
    app->SetStatusText(CommandStatusText(ID_STATUS_APPLYING));
    CSWaitCursor wait;
    const LongStepProgress progress(CommandStatusText(ID_STATUS_APPLYING));
    // Every user's levels and sections are built from one reading of the tree.
    HeldFolderTree held(GetFolderViewPart());
    const BOOL done = BuildAndPlaceImage(inMemory);
    app->SetStatusText(nullptr);
    // Building the blobs left the levels of the last user compiled in the views.
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->ComputeEffectiveLevels(currentUser);
    if (FilterViewPart* filters = GetFilterViewPart())
        filters->ComputeEffectiveLevels(currentUser);
    return done;
}

// What one compile collects for its image: the contents, and what they point into.
struct CMainFrame::CollectedImage
{
    struct Compiled
    {
        WORD id;
        std::vector<WORD> blob;
    };
    ImageContents contents;
    FolderPasswordItems protectedFolders;
    std::vector<WORD> defaultBlob;
    std::vector<Compiled> compiled;
    // The folders whose passwords hold for network users: the unlock list of the image in place.
    std::vector<std::wstring> networkPasswordPaths;
};

BOOL CMainFrame::BuildAndPlaceImage(std::vector<BYTE>* inMemory)
{
    CollectedImage collected;
    return CollectImage(inMemory != nullptr, collected) && WriteAndApplyImage(collected, inMemory);
}

BOOL CMainFrame::CollectImage(bool inMemory, CollectedImage& collected)
{
    CAdminApp* app = GetAdminApp();
    auto refuse = [this](const std::wstring& reason) {
        Msg(m_hWnd, MB_OK | MB_ICONSTOP, reason.c_str());
        return FALSE;
    };

    ImageContents& contents = collected.contents;
    const int optionsLength = app->protOptions.SerializeTo(1, nullptr, 0);
    contents.options.assign(static_cast<size_t>(std::max(optionsLength, 1)), L'\0');
    if (optionsLength > 0)
        app->protOptions.SerializeTo(1, contents.options.data(), optionsLength);

    FolderPasswordItems& protectedFolders = collected.protectedFolders;
    std::vector<std::wstring> keysTooLong;
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->CollectFolderPasswords(protectedFolders, &keysTooLong);
    if (!keysTooLong.empty())
    {
        std::vector<std::wstring> reasons;
        for (const std::wstring& path : keysTooLong)
            reasons.push_back(ImageMessage(kMsgImageFolderKeyTooLong, path.c_str(),
                                           static_cast<unsigned>(FOLDER_PW_ITEM_WITH_PATH::kPathSize - 1)));
        return refuse(Lines(reasons));
    }
    contents.folders = &protectedFolders;

    // The driver's rules upper-case every name and path; they hold without the device too.
    MyDriver driver;
    driver.Open(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                FILE_ATTRIBUTE_NORMAL);

    std::wstring error;
    std::vector<WORD>& defaultBlob = collected.defaultBlob;
    std::vector<std::wstring>& networkPasswordPaths = collected.networkPasswordPaths;
    if (!BuildUserBlob(driver, 0, &defaultBlob, &networkPasswordPaths, &error))
        return refuse(error);
    KeepFirstOfEachPath(networkPasswordPaths);
    // The image written to disk brings the unlock list with it, which holds paths of at most
    // kMaxClearPath characters: a folder it would have to leave out is refused as one the image
    // cannot hold.
    std::vector<std::wstring> unlockPathsTooLong;
    for (const std::wstring& path : networkPasswordPaths)
        if (!inMemory && path.size() > kMaxClearPath)
            unlockPathsTooLong.push_back(
                ImageMessage(kMsgImagePathTooLong, path.c_str(), static_cast<unsigned>(kMaxClearPath)));
    if (!unlockPathsTooLong.empty())
        return refuse(Lines(unlockPathsTooLong));

    // A user gets an entry when it has an own entry on a folder, a file or a filter row.
    std::vector<bool> restricted(static_cast<size_t>(std::max(GetUserCount(), 0)), false);
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->CollectRestrictedUsers(restricted);
    if (FilterViewPart* filters = GetFilterViewPart())
        filters->CollectRestrictedUsers(restricted);

    using Compiled = CollectedImage::Compiled;
    std::vector<Compiled>& compiled = collected.compiled;
    CComboBox* combo = GetUserCombo();
    for (int row = 1; combo && row < combo->GetCount(); ++row)
    {
        auto* entry = static_cast<UserListEntry*>(combo->GetItemDataPtr(row));
        if (!entry || entry->id == 0 || entry->id >= restricted.size() || !restricted[entry->id])
            continue;
        compiled.push_back({entry->id, {}});
        if (!BuildUserBlob(driver, entry->id, &compiled.back().blob, nullptr, &error))
            return refuse(error);
    }
    std::sort(compiled.begin(), compiled.end(), [](const Compiled& a, const Compiled& b) { return a.id < b.id; });
    std::vector<NamedEntry> sortedNames;
    sortedNames.reserve(compiled.size());
    std::vector<std::wstring> namesTooLong;
    for (const Compiled& user : compiled)
    {
        const std::wstring label = UserLabel(user.id);
        sortedNames.push_back({label, ImageUserName(driver, label.c_str())});
        if (sortedNames.back().imageName.size() > kMaxEntryNameChars)
            namesTooLong.push_back(
                ImageMessage(kMsgImageUserNameTooLong, label.c_str(), static_cast<unsigned>(kMaxEntryNameChars)));
    }
    // A cut name would carry these restrictions to another account.
    if (!namesTooLong.empty())
        return refuse(Lines(namesTooLong));
    std::vector<std::wstring> warnings;
    const std::vector<bool> writable = SelectWritableEntries(sortedNames, &warnings);
    for (size_t i = 0; i < compiled.size(); ++i)
        if (writable[i])
            contents.entries.push_back({sortedNames[i].imageName, &compiled[i].blob});
    contents.entries.push_back({kDefaultEntryName, &defaultBlob});
    if (!warnings.empty())
        Msg(m_hWnd, MB_OK | MB_ICONEXCLAMATION, Lines(warnings).c_str());
    return TRUE;
}

BOOL CMainFrame::WriteAndApplyImage(CollectedImage& collected, std::vector<BYTE>* inMemory)
{
    CAdminApp* app = GetAdminApp();
    auto refuse = [this](const std::wstring& reason) {
        Msg(m_hWnd, MB_OK | MB_ICONSTOP, reason.c_str());
        return FALSE;
    };
    const ImageContents& contents = collected.contents;
    const std::vector<std::wstring>& networkPasswordPaths = collected.networkPasswordPaths;

    const size_t size = WriteProtectionImage(contents, nullptr, 0);
    std::vector<BYTE> image(size, 0);
    if (size == 0 || WriteProtectionImage(contents, image.data(), image.size()) != size)
        return refuse(ImageMessage(kMsgImageInconsistent, UserLabel(0).c_str()));

    if (inMemory)
    {
        *inMemory = std::move(image);
        return TRUE;
    }

    wchar_t folder[MAX_PATH] = {};
    wchar_t imageFolder[MAX_PATH] = {};
    WorkingFolder(0, folder);
    WorkingFolder(1, imageFolder);
    std::wstring failedPath;
    switch (WriteImageFile(folder, imageFolder, image.data(), image.size(), &failedPath))
    {
    case ImageFileResult::NoFolder:
        MsgFmt(m_hWnd, MB_OK | MB_ICONSTOP, qx::core::kMsgFolderMissing, failedPath.c_str());
        return FALSE;
    case ImageFileResult::WriteFailed:
        MsgFmt(m_hWnd, MB_OK | MB_ICONSTOP, qx::core::kMsgFileWriteFailed, failedPath.c_str());
        return FALSE;
    case ImageFileResult::Written:
        break;
    }
    // The image in place is the new one: the unlock list and the old files follow it.
    app->UpdateClearList(networkPasswordPaths);
    DeleteObsoleteImageFiles(folder);
    return TRUE;
}

void CMainFrame::OnBuildAll()
{
    // The pending changes are saved first; this compile follows the save at once, so the save
    // posts none of its own.
    {
        const SavingToCompile ownSave(g_pDocument);
        if (!AfxGetApp()->SaveAllModified())
            return;
    }
    if (IsGpoMode())
    {
        WriteImageToGpo();
        return;
    }
    if (CompileProtectionImage())
        GetAdminApp()->NotifyMonitorsAndApply();
}

bool CMainFrame::CompileImageForGpo(BYTE** image, DWORD* size)
{
    *image = nullptr;
    *size = 0;
    std::vector<BYTE> built;
    if (!CompileProtectionImage(&built) || built.empty() || built.size() > MAXDWORD)
        return false;
    *image = new BYTE[built.size()];
    std::copy(built.begin(), built.end(), *image);
    *size = static_cast<DWORD>(built.size());
    return true;
}
