#include "CTemplateTaskPage.h"

#include "CTaskSheet.h"
#include "TemplateDrawings.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogLanguage.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTableWidget>

namespace {

// The issued sheets' columns in list order; the sheet date fills the "制板日期" column too.
const char *const ListedColumns[CTemplateTaskPage::ColumnCount] = {
    "cTempleteNo",     "cCompOrderNo",    "cCompStyleNo",  "cStyleCName",   "cStyleEName",   "cCustOrderNo",
    "cCustStyleNo",    "cCustomerName",   "tTempleteDate", "cTempleteType", "cWorkUnit",     "cMaker",
    "tMakeDate",       "cAuditMan",       "tAuditDate",    "fNum",          "tTempleteDate", "tCheckDate",
    "cWashing",        "cMatState",       "cRemark",       "cCustAddress",  "bCustMakeSure", "tMakeSureDate",
    "cTempleteTypeNo", "cComeFromTempNo", "cOrderStatus",
};

const char *const IssuedToDesigner = " FROM JqTemplete WHERE COALESCE(bIssuanced, 0) = 1 AND cDesigner = ?";

SqlParameters Key(const QString &key)
{
    return SqlParameters(QVariantList{key});
}

} // namespace

CTemplateTaskPage::CTemplateTaskPage(const Controls &controls, QWidget *parent)
    : CTaskSheetPage(controls.templateId, QString::fromUtf8(controls.caption), parent),
      m_listTemplates(new QTableWidget(this)), m_chkSpec(new QCheckBox(QStringLiteral("规格图"), this)),
      m_chkSewing(new QCheckBox(QStringLiteral("缝制样式图"), this))
{
    SetControlId(m_listTemplates, controls.listId);
    SetControlId(m_chkSpec, controls.specId);
    SetControlId(m_chkSewing, controls.sewingId);
    connect(m_chkSpec, &QCheckBox::clicked, this, &CTemplateTaskPage::OnSpecCheck);
    connect(m_chkSewing, &QCheckBox::clicked, this, &CTemplateTaskPage::OnSewingCheck);
    m_listTemplates->viewport()->installEventFilter(this);
}

void CTemplateTaskPage::OnInitDialog()
{
    LoadDialogLanguageTexts(*this, m_strSection, MissingLanguageText::Empty);
    SetupList();
    LoadTemplates();
    m_chkSpec->setChecked(true);
    m_chkSewing->setChecked(true);
    if (QCheckBox *process = processBox())
        process->setChecked(false);
    m_bSpec = m_chkSpec->isChecked();
    m_bSewing = m_chkSewing->isChecked();
    m_bProcess = processBox() && processBox()->isChecked();
}

void CTemplateTaskPage::SetupList()
{
    QTableWidget &list = *m_listTemplates;
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setShowGrid(true);
    list.setWordWrap(false);
    list.verticalHeader()->hide();
    list.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list.horizontalHeader()->setDefaultSectionSize(80);
    list.setColumnCount(ColumnCount);
    QStringList headings;
    for (int column = 0; column < ColumnCount; ++column)
        headings << AfxStrToUniCodeStr(IDS_TEMPLATE_HEADING_FIRST + column);
    list.setHorizontalHeaderLabels(headings);
}

void CTemplateTaskPage::LoadTemplates()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const SqlParameters designer = Key(data.DaoGetUserNameWCode(theApp.m_strUserCode));
    QStringList columns{QStringLiteral("MID")};
    for (const char *column : ListedColumns) {
        if (!columns.contains(QLatin1String(column)))
            columns << QLatin1String(column);
    }
    if (data.ExecSql(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                         QLatin1String(IssuedToDesigner),
                     designer)) {
        for (; !data.IsEof(); data.MoveNext()) {
            const int row = m_listTemplates->rowCount();
            m_listTemplates->insertRow(row);
            for (int column = 0; column < ColumnCount; ++column)
                m_listTemplates->setItem(
                    row, column,
                    new QTableWidgetItem(data.GetFieldValue(QLatin1String(ListedColumns[column]))));
            m_arTemplateKeys << data.GetFieldValue(QStringLiteral("MID"));
        }
    }
    if (data.IsOpen())
        data.Close();
}

void CTemplateTaskPage::OnTemplateClick(int row)
{
    m_nSelected = row;
    RefreshDocumentWindows();
}

void CTemplateTaskPage::OnTemplateDblClick(int row)
{
    const QCheckBox *process = processBox();
    CreateDocuments(row, {m_chkSpec->isChecked(), m_chkSewing->isChecked(), process && process->isChecked()},
                    true);
}

void CTemplateTaskPage::CreateTaskDocuments()
{
    CreateDocuments(m_nSelected, {m_bSpec != 0, m_bSewing != 0, m_bProcess != 0}, false);
}

void CTemplateTaskPage::CreateDocuments(int row, Kinds kinds, bool endSheet)
{
    if (row < 0 || row >= m_arTemplateKeys.size())
        return;
    MakeTemplateDrawings(m_arTemplateKeys.at(row), {kinds.spec, kinds.sewing, kinds.process}, m_strTempletNo,
                         m_strStyleName, [this, endSheet] {
                             if (endSheet && Sheet())
                                 Sheet()->EndSheet(DoubleClickResult);
                         });
}

bool CTemplateTaskPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listTemplates->viewport() &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int row = m_listTemplates->indexAt(mouse->position().toPoint()).row();
            if (event->type() == QEvent::MouseButtonRelease)
                OnTemplateClick(row);
            else
                OnTemplateDblClick(row);
        }
    }
    return CTaskSheetPage::eventFilter(watched, event);
}
