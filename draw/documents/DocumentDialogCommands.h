// The program's openers of the frame's dialog commands that belong to the documents: the size
// settings (32928), the page area (33018) and the file panel as a dialog (33033).
#pragma once

class CSketchloomApp;

void InstallDocumentDialogCommands(CSketchloomApp &app);
