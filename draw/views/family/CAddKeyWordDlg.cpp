#include "CAddKeyWordDlg.h"

#include "CQoViewHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QColor kCellColour(255, 255, 224);

} // namespace

CAddKeyWordDlg::CAddKeyWordDlg(CQoViewHost &host, QWidget *parent, int editMode)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_bEditMode(editMode),
      m_grid(Numbered(new QTableWidget(StartRows, 1, this), 1051)),
      m_editGroup(Numbered(new QLineEdit(this), 1050))
{
    setWindowTitle(QStringLiteral("添加关键字"));
    PlaceInDialogUnits(Numbered(new QLabel(QStringLiteral("分类名:"), this), 1030), 6, 7, 28, 9);
    PlaceInDialogUnits(m_editGroup, 39, 7, 68, 12);
    PlaceInDialogUnits(m_grid, 3, 20, 103, 223);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->setWordWrap(false);
    const struct
    {
        int id;
        const char *text;
        int x;
        int y;
        void (CAddKeyWordDlg::*handler)();
    } buttons[] = {
        {1052, "插入", 9, 253, &CAddKeyWordDlg::OnInsertRow},
        {IDOK, "确认", 59, 253, &CAddKeyWordDlg::OnOK},
        {3, "删除", 9, 278, &CAddKeyWordDlg::OnDeleteRow},
        {PrintCommand, "打印", 59, 278, nullptr},
    };
    for (const auto &b : buttons) {
        auto *button = Numbered(new QPushButton(QString::fromUtf8(b.text), this), b.id);
        button->setAutoDefault(false);
        PlaceInDialogUnits(button, b.x, b.y, 42, 16);
        if (b.handler)
            connect(button, &QPushButton::clicked, this, b.handler);
        else
            connect(button, &QPushButton::clicked, this, [this] { m_host.RunFrameCommand(PrintCommand); });
    }
}

bool CAddKeyWordDlg::OwnRowsOnly(CQoViewHost &host)
{
    return !host.IsGovernor() || host.TextSettings().personalKeywordsOnly;
}

bool CAddKeyWordDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_editGroup->setText(m_strGroup);
    if (m_bEditMode)
        ClearUnfilledRows();
    else
        PrepareNewGroup();
    m_grid->setColumnWidth(0, ColumnWidth);
    setGeometry(0, 100, 170, 485);
    return true;
}

void CAddKeyWordDlg::SetCell(int row, const QString &word)
{
    auto *cell = new QTableWidgetItem(word);
    cell->setBackground(kCellColour);
    cell->setTextAlignment(Qt::AlignCenter);
    m_grid->setItem(row, 0, cell);
}

void CAddKeyWordDlg::SetKeyWordRow(int row, const QString &word)
{
    // A group of more than fifty words grows the grid, so confirming keeps every word.
    if (row >= m_grid->rowCount())
        m_grid->setRowCount(row + 1);
    if (row >= 0)
        SetCell(row, word);
    ++m_nFilledRows;
}

void CAddKeyWordDlg::ClearUnfilledRows()
{
    for (int row = m_nFilledRows; row < m_grid->rowCount(); ++row)
        SetCell(row, QString());
}

void CAddKeyWordDlg::PrepareNewGroup()
{
    m_grid->setRowCount(StartRows);
    for (int row = 0; row < StartRows; ++row)
        SetCell(row, QString());
}

QStringList CAddKeyWordDlg::Keywords() const
{
    QStringList keywords;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        keywords << (m_grid->item(row, 0) ? m_grid->item(row, 0)->text() : QString());
    return keywords;
}

void CAddKeyWordDlg::OnInsertRow()
{
    const QModelIndex focus = m_grid->currentIndex();
    const int below = focus.isValid() ? focus.row() + 1 : 0;
    // Below the last row is past the end: nothing is inserted.
    if (below >= m_grid->rowCount())
        return;
    m_grid->insertRow(below);
    SetCell(below, QString());
}

void CAddKeyWordDlg::OnDeleteRow()
{
    const QModelIndex focus = m_grid->currentIndex();
    if (!focus.isValid())
        return;
    m_grid->removeRow(focus.row());
    const int row = qMin(focus.row(), m_grid->rowCount() - 1);
    if (row >= 0)
        m_grid->setCurrentCell(row, focus.column());
}

bool CAddKeyWordDlg::ReplaceOldGroup(CSQLDataSetBase &data)
{
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_KeyWords")))
        return false;
    const bool found =
        data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_KeyWords WHERE GroupName = ?"),
                            SqlParameters(QVariantList{m_strOldGroup}));
    if (data.m_bError) {
        data.Close();
        EndDialog(0);
        return false;
    }
    data.Close();
    if (!found)
        return true;
    QString sql = QStringLiteral("DELETE FROM TBX_KeyWords WHERE GroupName = ?");
    QVariantList values{m_strOldGroup};
    if (OwnRowsOnly(m_host)) {
        sql += QStringLiteral(" AND cMaker = ?");
        values << m_host.UserCode();
    }
    return data.DeleteSql(sql, SqlParameters(values));
}

void CAddKeyWordDlg::OnOK()
{
    m_strGroup = m_editGroup->text();
    if (m_strGroup.isEmpty()) {
        EndDialog(IDOK);
        return;
    }
    CQoViewHost &host = m_host;
    CSQLDataSetBase *data = host.DataSet();
    if (!data || (m_bEditMode && !ReplaceOldGroup(*data)))
        return;
    for (const QString &keyword : Keywords())
        if (!keyword.isEmpty())
            data->AddKeyWord(m_strGroup, keyword.left(KeywordLength), host.UserCode());
    data->Close();
    EndDialog(IDOK);
}
