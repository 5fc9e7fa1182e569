// The frame command 33023 "权限分配": the rights dialog for a user whose administrator flag
// is set now; anyone else gets a refusal and the command is disabled for them.
#pragma once

class CSketchloomApp;

constexpr int RightsCommandId = 33023;

// Reads the user's rights afresh; the rights dialog when the administrator flag is set,
// else the refusal popup. The result is the dialog's, or 0 without it.
int OpenRightsDialog(CSketchloomApp &app);
// Puts OpenRightsDialog under the frame's command 33023; the frame enables the command by
// the administrator flag that OpenRightsDialog refreshes.
void InstallRightsCommand(CSketchloomApp &app);
