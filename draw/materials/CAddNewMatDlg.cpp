/*
 * Builds and runs the dialog that enters a material. Each line edit is paired in m_fields with the
 * string member it edits; TakeControls copies the controls into the members and ShowMembers copies
 * them back, so a handler that changes members takes first and shows afterwards. Callers set
 * members or call LoadMaterial before DoModal, and OnInitDialog then turns them into box contents,
 * locks and visibility. A list that cannot be read ends the dialog with ResultListError.
 */
#include "CAddNewMatDlg.h"

#include "MaterialBoxes.h"
#include "MaterialContext.h"
#include "MaterialPreview.h"
#include "MaterialRecords.h"
#include "MaterialTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int NewMaterialPicturePlaceholder = 1586;

} // namespace

// The controls are created with the dialog as parent, so Qt deletes them with it. Numbered gives a
// control the id by which FindControl finds it again.
CAddNewMatDlg::CAddNewMatDlg(MaterialContext *context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_context(context),
      m_cmbUnit(Numbered(new DropDownCombo(this), UnitCombo)),
      m_cmbBigType(Numbered(new DropDownCombo(this), BigTypeCombo)),
      m_cmbMiddleType(Numbered(new DropDownCombo(this), MiddleTypeCombo)),
      m_cmbSmallType(Numbered(new DropDownCombo(this), SmallTypeCombo)),
      m_wndFastener(Numbered(new QGroupBox(QStringLiteral("扣具"), this), FastenerGroup)),
      m_btnPlate(Numbered(new QPushButton(QStringLiteral("存到物料板"), this), PlateButton)),
      m_wndPicture(Numbered(new MaterialPreview(NewMaterialPicturePlaceholder, this), PictureFrame)),
      m_wndStrip(Numbered(new QFrame(this), VariantStrip)),
      m_scrollVariants(Numbered(new QScrollBar(Qt::Horizontal, this), VariantScroll))
{
    setWindowTitle(QStringLiteral("新增物料"));
    const auto star = [this](int id) {
        auto *label = Numbered(new QLabel(QStringLiteral("*"), this), id);
        label->setStyleSheet(QStringLiteral("color: red"));
        return label;
    };
    // Puts an ellipsis button beside the edit. Both stamped fields share one handler, so either
    // button fills the number and the name together.
    const auto stamped = [this](QLineEdit *edit, int stampId) {
        const MaterialBoxes::FieldWithButton pair = MaterialBoxes::FieldWithEllipsis(edit, stampId, this);
        connect(pair.button, &QPushButton::clicked, this, &CAddNewMatDlg::OnTimeStamp);
        return pair.row;
    };
    auto *grid = new QGridLayout;
    int cell = 0;
    // Places entries in call order, three to a row, each with a column for caption, field and
    // star: entry 4, counted from 0, starts at row 1, column 3. Inserting a call shifts all later
    // entries. Exactly one of layout and widget is given, and a star id of 0 means no star.
    const auto add = [&](const char *caption, QLayout *layout, QWidget *widget, int starId) {
        const int row = cell / 3, column = (cell % 3) * 3;
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, column);
        if (layout)
            grid->addLayout(layout, row, column + 1);
        else
            grid->addWidget(widget, row, column + 1);
        if (starId)
            grid->addWidget(star(starId), row, column + 2);
        ++cell;
    };
    add("物料编码:", stamped(AddField(MaterialNoEdit, m_sMaterialNo), MaterialNoStamp), nullptr, 1628);
    add("物料名称:", stamped(AddField(MaterialNameEdit, m_sMaterialName), MaterialNameStamp), nullptr, 1629);
    add("单位:", nullptr, m_cmbUnit, 1631);
    add("大类名称:", nullptr, m_cmbBigType, 1630);
    add("中类名称:", nullptr, m_cmbMiddleType, 0);
    add("小类名称:", nullptr, m_cmbSmallType, 0);
    add("货商简称:", nullptr, AddField(SupplierNameEdit, m_sSupplierName), 0);
    add("产地名称:", nullptr, AddField(LocalEdit, m_sLocal), 0);
    add("品牌名称:", nullptr, AddField(BrandEdit, m_sBrand), 0);
    add("克重:", nullptr, AddField(KWeightEdit, m_sKWeight), 0);
    add("布封:", nullptr, AddField(WidthEdit, m_sWidth), 0);
    add("手感:", nullptr, AddField(HandFeelEdit, m_sHandFeel), 0);
    const MaterialBoxes::FieldWithButton colour =
        MaterialBoxes::FieldWithEllipsis(AddField(ColorNoEdit, m_sColorNo), StandardColourButton, this);
    add("色号:", colour.row, nullptr, 0);
    add("色系:", nullptr, AddField(ColorSystemEdit, m_sColorSystem), 0);
    add("颜色:", nullptr, AddField(ColorEdit, m_sColor), 0);
    add("布册编号:", nullptr, AddField(ClothBookNoEdit, m_sClothBookNo), 0);
    add("布册名称:", nullptr, AddField(ClothBookEdit, m_sClothBook), 0);
    add("布册页数:", nullptr, AddField(ClothBookPageEdit, m_sClothBookPage), 0);

    auto *supplier = Numbered(new QGroupBox(QStringLiteral("供应商信息"), this), SupplierGroup);
    auto *supplierGrid = new QGridLayout(supplier);
    // The table holds addresses of members, not copies, because AddField must register the member
    // itself.
    const struct
    {
        const char *caption;
        int id;
        QString *member;
    } supplierFields[] = {{"供应商名称:", SupplierEdit, &m_sSupplier},
                          {"电话:", PhoneEdit, &m_sPhone},
                          {"地址:", AddressEdit, &m_sAddress},
                          {"单价:", PriceEdit, &m_sPrice}};
    int index = 0;
    for (const auto &field : supplierFields) {
        // Two caption and edit pairs share a row: index 3 has its caption at row 1, column 2, and
        // its edit in column 3.
        supplierGrid->addWidget(new QLabel(QString::fromUtf8(field.caption), supplier), index / 2,
                                (index % 2) * 2);
        QLineEdit *edit = AddField(field.id, *field.member);
        edit->setParent(supplier);
        supplierGrid->addWidget(edit, index / 2, (index % 2) * 2 + 1);
        ++index;
    }
    auto *fastenerGrid = new QGridLayout(m_wndFastener);
    const struct
    {
        const char *caption;
        int id;
        QString *member;
    } fastenerFields[] = {{"长度:", LengthEdit, &m_sLength},     {"牙长/脚长:", Length2Edit, &m_sLength2},
                          {"头尾制:", Length3Edit, &m_sLength3}, {"厚度:", ThicknessEdit, &m_sThickness},
                          {"纹路:", TextureEdit, &m_sTexture},   {"安装方式:", SetupModeEdit, &m_sSetupMode}};
    index = 0;
    for (const auto &field : fastenerFields) {
        // Three pairs share a row here, so index 4 has its caption at row 1, column 2.
        fastenerGrid->addWidget(new QLabel(QString::fromUtf8(field.caption), m_wndFastener), index / 3,
                                (index % 3) * 2);
        QLineEdit *edit = AddField(field.id, *field.member);
        // AddField makes the edit a child of the dialog. As a child of the group it disappears
        // along with it when OnInitDialog hides the group.
        edit->setParent(m_wndFastener);
        fastenerGrid->addWidget(edit, index / 3, (index % 3) * 2 + 1);
        ++index;
    }

    m_wndPicture->setFixedSize(180, 170);
    auto *upper = new QHBoxLayout;
    upper->addLayout(grid, 1);
    upper->addWidget(m_wndPicture);
    auto *ok = Numbered(new QPushButton(QStringLiteral("存到基础库"), this), IDOK);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), IDCANCEL);
    // Push buttons in a dialog are auto-default, so a focused one would take the Enter key.
    // Switching this off here and for the plate button keeps Enter on the save button.
    cancel->setAutoDefault(false);
    m_btnPlate->setAutoDefault(false);
    m_wndStrip->setFixedHeight(64);
    m_wndStrip->installEventFilter(this);
    // The tiles are made once, hidden, with consecutive ids, so tile i is always control
    // FirstVariantButton + i.
    for (int i = 0; i < VariantButtons; ++i) {
        auto *button = new CPicTileButton(this, FirstVariantButton + i);
        button->setToolTip(QStringLiteral("RGB(r,g,b)"));
        button->hide();
        m_btnVariants[size_t(i)] = button;
    }
    // Runs before valueChanged is connected below, so a value changed in here does not reach
    // ShowVariants through that signal.
    SetVariantRange();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(m_btnPlate);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(upper);
    column->addWidget(supplier);
    column->addWidget(m_wndStrip);
    column->addWidget(m_scrollVariants);
    column->addWidget(m_wndFastener);
    column->addLayout(buttons);

    // The text part of an editable combo box is a widget of its own with its own events, so the
    // filter is installed on both. lineEdit() is null for a box that is not editable, so these
    // must stay editable.
    for (QComboBox *combo : {m_cmbBigType, m_cmbMiddleType, m_cmbSmallType}) {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }
    m_cmbUnit->installEventFilter(this);
    m_cmbUnit->lineEdit()->installEventFilter(this);
    // Units are read when the list is first opened, not when the dialog starts. A box that already
    // has entries, such as the single preset unit, is left as it is.
    static_cast<DropDownCombo *>(m_cmbUnit)->onDropDown = [this] {
        if (m_cmbUnit->count() == 0)
            FillUnitList();
    };
    connect(colour.button, &QPushButton::clicked, this, &CAddNewMatDlg::OnStandardColour);
    m_wndPicture->installEventFilter(this);
    // Must follow the creation of the field, which is looked up by id. textChanged also fires for
    // text set by code, so ShowMembers and the time stamp renumber the variants too.
    connect(static_cast<QLineEdit *>(FindControl(this, MaterialNoEdit)), &QLineEdit::textChanged, this,
            &CAddNewMatDlg::RenumberVariants);
    // Qt emits this after moving the slider position but before changing the value. From value 3
    // with a page of 5 the position is already 8, and setting it to 3 + 1 = 4 overrides that.
    connect(m_scrollVariants, &QScrollBar::actionTriggered, this, [this](int action) {
        // A page step moves by one variant, as a line step does.
        if (action == QAbstractSlider::SliderPageStepAdd)
            m_scrollVariants->setSliderPosition(m_scrollVariants->value() + 1);
        else if (action == QAbstractSlider::SliderPageStepSub)
            m_scrollVariants->setSliderPosition(m_scrollVariants->value() - 1);
    });
    connect(m_scrollVariants, &QScrollBar::valueChanged, this, &CAddNewMatDlg::ShowVariants);
    connect(m_btnPlate, &QPushButton::clicked, this, &CAddNewMatDlg::OnMaterialPlate);
    connect(ok, &QPushButton::clicked, this, &CAddNewMatDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CAddNewMatDlg::reject);
}

