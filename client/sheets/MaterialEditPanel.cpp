/*
 * Builds an input form for one material and moves its values between the widgets and the current
 * record of a ClientDataSet. While the constructor lays out the grids, addBox and addPick file
 * each input under its field name in m_boxes or m_picks. load and store then walk these two maps,
 * so a field added to the layout is read and written without further code. Opening or closing the
 * second group also changes the panel's fixed height, and the picture is set apart from the fields
 * through showPicture.
 */
#include "MaterialEditPanel.h"

#include "ClientDataSet.h"
#include "PickListBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each pair takes three grid columns: caption, input and one for a button. Entry 5 sits in row 5 /
// 4 = 1, with its caption in column 1 * 3 = 3, its input in 4 and its button in 5.
constexpr int PairsPerRow = 4;
const QString PriceField = u"dPrice"_s;

} // namespace

MaterialEditPanel::MaterialEditPanel(const QStringList &moreTexts, QWidget *parent)
    : QWidget(parent), m_moreTexts(moreTexts)
{
    setObjectName(u"cxGroupBox_MatEdit"_s);
    auto *fields = new QWidget(this);
    auto *main = new QGridLayout(fields);
    main->setContentsMargins(0, 0, 0, 0);
    main->setVerticalSpacing(3);
    addBox(main, 0, u"cMaterialNo"_s, u"物料编号："_s);
    addBox(main, 1, u"cMaterialName"_s, u"物料名称："_s);
    addPick(main, 2, u"cBigType"_s, u"大类名称："_s, false);
    addPick(main, 3, u"cMiddleType"_s, u"中类名称："_s, false);
    addPick(main, 4, u"cSmallType"_s, u"小类名称："_s, false);
    addPick(main, 5, u"cUnit"_s, u"单位："_s, true);
    addBox(main, 6, u"cWidth"_s, u"宽幅："_s);
    addPick(main, 7, u"cWidthUnit"_s, u"宽幅单位："_s, true);
    m_moreLabel = new QToolButton(fields);
    m_moreLabel->setObjectName(u"cxLabel34"_s);
    m_moreLabel->setAutoRaise(true);
    connect(m_moreLabel, &QToolButton::clicked, this, [this] { setMoreOpen(!moreOpen()); });
    // The eight entries above fill rows 0 and 1, so the toggle gets row 2.
    main->addWidget(m_moreLabel, 2, 0, 1, 2, Qt::AlignLeft);

    m_more = new QWidget(this);
    m_more->setObjectName(u"cxGroupBox_More"_s);
    auto *more = new QGridLayout(m_more);
    more->setContentsMargins(0, 0, 0, 0);
    more->setVerticalSpacing(3);
    const QList<std::pair<QString, QString>> further{
        {u"cSpecs"_s, u"规格1："_s},    {u"cSpecs2"_s, u"规格2："_s},      {u"cSpecs3"_s, u"规格3："_s},
        {u"cVariety"_s, u"成分1："_s},  {u"cVariety2"_s, u"成分2："_s},    {u"cKWeight"_s, u"克重："_s},
        {u"cSeriNum"_s, u"流水号："_s}, {u"cBatch"_s, u"批次："_s},        {u"cGauzeNum"_s, u"纱支："_s},
        {u"cColorNo"_s, u"色号："_s},   {u"cColor"_s, u"颜色："_s},        {u"cSize"_s, u"尺码："_s},
        {u"cLength"_s, u"长度："_s},    {u"cLength2"_s, u"脚长/牙长："_s}, {u"cLength3"_s, u"头尾制："_s},
        {u"cThickness"_s, u"厚度："_s}, {u"cGrain"_s, u"纹路："_s},        {u"cSetupMode"_s, u"安装方式："_s},
        {PriceField, u"单价："_s},      {u"cMoneyUnit"_s, u"币种："_s}};
    for (int at = 0; at < further.size(); ++at)
        addBox(more, at, further.at(at).first, further.at(at).second);
    const int supplierAt = int(further.size());
    addBox(more, supplierAt, u"cSupplierName"_s, u"货商："_s);
    // addBox returns nothing, so the box is fetched back from the map. The user can't type into
    // it, but load and store treat it like the other boxes.
    QLineEdit *supplier = box(u"cSupplierName"_s);
    supplier->setReadOnly(true);
    m_supplier = new QToolButton(m_more);
    m_supplier->setObjectName(u"cxDBButtonEdit2"_s);
    m_supplier->setText(u"…"_s);
    // The supplier is entry 20, which gives row 5 and column 2, right beside its box in column 1.
    more->addWidget(m_supplier, supplierAt / PairsPerRow, (supplierAt % PairsPerRow) * 2 + 2);

    m_picture = new QLabel(this);
    m_picture->setObjectName(u"ImageEnView_MatEdit"_s);
    m_picture->setFixedSize(90, 90);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(u"Pop_MatPic"_s);
    m_pictureMenu->addAction(u"添加(&A)..."_s)->setObjectName(u"MenuItem3"_s);
    m_pictureMenu->addAction(u"删除(&D)"_s)->setObjectName(u"MenuItem4"_s);
    connect(m_picture, &QLabel::customContextMenuRequested, this,
            [this](const QPoint &at) { m_pictureMenu->popup(m_picture->mapToGlobal(at)); });

    auto *boxes = new QVBoxLayout;
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(fields);
    boxes->addWidget(m_more);
    boxes->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(boxes, 1);
    layout->addWidget(m_picture, 0, Qt::AlignTop);
    // Comes last because it needs both m_more and m_moreLabel; it gives the label its first text
    // and the panel its first height.
    setMoreOpen(false);
}

