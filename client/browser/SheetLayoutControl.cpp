/*
 * Shows the current sheet row as captions and values laid out from the items in m_items. A new
 * arrangement, from the dialog or from a file, goes through setArrangement, which rebuilds the
 * labels and refills them; a change of row only refills. A value label's object name is its field
 * name, which is how the label finds its data. setLayoutFiles must come before ApplyAtShow and the
 * file commands, since it supplies the parts of their paths.
 */
#include "SheetLayoutControl.h"

#include "ClientDataSet.h"
#include "SheetLayoutDialog.h"
#include "TSysMgr.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int FolderFailedText = 57;
constexpr int PairsPerLine = 2;
} // namespace

SheetLayoutControl::SheetLayoutControl(ClientDataSet &sheet, QWidget *parent)
    : QWidget(parent), m_sheet(sheet), m_items(SheetLayout::designed())
{
    setObjectName(u"LayoutControl_Template"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    m_groups = new QVBoxLayout(content);
    m_groups->setContentsMargins(4, 4, 4, 4);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    Pop_TemplatePic = new QMenu(this);
    Pop_TemplatePic->setObjectName(u"Pop_TemplatePic"_s);
    QMenu *layoutMenu = Pop_TemplatePic->addMenu(u"布局"_s);
    layoutMenu->setObjectName(u"N_LayOut"_s);
    layoutMenu->menuAction()->setObjectName(u"N_LayOut"_s);
    const QList<std::pair<QString, QString>> commands{{u"N_LayoutSet"_s, u"设置"_s},
                                                      {u"N_LayoutSave"_s, u"保存"_s},
                                                      {u"N_LayoutRead"_s, u"读取"_s},
                                                      {u"N_LayoutReset"_s, u"还原"_s}};
    // Paired with the commands by position, so a new command needs its handler at the same index.
    const QList<void (SheetLayoutControl::*)()> handlers{
        &SheetLayoutControl::N_LayoutSetClick, &SheetLayoutControl::N_LayoutSaveClick,
        &SheetLayoutControl::N_LayoutReadClick, &SheetLayoutControl::N_LayoutResetClick};
    for (qsizetype i = 0; i < commands.size(); ++i) {
        QAction *item = layoutMenu->addAction(commands.at(i).second);
        item->setObjectName(commands.at(i).first);
        connect(item, &QAction::triggered, this, handlers.at(i));
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Pop_TemplatePic->popup(mapToGlobal(at)); });
    connect(&m_sheet, &ClientDataSet::currentChanged, this, &SheetLayoutControl::showRow);
    connect(&m_sheet, &ClientDataSet::reset, this, &SheetLayoutControl::showRow);
    rebuild();
}

void SheetLayoutControl::setLayoutFiles(const QString &programFolder, const QString &formClass)
{
    m_programFolder = programFolder;
    m_formClass = formClass;
}

void SheetLayoutControl::setArrangement(const QList<SheetLayout::Item> &items)
{
    m_items = items;
    rebuild();
}

void SheetLayoutControl::rebuild()
{
    // Deleting a box takes its labels and grid along; the closing stretch has no widget, and
    // deleting null does nothing. Old labels left behind would still be found by field name.
    while (QLayoutItem *old = m_groups->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    QGroupBox *box = nullptr;
    QGridLayout *grid = nullptr;
    int place = 0;
    for (const SheetLayout::Item &item : SheetLayout::shownOrder(m_items)) {
        if (!item.visible)
            continue;
        // A new box starts when the group differs from that of the last visible item, so a group's
        // items must stand together in shownOrder or its title appears twice.
        if (!box || box->title() != item.group) {
            box = new QGroupBox(item.group);
            grid = new QGridLayout(box);
            // Columns 1 and 3 hold the values and share the spare width; the captions in 0 and 2
            // stay narrow.
            grid->setColumnStretch(1, 1);
            grid->setColumnStretch(3, 1);
            m_groups->addWidget(box);
            place = 0;
        }
        auto *value = new QLabel(box);
        value->setObjectName(item.field);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setFrameShape(QFrame::StyledPanel);
        const int line = place / PairsPerLine;
        const int column = (place % PairsPerLine) * 2;
        grid->addWidget(new QLabel(item.caption + u'：', box), line, column, Qt::AlignRight);
        grid->addWidget(value, line, column + 1);
        ++place;
    }
    m_groups->addStretch();
    // The new labels are empty until filled from the current row.
    showRow();
}

void SheetLayoutControl::showRow()
{
    const bool hasRow = m_sheet.recNo() >= 0;
    for (QLabel *value : findChildren<QLabel *>()) {
        // Captions have no object name and are passed over; naming one would let its text be
        // overwritten.
        if (value->objectName().isEmpty())
            continue;
        // Without a current row, or for a field the data set lacks, the label is blanked so that
        // no earlier value remains.
        value->setText(hasRow && m_sheet.hasField(value->objectName())
                           ? m_sheet.field(value->objectName()).toText()
                           : QString());
    }
}

QString SheetLayoutControl::shownValue(const QString &field) const
{
    const QLabel *value = findChild<QLabel *>(field);
    // A field that is hidden or unknown gives the same empty text as an empty value.
    return value ? value->text() : QString();
}

bool SheetLayoutControl::ensureFolder()
{
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(SheetLayout::layoutFolder(m_programFolder)))
        return true;
    SysMgr().WarningMSNPop(SysMgr().Text(FolderFailedText));
    return false;
}

void SheetLayoutControl::readFrom(const QString &path)
{
    // When the read yields nothing, the present arrangement stays.
    if (const std::optional<QList<SheetLayout::Item>> items = SheetLayout::read(path, m_items))
        setArrangement(*items);
}

bool SheetLayoutControl::ApplyAtShow()
{
    // The order matters: the saved layout is applied first and the result is then written to the
    // reset file, so "还原" returns to the arrangement at showing, not to the designed one. A folder
    // failure returns false with the saved layout already applied.
    readFrom(SheetLayout::fileName(m_programFolder, m_formClass, false));
    if (!ensureFolder())
        return false;
    SheetLayout::write(SheetLayout::fileName(m_programFolder, m_formClass, true), m_items);
    return true;
}

void SheetLayoutControl::N_LayoutSetClick()
{
    SheetLayoutDialog dialog(m_items, this);
    // Changes the display only; the arrangement reaches the disk through "保存".
    if (dialog.exec() == QDialog::Accepted)
        setArrangement(dialog.arrangement());
}

void SheetLayoutControl::N_LayoutSaveClick()
{
    if (ensureFolder())
        SheetLayout::write(SheetLayout::fileName(m_programFolder, m_formClass, false), m_items);
}

void SheetLayoutControl::N_LayoutReadClick()
{
    readFrom(SheetLayout::fileName(m_programFolder, m_formClass, false));
}

void SheetLayoutControl::N_LayoutResetClick()
{
    // The saved file is not touched, so "读取" can still bring the saved layout back.
    readFrom(SheetLayout::fileName(m_programFolder, m_formClass, true));
}
