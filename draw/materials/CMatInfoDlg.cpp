/*
 * Creates or edits a material record with its picture. The members hold the record: ShowMembers
 * puts them into the controls, TakeControls reads them back, and members without a control pass
 * through to the save as they are. DoModal initialises the dialog before running it, so that a
 * failed category query can end it early. OnOK checks the required fields and then saves as new or
 * as an update, depending on whether m_sMID is empty; the picture follows once the row has a key.
 * A version stamp read at opening guards the update.
 */
#include "CMatInfoDlg.h"

#include "MaterialBoxes.h"
#include "MaterialContext.h"
#include "MaterialPreview.h"
#include "MaterialRecords.h"
#include "MaterialTexts.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PicturePlaceholder = 1586;

} // namespace

CMatInfoDlg::CMatInfoDlg(MaterialContext &context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_context(context),
      m_editMaterialNo(Numbered(new QLineEdit(this), MaterialNoEdit)),
      m_editMaterialName(Numbered(new QLineEdit(this), MaterialNameEdit)),
      m_editWidth(Numbered(new QLineEdit(this), WidthEdit)),
      m_editLength(Numbered(new QLineEdit(this), LengthEdit)),
      m_editThickness(Numbered(new QLineEdit(this), ThicknessEdit)),
      m_editSetupMode(Numbered(new QLineEdit(this), SetupModeEdit)),
      m_editLength2(Numbered(new QLineEdit(this), Length2Edit)),
      m_editLength3(Numbered(new QLineEdit(this), Length3Edit)),
      m_editDescription(Numbered(new QLineEdit(this), DescriptionEdit)),
      m_cmbBigType(Numbered(new DropDownCombo(this), BigTypeCombo)),
      m_cmbMiddleType(Numbered(new DropDownCombo(this), MiddleTypeCombo)),
      m_cmbSmallType(Numbered(new DropDownCombo(this), SmallTypeCombo)),
      m_cmbWidthUnit(Numbered(new DropDownCombo(this), WidthUnitCombo)),
      m_cmbUnit(Numbered(new DropDownCombo(this), UnitCombo)),
      m_wndPicture(Numbered(new MaterialPreview(PicturePlaceholder, this), PictureBox))
{
    setWindowTitle(QStringLiteral("新增物料"));
    auto *grid = new QGridLayout;
    // The red star marks a field that must not be empty. The four starred fields are the ones OnOK
    // lists as required, so the two places have to change together.
    const auto star = [this](int id) {
        auto *label = Numbered(new QLabel(QStringLiteral("*"), this), id);
        label->setStyleSheet(QStringLiteral("color: red"));
        return label;
    };
    const struct
    {
        const char *caption;
        QWidget *field;
        int star;
    } cells[] = {{"物料编码:", m_editMaterialNo, 1628}, {"物料名称:", m_editMaterialName, 1629},
                 {"大类名称:", m_cmbBigType, 1630},     {"幅  宽:", m_editWidth, 0},
                 {"幅宽单位:", m_cmbWidthUnit, 0},      {"中类名称:", m_cmbMiddleType, 0},
                 {"长  度:", m_editLength, 0},          {"单  位:", m_cmbUnit, 1631},
                 {"小类名称:", m_cmbSmallType, 0},      {"厚  度:", m_editThickness, 0},
                 {"安装方式:", m_editSetupMode, 0},     {"牙长/脚长:", m_editLength2, 0},
                 {"头尾制:", m_editLength3, 0}};
    int index = 0;
    // Three fields share a row, and each takes three grid columns: caption, field, star. Index 7,
    // the unit, gives row 2 and column 3, so its caption is in column 3, its box in 4 and its star
    // in 5. The thirteen cells end in row 4; a sixteenth would land in row 5, on the description.
    for (const auto &cell : cells) {
        const int row = index / 3, column = (index % 3) * 3;
        grid->addWidget(new QLabel(QString::fromUtf8(cell.caption), this), row, column);
        cell.field->setMinimumWidth(120);
        grid->addWidget(cell.field, row, column + 1);
        if (cell.star)
            grid->addWidget(star(cell.star), row, column + 2);
        ++index;
    }
    grid->addWidget(new QLabel(QStringLiteral("说  明:"), this), 5, 0);
    grid->addWidget(m_editDescription, 5, 1, 1, 8);
    m_wndPicture->setFixedSize(160, 150);
    m_wndPicture->setToolTip(QStringLiteral("右键选择图片"));
    m_wndPicture->installEventFilter(this);
    auto *upper = new QHBoxLayout;
    upper->addLayout(grid, 1);
    upper->addWidget(m_wndPicture);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确  定"), this), IDOK);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取  消"), this), IDCANCEL);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(upper);
    column->addLayout(buttons);
    // The filter sits on each category box and on its inner line edit, so a focus event delivered
    // to either one is seen. lineEdit() is null for a box that is not editable, so these boxes
    // have to stay editable.
    for (QComboBox *combo : {m_cmbBigType, m_cmbMiddleType, m_cmbSmallType}) {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }
    // The unit names are read at the first drop-down rather than at opening, and one query fills
    // both boxes. The cast relies on both having been built as DropDownCombo in the initialiser
    // list.
    for (QComboBox *combo : {m_cmbWidthUnit, m_cmbUnit})
        static_cast<DropDownCombo *>(combo)->onDropDown = [this, combo] {
            if (combo->count() == 0)
                FillUnitLists();
        };
    connect(ok, &QPushButton::clicked, this, &CMatInfoDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CMatInfoDlg::reject);
}

