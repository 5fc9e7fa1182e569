/*
 * Lets the user edit a report template as a tree of pages, bands and objects beside a canvas and a
 * column of editors. showSelected fills the editors from the selected item, and takeEdits writes
 * them back into m_report. Each change ends in commitEdit, which compares the written template
 * with m_state and pushes one undo step when they differ. Undo and redo go through restoreState,
 * which reads a whole template back and rebuilds the tree. The tree items hold raw addresses into
 * m_report, so a change to its pages, bands or objects must be followed by rebuildTree before the
 * selection is used again.
 */
#include "ReportDesigner.h"

#include "DesignCanvas.h"
#include "ReportData.h"
#include "ReportFormat.h"
#include "ReportLayout.h"
#include "ReportPrompts.h"
#include "TReportManager.h"
#include "windowkit/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace ReportModel;

namespace {

// An item carries the address of its page, band or object as a quintptr; LevelRole tells which of
// the three it is.
constexpr int PointerRole = Qt::UserRole + 1;
constexpr int LevelRole = Qt::UserRole + 2;
enum Level
{
    PageLevel,
    BandLevel,
    ObjectLevel,
};

// The combo boxes are filled in the order of these two arrays, and the chosen index is used to
// look the kind up again, so box and array must keep the same order.
const BandKind BandKinds[] = {BandKind::ReportTitle, BandKind::PageHeader,  BandKind::Header,
                              BandKind::MasterData,  BandKind::GroupHeader, BandKind::PageFooter};
const ObjectKind ObjectKinds[] = {ObjectKind::Memo,      ObjectKind::Picture,  ObjectKind::Line,
                                  ObjectKind::SubReport, ObjectKind::CheckBox, ObjectKind::CrossTab};

// The range is set because a fresh QDoubleSpinBox only takes 0 to 99.99, which would clip ordinary
// positions and sizes.
QDoubleSpinBox *pixelBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-10000, 10000);
    box->setDecimals(2);
    return box;
}

// The cast is unchecked: T must fit the item's LevelRole, and the address holds only until the
// report drops that page, band or object.
template <typename T> T *pointerOf(const QTreeWidgetItem *item)
{
    return reinterpret_cast<T *>(item->data(0, PointerRole).value<quintptr>());
}

// The warnings shown below the canvas at most.
constexpr int ShownWarnings = 5;

// One designer edit: the template before and after it. The edit is made already when the step
// is pushed; undo and redo put the whole template back.
class TemplateStep final : public QUndoCommand
{
public:
    // Both states are complete templates, and the two selections are item names rather than
    // pointers, because restoring builds the tree anew and old addresses mean nothing then.
    TemplateStep(ReportDesigner &designer, QByteArray before, QByteArray after, QString beforeSelection,
                 QString afterSelection)
        : m_designer(designer), m_before(std::move(before)), m_after(std::move(after)),
          m_beforeSelection(std::move(beforeSelection)), m_afterSelection(std::move(afterSelection))
    {
    }
    void undo() override { m_designer.restoreState(m_before, m_beforeSelection); }
    // QUndoStack::push calls redo at once. That first call only sets m_done, since the report
    // already holds the edit; restoring there would rebuild the tree in the middle of the user's
    // work.
    void redo() override
    {
        if (m_done)
            m_designer.restoreState(m_after, m_afterSelection);
        m_done = true;
    }

private:
    ReportDesigner &m_designer;
    QByteArray m_before;
    QByteArray m_after;
    QString m_beforeSelection;
    QString m_afterSelection;
    bool m_done = false;
};

// The data sets and fields a template names in its bands, cross tables and [ds."field"] texts.
ReportDesigner::DataSets namedDataSets(const Report &report)
{
    // The brackets are not part of the pattern, so a bare band condition counts too. In
    // [Orders."Amount"] the first capture is Orders and the second Amount.
    static const QRegularExpression field(QStringLiteral("([A-Za-z_][\\w]*)\\.\"([^\"]+)\""));
    ReportDesigner::DataSets named;
    const auto fieldsIn = [&](const QString &text) {
        for (auto match = field.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            QStringList &fields = named[found.captured(1)];
            if (!fields.contains(found.captured(2)))
                fields << found.captured(2);
        }
    };
    for (const auto &page : report.pages)
        for (const auto &band : page->bands) {
            // The bare index makes an entry with an empty field list, so a data set is known even
            // when no field of it is named.
            if (!band->dataSet.isEmpty())
                named[band->dataSet];
            fieldsIn(band->condition);
            for (const auto &object : band->objects) {
                fieldsIn(object->text);
                fieldsIn(object->dataField);
                // A cross table keeps its field names without the data set in front, so the
                // pattern cannot find them; they are added from its own three members.
                if (object->kind == ObjectKind::CrossTab && !object->dataSet.isEmpty()) {
                    QStringList &fields = named[object->dataSet];
                    for (const QString &name : {object->rowField, object->columnField, object->valueField})
                        if (!name.isEmpty() && !fields.contains(name))
                            fields << name;
                }
            }
        }
    return named;
}

