#include "app/compiler/ImageUserNames.h"

#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageMessages.h"
#include "platform/util/Driver.h"
#include "platform/util/UserName.h"

#include <unordered_map>

std::wstring ImageUserName(const MyDriverCore& driver, const wchar_t* userName)
{
    wchar_t name[kEntryNameChars] = {};
    ConvertUserName(name, static_cast<int>(kEntryNameChars), 1, userName ? userName : L"");
    name[kEntryNameChars - 1] = L'\0';
    driver.Uppercase(name);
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
