#include "ProgramDocumentDialogs.h"

#include "CArrangeSheet.h"
#include "CDocTreeManagerDlg.h"
#include "CERPPersonneTableDlg.h"
#include "CFilePanelBar.h"
#include "CSaveDlg.h"
#include "CSaveMultiStyleTemplateDlg.h"
#include "CStyleMatchPaneDlg.h"
#include "CStyleNoQueryDlg.h"

#include "draw/dialogs/panes/CThumbButton.h"
#include "draw/shell/CSketchloomApp.h"

#include "libs/sqldb/MessageBoxTypes.h"

bool ProgramDocumentDialogs::OpenRecord(const QString &key, const QString &table, const QString &column,
                                        const QString &kind, const QString &templateKey)
{
    return CDocTreeManagerDlg().OpenRecord(key, table, column, kind, templateKey);
}

bool ProgramDocumentDialogs::ReopenThemePlate(CSketchloomDoc &document)
{
    return CDocTreeManagerDlg::ReopenThemePlate(document);
}

int ProgramDocumentDialogs::ManageDocuments()
{
    return CDocTreeManagerDlg().DoModal();
}

ProgramDocumentDialogs::ProgramDocumentDialogs() = default;

ProgramDocumentDialogs::~ProgramDocumentDialogs() = default;

int ProgramDocumentDialogs::ArrangeNewFile(int &page)
{
    m_pArrangeSheet = std::make_unique<CArrangeSheet>(theApp);
    const int result = m_pArrangeSheet->DoModal();
    page = m_pArrangeSheet->GetActivePage();
    return result;
}

void ProgramDocumentDialogs::RunPageStep(int page)
{
    if (m_pArrangeSheet)
        m_pArrangeSheet->RunPageStep(page);
    m_pArrangeSheet.reset();
}

int ProgramDocumentDialogs::SaveNewRecord(const QString &workingFile, QString &fileName)
{
    CSaveDlg dialog;
    dialog.m_strDrawingPath = workingFile;
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    fileName = dialog.m_strFileName;
    return IDOK;
}

std::unique_ptr<CBCGPBaseLanguageDlg> ProgramDocumentDialogs::CreateStyleMatchPane()
{
    return std::make_unique<CStyleMatchPaneDlg>(theApp);
}

void ProgramDocumentDialogs::LoadCombination(CBCGPBaseLanguageDlg &pane)
{
    if (auto *combination = qobject_cast<CStyleMatchPaneDlg *>(&pane))
        combination->LoadCombination();
}

QWidget *ProgramDocumentDialogs::CreateFilePanelBar(PaneHost &host)
{
    return new CFilePanelBar(host);
}

void ProgramDocumentDialogs::RefreshFilePanel()
{
    if (CFilePanelBar *bar = CFilePanelBar::OfMainFrame())
        bar->Panel().LoadOpenDocuments(0, false);
}

void ProgramDocumentDialogs::RepaintFilePanel()
{
    if (CFilePanelBar *bar = CFilePanelBar::OfMainFrame())
        for (CThumbButton *thumb : bar->findChildren<CThumbButton *>())
            thumb->update();
}

int ProgramDocumentDialogs::QueryStyles(QStringList &selection)
{
    CStyleNoQueryDlg dialog(theApp);
    const int result = dialog.DoModal();
    if (result == CStyleNoQueryDlg::ResultChosen)
        selection = dialog.m_setChosenStyles;
    return result;
}

void ProgramDocumentDialogs::PickEmployee(QWidget *owner, const PersonTaker &take)
{
    CERPPersonneTableDlg picker(theApp.m_dataSet, owner);
    const auto handOver = [&take](const StruPersonInfo &person) {
        take(person.m_strName, person.m_strCode, person.m_strKey);
    };
    QObject::connect(&picker, &CERPPersonneTableDlg::personPicked, handOver);
    QObject::connect(&picker, &CERPPersonneTableDlg::personPicked2, handOver);
    picker.DoModal();
}

void ProgramDocumentDialogs::SaveStyleTemplates(CQoViewHost &host, const QList<CZqPartDatas> &parts)
{
    auto *dialog = new CSaveMultiStyleTemplateDlg(host, nullptr, parts, int(parts.size()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Create();
    dialog->show();
}