QComboBox *listBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The entries of a list with the value chosen, kept when the list lacks it.
void fillList(QComboBox *box, QStringList entries, const QString &current)
{
    // Clearing and refilling would otherwise emit currentTextChanged and send half-filled boxes to
    // takeEdits.
    QSignalBlocker blocker(box);
    box->clear();
    if (!current.isEmpty() && !entries.contains(current, Qt::CaseInsensitive))
        entries.prepend(current);
    // The blank entry stands at index 0 and means that nothing is chosen.
    box->addItem(QString());
    box->addItems(entries);
    // MatchFixedString ignores case, like the test above. With Amount and Region in the list and
    // "region" as the value, nothing is prepended and index 2 is chosen, which shows Region. A
    // failed search gives -1, which becomes the blank entry.
    const int found = box->findText(current, Qt::MatchFixedString);
    box->setCurrentIndex(std::max(0, found));
}

} // namespace

// The signals are connected after all widgets exist, because the handlers touch most of them. The
// closing rebuildTree and startState put editors and buttons into the state for no selection and
// set the first clean baseline.
ReportDesigner::ReportDesigner(ReportPrompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      m_prompts(prompts)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("报表设计"));
    ScreenFit::CentreOnScreen(*this, QSize(1240, 760));
    undoStack = new QUndoStack(this);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("DesignTree"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("类别")});
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    auto *editors = new QWidget(this);
    nameEdit = new QLineEdit(editors);
    nameEdit->setObjectName(QStringLiteral("NameEdit"));
    leftBox = pixelBox(editors, "LeftBox");
    topBox = pixelBox(editors, "TopBox");
    widthBox = pixelBox(editors, "WidthBox");
    heightBox = pixelBox(editors, "HeightBox");
    textEdit = new QPlainTextEdit(editors);
    textEdit->setObjectName(QStringLiteral("TextEdit"));
    insertFieldBox = listBox(editors, "InsertFieldBox");
    fontBox = new QFontComboBox(editors);
    fontBox->setObjectName(QStringLiteral("FontBox"));
    fontSizeBox = new QDoubleSpinBox(editors);
    fontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
    // QFont takes only point sizes above zero, so the box starts at 1.
    fontSizeBox->setRange(1, 200);
    boldBox = new QCheckBox(QStringLiteral("粗体"), editors);
    boldBox->setObjectName(QStringLiteral("BoldBox"));
    stretchBox = new QCheckBox(QStringLiteral("自动伸展"), editors);
    stretchBox->setObjectName(QStringLiteral("StretchBox"));
    dataSetBox = listBox(editors, "DataSetBox");
    rowFieldBox = listBox(editors, "RowFieldBox");
    columnFieldBox = listBox(editors, "ColumnFieldBox");
    valueFieldBox = listBox(editors, "ValueFieldBox");
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(fontBox, 1);
    fontRow->addWidget(fontSizeBox);
    fontRow->addWidget(boldBox);
    auto *placeRow = new QHBoxLayout;
    for (QDoubleSpinBox *box : {leftBox, topBox, widthBox, heightBox})
        placeRow->addWidget(box);
    auto *form = new QFormLayout(editors);
    form->addRow(QStringLiteral("名称："), nameEdit);
    form->addRow(QStringLiteral("位置、大小："), placeRow);
    form->addRow(QStringLiteral("文本："), textEdit);
    form->addRow(QStringLiteral("插入字段："), insertFieldBox);
    form->addRow(QStringLiteral("字体："), fontRow);
    form->addRow(QString(), stretchBox);
    form->addRow(QStringLiteral("数据集："), dataSetBox);
    form->addRow(QStringLiteral("行字段："), rowFieldBox);
    form->addRow(QStringLiteral("列字段："), columnFieldBox);
    form->addRow(QStringLiteral("值字段："), valueFieldBox);

    bandKindBox = new QComboBox(this);
    bandKindBox->setObjectName(QStringLiteral("BandKindBox"));
    for (BandKind kind : BandKinds)
        bandKindBox->addItem(kindCaption(kind));
    // Index 3 of BandKinds is MasterData.
    bandKindBox->setCurrentIndex(3);
    objectKindBox = new QComboBox(this);
    objectKindBox->setObjectName(QStringLiteral("ObjectKindBox"));
    for (ObjectKind kind : ObjectKinds)
        objectKindBox->addItem(kindCaption(kind));
    addPageButton = new QPushButton(QStringLiteral("新增页"), this);
    addBandButton = new QPushButton(QStringLiteral("新增区域"), this);
    addObjectButton = new QPushButton(QStringLiteral("新增对象"), this);
    deleteButton = new QPushButton(QStringLiteral("删除"), this);
    undoButton = new QPushButton(QStringLiteral("撤销"), this);
    undoButton->setObjectName(QStringLiteral("UndoButton"));
    undoButton->setShortcut(QKeySequence::Undo);
    // canUndoChanged and canRedoChanged are emitted on a change only, so both buttons must start
    // in the state of an empty stack.
    undoButton->setEnabled(false);
    redoButton = new QPushButton(QStringLiteral("重做"), this);
    redoButton->setObjectName(QStringLiteral("RedoButton"));
    redoButton->setShortcut(QKeySequence::Redo);
    redoButton->setEnabled(false);
    saveButton = new QPushButton(QStringLiteral("保存(&S)"), this);
    saveButton->setShortcut(QKeySequence::Save);
    closeButton = new QPushButton(QStringLiteral("关闭(&C)"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    // Return in a box takes the box's value; it presses no button.
    for (QPushButton *button : {addPageButton, addBandButton, addObjectButton, deleteButton, undoButton,
                                redoButton, saveButton, closeButton})
        button->setAutoDefault(false);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    warningLabel = new QLabel(this);
    warningLabel->setObjectName(QStringLiteral("WarningLabel"));
    warningLabel->setWordWrap(true);
    warningLabel->setStyleSheet(QStringLiteral("color: #b00000"));

    auto *commands = new QHBoxLayout;
    commands->addWidget(addPageButton);
    commands->addWidget(bandKindBox);
    commands->addWidget(addBandButton);
    commands->addWidget(objectKindBox);
    commands->addWidget(addObjectButton);
    commands->addWidget(deleteButton);
    commands->addWidget(undoButton);
    commands->addWidget(redoButton);
    commands->addStretch();
    commands->addWidget(saveButton);
    commands->addWidget(closeButton);
    canvas = new DesignCanvas(this);
    auto *canvasArea = new QScrollArea(this);
    canvasArea->setObjectName(QStringLiteral("CanvasArea"));
    canvasArea->setWidget(canvas);
    auto *split = new QSplitter(this);
    split->addWidget(tree);
    split->addWidget(canvasArea);
    split->addWidget(editors);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 640, 300});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(split, 1);
    layout->addWidget(warningLabel);
    layout->addWidget(statusLabel);

    // When the signal comes, m_item and the page, band and object pointers still name the old
    // item; showSelected moves them on. Swapping the two calls would lose the pending edits.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *, QTreeWidgetItem *) {
        // The editors still show the item being left: they go to it, never to the new one.
        takeEdits();
        showSelected();
    });
    // Edits are taken before the selection moves, while the editors and m_object still belong
    // together.
    connect(canvas, &DesignCanvas::objectPicked, this, [this](Object *object) {
        takeEdits();
        selectObject(object);
    });
    connect(canvas, &DesignCanvas::objectChanged, this, [this](Object *object) {
        // A drop on another band moved the object into it: the tree shows it there.
        if (m_item && m_item->parent() && pointerOf<Band>(m_item->parent()) != m_report.bandOf(object)) {
            // The name is the same on both sides because a drag does not rename; undo and redo
            // select the object in whichever band it then is.
            commitEdit(object->name, object->name);
            rebuildTree();
            selectObject(object);
            return;
        }
        // The position boxes must follow the drag at once, or the next takeEdits would write the
        // old place back over the new one.
        if (object == m_object)
            showSelected();
        commitEdit(object->name, object->name);
    });
    // A value typed or chosen counts at once, so that it is one step of its own.
    for (QDoubleSpinBox *box : {leftBox, topBox, widthBox, heightBox, fontSizeBox})
        connect(box, &QDoubleSpinBox::editingFinished, this, &ReportDesigner::takeEdits);
    connect(nameEdit, &QLineEdit::editingFinished, this, &ReportDesigner::takeEdits);
    for (QCheckBox *box : {boldBox, stretchBox})
        connect(box, &QCheckBox::toggled, this, &ReportDesigner::takeEdits);
    connect(dataSetBox, &QComboBox::currentTextChanged, this, [this](const QString &dataSet) {
        if (m_showing)
            return;
        // Fields the new data set lacks are chosen anew.
        const QStringList fields = fieldsOf(dataSet);
        // Tested against the new data set's fields while the boxes still show the old choice. If
        // the new set has Region but no Amount, a row field Region stays and a value field Amount
        // becomes blank.
        const auto kept = [&fields](const QComboBox *box) {
            return fields.contains(box->currentText(), Qt::CaseInsensitive) ? box->currentText() : QString();
        };
        fillFieldBoxes(dataSet, kept(rowFieldBox), kept(columnFieldBox), kept(valueFieldBox));
        takeEdits();
    });
    for (QComboBox *box : {rowFieldBox, columnFieldBox, valueFieldBox})
        connect(box, &QComboBox::currentTextChanged, this, &ReportDesigner::takeEdits);
    // activated comes from a choice by the user and not from refilling the box, so showSelected
    // inserts nothing.
    connect(insertFieldBox, &QComboBox::activated, this, &ReportDesigner::insertField);
    connect(undoStack, &QUndoStack::canUndoChanged, undoButton, &QPushButton::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, redoButton, &QPushButton::setEnabled);
    // Text in textEdit has no signal of its own here, so it may still be pending. Taking it first
    // makes it a step, and undo then removes just that text; otherwise the restore would drop it
    // along with an earlier step.
    connect(undoButton, &QPushButton::clicked, this, [this] {
        takeEdits();
        undoStack->undo();
    });
    // A pending edit becomes a new step, which removes the steps that could be redone; redo then
    // does nothing instead of overwriting the edit.
    connect(redoButton, &QPushButton::clicked, this, [this] {
        takeEdits();
        undoStack->redo();
    });
    connect(addPageButton, &QPushButton::clicked, this, &ReportDesigner::addPage);
    // With no current entry the index is -1, and std::max falls back to the first kind.
    connect(addBandButton, &QPushButton::clicked, this,
            [this] { addBand(BandKinds[std::max(0, bandKindBox->currentIndex())]); });
    connect(addObjectButton, &QPushButton::clicked, this,
            [this] { addObject(ObjectKinds[std::max(0, objectKindBox->currentIndex())]); });
    connect(deleteButton, &QPushButton::clicked, this, &ReportDesigner::deleteSelected);
    connect(saveButton, &QPushButton::clicked, this, &ReportDesigner::saveClick);
    connect(closeButton, &QPushButton::clicked, this, &ReportDesigner::reject);
    rebuildTree();
    startState();
}