// Keeps the member's address, so the string passed in must live as long as the dialog. The caller
// still has to put the edit into a layout.
QLineEdit *CAddNewMatDlg::AddField(int id, QString &member)
{
    auto *edit = Numbered(new QLineEdit(this), id);
    edit->setMinimumWidth(110);
    m_fields.append({edit, &member});
    return edit;
}

// Without a context nothing is built and the result is a cancel. A runner set for this class takes
// the place of the event loop, and its return value becomes the dialog's result.
int CAddNewMatDlg::DoModal()
{
    if (!m_context)
        return ResultCancel;
    Create();
    // The lists are filled before exec starts, so a failure there has no running loop to end; the
    // flag carries it to this point.
    if (m_bListFailed)
        return ResultListError;
    if (ClassRunner<CAddNewMatDlg>::Get())
        return ClassRunner<CAddNewMatDlg>::Get()(*this);
    return exec();
}

bool CAddNewMatDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Comes first, because the branches below replace the category texts it has just put into the
    // boxes.
    ShowMembers();
    if (!m_bPresetType) {
        // An empty parent path asks for the top level. On failure ListFailed has already ended the
        // dialog, so the rest of the setup is skipped.
        if (!FillCategoryList(m_cmbBigType, {}))
            return true;
        if (!m_sBigTypeText.isEmpty())
            MaterialBoxes::SelectStored(m_cmbBigType, m_sBigTypeText);
        else if (m_cmbBigType->count() > 0)
            m_cmbBigType->setCurrentIndex(0);
    } else {
        // With a preset type, each category box holds just the given name and is locked. The names
        // come from other members than the texts that ShowMembers wrote, and they replace those
        // texts.
        const QList<QPair<QComboBox *, QString>> presets{
            {m_cmbBigType, m_sBigType}, {m_cmbMiddleType, m_sMiddleType}, {m_cmbSmallType, m_sSmallType}};
        for (const auto &[combo, name] : presets) {
            combo->clear();
            combo->addItem(name);
            combo->setCurrentIndex(0);
            combo->setEnabled(false);
        }
        // Without a preset unit the box stays open to input even though the categories are locked.
        if (!m_sUnit.isEmpty()) {
            m_cmbUnit->clear();
            m_cmbUnit->addItem(m_sUnit);
            m_cmbUnit->setCurrentIndex(0);
            m_cmbUnit->setEnabled(false);
        }
    }
    m_btnPlate->setVisible(!m_bHidePlateButton);
    m_wndFastener->setVisible(m_bShowFastener != 0);
    // A picture file takes precedence over the picture stored for the material id; with neither,
    // the preview is left alone.
    if (!m_sPicPath.isEmpty())
        m_wndPicture->SetPicture(QImage(m_sPicPath));
    else if (!m_sMID.isEmpty())
        m_wndPicture->SetPicture(QImage::fromData(MaterialRecords(m_context->DataSet()).ReadPicture(m_sMID)));
    // Variants the fabric editor collected before the dialog opened are saved with it: shown.
    TakeEditorVariants();
    // Done after the group and the button are shown or hidden, since hidden controls take no space
    // and the position below is worked out from the resulting size.
    adjustSize();
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    return true;
}