// Create comes first because the category lists may fail before the dialog is run; m_bListFailed
// then turns into the result without exec(). A runner registered for this class takes the dialog
// over in place of exec().
int CMatInfoDlg::DoModal()
{
    Create();
    if (m_bListFailed)
        return ResultListError;
    if (ClassRunner<CMatInfoDlg>::Get())
        return ClassRunner<CMatInfoDlg>::Get()(*this);
    return exec();
}

// The lists depend on one another from the top down: the middle list needs the chosen big type,
// the small list needs both, so each box is selected before the next is filled. A failed list
// stops the work here but still returns true; the failure travels in m_bListFailed.
bool CMatInfoDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    ShowMembers();
    if (!FillCategoryList(m_cmbBigType, {}))
        return true;
    if (m_bEdit) {
        setWindowTitle(MaterialText(61753));
        // Copies, because any FocusIn runs TakeControls, which overwrites both members with what
        // the boxes show at that moment.
        const QString middle = m_sMiddleType, small = m_sSmallType;
        SelectStored(m_cmbBigType, m_sBigType);
        if (!FillCategoryList(m_cmbMiddleType, {m_cmbBigType->currentText()}))
            return true;
        SelectStored(m_cmbMiddleType, middle);
        if (!FillCategoryList(m_cmbSmallType, {m_cmbBigType->currentText(), m_cmbMiddleType->currentText()}))
            return true;
        SelectStored(m_cmbSmallType, small);
    } else if (m_cmbBigType->count() > 0) {
        // A new material starts with the first big category, whatever text ShowMembers put there.
        m_cmbBigType->setCurrentIndex(0);
    }
    MaterialRecords records(m_context.DataSet());
    if (!m_sMID.isEmpty()) {
        // The stamp is the version the user starts from; SaveAsUpdate hands it to RaiseStamp. The
        // stored picture is only shown here and m_sPicPath is left alone, so OK does not write the
        // same picture again.
        m_stamp = records.Stamp(m_sMID);
        m_wndPicture->SetPicture(QImage::fromData(records.ReadPicture(m_sMID)));
    }
    return true;
}

void CMatInfoDlg::SelectStored(QComboBox *combo, const QString &stored)
{
    // An exact match regardless of case; a stored name that is no listed one stays as typed.
    MaterialBoxes::SelectStored(combo, stored);
}

// Both steps are needed: DoModal reads the flag before exec() starts, while EndDialog serves a
// query that fails later, when a focus change or a drop-down reloads a list.
void CMatInfoDlg::ListFailed()
{
    m_bListFailed = true;
    EndDialog(ResultListError);
}

// An empty parentPath asks for the big categories, one name for the middle ones below it, two for
// the small ones. The names are complete before the box is touched, so a failed query leaves its
// list as it was.
bool CMatInfoDlg::FillCategoryList(QComboBox *combo, const QStringList &parentPath)
{
    QStringList names;
    if (!MaterialBoxes::CategoryNames(m_context.DataSet(), parentPath, names)) {
        ListFailed();
        return false;
    }
    MaterialBoxes::AddNames(combo, names);
    return true;
}

