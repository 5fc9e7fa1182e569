/*
 * Shows log rows through a chain of data set, ClientDataSetModel, BrowseGroupModel and tree view.
 * A derived window passes its columns to the constructor and may call groupBy; ShowRows then opens
 * the query and arrangeColumns lays out the result. The layout waits for the query because a field
 * has no section number before the rows are open.
 */
#include "OperationLogForm.h"

#include "BrowseGroupModel.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

OperationLogForm::OperationLogForm(const QString &className, const QString &caption, QSize clientSize,
                                   QList<Column> columns, QWidget *parent)
    : QDialog(parent), m_columns(std::move(columns)), m_rows(new ClientDataSet(this)),
      m_model(new ClientDataSetModel(m_rows, this)), m_groups(new BrowseGroupModel(this)),
      m_grid(new QTreeView(this))
{
    // Drops the first letter of the class name: "TSyncStateFrm" becomes "SyncStateFrm".
    setObjectName(className.mid(1));
    setWindowTitle(caption);
    m_rows->setObjectName(QStringLiteral("ADOQuery1"));
    m_rows->setConnection(&DataModule2().ADOConnection1());
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    m_groups->setSourceModel(m_model);
    m_grid->setModel(m_groups);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows need their own heights so that wrapped text is shown in full.
    m_grid->setUniformRowHeights(false);
    m_grid->setWordWrap(true);
    m_grid->setRootIsDecorated(false);
    m_grid->setAlternatingRowColors(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(clientSize);
}

void OperationLogForm::loadFormTexts()
{
    DataModule2().formLanguage().CreateFormEvent(this);
}

// Call this before ShowRows, as the field reaches the group model in arrangeColumns. The root
// decoration gives the groups their expand arrows.
void OperationLogForm::groupBy(const QString &field)
{
    m_groupField = field;
    m_grid->setRootIsDecorated(!field.isEmpty());
}

// Negative for a field the query did not return, which callers test. The number is used both for
// the source model and for the grid, so the group model must keep the source's column numbers.
int OperationLogForm::sectionOf(const QString &field) const
{
    return m_rows->fieldIndex(field);
}

// Answers from the constructor's list, so it works before any rows are open.
QString OperationLogForm::columnCaption(const QString &field) const
{
    for (const Column &column : m_columns)
        if (column.field.compare(field, Qt::CaseInsensitive) == 0)
            return column.caption;
    return {};
}

bool OperationLogForm::isColumnShown(const QString &field) const
{
    const int section = sectionOf(field);
    return section >= 0 && !m_grid->isColumnHidden(section);
}

void OperationLogForm::setColumnShown(const QString &field, bool shown)
{
    const int section = sectionOf(field);
    if (section >= 0)
        m_grid->setColumnHidden(section, !shown);
}

// A failed query leaves the column layout untouched; the caller should not show the window then.
bool OperationLogForm::ShowRows(const QString &statement, const QVariantList &values)
{
    if (m_rows->open(statement, qelvo::ado::Parameters(values))) {
        arrangeColumns();
        return true;
    }
    SysMgr().ReportDatabaseError(m_rows->errorText());
    return false;
}

void OperationLogForm::arrangeColumns()
{
    QHeaderView *header = m_grid->header();
    // Hiding the lot first keeps the log's unnamed columns out of sight; the loop below brings
    // back those with a width.
    for (int section = 0; section < m_model->columnCount(); ++section)
        m_grid->setColumnHidden(section, true);
    int position = 0;
    int firstShown = -1;
    for (const Column &column : std::as_const(m_columns)) {
        const int section = sectionOf(column.field);
        if (section < 0)
            continue;
        m_model->setHeaderData(section, Qt::Horizontal, column.caption);
        // Sections are placed from left to right, so a move never disturbs those already placed. A
        // missing field uses no position: if the second of three is absent, the others land at 0
        // and 1. A column of width 0 takes a position but stays hidden.
        header->moveSection(header->visualIndex(section), position++);
        m_grid->setColumnHidden(section, column.width == 0);
        if (column.width > 0) {
            m_grid->setColumnWidth(section, column.width);
            if (firstShown < 0)
                firstShown = section;
        }
    }
    // Groups are labelled in the first visible column, or in column 0 when none is visible; -1
    // turns grouping off.
    m_groups->setLabelColumn(qMax(0, firstShown));
    m_groups->setGroupColumn(m_groupField.isEmpty() ? -1 : sectionOf(m_groupField));
    // Groups exist only after setGroupColumn, so expanding them comes last.
    for (int group = 0; group < m_groups->groupCount(); ++group)
        m_grid->expand(m_groups->index(group, 0));
}
