/*
 * Shows a list of attachments as table rows and writes edits straight back into that list. Row n
 * of the table stands for entry n of the list, and every handler relies on that match. Values flow
 * from the list to the cells through showRow, and typed sheet numbers flow back through
 * takeTypedSheetNo. A free function at the end lays out the window around such a grid.
 */
#include "UploadedAttachmentGrid.h"

#include "SilentStop.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

UploadedAttachmentGrid::UploadedAttachmentGrid(const QString &objectName, QList<Column> columns,
                                               bool sheetNoTyped, QWidget *parent)
    : QTableWidget(parent), m_columns(std::move(columns)), m_sheetNoTyped(sheetNoTyped)
{
    setObjectName(objectName);
    // The extra column holds the clear buttons, so its index equals the number of data columns:
    // with 4 of them it is column 4.
    setColumnCount(int(m_columns.size()) + 1);
    QStringList captions;
    for (const Column &column : m_columns)
        captions << column.caption;
    captions << u"清除"_s;
    setHorizontalHeaderLabels(captions);
    for (int i = 0; i < m_columns.size(); ++i)
        setColumnWidth(i, m_columns.at(i).width);
    setColumnWidth(int(m_columns.size()), 50);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers only allow editing to start; showRow decides by item flags which cells accept
    // it.
    setEditTriggers(sheetNoTyped ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                       QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::itemChanged, this, &UploadedAttachmentGrid::takeTypedSheetNo);
}

// Gives the first column showing the field, or -1 when the grid was built without it.
int UploadedAttachmentGrid::columnOf(Field field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).field == field)
            return i;
    }
    return -1;
}

QPushButton *UploadedAttachmentGrid::clearButton(int row) const
{
    return qobject_cast<QPushButton *>(cellWidget(row, int(m_columns.size())));
}

QString UploadedAttachmentGrid::textOf(const UploadedAttachment &attachment, Field field) const
{
    switch (field) {
    case SizeKb:
        return attachment.sizeKb;
    case FileName:
        return attachment.fileName;
    case FileType:
        return attachment.fileType;
    case User:
        return attachment.user;
    case Date:
        return attachment.date;
    case SheetNo:
        return attachment.sheetNo;
    case StyleNo:
        return attachment.styleNo;
    }
    return QString();
}

// Replaces the whole list and gives each row a fresh button. The row count is set first because
// cells and widgets can only be placed in existing rows.
void UploadedAttachmentGrid::setAttachments(QList<UploadedAttachment> attachments)
{
    m_attachments = std::move(attachments);
    setRowCount(int(m_attachments.size()));
    for (int row = 0; row < m_attachments.size(); ++row) {
        auto *clear = new QPushButton(u"清除"_s, this);
        clear->setObjectName(u"btn_Clear"_s);
        connect(clear, &QPushButton::clicked, this, [this, clear] {
            // The row is found by its button at click time, not captured when the button was made,
            // so the right entry is cleared even if rows have shifted.
            for (int at = 0; at < rowCount(); ++at) {
                if (cellWidget(at, int(m_columns.size())) != clear)
                    continue;
                UploadedAttachment &attachment = m_attachments[at];
                // The owner key goes together with both numbers, leaving no part of the binding in
                // the entry. This changes memory only, and sheetNoEdited is not emitted.
                attachment.ownerKey.clear();
                attachment.sheetNo.clear();
                attachment.styleNo.clear();
                showRow(at);
            }
        });
        setCellWidget(row, int(m_columns.size()), clear);
        showRow(row);
    }
}

void UploadedAttachmentGrid::showRow(int row)
{
    // Setting a text raises itemChanged, which would reach takeTypedSheetNo and report a refresh
    // as a user's edit. The cells still repaint, because the model is a separate object whose
    // signals are not blocked.
    const QSignalBlocker quiet(this);
    for (int column = 0; column < m_columns.size(); ++column) {
        const Field field = m_columns.at(column).field;
        QTableWidgetItem *shown = item(row, column);
        // Items are made once and reused on later calls, so their flags stay as first set.
        if (!shown) {
            shown = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (field == SheetNo && m_sheetNoTyped)
                flags |= Qt::ItemIsEditable;
            shown->setFlags(flags);
            setItem(row, column, shown);
        }
        shown->setText(textOf(m_attachments.at(row), field));
    }
}

void UploadedAttachmentGrid::takeTypedSheetNo(QTableWidgetItem *item)
{
    // Without a sheet-number column columnOf gives -1, which no item's column equals, so every
    // change is ignored.
    if (item->column() != columnOf(SheetNo) || item->row() >= m_attachments.size())
        return;
    // The entry is updated before the signal so that listeners read the new number, and the row is
    // shown afterwards so that it includes what they changed. Typing " A1 " stores "A1" and the
    // cell then shows "A1" too.
    m_attachments[item->row()].sheetNo = item->text().trimmed();
    emit sheetNoEdited(item->row());
    showRow(item->row());
}

BindingButtons LayOutBindingWindow(QWidget &window, UploadedAttachmentGrid *grid, QCheckBox *box,
                                   const QString &okName, const QString &cancelName,
                                   const std::function<void()> &okPressed,
                                   const std::function<void()> &cancelPressed)
{
    BindingButtons pressed{new QPushButton(u"确 定(&O)"_s, &window),
                           new QPushButton(u"取 消(&C)"_s, &window)};
    pressed.ok->setObjectName(okName);
    pressed.cancel->setObjectName(cancelName);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(box);
    buttons->addStretch();
    for (const auto &[button, command] :
         {std::pair{pressed.ok, okPressed}, std::pair{pressed.cancel, cancelPressed}}) {
        // In a dialog, push buttons are auto-default and Enter could press one; this keeps Enter
        // from doing so.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &window,
                         [handler = command] { RunUserOperation(handler); });
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(4, 4, 4, 4);
    // The stretch of 1 gives spare height to the grid. Adding it to the layout also makes the
    // window its parent.
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    return pressed;
}
