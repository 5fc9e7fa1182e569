/*
 * Lays out the header fields of a sheet as labelled line edits and keeps them in step with the
 * current row of m_sheet. The boxes are made once from the designed list; rebuild moves, shows and
 * hides them when the arrangement changes. Signals of the data set lead to showRow, typing leads
 * to writeField and a choice from a list to pickValue, while m_showing and m_typedField keep these
 * directions from disturbing each other. Arrangements are kept in layout files, whose folder and
 * form class must be set before ApplyAtShow.
 */
#include "SheetHeaderBoxes.h"

#include "ClientDataSet.h"
#include "SheetLayoutDialog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// These fields are shown but not written from the boxes: editable refuses them in any state of the
// data set.
const QStringList readOnlyFields{u"cStyleType"_s, u"cStatus"_s, u"fNum"_s};
const QStringList numberFields{u"iMarker"_s, u"dScort"_s, u"dShrink"_s, u"fNum"_s};
constexpr int GroupColumns = 4;

QString shownText(const QString &field, const QVariant &value)
{
    if (value.isNull())
        return QString();
    if (SheetHeaderBoxes::isDateField(field))
        return value.toString().left(10);
    if (field == u"fNum"_s)
        return QString::number(value.toDouble(), 'f', 2);
    // A listed value shows its caption; one outside the list stays as stored.
    for (const auto &[stored, caption] : SheetHeaderBoxes::valueList(field))
        if (stored == value.toString())
            return caption;
    return value.toString();
}

// A small text drawn as a box's trailing sign: the unit "件", the drop-down arrow.
QIcon signIcon(const QString &text)
{
    QPixmap face(16, 16);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(face.rect(), Qt::AlignCenter, text);
    return QIcon(face);
}

} // namespace

SheetHeaderBoxes::SheetHeaderBoxes(ClientDataSet &sheet, QWidget *parent)
    : QWidget(parent), m_sheet(sheet), m_items(designed())
{
    setObjectName(u"LayoutControl_Helper"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(8);
    layout->addLayout(m_grid);
    m_moreCaption = new QPushButton(MoreGroup, this);
    m_moreCaption->setObjectName(u"LayoutControl_HelperGroup1"_s);
    m_moreCaption->setFlat(true);
    m_moreCaption->setAutoDefault(false);
    m_moreCaption->setStyleSheet(u"text-align: left; font-weight: bold"_s);
    connect(m_moreCaption, &QPushButton::clicked, this, [this] { setMoreExpanded(!m_moreExpanded); });
    layout->addWidget(m_moreCaption);
    m_more = new QWidget(this);
    m_moreGrid = new QGridLayout(m_more);
    m_moreGrid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_more);
    layout->addStretch(1);
    m_more->setVisible(false);

    // Boxes exist for the designed fields alone; rebuild skips an arranged field that has no box.
    for (const SheetLayout::Item &item : m_items)
        m_boxes.insert(item.field, makeBox(item));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    const QList<std::pair<QString, QString>> commands{{u"N_LayoutSet"_s, u"设置布局"_s},
                                                      {u"N_LayoutSave"_s, u"保存布局"_s},
                                                      {u"N_LayoutRead"_s, u"读取布局"_s},
                                                      {u"N_LayoutReset"_s, u"还原布局"_s}};
    for (const auto &[name, caption] : commands)
        PopupMenu2->addAction(caption)->setObjectName(name);
    // The commands are tied by position, so this order must match the list above.
    connect(PopupMenu2->actions().at(0), &QAction::triggered, this, &SheetHeaderBoxes::N_LayoutSetClick);
    connect(PopupMenu2->actions().at(1), &QAction::triggered, this, &SheetHeaderBoxes::N_LayoutSaveClick);
    connect(PopupMenu2->actions().at(2), &QAction::triggered, this, &SheetHeaderBoxes::N_LayoutReadClick);
    connect(PopupMenu2->actions().at(3), &QAction::triggered, this, &SheetHeaderBoxes::N_LayoutResetClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu2->popup(mapToGlobal(at)); });

    // A change of state matters as much as a change of row or value, because showRow also decides
    // which boxes can be typed in.
    connect(&m_sheet, &ClientDataSet::reset, this, &SheetHeaderBoxes::showRow);
    connect(&m_sheet, &ClientDataSet::currentChanged, this, &SheetHeaderBoxes::showRow);
    connect(&m_sheet, &ClientDataSet::rowChanged, this, &SheetHeaderBoxes::showRow);
    connect(&m_sheet, &ClientDataSet::stateChanged, this, &SheetHeaderBoxes::showRow);
    rebuild();
}