ReportDesigner::~ReportDesigner() = default;

// After a failed read a page is added to work on, and the reader's text goes to the status line.
// The tree is rebuilt after the read because its items point at the former pages. startState then
// makes the result the clean baseline, so closing without a change asks nothing.
void ReportDesigner::load(const QByteArray &templateBytes)
{
    QString error;
    if (!ReportFormat::read(templateBytes, m_report, &error)) {
        m_report.addPage(QStringLiteral("Page1"));
        statusLabel->setText(error);
    }
    rebuildTree();
    startState();
}

// The editors are refilled from the report without taking what is typed in them, so this belongs
// before the user starts editing.
void ReportDesigner::setDataSets(DataSets dataSets)
{
    m_dataSets = std::move(dataSets);
    showSelected();
    checkTemplate();
}

QStringList ReportDesigner::dataSetNames() const
{
    // The program's data sets when it gave them, else those the template names.
    QStringList names = m_dataSets.isEmpty() ? namedDataSets(m_report).keys() : m_dataSets.keys();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Names are compared without regard to case. The program's sets are searched first, so a set known
// there answers even if its list is empty; an unknown name gives an empty list.
QStringList ReportDesigner::fieldsOf(const QString &dataSet) const
{
    const DataSets named = namedDataSets(m_report);
    for (const DataSets *sets : {&m_dataSets, &named})
        for (auto it = sets->cbegin(); it != sets->cend(); ++it)
            if (it.key().compare(dataSet, Qt::CaseInsensitive) == 0)
                return it.value();
    return {};
}

void ReportDesigner::fillInsertFieldBox()
{
    QSignalBlocker blocker(insertFieldBox);
    insertFieldBox->clear();
    insertFieldBox->addItem(QString());
    // An entry reads Orders.Amount to the user and carries [Orders."Amount"] as its data, which is
    // the text insertField puts in.
    for (const QString &dataSet : dataSetNames())
        for (const QString &field : fieldsOf(dataSet))
            insertFieldBox->addItem(dataSet + u'.' + field,
                                    QStringLiteral("[%1.\"%2\"]").arg(dataSet, field));
}

void ReportDesigner::insertField(int entry)
{
    const QString reference = insertFieldBox->itemData(entry).toString();
    // The blank entry has no data, so choosing it ends here.
    if (reference.isEmpty() || !m_object)
        return;
    // A picture holds a single field reference, so the choice replaces the text; for other kinds
    // it goes in at the cursor.
    if (m_object->kind == ObjectKind::Picture)
        textEdit->setPlainText(reference);
    else
        textEdit->textCursor().insertText(reference);
    // The box works as a command and not as a value, so it returns to the blank entry after use.
    insertFieldBox->setCurrentIndex(0);
    takeEdits();
}

void ReportDesigner::fillDataSetBox(const QString &current)
{
    fillList(dataSetBox, dataSetNames(), current);
}

void ReportDesigner::fillFieldBoxes(const QString &dataSet, const QString &row, const QString &column,
                                    const QString &value)
{
    // An unknown data set gives no fields, yet fillList still keeps each current value as an
    // entry, so showing an item does not lose its fields.
    const QStringList fields = fieldsOf(dataSet);
    fillList(rowFieldBox, fields, row);
    fillList(columnFieldBox, fields, column);
    fillList(valueFieldBox, fields, value);
}

// Undoing back to the step that was last saved makes the template unmodified again. Text still in
// the editors is not counted, so reject takes the edits before asking.
bool ReportDesigner::isModified() const
{
    return !undoStack->isClean();
}

QString ReportDesigner::selectedName() const
{
    return tree->currentItem() ? tree->currentItem()->text(0) : QString();
}

void ReportDesigner::startState()
{
    // The baseline is the report written anew, not the bytes that were loaded, so later
    // comparisons are between two results of the same writer and not between two spellings of one
    // template.
    m_state = ReportFormat::write(m_report);
    undoStack->clear();
    undoStack->setClean();
    checkTemplate();
}

// The two arguments are the names to select after undo and after redo. Renaming Memo1 to Title
// passes "Memo1" and "Title", so undo returns to the item under its old name.
void ReportDesigner::commitEdit(const QString &before, const QString &after)
{
    if (m_restoring)
        return;
    QByteArray now = ReportFormat::write(m_report);
    if (now == m_state)
        return;
    // m_state takes a copy of the new bytes and hands out the old ones, because the step needs
    // both afterwards.
    QByteArray was = std::exchange(m_state, now);
    undoStack->push(new TemplateStep(*this, std::move(was), std::move(now), before, after));
    checkTemplate();
}

void ReportDesigner::restoreState(const QByteArray &templateBytes, const QString &selection)
{
    // While the flag is set, the selection change below neither takes edits nor commits, so no
    // step is pushed while the stack is itself undoing or redoing.
    m_restoring = true;
    QString error;
    ReportFormat::read(templateBytes, m_report, &error);
    // m_state must match the report just read, or the next takeEdits would see a difference and
    // push a step nobody made.
    m_state = templateBytes;
    rebuildTree();
    select(selection);
    m_restoring = false;
    checkTemplate();
}

// Runs a layout over made-up data and collects its warnings, after each committed edit, each
// restore and each new set of data sets.
void ReportDesigner::checkTemplate()
{
    // Without the program's data sets nothing tells a wrong field from a right one.
    m_warnings.clear();
    if (!m_dataSets.isEmpty()) {
        // One empty row a data set: every band prints once, every expression is read.
        ReportTables data;
        for (auto it = m_dataSets.cbegin(); it != m_dataSets.cend(); ++it) {
            ReportTable &table = data.add(it.key(), it.value());
            // The row has as many empty cells as the set has fields.
            table.addRow(QVariantList(it.value().size(), QString()));
        }
        ReportLayout layout(m_report, data);
        layout.prepare();
        m_warnings = layout.warnings();
    }
    QStringList shown = m_warnings.mid(0, ShownWarnings);
    // With 7 warnings the first 5 are shown and the last entry counts the other 2.
    if (m_warnings.size() > ShownWarnings)
        shown << QStringLiteral("另有%1条").arg(m_warnings.size() - ShownWarnings);
    warningLabel->setText(shown.isEmpty() ? QString()
                                          : QStringLiteral("警告：") + shown.join(QStringLiteral("；")));
    warningLabel->setVisible(!shown.isEmpty());
}

// Also reached by the window's close button and Escape, which QDialog routes here. Edits are taken
// first so that text typed last counts as a change. A failed save or Cancel keeps the window open;
// No closes it and drops the changes.
void ReportDesigner::reject()
{
    takeEdits();
    if (isModified()) {
        switch (m_prompts.choose(this, QStringLiteral("报表模板已修改，是否保存？"))) {
        case ReportPrompts::Choice::Yes:
            if (!saveClick())
                return;
            break;
        case ReportPrompts::Choice::No:
            break;
        case ReportPrompts::Choice::Cancel:
            return;
        }
    }
    QDialog::reject();
}

// Objects, bands and pages share one set of names because select searches the whole tree by name.
// The lowest free number wins: with Memo1 and Memo3 present the result is Memo2.
QString ReportDesigner::uniqueName(const QString &stem) const
{
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!m_report.Find(name) && !m_report.findBand(name) && !m_report.findPage(name))
            return name;
    }
}