bool CMatInfoDlg::FillUnitLists()
{
    QStringList names;
    if (!MaterialBoxes::UnitNames(m_context.DataSet(), names)) {
        ListFailed();
        return false;
    }
    // Both boxes are emptied before the names are added, so a repeated call does not double the
    // entries.
    for (QComboBox *combo : {m_cmbWidthUnit, m_cmbUnit}) {
        MaterialBoxes::EmptyList(combo);
        MaterialBoxes::AddNames(combo, names);
    }
    return true;
}

bool CMatInfoDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The members are brought up to date before the category boxes react, so typed text is in them
    // before a list is refilled. The event is not consumed and goes on to the base class, as the
    // control still needs its focus handling.
    if (event->type() == QEvent::FocusIn) {
        TakeControls();
        MaterialBoxes::FollowCategoryFocus(
            watched, m_cmbBigType, m_cmbMiddleType, m_cmbSmallType,
            [this](QComboBox *combo, const QStringList &path) { FillCategoryList(combo, path); });
    } else if (watched == m_wndPicture && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // Returning true ends the right-button release here, so the preview itself does not see
        // it.
        ChoosePicture();
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

// An empty path means no picture was chosen and leaves both the preview and an earlier choice
// alone. Nothing is written yet: OnOK stores the file from m_sPicPath, so it must still be there
// at that time.
void CMatInfoDlg::ChoosePicture()
{
    const QString path = MaterialBoxes::ChoosePicture(m_context, this);
    if (path.isEmpty())
        return;
    m_sPicPath = path;
    m_wndPicture->SetPicture(QImage(path));
}

// The counterpart of ShowMembers: a new control has to be added to both, or its text is either not
// shown or not saved. Anything assigned to these members while the dialog is open is lost at the
// next call unless it is also put into the control.
void CMatInfoDlg::TakeControls()
{
    m_sMaterialNo = m_editMaterialNo->text();
    m_sMaterialName = m_editMaterialName->text();
    m_sBigType = m_cmbBigType->currentText();
    m_sWidth = m_editWidth->text();
    m_sWidthUnit = m_cmbWidthUnit->currentText();
    m_sMiddleType = m_cmbMiddleType->currentText();
    m_sLength = m_editLength->text();
    m_sUnit = m_cmbUnit->currentText();
    m_sSmallType = m_cmbSmallType->currentText();
    m_sThickness = m_editThickness->text();
    m_sSetupMode = m_editSetupMode->text();
    m_sLength2 = m_editLength2->text();
    m_sLength3 = m_editLength3->text();
    m_sDescription = m_editDescription->text();
}

// setEditText leaves the list selection alone and works only on editable boxes, so a unit can be
// shown before the unit lists are loaded.
void CMatInfoDlg::ShowMembers()
{
    m_editMaterialNo->setText(m_sMaterialNo);
    m_editMaterialName->setText(m_sMaterialName);
    m_cmbBigType->setEditText(m_sBigType);
    m_editWidth->setText(m_sWidth);
    m_cmbWidthUnit->setEditText(m_sWidthUnit);
    m_cmbMiddleType->setEditText(m_sMiddleType);
    m_editLength->setText(m_sLength);
    m_cmbUnit->setEditText(m_sUnit);
    m_cmbSmallType->setEditText(m_sSmallType);
    m_editThickness->setText(m_sThickness);
    m_editSetupMode->setText(m_sSetupMode);
    m_editLength2->setText(m_sLength2);
    m_editLength3->setText(m_sLength3);
    m_editDescription->setText(m_sDescription);
}

// Reads columns that the save writes back from the members, most of them without a control of
// their own; one left unread would be saved with whatever its member held. Call it before the
// dialog is initialised, since ShowMembers carries the visible ones into the controls. If the
// query fails, the members stay unchanged.
void CMatInfoDlg::LoadStoredFields(const QString &mid)
{
    CSQLDataSetBase &data = m_context.DataSet();
    if (!data.ExecSql(
            QStringLiteral("SELECT cMiddleType, cSmallType, cOldMatNo, cMatEHName, cBarcode, cShortcode, "
                           "cSupplierName, cCustomerName, cCustMaterialNo, cShortName, cLocal, cBrand, "
                           "cStyleNo, cGauzeNum, cSize, cDescription, bIsActive, tMakedate, cWidthUnit "
                           "FROM JqMaterial WHERE MID = ?"),
            SqlParameters(QVariantList{mid})))
        return;
    const auto field = [&data](const char *column) { return data.GetFieldValue(QLatin1String(column)); };
    m_sMiddleType = field("cMiddleType");
    m_sSmallType = field("cSmallType");
    m_sOldMatNo = field("cOldMatNo");
    m_sMatEHName = field("cMatEHName");
    m_sBarcode = field("cBarcode");
    m_sShortcode = field("cShortcode");
    m_sSupplierName = field("cSupplierName");
    m_sCustomerName = field("cCustomerName");
    m_sCustMaterialNo = field("cCustMaterialNo");
    m_sShortName = field("cShortName");
    m_sLocal = field("cLocal");
    m_sBrand = field("cBrand");
    m_sStyleNo = field("cStyleNo");
    m_sGauzeNum = field("cGauzeNum");
    m_sSize = field("cSize");
    m_sDescription = field("cDescription");
    m_sWidthUnit = field("cWidthUnit");
    m_bIsActive = data.GetFieldValueB(QStringLiteral("bIsActive"));
    // An empty or differently written time does not parse, and m_tMakeDate then keeps its earlier
    // value, so MakeDateText still has a usable date.
    const QDateTime made = QDateTime::fromString(field("tMakedate"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (made.isValid())
        m_tMakeDate = made;
    data.Close();
}

void CMatInfoDlg::Popup(int skin, int message, int caption, const QString &suffix)
{
    m_context.ShowPopupMessage(skin, MaterialText(61491), MaterialText(message) + suffix,
                               MaterialText(caption));
}

// Each refusal returns before EndDialog, so the dialog stays open with its texts. The key, not
// m_bEdit, decides between update and insert.
void CMatInfoDlg::OnOK()
{
    TakeControls();
    const MaterialBoxes::RequiredField required[4] = {{m_sMaterialNo, m_editMaterialNo},
                                                      {m_sMaterialName, m_editMaterialName},
                                                      {m_sBigType, m_cmbBigType},
                                                      {m_sUnit, m_cmbUnit}};
    if (MaterialBoxes::RefuseEmptyRequired(m_context, required, QStringLiteral("MatInfoDlg")))
        return;
    MaterialRecords records(m_context.DataSet());
    if (!m_sMID.isEmpty()) {
        m_bComplexMat = records.IsComposite(m_sMID);
        if (!SaveAsUpdate())
            return;
    } else {
        if (!SaveAsNew())
            return;
        // NewMatInfo reports only success, so the new key is looked up by code and name. That pair
        // identifies the row because TakeFreeCodeAndName has just found both unused.
        m_sMID = records.FindKey(m_sMaterialNo, m_sMaterialName);
        m_bComplexMat = records.IsComposite(m_sMID);
    }
    // The picture is stored by key and so has to wait for the row. Without a key or a newly chosen
    // file this step is skipped and the dialog still closes with IDOK.
    if (!m_sMID.isEmpty() && !m_sPicPath.isEmpty())
        records.StorePicture(m_sMID, m_sPicPath);
    EndDialog(IDOK);
}

// The parts are not padded with zeros: March is written 3, and 08:07:09 becomes 8:7:9. m_tMakeDate
// has to be valid, as Qt reports the parts of an invalid date or time as 0 or -1 and these would
// end up in the text.
QString CMatInfoDlg::MakeDateText() const
{
    const QDate date = m_tMakeDate.date();
    const QTime time = m_tMakeDate.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

// Takes the controls and refuses an empty code or name, or one another material has; the row
// of ownKey (the material being edited) does not count.
bool CMatInfoDlg::TakeFreeCodeAndName(const QString &ownKey)
{
    TakeControls();
    using Check = MaterialRecords::CodeNameCheck;
    const Check check =
        MaterialRecords(m_context.DataSet()).CheckCodeAndName(m_sMaterialNo, m_sMaterialName, ownKey);
    if (check == Check::Free)
        return true;
    Popup(614, MaterialRecords::RefusalMessage(check), 61745);
    // A taken code or name is cleared in the member and in its box together, so the next
    // TakeControls does not bring it back. On any other refusal both texts stay for correction.
    if (check == Check::CodeTaken) {
        m_sMaterialNo.clear();
        m_editMaterialNo->clear();
    } else if (check == Check::NameTaken) {
        m_sMaterialName.clear();
        m_editMaterialName->clear();
    }
    return false;
}

// The empty key excludes no row, so any material with the same code or name blocks the insert. The
// long argument list goes by position and is nearly all text, so two swapped fields would still
// compile; keep its order in step with NewMatInfo.
bool CMatInfoDlg::SaveAsNew()
{
    if (!TakeFreeCodeAndName(QString()))
        return false;
    // A row that was not written keeps the dialog open for another try.
    if (!m_context.DataSet().NewMatInfo(
            m_sMaterialNo, m_sMaterialName, m_sWidth, m_sBigType, m_sMiddleType, m_sSmallType, m_sOldMatNo,
            m_sMatEHName, m_sBarcode, m_sShortcode, m_sSupplierName, m_sCustomerName, m_sCustMaterialNo,
            m_sShortName, m_sLocal, m_sBrand, m_sColorNo, m_sColor, m_sColorEN, m_sSpecs, m_sSpecs2,
            m_sSpecs3, m_sUnit, m_sStyleNo, m_sVariety, m_sVariety2, m_sGauzeNum, m_sSize, m_sKWeight,
            m_sDescription, m_bIsActive, MakeDateText(), m_sLength, m_sLength2, m_sLength3, m_sThickness,
            m_sGrain, m_sSetupMode, m_context.BranchCode(), m_sWidthUnit))
        return false;
    Popup(174, 61741, 61745);
    return true;
}

// The material's own key is passed to the check so that an unchanged code and name are not refused
// as taken by itself.
bool CMatInfoDlg::SaveAsUpdate()
{
    if (!TakeFreeCodeAndName(m_sMID))
        return false;
    CSQLDataSetBase &data = m_context.DataSet();
    if (!data.m_pConnection)
        return false;
    // Written only over the version the material was opened at, in one transaction.
    qelvo::ado::RecordStamp stamp = m_stamp;
    // Raising the stamp and writing the fields share one result: if either fails, the lambda
    // returns false and the dialog stays open. RaiseStamp works on the local copy, so m_stamp
    // keeps the opening version for another try.
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        QString refusal;
        if (!MaterialRecords(data).RaiseStamp(m_sMID, stamp, m_context.UserCode(), refusal)) {
            if (!refusal.isEmpty())
                m_context.ShowPopupMessage(614, MaterialText(61491), refusal, MaterialText(61745));
            return false;
        }
        // The SELECT and its bound key pick the row to update. Unlike the insert, this call passes
        // no branch code.
        return data.UpDateMatInfo(
            QStringLiteral("SELECT * FROM JqMaterial WHERE MID = ?"), m_sMaterialNo, m_sMaterialName,
            m_sWidth, m_sBigType, m_sMiddleType, m_sSmallType, m_sOldMatNo, m_sMatEHName, m_sBarcode,
            m_sShortcode, m_sSupplierName, m_sCustomerName, m_sCustMaterialNo, m_sShortName, m_sLocal,
            m_sBrand, m_sColorNo, m_sColor, m_sColorEN, m_sSpecs, m_sSpecs2, m_sSpecs3, m_sUnit, m_sStyleNo,
            m_sVariety, m_sVariety2, m_sGauzeNum, m_sSize, m_sKWeight, m_sDescription, m_bIsActive,
            MakeDateText(), m_sLength, m_sLength2, m_sLength3, m_sThickness, m_sGrain, m_sSetupMode,
            m_sWidthUnit, SqlParameters(QVariantList{m_sMID}));
    });
    if (!stored)
        return false;
    // Taken over only after the write succeeded, so a later save from this object starts from the
    // version just stored.
    m_stamp = stamp;
    Popup(174, 61733, 61745);
    return true;
}