// Overwrites the members with what the controls hold now. Handlers call it before changing single
// members, so that ShowMembers does not discard what the user typed meanwhile.
void CAddNewMatDlg::TakeControls()
{
    for (const auto &[edit, member] : m_fields)
        *member = edit->text();
    // In an editable box this is the visible text, which need not be an entry of the list.
    m_sUnitText = m_cmbUnit->currentText();
    m_sBigTypeText = m_cmbBigType->currentText();
    m_sMiddleTypeText = m_cmbMiddleType->currentText();
    m_sSmallTypeText = m_cmbSmallType->currentText();
}

// Replaces whatever the controls hold, including input that was not taken first. Combo boxes get
// only their text set; their current entry is not selected.
void CAddNewMatDlg::ShowMembers()
{
    for (const auto &[edit, member] : m_fields)
        edit->setText(*member);
    m_cmbUnit->setEditText(m_sUnitText);
    m_cmbBigType->setEditText(m_sBigTypeText);
    m_cmbMiddleType->setEditText(m_sMiddleTypeText);
    m_cmbSmallType->setEditText(m_sSmallTypeText);
}

// Covers both moments of failure: the flag serves DoModal when the loop has not started yet, and
// EndDialog closes a dialog that is already running.
void CAddNewMatDlg::ListFailed()
{
    m_bListFailed = true;
    EndDialog(ResultListError);
}

