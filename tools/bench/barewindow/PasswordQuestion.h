// The console's master-password question as a plain modal dialog: the same template (size,
// font, controls and their ids), so the bench finds and answers it as it answers the console's.
#pragma once

namespace qxbench {

// Asks for the password; true when it was answered with OK.
bool AskMasterPassword();

} // namespace qxbench
