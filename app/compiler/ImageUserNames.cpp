#include "app/compiler/ImageUserNames.h"

#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageMessages.h"
#include "platform/util/Driver.h"
#include "platform/util/UserName.h"

#include <unordered_map>

std::wstring ImageUserName(const MyDriverCore& driver, const wchar_t* userName)
{
    // The conversion only trims and replaces characters: room for the whole name is room enough,
    // and the name comes back whole for the compiler to refuse one its field cannot hold.
    const std::wstring source = userName ? userName : L"";
    std::wstring name(source.size() + 1, L'\0');
    ConvertUserName(name.data(), static_cast<int>(name.size()), 1, source.c_str());
    name.resize(std::wcslen(name.c_str()));
    driver.Uppercase(name.data());
    return name;
}

std::vector<bool> SelectWritableEntries(const std::vector<NamedEntry>& entries, std::vector<std::wstring>* warnings)
{
    std::vector<bool> writable(entries.size(), false);
    std::unordered_map<std::wstring, size_t> firstWithName;
    firstWithName.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const NamedEntry& entry = entries[i];
        if (entry.imageName.empty())
        {
            warnings->push_back(ImageMessage(kMsgImageUserNameEmpty, entry.label.c_str()));
            continue;
        }
        const auto [at, added] = firstWithName.emplace(entry.imageName, i);
        if (!added)
        {
            warnings->push_back(ImageMessage(kMsgImageUserNameTwice, entries[at->second].label.c_str(),
                                             entry.label.c_str(), entry.label.c_str()));
            continue;
        }
        writable[i] = true;
    }
    return writable;
}
