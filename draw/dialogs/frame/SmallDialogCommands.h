// The program's openers of the small dialogs: the system settings command of the frame, the
// picture export's save dialog, the picture open dialog of the material dialogs, the stitch
// window and the DXF import mode asked for after the DXF files are picked.
#pragma once

class CSketchloomApp;

void InstallSmallDialogCommands(CSketchloomApp &app);
