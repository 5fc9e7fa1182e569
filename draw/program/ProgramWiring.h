// What the drawing program hands its application object before the start: the document and
// save dialogs, and the openers of the dialogs above the shell (small dialogs, document
// dialogs, the rights dialog). The program's main and the tests of the whole program share it.
#pragma once

#include "draw/documents/ProgramDocumentDialogs.h"
#include "draw/documents/ProgramSaveDialogs.h"

class CSketchloomApp;

class ProgramWiring
{
public:
    explicit ProgramWiring(CSketchloomApp &app);
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring &) = delete;
    ProgramWiring &operator=(const ProgramWiring &) = delete;

private:
    CSketchloomApp &m_app;
    ProgramDocumentDialogs m_documentDialogs;
    ProgramSaveDialogs m_saveDialogs;
};