// The field name serves as object name and as map key, so it must be unique: a second box for the
// same field would push the first one out of load and store.
void MaterialEditPanel::addBox(QGridLayout *grid, int at, const QString &field, const QString &caption)
{
    auto *edit = new QLineEdit(grid->parentWidget());
    edit->setObjectName(field);
    grid->addWidget(new QLabel(caption, grid->parentWidget()), at / PairsPerRow, (at % PairsPerRow) * 3,
                    Qt::AlignRight);
    grid->addWidget(edit, at / PairsPerRow, (at % PairsPerRow) * 3 + 1);
    m_boxes.insert(field, edit);
}

void MaterialEditPanel::addPick(QGridLayout *grid, int at, const QString &field, const QString &caption,
                                bool units)
{
    auto *pick = new PickListBox(field, grid->parentWidget());
    grid->addWidget(new QLabel(caption, grid->parentWidget()), at / PairsPerRow, (at % PairsPerRow) * 3,
                    Qt::AlignRight);
    grid->addWidget(pick, at / PairsPerRow, (at % PairsPerRow) * 3 + 1);
    if (units) {
        auto *button = new QToolButton(grid->parentWidget());
        button->setObjectName(field + u"_C"_s);
        button->setText(u"C"_s);
        // The buttons of both unit lists raise this one signal, which doesn't say which list was
        // meant.
        connect(button, &QToolButton::clicked, this, &MaterialEditPanel::unitsWanted);
        grid->addWidget(button, at / PairsPerRow, (at % PairsPerRow) * 3 + 2);
    }
    m_picks.insert(field, pick);
}

void MaterialEditPanel::setMoreOpen(bool open)
{
    m_more->setVisible(open);
    m_moreLabel->setText(m_moreTexts.value(open ? 1 : 0));
    setFixedHeight(open ? OpenHeight : ClosedHeight);
}

bool MaterialEditPanel::moreOpen() const
{
    // isHidden() tells the group's own state. isVisible() would also be false while the panel or
    // its window isn't on screen yet.
    return !m_more->isHidden();
}

void MaterialEditPanel::load(const ClientDataSet &materials)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(materials.field(it.key()).toText());
    for (auto it = m_picks.cbegin(); it != m_picks.cend(); ++it) {
        // Filling a list from the record must not reach listeners as if the user had picked
        // something.
        const QSignalBlocker quiet(it.value());
        it.value()->setText(materials.field(it.key()).toText());
    }
}

void MaterialEditPanel::store(ClientDataSet &materials) const
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const QString text = it.value()->text().trimmed();
        if (it.key() == PriceField) {
            // The price is stored as a number: "12.5" becomes 12.5, while an empty or unreadable
            // text such as "abc" becomes a null value, not 0.
            bool number = false;
            const double price = text.toDouble(&number);
            materials.setFieldValue(it.key(), number ? QVariant(price) : QVariant());
        } else {
            materials.setFieldValue(it.key(), text);
        }
    }
    // Picked texts are stored as they stand, without the trimming the boxes get.
    for (auto it = m_picks.cbegin(); it != m_picks.cend(); ++it)
        materials.setFieldValue(it.key(), it.value()->text());
}

void MaterialEditPanel::showPicture(const QByteArray &bytes)
{
    // Cleared first, so empty or undecodable bytes leave no earlier picture behind. A 180 x 90
    // picture is shown as 90 x 45.
    m_picture->clear();
    QPixmap pixmap;
    if (!bytes.isEmpty() && pixmap.loadFromData(bytes))
        m_picture->setPixmap(pixmap.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