// Leaves nothing selected, so callers select an item afterwards. The pointers are cleared first,
// as what they named may already be gone.
void ReportDesigner::rebuildTree()
{
    m_page = nullptr;
    m_band = nullptr;
    m_object = nullptr;
    m_item = nullptr;
    // Clearing the tree would otherwise emit currentItemChanged and run takeEdits in the middle of
    // the rebuild.
    QSignalBlocker blocker(tree);
    tree->clear();
    for (const auto &page : m_report.pages) {
        auto *pageItem = new QTreeWidgetItem(tree, {page->name, QStringLiteral("页面")});
        // The report holds its pages, bands and objects through pointers, so these addresses stay
        // good when a list grows.
        pageItem->setData(0, PointerRole, quintptr(page.get()));
        pageItem->setData(0, LevelRole, PageLevel);
        for (const auto &band : page->bands) {
            auto *bandItem = new QTreeWidgetItem(pageItem, {band->name, kindCaption(band->kind)});
            bandItem->setData(0, PointerRole, quintptr(band.get()));
            bandItem->setData(0, LevelRole, BandLevel);
            for (const auto &object : band->objects) {
                auto *objectItem = new QTreeWidgetItem(bandItem, {object->name, kindCaption(object->kind)});
                objectItem->setData(0, PointerRole, quintptr(object.get()));
                objectItem->setData(0, LevelRole, ObjectLevel);
            }
        }
    }
    tree->expandAll();
    showSelected();
}

