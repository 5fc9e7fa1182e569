// The material editor (1703, "新增物料"): creates one material or edits one, with its
// three-level category, units and picture. Code and name stay unique; the fields that the
// dialog does not show are carried through a save as the opener set them.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"
#include "platform/ado/RecordVersions.h"

#include <QDateTime>

class MaterialContext;
class MaterialPreview;
class QComboBox;
class QLineEdit;

class CMatInfoDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1703;
    static constexpr int ResultListError = 0;
    enum Control
    {
        MaterialNoEdit = 1505,
        MaterialNameEdit = 1506,
        BigTypeCombo = 1189,
        WidthEdit = 1046,
        WidthUnitCombo = 1192,
        MiddleTypeCombo = 1190,
        LengthEdit = 1462,
        UnitCombo = 1621,
        SmallTypeCombo = 1191,
        ThicknessEdit = 1074,
        SetupModeEdit = 1077,
        Length2Edit = 1075,
        Length3Edit = 1564,
        DescriptionEdit = 1054,
        PictureBox = 1641,
    };

    // A run in place of the window's, for every dialog of the class; none restores the window's.
    using Runner = ClassRunner<CMatInfoDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CMatInfoDlg>::Set(std::move(runner)); }

    explicit CMatInfoDlg(MaterialContext &context);

    // IDOK after the material was written; 0 when a list could not be filled.
    int DoModal();
    void OnOK();
    // Reads the fields that a list row does not show from the material's row: the middle and
    // small type, the fields kept out of sight, the active flag, the date and the width unit.
    void LoadStoredFields(const QString &mid);
    // Lets the user choose the picture file (the right button in the picture box).
    void ChoosePicture();

    int m_bEdit = 0;
    QString m_sMID;
    // The material's edit stamp as the dialog opened it or last saved it.
    qelvo::ado::RecordStamp m_stamp;
    int m_bIsActive = 1;
    QDateTime m_tMakeDate = QDateTime::currentDateTime();
    int m_bComplexMat = 0;
    QString m_sPicPath;

    QString m_sMaterialNo, m_sMaterialName, m_sBigType, m_sMiddleType, m_sSmallType, m_sWidth, m_sWidthUnit,
        m_sLength, m_sUnit, m_sThickness, m_sSetupMode, m_sLength2, m_sLength3, m_sDescription;
    // Not shown; carried through a save.
    QString m_sOldMatNo, m_sMatEHName, m_sBarcode, m_sShortcode, m_sSupplierName, m_sCustomerName,
        m_sCustMaterialNo, m_sShortName, m_sLocal, m_sBrand, m_sSize, m_sGrain, m_sColorNo, m_sColor,
        m_sColorEN, m_sKWeight, m_sSpecs, m_sSpecs2, m_sSpecs3, m_sGauzeNum, m_sStyleNo, m_sVariety,
        m_sVariety2;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TakeControls();
    void ShowMembers();
    // Category names under a parent path (empty: the top level), in code order; false after a
    // database error, which ends the dialog.
    bool FillCategoryList(QComboBox *combo, const QStringList &parentPath);
    bool FillUnitLists();
    void SelectStored(QComboBox *combo, const QString &stored);
    void ListFailed();
    void Popup(int skin, int message, int caption, const QString &suffix = QString());
    bool TakeFreeCodeAndName(const QString &ownKey);
    bool SaveAsNew();
    bool SaveAsUpdate();
    QString MakeDateText() const;

    MaterialContext &m_context;
    QLineEdit *m_editMaterialNo, *m_editMaterialName, *m_editWidth, *m_editLength, *m_editThickness,
        *m_editSetupMode, *m_editLength2, *m_editLength3, *m_editDescription;
    QComboBox *m_cmbBigType, *m_cmbMiddleType, *m_cmbSmallType, *m_cmbWidthUnit, *m_cmbUnit;
    MaterialPreview *m_wndPicture;
    bool m_bListFailed = false;
};
