#include "ReportDesigner.h"

#include "DesignCanvas.h"
#include "ReportFormat.h"
#include "TReportManager.h"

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
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace ReportModel;

namespace {

constexpr int PointerRole = Qt::UserRole + 1;
constexpr int LevelRole = Qt::UserRole + 2;
enum Level
{
    PageLevel,
    BandLevel,
    ObjectLevel,
};

const BandKind BandKinds[] = {BandKind::ReportTitle, BandKind::PageHeader,  BandKind::Header,
                              BandKind::MasterData,  BandKind::GroupHeader, BandKind::PageFooter};
const ObjectKind ObjectKinds[] = {ObjectKind::Memo,      ObjectKind::Picture,  ObjectKind::Line,
                                  ObjectKind::SubReport, ObjectKind::CheckBox, ObjectKind::CrossTab};

QDoubleSpinBox *pixelBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-10000, 10000);
    box->setDecimals(2);
    return box;
}

template <typename T> T *pointerOf(const QTreeWidgetItem *item)
{
    return reinterpret_cast<T *>(item->data(0, PointerRole).value<quintptr>());
}

} // namespace

ReportDesigner::ReportDesigner(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("报表设计"));
    resize(1240, 760);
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
    fontBox = new QFontComboBox(editors);
    fontBox->setObjectName(QStringLiteral("FontBox"));
    fontSizeBox = new QDoubleSpinBox(editors);
    fontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
    fontSizeBox->setRange(1, 200);
    boldBox = new QCheckBox(QStringLiteral("粗体"), editors);
    boldBox->setObjectName(QStringLiteral("BoldBox"));
    stretchBox = new QCheckBox(QStringLiteral("自动伸展"), editors);
    stretchBox->setObjectName(QStringLiteral("StretchBox"));
    dataSetEdit = new QLineEdit(editors);
    dataSetEdit->setObjectName(QStringLiteral("DataSetEdit"));
    const auto fieldEdit = [editors](const char *name) {
        auto *edit = new QLineEdit(editors);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    rowFieldEdit = fieldEdit("RowFieldEdit");
    columnFieldEdit = fieldEdit("ColumnFieldEdit");
    valueFieldEdit = fieldEdit("ValueFieldEdit");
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
    form->addRow(QStringLiteral("字体："), fontRow);
    form->addRow(QString(), stretchBox);
    form->addRow(QStringLiteral("数据集："), dataSetEdit);
    form->addRow(QStringLiteral("行字段："), rowFieldEdit);
    form->addRow(QStringLiteral("列字段："), columnFieldEdit);
    form->addRow(QStringLiteral("值字段："), valueFieldEdit);

    bandKindBox = new QComboBox(this);
    bandKindBox->setObjectName(QStringLiteral("BandKindBox"));
    for (BandKind kind : BandKinds)
        bandKindBox->addItem(kindCaption(kind));
    bandKindBox->setCurrentIndex(3);
    objectKindBox = new QComboBox(this);
    objectKindBox->setObjectName(QStringLiteral("ObjectKindBox"));
    for (ObjectKind kind : ObjectKinds)
        objectKindBox->addItem(kindCaption(kind));
    addPageButton = new QPushButton(QStringLiteral("新增页"), this);
    addBandButton = new QPushButton(QStringLiteral("新增区域"), this);
    addObjectButton = new QPushButton(QStringLiteral("新增对象"), this);
    deleteButton = new QPushButton(QStringLiteral("删除"), this);
    saveButton = new QPushButton(QStringLiteral("保存(&S)"), this);
    saveButton->setShortcut(QKeySequence::Save);
    auto *closeButton = new QPushButton(QStringLiteral("关闭(&C)"), this);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("StatusLabel"));

    auto *commands = new QHBoxLayout;
    commands->addWidget(addPageButton);
    commands->addWidget(bandKindBox);
    commands->addWidget(addBandButton);
    commands->addWidget(objectKindBox);
    commands->addWidget(addObjectButton);
    commands->addWidget(deleteButton);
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
    layout->addWidget(statusLabel);

    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *, QTreeWidgetItem *) {
        // The editors still show the item being left: they go to it, never to the new one.
        takeEdits();
        showSelected();
    });
    connect(canvas, &DesignCanvas::objectPicked, this, [this](Object *object) {
        takeEdits();
        selectObject(object);
    });
    connect(canvas, &DesignCanvas::objectChanged, this, [this](Object *object) {
        if (object == m_object)
            showSelected();
    });
    connect(addPageButton, &QPushButton::clicked, this, &ReportDesigner::addPage);
    connect(addBandButton, &QPushButton::clicked, this,
            [this] { addBand(BandKinds[std::max(0, bandKindBox->currentIndex())]); });
    connect(addObjectButton, &QPushButton::clicked, this,
            [this] { addObject(ObjectKinds[std::max(0, objectKindBox->currentIndex())]); });
    connect(deleteButton, &QPushButton::clicked, this, &ReportDesigner::deleteSelected);
    connect(saveButton, &QPushButton::clicked, this, &ReportDesigner::saveClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    rebuildTree();
}

ReportDesigner::~ReportDesigner() = default;

void ReportDesigner::load(const QByteArray &templateBytes)
{
    QString error;
    if (!ReportFormat::read(templateBytes, m_report, &error)) {
        m_report.addPage(QStringLiteral("Page1"));
        statusLabel->setText(error);
    }
    rebuildTree();
}

QString ReportDesigner::uniqueName(const QString &stem) const
{
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!m_report.Find(name) && !m_report.findBand(name) && !m_report.findPage(name))
            return name;
    }
}