// Searches from the top down, a page before its bands and a band before its objects; the first
// match wins, without regard to case.
QTreeWidgetItem *ReportDesigner::itemNamed(const QString &name) const
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0).compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return nullptr;
}

// An unknown name leaves the selection as it is.
void ReportDesigner::select(const QString &name)
{
    if (QTreeWidgetItem *item = itemNamed(name))
        tree->setCurrentItem(item);
}

// Compares addresses and not names, so it finds the very object the canvas means. For null the
// loop ends at once: the tree keeps its item and only the canvas mark is cleared.
void ReportDesigner::selectObject(const Object *object)
{
    for (QTreeWidgetItemIterator it(tree); object && *it; ++it) {
        if ((*it)->data(0, LevelRole).toInt() == ObjectLevel && pointerOf<Object>(*it) == object) {
            tree->setCurrentItem(*it);
            return;
        }
    }
    canvas->setSelected(object);
}

// Climbs from an object or band to its page; with nothing selected the first page is shown, and
// null when the report has none.
Page *ReportDesigner::pageShown() const
{
    for (const QTreeWidgetItem *item = tree->currentItem(); item; item = item->parent()) {
        if (item->data(0, LevelRole).toInt() == PageLevel)
            return pointerOf<Page>(item);
    }
    return m_report.pages.empty() ? nullptr : m_report.pages.front().get();
}

