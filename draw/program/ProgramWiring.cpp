/*
 * Lends the application object the two dialog providers it owns and installs the command openers.
 * The destructor clears a pointer only if it still points here, so a later replacement survives;
 * the application must outlive this object.
 */
#include "ProgramWiring.h"

#include "draw/dialogs/frame/SmallDialogCommands.h"
#include "draw/documents/DocumentDialogCommands.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/frame/RightsCommand.h"

ProgramWiring::ProgramWiring(CSketchloomApp &app) : m_app(app)
{
    m_app.m_pDocumentDialogs = &m_documentDialogs;
    m_app.m_pSaveDialogs = &m_saveDialogs;
    InstallSmallDialogCommands(m_app);
    InstallDocumentDialogCommands(m_app);
    InstallRightsCommand(m_app);
}

ProgramWiring::~ProgramWiring()
{
    if (m_app.m_pDocumentDialogs == &m_documentDialogs)
        m_app.m_pDocumentDialogs = nullptr;
    if (m_app.m_pSaveDialogs == &m_saveDialogs)
        m_app.m_pSaveDialogs = nullptr;
}