// The list is built on the first call and shared from then on. Entries are split at their first
// equals sign and numbered through all groups: cStyleType gets the caption 分类： and order 1, and
// cTest, the first field of MoreGroup, gets order 17. The fields of group - start out hidden.
const QList<SheetLayout::Item> &SheetHeaderBoxes::designed()
{
    static const QList<SheetLayout::Item> items = [] {
        const QList<std::pair<QString, QStringList>> groups{
            {u"1"_s,
             {u"cTempleteNo=样板号："_s, u"cStyleType=分类："_s, u"cStyleSeries=系列："_s,
              u"cStandardSize=基准尺码："_s}},
            {u"2"_s,
             {u"cStyleCName=款式名称："_s, u"cTempleteMan=纸样师傅："_s, u"cCustMan=客户跟单人："_s,
              u"cCompStyleNo=公司款号："_s}},
            {u"3"_s,
             {u"cCustomerName=客户简称："_s, u"cCustStyleNo=客户款号："_s, u"cCustOrderNo=客户订单号："_s,
              u"cTempleteType=进度版本："_s}},
            {u"4"_s,
             {u"cCompOrderNo=公司订单号："_s, u"tStartDate=制板日期："_s, u"tTempleteDate=交板日期："_s}},
            {u"-"_s, {u"cStandard=执行标准："_s, u"cWash=洗水方法："_s}},
            {MoreGroup,
             {u"cTest=检验："_s,
              u"cGrade=等级："_s,
              u"cTechnician=车办人："_s,
              u"cCustAddress=客户地址："_s,
              u"cWashing=加工厂："_s,
              u"iMarker=唛架用量："_s,
              u"cTempleteTypeNo=板次："_s,
              u"dScort=分值："_s,
              u"cBatchNo=批号："_s,
              u"cSize=尺码："_s,
              u"cDescription=说明："_s,
              u"fNum=数量："_s,
              u"cTempleteFrom=样板来源："_s,
              u"cPaperFrom=纸样来源："_s,
              u"cSizeFrom=尺寸表来源："_s,
              u"cClothName=布样名称："_s,
              u"cWorkUnit=制样部门："_s,
              u"dShrink=缩水率："_s,
              u"cMatState=物料状态："_s,
              u"cStatus=样板状态："_s,
              u"cOrderStatus=订单状态："_s,
              u"cType=纸样状态："_s}},
        };
        QList<SheetLayout::Item> list;
        int order = 0;
        for (const auto &[group, fields] : groups)
            for (const QString &field : fields)
                list << SheetLayout::Item{field.section(u'=', 0, 0), field.section(u'=', 1), group, order++,
                                          group != u"-"_s};
        return list;
    }();
    return items;
}