void ReportDesigner::showSelected()
{
    // Filling the editors emits their change signals. Without the flag, boldBox changing would
    // call takeEdits while stretchBox still shows the former object, and that value would land in
    // the new one.
    m_showing = true;
    QTreeWidgetItem *item = tree->currentItem();
    m_item = item;
    // -1 matches no level, so without an item all three pointers stay null.
    const int level = item ? item->data(0, LevelRole).toInt() : -1;
    m_page = nullptr;
    m_band = nullptr;
    m_object = nullptr;
    if (level == PageLevel)
        m_page = pointerOf<Page>(item);
    if (level == BandLevel)
        m_band = pointerOf<Band>(item);
    if (level == ObjectLevel)
        m_object = pointerOf<Object>(item);
    nameEdit->setEnabled(item);
    nameEdit->setText(item ? item->text(0) : QString());
    for (QDoubleSpinBox *box : {leftBox, topBox, widthBox, heightBox})
        box->setEnabled(m_object);
    // Set again after the loop because a band has a height too, though no other place or size
    // value here.
    heightBox->setEnabled(m_object || m_band);
    if (m_object) {
        leftBox->setValue(m_object->left);
        topBox->setValue(m_object->top);
        widthBox->setValue(m_object->width);
        heightBox->setValue(m_object->height);
    } else if (m_band) {
        heightBox->setValue(m_band->height);
    }
    const bool memo = m_object && m_object->kind == ObjectKind::Memo;
    const bool textual =
        m_object && m_object->kind != ObjectKind::Line && m_object->kind != ObjectKind::CrossTab;
    textEdit->setEnabled(textual);
    fillInsertFieldBox();
    insertFieldBox->setEnabled(textual && m_object->kind != ObjectKind::SubReport);
    // One editor serves a different member for each kind; takeEdits must write back to the same
    // member that is read here.
    textEdit->setPlainText(!m_object                                 ? QString()
                           : m_object->kind == ObjectKind::Picture   ? m_object->dataField
                           : m_object->kind == ObjectKind::SubReport ? m_object->pageName
                                                                     : m_object->text);
    for (QWidget *editor : std::initializer_list<QWidget *>{fontBox, fontSizeBox, boldBox, stretchBox})
        editor->setEnabled(memo);
    if (memo) {
        fontBox->setCurrentFont(m_object->font);
        // For a family that is not installed the box may show another one. Its own answer is kept,
        // so that takeEdits can tell a user's choice from this substitute.
        m_shownFamily = fontBox->currentFont().family();
        fontSizeBox->setValue(m_object->font.pointSizeF());
        boldBox->setChecked(m_object->font.bold());
        stretchBox->setChecked(m_object->stretch);
    }
    const bool crossTab = m_object && m_object->kind == ObjectKind::CrossTab;
    dataSetBox->setEnabled(m_band || crossTab);
    const QString dataSet = m_band ? m_band->dataSet : crossTab ? m_object->dataSet : QString();
    fillDataSetBox(dataSet);
    rowFieldBox->setEnabled(crossTab);
    columnFieldBox->setEnabled(crossTab);
    valueFieldBox->setEnabled(crossTab);
    if (crossTab)
        fillFieldBoxes(dataSet, m_object->rowField, m_object->columnField, m_object->valueField);
    else
        fillFieldBoxes(QString(), QString(), QString(), QString());
    canvas->setPage(pageShown());
    canvas->setSelected(m_object);
    deleteButton->setEnabled(item);
    addBandButton->setEnabled(!m_report.pages.empty());
    // A new object needs a band: the selected one, or the one that holds the selected object.
    addObjectButton->setEnabled(m_band || m_object);
    m_showing = false;
}

