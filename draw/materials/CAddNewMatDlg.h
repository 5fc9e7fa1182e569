// The new-material dialog (875, "新增物料"): one material with its supplier price and its
// picture, saved as new or, once it has a key, as an update. Openers preset the categories
// (materials panel), hand a picture and an existing material (fabric saves, theme plates).
// The picture frame takes a picture from a file through the fabric editor (right button) or
// from the screen (left button); the colour variants the fabric editor collected show in a
// strip of six and are saved as materials of their own with the material. "存到物料板" also
// puts the material on a theme's material plate. Without a material context it ends at once
// as by its cancel button. Tests put their own run in place of the window's.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/OutOfSight.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/RecordVersions.h"

#include "MaterialContext.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <optional>

class CPicTileButton;
class CSQLDataSetBase;
class QScrollBar;
class MaterialPreview;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class CAddNewMatDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 875;
    static constexpr int ResultCancel = IDCANCEL;
    static constexpr int ResultListError = 0;
    static constexpr int PlateButton = 3;
    static constexpr int ResultPlate = PlateButton;
    static constexpr int FirstVariantButton = 9763;
    static constexpr int VariantButtons = 6;
    // The wait that lets the screen repaint without the dialog before it is captured.
    static constexpr int CaptureDelay = 100;
    enum Control
    {
        MaterialNoEdit = 1505,
        MaterialNoStamp = 1508,
        MaterialNameEdit = 1506,
        MaterialNameStamp = 1509,
        UnitCombo = 1621,
        BigTypeCombo = 1189,
        MiddleTypeCombo = 1190,
        SmallTypeCombo = 1191,
        SupplierNameEdit = 1005,
        LocalEdit = 1049,
        BrandEdit = 1057,
        KWeightEdit = 1061,
        WidthEdit = 1120,
        HandFeelEdit = 1122,
        ColorNoEdit = 1050,
        StandardColourButton = 1043,
        ColorSystemEdit = 1325,
        ColorEdit = 1058,
        ClothBookNoEdit = 1117,
        ClothBookEdit = 1118,
        ClothBookPageEdit = 1125,
        PictureFrame = 1641,
        SupplierGroup = 1402,
        SupplierEdit = 1334,
        PhoneEdit = 1121,
        AddressEdit = 1132,
        PriceEdit = 1123,
        FastenerGroup = 1338,
        LengthEdit = 1462,
        Length2Edit = 1075,
        Length3Edit = 1564,
        ThicknessEdit = 1074,
        TextureEdit = 1124,
        SetupModeEdit = 1077,
        VariantStrip = 1488,
        VariantScroll = 1511,
    };
    // The unit box's menu (938) and its commands.
    static constexpr int UnitMenu = 938;
    enum UnitCommand
    {
        EditUnitCommand = 33050,
        DeleteUnitCommand = 33051,
        NewUnitCommand = 33052,
    };

    // A run in place of the window's, for every dialog of the class; none restores the window's.
    using Runner = ClassRunner<CAddNewMatDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CAddNewMatDlg>::Set(std::move(runner)); }

    explicit CAddNewMatDlg(MaterialContext *context);

    int DoModal();
    void OnOK();
    void OnTimeStamp();
    void OnStandardColour();
    void OnUnitCommand(int command);
    // The picture frame: the fabric editor on the picture (right button), the screen capture
    // after the wait (left button).
    void OnEditPicture();
    void OnCapturePicture();
    void OnEditVariant(int buttonId);
    void OnMaterialPlate();
    // Closing by any way releases the fabric editor's variant list.
    void done(int result) override;

    const QList<FabricVariant> &Variants() const { return m_variants; }
    QScrollBar *VariantScrollBar() const { return m_scrollVariants; }
    CPicTileButton *VariantButton(int index) const { return m_btnVariants[size_t(index)]; }

    // The material's key and its fields from its JqMaterial row; false when the row could not
    // be read.
    bool LoadMaterial(CSQLDataSetBase &data, const QString &materialKey);
    // "%04d%02d%02d%02d%02d%02d" of the moment: the stamp that code and name take.
    static QString TimeStamp(const QDateTime &moment);

    // Presets: category boxes (and the unit, when given) show only these names, disabled.
    int m_bPresetType = 0;
    QString m_sBigType;
    QString m_sMiddleType;
    QString m_sSmallType;
    QString m_sUnit;
    // The material's key: empty for a new material; set after the first save.
    QString m_sMID;
    // The stored material's edit stamp as loaded or last saved here.
    qelvo::ado::RecordStamp m_stamp;
    QString m_sPicPath;
    QString m_sSourcePicPath;
    QString m_sColorValue;
    QString m_sPlateMID;
    int m_bHidePlateButton = 1;
    int m_bShowFastener = 0;

    // Fields.
    QString m_sMaterialNo;
    QString m_sMaterialName;
    QString m_sUnitText;
    QString m_sBigTypeText;
    QString m_sMiddleTypeText;
    QString m_sSmallTypeText;
    QString m_sSupplierName;
    QString m_sLocal;
    QString m_sBrand;
    QString m_sKWeight;
    QString m_sWidth;
    QString m_sHandFeel;
    QString m_sColorNo;
    QString m_sColorSystem;
    QString m_sColor;
    QString m_sClothBookNo;
    QString m_sClothBook;
    QString m_sClothBookPage;
    QString m_sSupplier;
    QString m_sPhone;
    QString m_sAddress;
    QString m_sPrice;
    QString m_sLength;
    QString m_sLength2;
    QString m_sLength3;
    QString m_sThickness;
    QString m_sTexture;
    QString m_sSetupMode;
    // The moment of the save, unless an opener sets another.
    QDateTime m_tMakeDate;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    QLineEdit *AddField(int id, QString &member);
    void TakeControls();
    void ShowMembers();
    bool FillCategoryList(QComboBox *combo, const QStringList &parentPath);
    bool FillUnitList();
    void ListFailed();
    void Popup(int skin, int message, int caption, const QString &suffix = QString());
    // The first empty one of code, name, big type and unit refused with its popup.
    bool RefuseEmptyRequired(const QString &bigTypeSuffix);
    bool TakeFreeCodeAndName(const QString &ownKey);
    // The material row (added or updated), its picture, its supplier and its colour variants
    // in one transaction, the material row first: a failure or a crash leaves none of them.
    // A material put on a theme plate writes the plate's rows (onPlate) in place of variants.
    bool StoreMaterial(const std::function<void(CSQLDataSetBase &data, bool added)> &onPlate = {});
    bool SaveAsUpdate();
    // A supplier row of the material under that code when supplier, phone or price is given
    // and no row of the material has the same three.
    bool StoreSupplierRow(const QString &materialKey, const QString &code);
    QString MakeDateText() const;
    // The 29 values of a new row under that key, code and colour.
    void AppendMaterialRow(const QString &key, const QString &code, const QString &colorNo,
                           const QString &color, const QString &colorSystem);
    // Each variant's row, picture and supplier; false at the first failure.
    bool SaveVariants();
    void ReleaseVariants();
    void PlaceVariantButtons();
    void ShowVariants();
    void SetVariantRange();
    // The fabric editor's variant list taken over and shown from its first variant.
    void TakeEditorVariants();
    void RenumberVariants();
    void CaptureScreen();
    void ShowPicture(const QString &path);
    // The plate key's theme row; shows the statement and gives none when the key names no row.
    std::optional<QString> PlateTheme(const QString &plateKey);

    MaterialContext *m_context;
    QList<QPair<QLineEdit *, QString *>> m_fields;
    QComboBox *m_cmbUnit;
    QComboBox *m_cmbBigType;
    QComboBox *m_cmbMiddleType;
    QComboBox *m_cmbSmallType;
    QGroupBox *m_wndFastener;
    QPushButton *m_btnPlate;
    MaterialPreview *m_wndPicture;
    QWidget *m_wndStrip;
    QScrollBar *m_scrollVariants;
    std::array<CPicTileButton *, VariantButtons> m_btnVariants{};
    QList<FabricVariant> m_variants;
    // While the screen capture runs.
    std::optional<OutOfSight> m_outOfSight;
    bool m_bListFailed = false;
};