// Gives pairs of stored value and caption; 采购, for example, is stored as Buy. An empty list marks
// a field without fixed choices, which makeBox and showRow test for, so a header field added here
// gets a menu and a box that cannot be typed in.
QList<std::pair<QString, QString>> SheetHeaderBoxes::valueList(const QString &field)
{
    static const QList<std::pair<QString, QString>> sources{{u"自供"_s, u"自供"_s}, {u"客供"_s, u"客供"_s}};
    static const QHash<QString, QList<std::pair<QString, QString>>> lists{
        {u"cTempleteFrom"_s, sources},
        {u"cSizeFrom"_s, sources},
        {u"cPaperFrom"_s,
         {{u"Own"_s, u"自供"_s}, {u"Buy"_s, u"采购"_s}, {u"Cust"_s, u"客供"_s}, {u"Other"_s, u"其他"_s}}},
        {u"cMatState"_s, {{u"齐料"_s, u"齐料"_s}, {u"欠料"_s, u"欠料"_s}}},
        {u"cType"_s,
         {{u"0"_s, u"未开始"_s},
          {u"1"_s, u"进行中"_s},
          {u"2"_s, u"已发布"_s},
          {u"3"_s, u"已审核"_s},
          {u"4"_s, u"已打印"_s}}},
    };
    return lists.value(field);
}

// Looks at the boxes and not at the row, because writeField stores null for text that is no
// number. Empty boxes pass. The result is the first failing box in the order of numberFields, such
// as iMarker with 12a, or null.
QLineEdit *SheetHeaderBoxes::boxNotANumber() const
{
    for (const QString &field : numberFields) {
        QLineEdit *box = m_boxes.value(field);
        const QString text = box ? box->text().trimmed() : QString();
        bool number = true;
        if (!text.isEmpty())
            text.toDouble(&number);
        if (!number)
            return box;
    }
    return nullptr;
}

QString SheetHeaderBoxes::notANumberMessage(const QLineEdit *box) const
{
    // The field name is the object name without cxDB_, so the prefix must stay the same as in
    // makeBox. The caption loses its full-width colon: 唛架用量： enters the message as 唛架用量.
    const QString field = box->objectName().mid(QStringLiteral("cxDB_").size());
    QString caption = m_captions.contains(field) ? m_captions.value(field)->text() : field;
    caption.remove(u'：');
    return u"%1只能是数字，不能是「%2」，请改正后再保存。"_s.arg(caption, box->text().trimmed());
}

bool SheetHeaderBoxes::isDateField(const QString &field)
{
    return field == u"tStartDate"_s || field == u"tTempleteDate"_s;
}

QLineEdit *SheetHeaderBoxes::makeBox(const SheetLayout::Item &item)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(u"cxDB_"_s + item.field);
    if (isDateField(item.field)) {
        edit->setPlaceholderText(u"yyyymmdd"_s);
        // Only date boxes get the filter, and eventFilter relies on this, as it does not check
        // which box it is watching.
        edit->installEventFilter(this);
    }
    if (item.field == u"fNum"_s)
        edit->addAction(signIcon(u"件"_s), QLineEdit::TrailingPosition)->setObjectName(u"unit"_s);
    if (!valueList(item.field).isEmpty()) {
        // Picked from its list only, the stored value written, the caption shown.
        QAction *choose = edit->addAction(signIcon(u"▾"_s), QLineEdit::TrailingPosition);
        choose->setObjectName(u"choose"_s);
        choose->setToolTip(item.caption);
        auto *choices = new QMenu(edit);
        choices->setObjectName(u"choices_"_s + item.field);
        for (const auto &[stored, caption] : valueList(item.field)) {
            QAction *choice = choices->addAction(caption);
            // Field and stored value are copied into the lambda, because the list they come from
            // is a temporary that ends with the loop.
            connect(choice, &QAction::triggered, this,
                    [this, field = item.field, stored = stored] { pickValue(field, stored); });
        }
        m_valueMenus.insert(item.field, choices);
        connect(choose, &QAction::triggered, this, [this, edit, choices, field = item.field] {
            if (editable(field))
                choices->popup(edit->mapToGlobal(QPoint(0, edit->height())));
        });
    }
    // textEdited reports the user's typing and not setText, so showing a row does not write it
    // back.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field = item.field](const QString &text) { writeField(field, text); });
    auto *caption = new QLabel(item.caption, this);
    caption->setObjectName(u"lbl_"_s + item.field);
    if (item.field == u"cTempleteNo"_s || item.field == u"cCompStyleNo"_s)
        caption->setText(item.caption + u"<span style=\"color:red\">*</span>"_s);
    m_captions.insert(item.field, caption);
    return edit;
}

