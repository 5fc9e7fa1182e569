// The new-material dialog's saving, its category boxes' lists and its unit menu.
#include "CAddNewMatDlg.h"

#include "CEditUnitDlg.h"
#include "MaterialBoxes.h"
#include "MaterialContext.h"
#include "MaterialRecords.h"
#include "MaterialTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The static is initialised on the first call only, so the menu is registered once, at the first
// right click on the unit box, however many dialogs are opened.
void RegisterUnitMenu()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CAddNewMatDlg::UnitMenu, [](QMenu &menu) {
            QMenu *units = menu.addMenu(QStringLiteral("编辑单位"));
            SetCommandId(units->addAction(QStringLiteral("新增单位")), CAddNewMatDlg::NewUnitCommand);
            SetCommandId(units->addAction(QStringLiteral("编辑单位")), CAddNewMatDlg::EditUnitCommand);
            SetCommandId(units->addAction(QStringLiteral("删除单位")), CAddNewMatDlg::DeleteUnitCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

// Serves the watched controls in separate branches. Strip and focus events go on to the base class
// after their work; handled mouse events end here.
bool CAddNewMatDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_wndStrip && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The buttons lie over the strip and do not follow it by themselves, so they are placed
        // anew whenever it moves or changes size.
        PlaceVariantButtons();
    } else if (watched == m_wndPicture && event->type() == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::RightButton)
            OnEditPicture();
        else if (button == Qt::LeftButton)
            OnCapturePicture();
        // The left and right buttons count as handled; the release of another button is left to
        // the preview itself.
        return button == Qt::RightButton || button == Qt::LeftButton;
    } else if (event->type() == QEvent::FocusIn) {
        // The members are brought up to the controls' texts before a category list is filled
        // again.
        TakeControls();
        MaterialBoxes::FollowCategoryFocus(
            watched, m_cmbBigType, m_cmbMiddleType, m_cmbSmallType,
            [this](QComboBox *combo, const QStringList &path) { FillCategoryList(combo, path); });
    } else if ((watched == m_cmbUnit || watched == m_cmbUnit->lineEdit()) &&
               event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        RegisterUnitMenu();
        const int command = TrackLanguageMenu(
            UnitMenu, 0, static_cast<QMouseEvent *>(event)->globalPosition().toPoint(), this);
        // 0 means that the menu was closed without a choice.
        if (command)
            OnUnitCommand(command);
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

void CAddNewMatDlg::OnUnitCommand(int command)
{
    TakeControls();
    // Editing and deleting work on the unit now in the box and need a name; adding does not.
    if (command != NewUnitCommand && m_sUnitText.isEmpty())
        return;
    if (command == DeleteUnitCommand) {
        if (AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("是否确认删除基本单位?"), MB_YESNO) != IDYES)
            return;
        // Deletes by name, so rows sharing the name go together. The statement touches the unit
        // list only, not the unit text in the rows of JqMaterial.
        m_context->DataSet().DeleteSql(
            QStringLiteral("DELETE FROM JqBasicUnit WHERE COALESCE(cUnitName, '') = ?"),
            SqlParameters(QVariantList{BoundText(m_sUnitText)}));
    } else {
        CEditUnitDlg units(*m_context);
        if (command == NewUnitCommand)
            units.PrepareAdd();
        else
            units.PrepareEdit(m_sUnitText);
        units.DoModal();
    }
    // The unit in the box may have been renamed or deleted, so the box is emptied and its list
    // read again, whatever the unit dialog's result. A declined deletion has returned before this.
    m_cmbUnit->setEditText(QString());
    FillUnitList();
}

void CAddNewMatDlg::OnOK()
{
    TakeControls();
    if (RefuseEmptyRequired(QStringLiteral("AddNewMatDlg OnOK")))
        return;
    // Noted before the save, because StoreMaterial fills m_sMID for a new material and the popup
    // below still has to know which case it was.
    const bool adding = m_sMID.isEmpty();
    if (!TakeFreeCodeAndName(m_sMID))
        return;
    // A save that was not written keeps the dialog open for another try.
    if (!StoreMaterial()) {
        // StoreMaterial may have set the key before a later step failed. Left in place, it would
        // make the next try an update of a row that was not kept.
        if (adding)
            m_sMID.clear();
        return;
    }
    Popup(174, adding ? 61741 : 61733, 61745);
    EndDialog(IDOK);
}

