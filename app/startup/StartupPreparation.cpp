#include "app/startup/StartupPreparation.h"

#include <vector>

namespace {

std::vector<StartupPreparation>& Preparations()
{
    static std::vector<StartupPreparation> preparations;
    return preparations;
}

} // namespace

void AddStartupPreparation(StartupPreparation prepare)
{
    if (prepare)
        Preparations().push_back(prepare);
}

void BeginStartupPreparations()
{
    for (StartupPreparation prepare : Preparations())
        prepare();
}