// Writes the editors into the item they were filled from, then commits. It may be called at any
// time: it returns early while the editors are being filled, during a restore, or when no item is
// shown, and an unchanged template makes no step.
void ReportDesigner::takeEdits()
{
    if (m_showing || m_restoring || !m_item)
        return;
    // Read before the item is renamed below, since undo has to find the old name.
    const QString before = m_item->text(0);
    const QString name = nameEdit->text().trimmed();
    // update only schedules the repaint, so the canvas is drawn after the new values are in place.
    canvas->update();
    if (m_page) {
        if (!name.isEmpty())
            m_page->name = name;
    } else if (m_band) {
        if (!name.isEmpty())
            m_band->name = name;
        // The box allows negative numbers, which a position may use but a size may not: a height
        // of -5 is stored as 0.
        m_band->height = std::max(0.0, heightBox->value());
        m_band->dataSet = dataSetBox->currentText().trimmed();
    } else if (m_object) {
        if (!name.isEmpty())
            m_object->name = name;
        m_object->left = leftBox->value();
        m_object->top = topBox->value();
        m_object->width = std::max(0.0, widthBox->value());
        m_object->height = std::max(0.0, heightBox->value());
        switch (m_object->kind) {
        case ObjectKind::Memo:
            m_object->text = textEdit->toPlainText();
            // A family the font list lacks stays unless another one is chosen.
            if (fontBox->currentFont().family() != m_shownFamily)
                m_object->font.setFamily(fontBox->currentFont().family());
            m_object->font.setPointSizeF(fontSizeBox->value());
            m_object->font.setBold(boldBox->isChecked());
            m_object->stretch = stretchBox->isChecked();
            break;
        case ObjectKind::Picture:
            m_object->dataField = textEdit->toPlainText().trimmed();
            break;
        case ObjectKind::SubReport:
            m_object->pageName = textEdit->toPlainText().trimmed();
            break;
        case ObjectKind::CheckBox:
            m_object->text = textEdit->toPlainText();
            break;
        case ObjectKind::CrossTab:
            m_object->dataSet = dataSetBox->currentText().trimmed();
            m_object->rowField = rowFieldBox->currentText().trimmed();
            m_object->columnField = columnFieldBox->currentText().trimmed();
            m_object->valueField = valueFieldBox->currentText().trimmed();
            break;
        // A line has no content beyond its name, place and size, which are stored above.
        case ObjectKind::Line:
            break;
        }
    }
    // A blank name leaves the old one in both the report and the tree.
    if (m_item && !name.isEmpty())
        m_item->setText(0, name);
    commitEdit(before, name.isEmpty() ? before : name);
}

