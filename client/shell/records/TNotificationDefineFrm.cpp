/*
 * Shows one table row per kind of notice with three tick columns that act like a radio group. Rows
 * loaded from m_settings become table items, and from then on the table itself holds the edited
 * state: a click rewrites the ticks of its row, and rows() reads them back. Saving happens only in
 * okClicked, so Cancel discards the edits. Table columns 1 to 3 double as the choice numbers, with
 * 0 for a row without a tick.
 */
#include "TNotificationDefineFrm.h"

#include "FormLanguage.h"
#include "GridColumns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct ChoiceColumn
{
    const char *name;
    const char16_t *caption;
    const char16_t *hint;
};

// The order here fixes the choice numbers: entry 0 becomes table column 1 and therefore choice 1,
// and so on. Reordering the entries would give the saved choices another meaning.
const ChoiceColumn ChoiceColumns[] = {
    {"cxGrid1TableView1NotifyType1", u"弹出对话框方式", u"以弹出对话框方式提示发送的消息"},
    {"cxGrid1TableView1NotifyType2", u"MSN方式", u"以MSN方式提示发送的消息"},
    {"cxGrid1TableView1NotifyType3", u"静默推送", u"系统推送消息，不作提示"},
};

// Role on the column 0 item that holds the notice code. The cell shows only its description, so
// rows() needs the code from here.
constexpr int CodeRole = Qt::UserRole + 1;

QTableWidgetItem *header(const QString &name, const QString &caption, const QString &hint)
{
    auto *item = new QTableWidgetItem(caption);
    item->setToolTip(hint);
    item->setData(GridColumns::NameRole, name);
    return item;
}

} // namespace

TNotificationDefineFrm::TNotificationDefineFrm(const QString &programFolder, const FormLanguage &language,
                                               QWidget *parent)
    : QDialog(parent), m_settings(programFolder)
{
    setObjectName(QStringLiteral("TNotificationDefineFrm"));
    setWindowTitle(QStringLiteral("消息发送方式设置"));
    auto *layout = new QVBoxLayout(this);
    cxGrid1TableView1 = new QTableWidget(0, 4, this);
    cxGrid1TableView1->setObjectName(QStringLiteral("cxGrid1TableView1"));
    cxGrid1TableView1->setHorizontalHeaderItem(
        0, header(QStringLiteral("cxGrid1TableView1Operation"), QStringLiteral("操作"), QString()));
    for (int column = 0; column < 3; ++column) {
        const ChoiceColumn &choice = ChoiceColumns[column];
        cxGrid1TableView1->setHorizontalHeaderItem(column + 1, header(QString::fromLatin1(choice.name),
                                                                      QString::fromUtf16(choice.caption),
                                                                      QString::fromUtf16(choice.hint)));
    }
    cxGrid1TableView1->verticalHeader()->hide();
    cxGrid1TableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(cxGrid1TableView1);
    auto *buttons = new QHBoxLayout;
    Btn_Ok = new QPushButton(QStringLiteral("确  定(&O)"), this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setDefault(true);
    Btn_Cancel = new QPushButton(QStringLiteral("取  消(&C)"), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    buttons->addStretch();
    buttons->addWidget(Btn_Ok);
    buttons->addWidget(Btn_Cancel);
    layout->addLayout(buttons);
    connect(Btn_Ok, &QPushButton::clicked, this, &TNotificationDefineFrm::okClicked);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxGrid1TableView1, &QTableWidget::cellClicked, this, &TNotificationDefineFrm::cellClicked);

    language.CreateFormEvent(this);
    // In export mode no settings are loaded and the table keeps just its headers.
    if (!language.exportMode()) {
        for (const NoticeSettings::Row &row : m_settings.load())
            addRow(row);
    }
}

// Fills all four cells of the new row. showChoice and rows() use item() without a null check, so
// no cell may be left without an item.
void TNotificationDefineFrm::addRow(const NoticeSettings::Row &row)
{
    const int index = cxGrid1TableView1->rowCount();
    cxGrid1TableView1->insertRow(index);
    auto *operation = new QTableWidgetItem(NoticeSettings::description(row.code));
    operation->setData(CodeRole, row.code);
    cxGrid1TableView1->setItem(index, 0, operation);
    for (int column = 1; column <= 3; ++column) {
        auto *box = new QTableWidgetItem;
        // Without ItemIsUserCheckable Qt doesn't flip the box by itself; cellClicked alone decides
        // the ticks and keeps at most one per row.
        box->setFlags(Qt::ItemIsEnabled);
        cxGrid1TableView1->setItem(index, column, box);
    }
    showChoice(index, row.choice);
}

// Choice 2 ticks column 2 and clears 1 and 3; choice 0 clears all three.
void TNotificationDefineFrm::showChoice(int row, int choice)
{
    for (int column = 1; column <= 3; ++column)
        cxGrid1TableView1->item(row, column)->setCheckState(column == choice ? Qt::Checked : Qt::Unchecked);
}

QList<NoticeSettings::Row> TNotificationDefineFrm::rows() const
{
    QList<NoticeSettings::Row> rows;
    for (int row = 0; row < cxGrid1TableView1->rowCount(); ++row) {
        NoticeSettings::Row entry{cxGrid1TableView1->item(row, 0)->data(CodeRole).toString(), 0};
        // Stops at the first tick; a row without one keeps choice 0.
        for (int column = 1; column <= 3 && entry.choice == 0; ++column) {
            if (cxGrid1TableView1->item(row, column)->checkState() == Qt::Checked)
                entry.choice = column;
        }
        rows.append(entry);
    }
    return rows;
}

void TNotificationDefineFrm::cellClicked(int row, int column)
{
    if (column < 1 || column > 3)
        return;
    // rows() yields one entry per table row in table order, so the clicked row number is also the
    // list index.
    showChoice(row, NoticeSettings::toggled(rows().at(row).choice, column));
}

void TNotificationDefineFrm::okClicked()
{
    m_settings.save(rows());
    accept();
}
