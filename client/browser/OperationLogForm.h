#pragma once

#include <QDialog>
#include <QList>
#include <QVariantList>

class BrowseGroupModel;
class ClientDataSet;
class ClientDataSetModel;
class QTreeView;

// The read-only window of some rows of the state-change log OperationLogFile: one query
// (bound to the main catalog by the form loader), a grid that neither edits nor deletes,
// selects whole rows and fits the row height to the text; Escape closes it. The windows
// of the log name their columns; the log's other columns stay hidden.
class OperationLogForm : public QDialog
{
    Q_OBJECT
public:
    struct Column
    {
        QString caption;
        QString field;
        int width = 0; // 0: hidden
    };

    ClientDataSet &ADOQuery1() const { return *m_rows; }
    QTreeView *cxGrid1() const { return m_grid; }
    // The caption of the column of that field (empty when the window has none).
    QString columnCaption(const QString &field) const;
    bool isColumnShown(const QString &field) const;
    void setColumnShown(const QString &field, bool shown);

    // Opens the rows of the statement; false after the error box when it fails.
    bool ShowRows(const QString &statement, const QVariantList &values);

protected:
    OperationLogForm(const QString &className, const QString &caption, QSize clientSize,
                     QList<Column> columns, QWidget *parent);
    // The caption and column texts from the form's language file; the last step of a
    // window's constructor, so the file is the window's own.
    void loadFormTexts();
    // The rows grouped by the values of that field, one group each.
    void groupBy(const QString &field);

private:
    void arrangeColumns();
    int sectionOf(const QString &field) const;

    QList<Column> m_columns;
    ClientDataSet *m_rows;
    ClientDataSetModel *m_model;
    BrowseGroupModel *m_groups;
    QTreeView *m_grid;
    QString m_groupField;
};
