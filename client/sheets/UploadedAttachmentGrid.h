#pragma once

#include "UploadedAttachments.h"

#include <QList>
#include <QTableWidget>

#include <functional>

class QCheckBox;
class QPushButton;

// A grid over uploaded attachments held in memory: the columns asked for, in that order,
// and a last column of "清除" buttons that drop a row's binding. Only the sheet-number
// column can be edited, and only when asked for.
class UploadedAttachmentGrid final : public QTableWidget
{
    Q_OBJECT
public:
    enum Field
    {
        SizeKb,
        FileName,
        FileType,
        User,
        Date,
        SheetNo,
        StyleNo
    };
    struct Column
    {
        Field field;
        QString caption;
        int width;
    };

    UploadedAttachmentGrid(const QString &objectName, QList<Column> columns, bool sheetNoTyped,
                           QWidget *parent);

    QList<UploadedAttachment> &attachments() { return m_attachments; }
    void setAttachments(QList<UploadedAttachment> attachments);
    // Shows the row's values again.
    void showRow(int row);
    int columnOf(Field field) const;
    QPushButton *clearButton(int row) const;

signals:
    // The sheet number of the row was typed or picked (already in attachments()).
    void sheetNoEdited(int row);

private:
    QString textOf(const UploadedAttachment &attachment, Field field) const;
    void takeTypedSheetNo(QTableWidgetItem *item);

    QList<Column> m_columns;
    QList<UploadedAttachment> m_attachments;
    bool m_sheetNoTyped;
};

// A binding window laid out: the grid above; the check box, then "确 定(&O)" and "取 消(&C)"
// (named as given, each running its command as the user's operation) below.
struct BindingButtons
{
    QPushButton *ok;
    QPushButton *cancel;
};
BindingButtons LayOutBindingWindow(QWidget &window, UploadedAttachmentGrid *grid, QCheckBox *box,
                                   const QString &okName, const QString &cancelName,
                                   const std::function<void()> &okPressed,
                                   const std::function<void()> &cancelPressed);