void ReportDesigner::addPage()
{
    // Edits are taken before anything else, because rebuildTree refills the editors and what was
    // typed would be lost; selectedName is read afterwards so that it gives a name just changed.
    takeEdits();
    const QString name = uniqueName(QStringLiteral("Page"));
    const QString before = selectedName();
    m_report.addPage(name);
    rebuildTree();
    // After the rebuild no item is shown, so the takeEdits set off by this selection returns at
    // once. The new page is therefore committed below, with the right two names.
    select(name);
    commitEdit(before, name);
}

void ReportDesigner::addBand(BandKind kind)
{
    takeEdits();
    Page *page = m_page;
    if (!page) {
        // With a band or object selected, m_page is null and the page is found by climbing the
        // tree. Failing that, the first page takes the band.
        for (QTreeWidgetItem *item = tree->currentItem(); item; item = item->parent()) {
            if (item->data(0, LevelRole).toInt() == PageLevel)
                page = pointerOf<Page>(item);
        }
    }
    if (!page && !m_report.pages.empty())
        page = m_report.pages.front().get();
    if (!page)
        return;
    // The hyphens go and the first letter is raised: a kind name spelt "ab-cd" gives the stem
    // "abcd" and the name Abcd1 when that is free.
    const QString stem = kindName(kind).split(u'-').join(QString());
    const QString name = uniqueName(stem.left(1).toUpper() + stem.mid(1));
    const QString before = selectedName();
    page->addBand(kind, name);
    rebuildTree();
    select(name);
    commitEdit(before, name);
}

void ReportDesigner::addObject(ObjectKind kind)
{
    takeEdits();
    // With a page or nothing selected there is no band to take the object, and nothing is added.
    Band *band = m_band ? m_band : (m_object ? m_report.bandOf(m_object) : nullptr);
    if (!band)
        return;
    const QString stem = kindName(kind);
    const QString name = uniqueName(stem.left(1).toUpper() + stem.mid(1));
    const QString before = selectedName();
    band->addObject(kind, name);
    rebuildTree();
    select(name);
    commitEdit(before, name);
}

void ReportDesigner::deleteSelected()
{
    takeEdits();
    const QString deleted = selectedName();
    QString parent;
    // The parent's name is read while its item still exists; a page has no parent, so nothing is
    // selected after it is deleted.
    if (QTreeWidgetItem *item = tree->currentItem(); item && item->parent())
        parent = item->parent()->text(0);
    if (m_object) {
        Band *band = m_report.bandOf(m_object);
        // m_object is only compared by address here. Once the object is erased the pointer is
        // stale until rebuildTree clears it, so nothing may use it in between.
        std::erase_if(band->objects, [this](const auto &object) { return object.get() == m_object; });
    } else if (m_band) {
        // The band's page is not kept in a member, so every page is searched; the address matches
        // in one of them.
        for (const auto &page : m_report.pages)
            std::erase_if(page->bands, [this](const auto &band) { return band.get() == m_band; });
    } else if (m_page) {
        std::erase_if(m_report.pages, [this](const auto &page) { return page.get() == m_page; });
    }
    rebuildTree();
    select(parent);
    // Deleting Memo1 from Header1 records "Memo1" and "Header1": undo brings the object back and
    // selects it, redo removes it and selects the band.
    commitEdit(deleted, parent);
}

// Returns false without a save function as well as on a failed save, and reject then keeps the
// window open. The clean mark moves on success only, so a failed save still counts as modified.
bool ReportDesigner::saveClick()
{
    takeEdits();
    if (!m_save)
        return false;
    const bool saved = m_save(ReportFormat::write(m_report));
    statusLabel->setText(saved ? QStringLiteral("已保存") : QString());
    if (saved)
        undoStack->setClean();
    return saved;
}

void InstallReportDesigner(TReportManager &catalogue, ReportDesigner::DataSets dataSets)
{
    // The runner is called later, perhaps more than once, so it keeps its own copy of the data
    // sets. Template, data sets and save function must all be set before exec, which blocks until
    // the window closes; that is also why the save function may hold owner by reference.
    catalogue.setDesignerRunner([dataSets](TReportManager &owner, const QByteArray &templateBytes) {
        ReportDesigner designer(owner.prompts(), &owner);
        designer.load(templateBytes);
        designer.setDataSets(dataSets);
        designer.setSave([&owner](const QByteArray &bytes) { return owner.DesignerSave(bytes); });
        designer.exec();
    });
}
