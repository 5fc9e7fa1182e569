/*
 * Fills a list with the component rows of one composite material when the dialog opens. The key
 * comes from the global g_sComplexMatMID, which has to be set before OnInitDialog runs; a later
 * change does not reach the list. The Columns table drives both the headings and the cells, so the
 * two stay in step.
 */
#include "CQueryComplexMatDlg.h"

#include "MaterialContext.h"
#include "MaterialTexts.h"

#include "draw/dialogs/ControlId.h"
#include "guikit/CMyListCtrl.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QVBoxLayout>

QString g_sComplexMatMID;

namespace {

// Text number of the heading, width and result field of each list column. The hidden indexes 4, 5
// and 6 in OnInitDialog count into this order, so a row inserted here shifts them.
const struct
{
    int title;
    int width;
    const char *column;
} Columns[] = {{61752, 90, "iSerialNo"}, {61751, 110, "cMaterialNo"}, {61750, 110, "cMaterialName"},
               {61749, 90, "cWidth"},    {61748, 0, "cMaterialMID"},  {61747, 0, "LID"},
               {61578, 0, "MID"}};

} // namespace

CQueryComplexMatDlg::CQueryComplexMatDlg(MaterialContext &context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_ctrlList(new CMyListCtrl(this)), m_context(context)
{
    setWindowTitle(QStringLiteral("合成物料"));
    SetControlId(m_ctrlList, ListId);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_ctrlList);
    resize(440, 260);
}

bool CQueryComplexMatDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    QString headings;
    // Each column adds "text,width;" to the string, so the first one ends in ",90;".
    for (const auto &column : Columns)
        headings += MaterialText(column.title) + u',' + QString::number(column.width) + u';';
    m_ctrlList->SetHeadings(headings);
    for (int hidden : {4, 5, 6})
        m_ctrlList->ShowColumn(hidden, false);
    m_ctrlList->SetItemHeight(20);
    m_ctrlList->SetIsSort(false);
    if (g_sComplexMatMID.isEmpty())
        return true;
    m_ctrlList->ClrMatAllItems();
    CSQLDataSetBase &data = m_context.DataSet();
    const SqlParameters key(QVariantList{g_sComplexMatMID});
    // A count of zero or below leaves the list empty and skips the row query.
    if (data.GetDBRecordNum(QStringLiteral("SELECT COUNT(*) AS num FROM JqComplexMat WHERE LID = ?"), key) <=
        0)
        return true;
    if (data.ExecSql(
            QStringLiteral("SELECT iSerialNo, cMaterialNo, cMaterialName, cWidth, cMaterialMID, LID, MID "
                           "FROM JqComplexMat WHERE LID = ? ORDER BY iSerialNo, MID"),
            key)) {
        for (; !data.IsEof(); data.MoveNext()) {
            QStringList cells;
            for (const auto &column : Columns)
                cells << data.GetFieldValue(QLatin1String(column.column));
            m_ctrlList->InsertItem(cells);
        }
    }
    data.Close();
    return true;
}
