// Work of the start-up that needs no key and changes nothing, begun while the master-password
// question is up, so that a later step finds it done. The program names it before the start-up:
// the views that use it are built on the application's code.
#pragma once

using StartupPreparation = void (*)();

void AddStartupPreparation(StartupPreparation prepare);
// Begins every preparation named; each runs on a thread of its own and is waited for where its
// result is used.
void BeginStartupPreparations();