void SheetHeaderBoxes::setArrangement(const QList<SheetLayout::Item> &items)
{
    m_items = items;
    rebuild();
}

void SheetHeaderBoxes::rebuild()
{
    // Everything is hidden first, so that fields the new arrangement hides or leaves out do not
    // stay on screen.
    for (QWidget *widget : std::as_const(m_boxes))
        widget->hide();
    for (QWidget *widget : std::as_const(m_captions))
        widget->hide();
    QHash<QString, int> rowInGroup;
    QStringList groups;
    int moreIndex = 0;
    for (const SheetLayout::Item &item : SheetLayout::shownOrder(m_items)) {
        if (!item.visible || !m_boxes.contains(item.field))
            continue;
        QLabel *caption = m_captions.value(item.field);
        QLineEdit *box = m_boxes.value(item.field);
        if (item.group == MoreGroup) {
            // Rows of four are filled from left to right: the sixth shown field has index 5 and
            // goes to row 1, column 1, which is grid columns 2 and 3.
            const int row = moreIndex / GroupColumns;
            const int column = moreIndex % GroupColumns;
            ++moreIndex;
            caption->setParent(m_more);
            box->setParent(m_more);
            m_moreGrid->addWidget(caption, row, column * 2);
            m_moreGrid->addWidget(box, row, column * 2 + 1);
        } else {
            if (!groups.contains(item.group))
                groups << item.group;
            // A group is one column of fields, placed in the order in which the groups first
            // appear. A fifth group has index 4, so it returns to column 0 in block 1, eight grid
            // rows down; a group therefore has room for eight shown fields above the next block.
            const int column = int(groups.indexOf(item.group)) % GroupColumns;
            const int block = int(groups.indexOf(item.group)) / GroupColumns;
            const int row = rowInGroup.value(item.group);
            rowInGroup.insert(item.group, row + 1);
            caption->setParent(this);
            box->setParent(this);
            m_grid->addWidget(caption, block * 8 + row, column * 2);
            m_grid->addWidget(box, block * 8 + row, column * 2 + 1);
        }
        // In Qt a widget becomes hidden when its parent is set, so both have to be shown again.
        caption->show();
        box->show();
    }
    showRow();
}

bool SheetHeaderBoxes::editable(const QString &field) const
{
    const bool editing =
        m_sheet.state() == ClientDataSet::State::Edit || m_sheet.state() == ClientDataSet::State::Insert;
    return editing && !readOnlyFields.contains(field);
}

void SheetHeaderBoxes::showRow()
{
    m_showing = true;
    const bool hasRow = m_sheet.isActive() && m_sheet.recNo() >= 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        QLineEdit *box = it.value();
        const QString text = hasRow && m_sheet.hasField(it.key())
                                 ? shownText(it.key(), m_sheet.field(it.key()).value())
                                 : QString();
        // The box being typed in keeps its text as typed.
        if (box->text() != text && it.key() != m_typedField)
            box->setText(text);
        // Fields with a value list stay read-only even during editing, because their value comes
        // in through the menu.
        box->setReadOnly(!editable(it.key()) || !valueList(it.key()).isEmpty());
    }
    m_showing = false;
}

void SheetHeaderBoxes::pickValue(const QString &field, const QString &stored)
{
    // The state is checked again here, as it may have changed since the menu was opened.
    if (!editable(field) || !m_sheet.hasField(field))
        return;
    m_sheet.setFieldValue(field, stored);
    showRow();
}