// The order of the steps matters: stamp check, material row, plate rows, picture, supplier row,
// variants. The later steps need the key that the material row yields, and each is skipped once
// m_bError is set. A false from the lambda means nothing was stored.
bool CAddNewMatDlg::StoreMaterial(const std::function<void(CSQLDataSetBase &data, bool added)> &onPlate)
{
    CSQLDataSetBase &data = m_context->DataSet();
    if (!data.m_pConnection)
        return false;
    // A stored material is written only over the version it was opened at.
    qelvo::ado::RecordStamp stamp = m_stamp;
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        MaterialRecords records(data);
        // An error left by an earlier statement on this shared data set would otherwise count as a
        // failure of this save.
        data.m_bError = 0;
        const bool adding = m_sMID.isEmpty();
        QString refusal;
        // Done before the other writes, so a refused version ends the save with the material's
        // fields untouched. A refusal without a text shows no popup.
        if (!adding && !records.RaiseStamp(m_sMID, stamp, m_context->UserCode(), refusal)) {
            if (!refusal.isEmpty())
                m_context->ShowPopupMessage(614, MaterialText(61491), refusal, MaterialText(61745));
            return false;
        }
        if (adding) {
            AppendMaterialRow(AfxGuidToString(), m_sMaterialNo, m_sColorNo, m_sColor, m_sColorSystem);
            if (data.m_bError)
                return false;
            // The key is looked up by code and name after the insert. If none is found, m_sMID
            // stays empty and the picture and supplier steps do not run.
            m_sMID = records.FindKey(m_sMaterialNo, m_sMaterialName);
        } else if (!SaveAsUpdate()) {
            return false;
        }
        // onPlate returns nothing; a failure inside it is noticed through m_bError in the steps
        // below.
        if (onPlate)
            onPlate(data, adding);
        if (!m_sMID.isEmpty() && !m_sPicPath.isEmpty() && !data.m_bError)
            records.StorePicture(m_sMID, m_sPicPath);
        if (!m_sMID.isEmpty() && !data.m_bError)
            StoreSupplierRow(m_sMID, m_sMaterialNo);
        // A material put on a plate takes no colour variants.
        return !data.m_bError && (onPlate || SaveVariants());
    });
    if (!stored)
        return false;
    m_stamp = stamp;
    return true;
}

// Tests the members, not the controls, so callers run TakeControls first. The array's order
// decides which empty field is named when several are.
bool CAddNewMatDlg::RefuseEmptyRequired(const QString &bigTypeSuffix)
{
    const MaterialBoxes::RequiredField required[4] = {{m_sMaterialNo, FindControl(this, MaterialNoEdit)},
                                                      {m_sMaterialName, FindControl(this, MaterialNameEdit)},
                                                      {m_sBigTypeText, m_cmbBigType},
                                                      {m_sUnitText, m_cmbUnit}};
    return MaterialBoxes::RefuseEmptyRequired(*m_context, required, bigTypeSuffix);
}

bool CAddNewMatDlg::TakeFreeCodeAndName(const QString &ownKey)
{
    TakeControls();
    using Check = MaterialRecords::CodeNameCheck;
    const Check check =
        MaterialRecords(m_context->DataSet()).CheckCodeAndName(m_sMaterialNo, m_sMaterialName, ownKey);
    if (check == Check::Free)
        return true;
    Popup(614, MaterialRecords::RefusalMessage(check), 61745);
    // Only the text that is taken is emptied. Since TakeControls ran at the start, ShowMembers
    // puts the other fields back just as they were typed.
    if (check == Check::CodeTaken)
        m_sMaterialNo.clear();
    else if (check == Check::NameTaken)
        m_sMaterialName.clear();
    ShowMembers();
    return false;
}

// Numbers are written without leading zeros: 5 March 2024, 09:04:07 gives "2024-3-5 9:4:7". With
// no date set, each call takes its own moment, so the rows of one save can differ by seconds.
QString CAddNewMatDlg::MakeDateText() const
{
    const QDateTime made = m_tMakeDate.isValid() ? m_tMakeDate : QDateTime::currentDateTime();
    return made.toString(QStringLiteral("yyyy-M-d H:m:s"));
}