void ReportDesigner::rebuildTree()
{
    m_page = nullptr;
    m_band = nullptr;
    m_object = nullptr;
    m_item = nullptr;
    QSignalBlocker blocker(tree);
    tree->clear();
    for (const auto &page : m_report.pages) {
        auto *pageItem = new QTreeWidgetItem(tree, {page->name, QStringLiteral("页面")});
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

QTreeWidgetItem *ReportDesigner::itemNamed(const QString &name) const
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0).compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return nullptr;
}

void ReportDesigner::select(const QString &name)
{
    if (QTreeWidgetItem *item = itemNamed(name))
        tree->setCurrentItem(item);
}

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
    m_showing = true;
    QTreeWidgetItem *item = tree->currentItem();
    m_item = item;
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
    textEdit->setPlainText(!m_object                                 ? QString()
                           : m_object->kind == ObjectKind::Picture   ? m_object->dataField
                           : m_object->kind == ObjectKind::SubReport ? m_object->pageName
                                                                     : m_object->text);
    for (QWidget *editor : std::initializer_list<QWidget *>{fontBox, fontSizeBox, boldBox, stretchBox})
        editor->setEnabled(memo);
    if (memo) {
        fontBox->setCurrentFont(m_object->font);
        m_shownFamily = fontBox->currentFont().family();
        fontSizeBox->setValue(m_object->font.pointSizeF());
        boldBox->setChecked(m_object->font.bold());
        stretchBox->setChecked(m_object->stretch);
    }
    const bool crossTab = m_object && m_object->kind == ObjectKind::CrossTab;
    dataSetEdit->setEnabled(m_band || crossTab);
    dataSetEdit->setText(m_band ? m_band->dataSet : crossTab ? m_object->dataSet : QString());
    rowFieldEdit->setEnabled(crossTab);
    columnFieldEdit->setEnabled(crossTab);
    valueFieldEdit->setEnabled(crossTab);
    rowFieldEdit->setText(crossTab ? m_object->rowField : QString());
    columnFieldEdit->setText(crossTab ? m_object->columnField : QString());
    valueFieldEdit->setText(crossTab ? m_object->valueField : QString());
    canvas->setPage(pageShown());
    canvas->setSelected(m_object);
    deleteButton->setEnabled(item);
    addBandButton->setEnabled(!m_report.pages.empty());
    addObjectButton->setEnabled(m_band || m_object);
    m_showing = false;
}

void ReportDesigner::takeEdits()
{
    if (m_showing || !m_item)
        return;
    const QString name = nameEdit->text().trimmed();
    canvas->update();
    if (m_page) {
        if (!name.isEmpty())
            m_page->name = name;
    } else if (m_band) {
        if (!name.isEmpty())
            m_band->name = name;
        m_band->height = std::max(0.0, heightBox->value());
        m_band->dataSet = dataSetEdit->text().trimmed();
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
            m_object->dataSet = dataSetEdit->text().trimmed();
            m_object->rowField = rowFieldEdit->text().trimmed();
            m_object->columnField = columnFieldEdit->text().trimmed();
            m_object->valueField = valueFieldEdit->text().trimmed();
            break;
        case ObjectKind::Line:
            break;
        }
    }
    if (m_item && !name.isEmpty())
        m_item->setText(0, name);
}

void ReportDesigner::addPage()
{
    takeEdits();
    const QString name = uniqueName(QStringLiteral("Page"));
    m_report.addPage(name);
    rebuildTree();
    select(name);
}

void ReportDesigner::addBand(BandKind kind)
{
    takeEdits();
    Page *page = m_page;
    if (!page) {
        for (QTreeWidgetItem *item = tree->currentItem(); item; item = item->parent()) {
            if (item->data(0, LevelRole).toInt() == PageLevel)
                page = pointerOf<Page>(item);
        }
    }
    if (!page && !m_report.pages.empty())
        page = m_report.pages.front().get();
    if (!page)
        return;
    const QString stem = kindName(kind).split(u'-').join(QString());
    const QString name = uniqueName(stem.left(1).toUpper() + stem.mid(1));
    page->addBand(kind, name);
    rebuildTree();
    select(name);
}

void ReportDesigner::addObject(ObjectKind kind)
{
    takeEdits();
    Band *band = m_band ? m_band : (m_object ? m_report.bandOf(m_object) : nullptr);
    if (!band)
        return;
    const QString stem = kindName(kind);
    const QString name = uniqueName(stem.left(1).toUpper() + stem.mid(1));
    band->addObject(kind, name);
    rebuildTree();
    select(name);
}

void ReportDesigner::deleteSelected()
{
    if (m_object) {
        Band *band = m_report.bandOf(m_object);
        std::erase_if(band->objects, [this](const auto &object) { return object.get() == m_object; });
    } else if (m_band) {
        for (const auto &page : m_report.pages)
            std::erase_if(page->bands, [this](const auto &band) { return band.get() == m_band; });
    } else if (m_page) {
        std::erase_if(m_report.pages, [this](const auto &page) { return page.get() == m_page; });
    }
    rebuildTree();
}

bool ReportDesigner::saveClick()
{
    takeEdits();
    if (!m_save)
        return false;
    const bool saved = m_save(ReportFormat::write(m_report));
    statusLabel->setText(saved ? QStringLiteral("已保存") : QString());
    return saved;
}

void InstallReportDesigner(TReportManager &catalogue)
{
    catalogue.setDesignerRunner([](TReportManager &owner, const QByteArray &templateBytes) {
        ReportDesigner designer(&owner);
        designer.load(templateBytes);
        designer.setSave([&owner](const QByteArray &bytes) { return owner.DesignerSave(bytes); });
        designer.exec();
    });
}