// Stores the text in the row at each edit, converted by the kind of field. Text that is not yet a
// whole date or number stores null, so a date typed as digits stays null until its eighth digit.
void SheetHeaderBoxes::writeField(const QString &field, const QString &text)
{
    if (m_showing || !editable(field) || !m_sheet.hasField(field))
        return;
    QVariant value = text;
    if (isDateField(field)) {
        // Typed as digits (yyyymmdd); shown from the row as yyyy-mm-dd.
        QDate date = QDate::fromString(text, u"yyyyMMdd"_s);
        // The dashed form is how a stored date is shown, so a shown date that is changed in place
        // is understood too.
        if (!date.isValid())
            date = QDate::fromString(text, u"yyyy-MM-dd"_s);
        value = date.isValid() ? QVariant(date.startOfDay()) : QVariant();
    } else if (numberFields.contains(field)) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        value = ok ? QVariant(number) : QVariant();
    }
    // Storing the value can run showRow through the data set's signals before the call returns.
    // The name set here keeps that box as typed: 1.0 in dScort is stored as 1, and showing 1 at
    // once would make 1.05 impossible to type.
    m_typedField = field;
    m_sheet.setFieldValue(field, value);
    m_typedField.clear();
}

// Returning true swallows the key. Digits, Backspace, Return, Enter and Escape pass, as do keys
// without text; a digit with Ctrl or Alt held does not count as a digit. A dash is swallowed, so
// dates are typed as digits.
bool SheetHeaderBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool kept = digit || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
                          key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape ||
                          key->text().isEmpty();
        if (!kept)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SheetHeaderBoxes::setMoreExpanded(bool expanded)
{
    m_moreExpanded = expanded;
    m_more->setVisible(expanded);
    emit moreToggled(expanded);
}

void SheetHeaderBoxes::setLayoutFiles(const QString &programFolder, const QString &formClass)
{
    m_programFolder = programFolder;
    m_formClass = formClass;
}

// The flag false asks for the user's own file and true, below, for the default one. Both depend on
// the object name set in the constructor.
QString SheetHeaderBoxes::layoutFile() const
{
    return SheetLayout::fileName(m_programFolder, m_formClass, false, objectName());
}

QString SheetHeaderBoxes::defaultLayoutFile() const
{
    return SheetLayout::fileName(m_programFolder, m_formClass, true, objectName());
}

// The default file is written anew from the designed list at each call, before the reset below can
// read it. A saved layout is then applied if there is one; otherwise the default arrangement is
// set and saved as the user's file.
void SheetHeaderBoxes::ApplyAtShow()
{
    QDir().mkpath(SheetLayout::layoutFolder(m_programFolder));
    SheetLayout::write(defaultLayoutFile(), designed());
    if (QFile::exists(layoutFile())) {
        N_LayoutReadClick();
        return;
    }
    N_LayoutResetClick();
    SheetLayout::write(layoutFile(), m_items);
}

void SheetHeaderBoxes::N_LayoutSetClick()
{
    SheetLayoutDialog dialog(m_items, this);
    // An accepted arrangement changes the screen and m_items only; it reaches the file through
    // N_LayoutSaveClick.
    if (dialog.exec() == QDialog::Accepted)
        setArrangement(dialog.arrangement());
}

void SheetHeaderBoxes::N_LayoutSaveClick()
{
    SheetLayout::write(layoutFile(), m_items);
}

void SheetHeaderBoxes::N_LayoutReadClick()
{
    // If the file yields no arrangement, the present one stays.
    if (const std::optional<QList<SheetLayout::Item>> items = SheetLayout::read(layoutFile(), designed()))
        setArrangement(*items);
}

void SheetHeaderBoxes::N_LayoutResetClick()
{
    // The designed list steps in when the default file yields nothing, so a reset works without
    // the file. The user's saved layout is not touched here.
    if (const std::optional<QList<SheetLayout::Item>> items =
            SheetLayout::read(defaultLayoutFile(), designed()))
        setArrangement(*items);
    else
        setArrangement(designed());
}
