#include "views/locked/LockedRowText.h"

#include "app/records/FolderItemData.h"
#include "app/records/FolderPasswordList.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

using qx::core::FormatText;

namespace {

// Core-library words of the rows.
constexpr UINT kStrPasswords = 40112;          // introduces the passwords
constexpr UINT kStrLocalUsers = 40113;
constexpr UINT kStrNetworkUsers = 40114;
constexpr UINT kStrLocalAndNetworkUsers = 40115;
constexpr UINT kStrFullAccess = 40116;
constexpr UINT kStrReadOnly = 40117;
constexpr UINT kStrAllPasswords = 40119;
constexpr UINT kStrAddPassword = 40120;
constexpr UINT kStrChangeRestrictions = 40121;
constexpr UINT kStrLockFirst = 40122;
constexpr UINT kStrLockAnother = 40123;
constexpr UINT kStrRestrictFirst = 40124;
constexpr UINT kStrRestrictAnother = 40125;

constexpr UINT kLinkedPasswords = 3;
constexpr size_t kUserNameMax = 257;

const wchar_t* Word(UINT id)
{
    return GetLangString(id, L"");
}

// A description grows by appending; what goes past its limit is cut.
class Description
{
public:
    void Add(const std::wstring& text)
    {
        if (text_.size() < kRowDescriptionMax)
            text_.append(text, 0, kRowDescriptionMax - text_.size());
    }
    void Add(const wchar_t* text) { Add(std::wstring(text != nullptr ? text : L"")); }
    void AddLevels(BOOL always, BYTE access, BYTE visibility)
    {
        wchar_t buffer[kRowDescriptionMax + 1];
        text_.copy(buffer, text_.size());
        buffer[text_.size()] = L'\0';
        AttrItemData::FormatLevels(buffer, kRowDescriptionMax + 1, always, access, visibility);
        text_ = buffer;
    }
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

}  // namespace

std::wstring DescribePassword(const FolderPasswordList* list, UINT index)
{
    DWORD flags = 0;
    if (list != nullptr && index < list->GetCount())
        flags = const_cast<FolderPasswordList*>(list)->GetEntry(index).GetFlags();
    const BOOL network = (flags & FolderPasswordEntry::kAnyNetworkUser) != 0;
    const BOOL local = (flags & FolderPasswordEntry::kAnyLocalUser) != 0 || !network;
    const UINT who = local && network ? kStrLocalAndNetworkUsers : local ? kStrLocalUsers : kStrNetworkUsers;
    const UINT what = (flags & FolderPasswordEntry::kReadOnly) != 0 ? kStrReadOnly : kStrFullAccess;
    return std::wstring(Word(who)) + L", " + Word(what);
}

UINT ShownPasswordCount(const FolderItemData& record)
{
    const UINT count = record.passwords != nullptr ? record.passwords->GetCount() : 1;
    return count > 0 ? count : 1;
}

std::wstring LockedRowDescription(const FolderItemData& record)
{
    const UINT count = ShownPasswordCount(record);
    Description text;
    text.Add(Word(kStrPasswords));
    text.Add(L": ");
    for (UINT i = 0; i < count && i < kLinkedPasswords; ++i)
    {
        text.Add(FormatText(L"<A%d>%d.</A%d> <A%d>", 2 * i + 1, i + 1, 2 * i + 1, 2 * i + 2));
        text.Add(DescribePassword(record.passwords.get(), i));
        text.Add(FormatText(L"</A%d>, ", 2 * i + 2));
    }
    if (count > kLinkedPasswords)
        text.Add(FormatText(L"<A8>%s...</A8> ", Word(kStrAllPasswords)));
    text.Add(FormatText(L"<A9>%s...</A9>", Word(kStrAddPassword)));
    return text.Text();
}

std::wstring RestrictedRowDescription(const AttrItemData& record, BYTE access, BYTE visibility, int userCount,
                                      const UserNameSource& names)
{
    Description text;
    if (userCount < 2)
    {
        text.Add(L"<A1>");
        text.AddLevels(TRUE, access, visibility);
        text.Add(L"</A1>.");
        return text.Text();
    }
    for (int user = 0; user < userCount; ++user)
    {
        BYTE userAccess = 0;
        BYTE userVisibility = 0;
        record.GetLevels(static_cast<WORD>(user), &userAccess, &userVisibility);
        if (userAccess == 0 && userVisibility == 0)
            continue;
        std::wstring name;
        if (names)
            names(static_cast<WORD>(user), &name);
        if (name.size() > kUserNameMax)
            name.resize(kUserNameMax);
        text.Add(name + L": ");
        text.AddLevels(user == 0, userAccess, userVisibility);
        text.Add(L". ");
    }
    text.Add(FormatText(L"<A1>%s...</A1>", Word(kStrChangeRestrictions)));
    return text.Text();
}

int RestrictedRowImage(BOOL isFile, BYTE visibility)
{
    if (visibility <= 1)
        return isFile ? kLockedImageFile : kLockedImageFolder;
    if (visibility == 2)
        return kLockedImageFolderEmpty;
    return isFile ? kLockedImageFileHidden : kLockedImageFolderHidden;
}

int RestrictedRowOverlay(BYTE access)
{
    if (access <= 1)
        return kLockedOverlayFull;
    return access == 2 ? kLockedOverlayReadOnly : kLockedOverlayNoAccess;
}

std::wstring ItemRowText(const wchar_t* path, const std::wstring& description)
{
    std::wstring text = FormatText(L"<a>%s</a><br>%s", path, description.c_str());
    if (text.size() > kRowTextMax)
        text.resize(kRowTextMax);
    return text;
}

std::wstring ClosingRowText(BOOL lockedList, BOOL hasRows)
{
    const UINT id = lockedList ? (hasRows ? kStrLockAnother : kStrLockFirst)
                               : (hasRows ? kStrRestrictAnother : kStrRestrictFirst);
    return FormatText(L"<a>%s...</a>", Word(id));
}