// Reads all names before touching the box, so a failed read leaves it unchanged. After false the
// dialog is ending and the caller must stop. Unlike FillUnitList it does not empty the box first.
bool CAddNewMatDlg::FillCategoryList(QComboBox *combo, const QStringList &parentPath)
{
    QStringList names;
    if (!MaterialBoxes::CategoryNames(m_context->DataSet(), parentPath, names)) {
        ListFailed();
        return false;
    }
    MaterialBoxes::AddNames(combo, names);
    return true;
}

bool CAddNewMatDlg::FillUnitList()
{
    QStringList names;
    if (!MaterialBoxes::UnitNames(m_context->DataSet(), names)) {
        ListFailed();
        return false;
    }
    // Emptied only after the names have been read, so a failure keeps the old entries.
    MaterialBoxes::EmptyList(m_cmbUnit);
    MaterialBoxes::AddNames(m_cmbUnit, names);
    return true;
}

// Fills members only, not controls, so it belongs before DoModal, whose setup shows them. A failed
// query returns false with the members unchanged. Supplier, fastener and cloth book fields are not
// read and keep their values.
bool CAddNewMatDlg::LoadMaterial(CSQLDataSetBase &data, const QString &materialKey)
{
    if (!data.ExecSql(
            QStringLiteral("SELECT cMaterialNo, cMaterialName, cUnit, cBigType, cMiddleType, cSmallType, "
                           "cColorNo, cColorSystem, cColor FROM JqMaterial WHERE MID = ?"),
            SqlParameters(QVariantList{materialKey})))
        return false;
    // With the id set, OnInitDialog also shows the stored picture unless a picture file is given.
    m_sMID = materialKey;
    m_stamp = MaterialRecords(data).Stamp(materialKey);
    m_sMaterialNo = data.GetFieldValue(QStringLiteral("cMaterialNo"));
    m_sMaterialName = data.GetFieldValue(QStringLiteral("cMaterialName"));
    m_sUnitText = data.GetFieldValue(QStringLiteral("cUnit"));
    m_sBigTypeText = data.GetFieldValue(QStringLiteral("cBigType"));
    m_sMiddleTypeText = data.GetFieldValue(QStringLiteral("cMiddleType"));
    m_sSmallTypeText = data.GetFieldValue(QStringLiteral("cSmallType"));
    m_sColorNo = data.GetFieldValue(QStringLiteral("cColorNo"));
    m_sColorSystem = data.GetFieldValue(QStringLiteral("cColorSystem"));
    m_sColor = data.GetFieldValue(QStringLiteral("cColor"));
    data.Close();
    return true;
}

