/*
 * Makes the dialog on first request and lets an installed runner decide what a run returns.
 */
#include "CFabricEditDlg.h"

#include <QCoreApplication>

namespace {

CFabricEditDlg *instance = nullptr;

void ReleaseInstance()
{
    delete instance;
    // Nulled so that a later GetInstance builds a new dialog instead of returning the freed one.
    instance = nullptr;
}

} // namespace

CFabricEditDlg::CFabricEditDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr)
{
    setWindowTitle(QStringLiteral("面料编辑"));
}

CFabricEditDlg &CFabricEditDlg::GetInstance()
{
    if (!instance) {
        instance = new CFabricEditDlg;
        qAddPostRoutine(ReleaseInstance);
    }
    return *instance;
}

int CFabricEditDlg::DoModal()
{
    Create();
    return m_runner ? m_runner(*this) : ResultCancel;
}
