#include "app/compiler/UserBlob.h"

#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageMessages.h"

#include <array>

namespace {

struct Part
{
    const SectionBuilder* build;
    int section;  // 1 to 5: which length word counts it
    size_t words = 0;
};

// How a refusal names each section, by its number.
constexpr int kSectionNames[6] = {0, kMsgImageSectionFolders, kMsgImageSectionFilters, kMsgImageSectionPrograms,
                                  kMsgImageSectionItems, kMsgImageSectionUsers};

bool Build(const Part& part, WORD* out, size_t capacity, size_t* words, std::wstring* error)
{
    *words = 0;
    if (!*part.build)
        return true;
    return (*part.build)(out, capacity, words, error);
}

} // namespace

SectionBuilder CountedSection(std::function<size_t(WORD* out, size_t capacity)> build)
{
    return [build = std::move(build)](WORD* out, size_t capacity, size_t* words, std::wstring*) {
        *words = build(out, capacity);
        return true;
    };
}

bool BuildUserBlob(const UserBlobSections& sections, const wchar_t* userLabel, std::vector<WORD>* blob,
                   std::wstring* error)
{
    blob->clear();
    // In the order they are written; the hidden paths and the restricted items share section 4.
    std::array<Part, 6> parts = {{
        {&sections.folderAttributes, 1},
        {&sections.filterRecords, 2},
        {&sections.trustedPrograms, 3},
        {&sections.hiddenPaths, 4},
        {&sections.restrictedItems, 4},
        {&sections.trustedUsers, 5},
    }};

    std::array<size_t, 6> lengths = {};  // by section number
    for (Part& part : parts)
    {
        if (!Build(part, nullptr, 0, &part.words, error))
            return false;
        lengths[part.section] += part.words;
    }
    size_t total = kBlobHeaderWords;
    for (int section = 1; section <= 5; ++section)
    {
        if (lengths[section] > kMaxImageWords)
        {
            *error = ImageMessage(kMsgImageSectionTooLong, ImageMessage(kSectionNames[section]).c_str(),
                                  userLabel, static_cast<unsigned>(lengths[section]));
            return false;
        }
        total += lengths[section];
    }
    // The end mark's index T is a word of the header, and the blob's T + 1 words are counted by
    // the entry's 16-bit length.
    if (total + 1 > kMaxImageWords)
    {
        *error = ImageMessage(kMsgImageEntryTooLong, userLabel, static_cast<unsigned>(total + 1));
        return false;
    }

    blob->assign(total + 1, 0);
    WORD* words = blob->data();
    words[0] = LOWORD(kBlobMagic);
    words[1] = HIWORD(kBlobMagic);
    words[2] = LOWORD(kBlobVersion);
    words[3] = HIWORD(kBlobVersion);
    for (int section = 1; section <= 5; ++section)
        words[3 + section] = static_cast<WORD>(lengths[section]);
    words[11] = static_cast<WORD>(total);

    size_t pos = kBlobHeaderWords;
    for (const Part& part : parts)
    {
        if (part.words == 0)
            continue;
        size_t written = 0;
        if (!Build(part, words + pos, part.words, &written, error))
        {
            blob->clear();
            return false;
        }
        // The same builder counted this length a moment ago; anything else is a fault of the
        // section's builder, and an image built from it would not read back.
        if (written != part.words)
        {
            blob->clear();
            *error = ImageMessage(kMsgImageInconsistent, userLabel);
            return false;
        }
        pos += part.words;
    }
    words[total] = kBlobEndMark;
    return true;
}