// Gives 14 digits with a 24-hour clock and leading zeros, so five past nine in the morning ends in
// 090500. Two calls within the same second give the same text.
QString CAddNewMatDlg::TimeStamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMddHHmmss"));
}

void CAddNewMatDlg::OnTimeStamp()
{
    // The clock is read once, so number and name are equal even when a second passes in between.
    const QString stamp = TimeStamp(QDateTime::currentDateTime());
    TakeControls();
    m_sMaterialNo = stamp;
    m_sMaterialName = stamp;
    ShowMembers();
}

void CAddNewMatDlg::OnStandardColour()
{
    const std::optional<StandardColourChoice> choice = m_context->ChooseStandardColour(this);
    // A cancelled choice returns before anything is taken or changed.
    if (!choice)
        return;
    TakeControls();
    m_sColorNo = choice->colorNo;
    m_sColor = choice->colorEN;
    m_sColorSystem = choice->colorSystem;
    // The colour value has no edit of its own; it is kept in the member as decimal text.
    m_sColorValue = QString::number(choice->colour);
    ShowMembers();
}

// Message and caption are numbers of texts that MaterialText looks up. The suffix follows the
// message unchanged, so any separator has to be part of it.
void CAddNewMatDlg::Popup(int skin, int message, int caption, const QString &suffix)
{
    m_context->ShowPopupMessage(skin, MaterialText(61491), MaterialText(message) + suffix,
                                MaterialText(caption));
}