// Serves the material itself and each of its variants; what differs between them comes in as
// parameters, the rest from the members. Success is read from m_bError afterwards.
void CAddNewMatDlg::AppendMaterialRow(const QString &key, const QString &code, const QString &colorNo,
                                      const QString &color, const QString &colorSystem)
{
    // The values go by position and most are strings, so the compiler would not notice two swapped
    // ones. Colour comes before colour system here, while FabricVariant's texts are shown the
    // other way round.
    m_context->DataSet().NewMatInfo(
        m_context->UserCode(), code, m_sMaterialName, m_sBigTypeText, m_sMiddleTypeText, m_sSmallTypeText,
        m_sSupplierName, m_sBrand, m_sKWeight, colorNo, color, colorSystem, m_sUnitText, m_sLength,
        m_sLength2, m_sLength3, m_sThickness, m_sSetupMode, m_sTexture, QString(), m_sWidth, m_sClothBookNo,
        m_sClothBook, m_sClothBookPage, m_sHandFeel, m_context->BranchCode(), MakeDateText(), 1, key);
}

bool CAddNewMatDlg::SaveAsUpdate()
{
    // The columns a new save writes, but the maker, the branch and the make date.
    const QVariant page = m_sClothBookPage.isEmpty() ? QVariant() : QVariant(m_sClothBookPage.toInt());
    // DeleteSql runs whatever statement it is given, here an UPDATE. The values must stand in the
    // order of the question marks, with the key last for the WHERE clause.
    if (!m_context->DataSet().DeleteSql(
            QStringLiteral(
                "UPDATE JqMaterial SET cMaterialNo = ?, cMaterialName = ?, cBigType = ?, cMiddleType = ?, "
                "cSmallType = ?, cSupplierName = ?, cBrand = ?, cKWeight = ?, cColorNo = ?, cColor = ?, "
                "cColorSystem = ?, cUnit = ?, cLength = ?, cLength2 = ?, cLength3 = ?, cThickness = ?, "
                "cSetupMode = ?, cTexture = ?, cClothBookNo = ?, cClothBook = ?, iClothBookPage = ?, "
                "cHandFeel = ? WHERE MID = ?"),
            SqlParameters(QVariantList{m_sMaterialNo,
                                       m_sMaterialName,
                                       m_sBigTypeText,
                                       m_sMiddleTypeText,
                                       m_sSmallTypeText,
                                       m_sSupplierName,
                                       m_sBrand,
                                       m_sKWeight,
                                       m_sColorNo,
                                       m_sColor,
                                       m_sColorSystem,
                                       m_sUnitText,
                                       m_sLength,
                                       m_sLength2,
                                       m_sLength3,
                                       m_sThickness,
                                       m_sSetupMode,
                                       m_sTexture,
                                       m_sClothBookNo,
                                       m_sClothBook,
                                       page,
                                       m_sHandFeel,
                                       m_sMID})))
        return false;
    return true;
}

// True only when a row was handed over for adding. False covers both nothing to store and a row
// already there, so callers look at m_bError for failures.
bool CAddNewMatDlg::StoreSupplierRow(const QString &materialKey, const QString &code)
{
    if (m_sSupplier.isEmpty() && m_sPhone.isEmpty() && m_sPrice.isEmpty())
        return false;
    CSQLDataSetBase &data = m_context->DataSet();
    const double price = AfxAtoF(m_sPrice);
    // A second OK with the same supplier, phone and price adds no second row.
    if (data.GetDBRecordNum(
            QStringLiteral("SELECT COUNT(*) AS num FROM JqSupplierMaterial WHERE LID = ? AND "
                           "COALESCE(cSupplierName, '') = ? AND COALESCE(SupplierNo, '') = ? AND "
                           "COALESCE(dPrice, 0) = ?"),
            SqlParameters(QVariantList{materialKey, BoundText(m_sSupplier), BoundText(m_sPhone), price})) > 0)
        return false;
    data.NewSupplierInfo(code, m_sMaterialName, materialKey, m_sSupplier, m_sPhone, QString(), price,
                         m_context->BranchCode(), 1);
    return true;
}
