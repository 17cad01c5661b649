#include "app/bars/BarTexts.h"

#include "res/resource.h"

namespace {

struct BarCaption {
    UINT command;
    unsigned text;
};

constexpr BarCaption kCaptions[] = {
    {ID_PROTECT_ON, 42104},   {ID_PROTECT_OFF, 42106},     {ID_APPLY_CHANGES, 42108},
    {ID_PROTECT_WIZARD_ROOT, 42110}, {ID_PROTECT_FOLDER, 42112}, {ID_RESTRICT_SELECTED, 42114},
    {ID_SETTINGS, 42116},     {ID_GPO_STATE, 42118},
    {ID_VIEW_LOCKED, 42092},  {ID_VIEW_RESTRICTED, 42094}, {ID_VIEW_FOLDERS, 42096},
    {ID_VIEW_FILTERS, 42098}, {ID_VIEW_TRUSTED, 42100},    {ID_VIEW_OPTIONS, 42102},
};

} // namespace

unsigned BarCaptionTextId(UINT command)
{
    for (const BarCaption& caption : kCaptions)
        if (caption.command == command)
            return caption.text;
    return 0;
}
