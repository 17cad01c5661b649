// The radio buttons of the protection wizard's two level pages (visibility and access): the
// level each stands for, its descriptions, its word and its icon.
#pragma once
#include <windows.h>

#include "app/wizard/WizardIds.h"
#include "res/resource.h"

struct LevelRadio {
    int id;
    int kind;   // 0 access, 1 visibility
    BYTE level;
    UINT folderText;
    UINT fileText;
    UINT word;
    UINT icon;   // the level's icon, as the level menus show it; 0 for the default
};

inline constexpr LevelRadio kLevelRadios[] = {
    {IDC_QSW_VIS_DEFAULT, 1, 0, 42139, 42139, 40100, 0},
    {IDC_QSW_VIS_VISIBLE, 1, 1, 42143, 42144, 40101, IDI_LEVEL_VISIBLE},
    {IDC_QSW_VIS_EMPTY, 1, 2, 42142, 42142, 40102, IDI_LEVEL_EMPTY},
    {IDC_QSW_VIS_HIDDEN, 1, 3, 42140, 42141, 40103, IDI_LEVEL_HIDDEN},
    {IDC_QSW_ACC_DEFAULT, 0, 0, 42147, 42147, 40100, 0},
    {IDC_QSW_ACC_FULL, 0, 1, 42150, 42153, 40104, IDI_LEVEL_FULL_ACCESS},
    {IDC_QSW_ACC_READ_ONLY, 0, 2, 42149, 42152, 40105, IDI_LEVEL_READONLY},
    {IDC_QSW_ACC_NONE, 0, 3, 42148, 42151, 40106, IDI_LEVEL_NO_ACCESS},
};

inline const LevelRadio* FindRadio(int kind, BYTE level)
{
    for (const LevelRadio& radio : kLevelRadios)
        if (radio.kind == kind && radio.level == level)
            return &radio;
    return nullptr;
}

inline const LevelRadio* FindRadioById(int kind, int id)
{
    for (const LevelRadio& radio : kLevelRadios)
        if (radio.kind == kind && radio.id == id)
            return &radio;
    return nullptr;
}
