// The new-material dialog's picture frame, its strip of colour variants and its material
// plate command.
#include "CAddNewMatDlg.h"

#include "CScreenCaptureDlg.h"
#include "CSeriesFabricDlg.h"
#include "MaterialBoxes.h"
#include "MaterialPreview.h"
#include "MaterialRecords.h"
#include "MaterialTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/ScopedTransaction.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int ThumbnailWidth = 128;
// PlateTheme runs this with the key as a bound parameter and, on failure, shows it with the
// question mark replaced by the key.
constexpr char PlateStatement[] = "SELECT LID FROM FashionThemePlate WHERE MID = ?";

QString VariantTip(const FabricVariant &variant)
{
    return QStringLiteral("物料编码: %1\r\n色号: %2\r\n色系: %3\r\n颜色: %4\r\n")
        .arg(variant.code, variant.colorNo, variant.colorSystem, variant.color);
}

} // namespace

void CAddNewMatDlg::PlaceVariantButtons()
{
    // Six buttons side by side over the strip, 3 pixels apart.
    const QRect strip = m_wndStrip->geometry();
    // Five gaps take 15 pixels: a strip 375 wide gives (375 - 15) / 6 = 60 for each button. What
    // the division leaves over, at most 5 pixels, stays free at the right end.
    const int width = (strip.width() - 3 * (VariantButtons - 1)) / VariantButtons;
    for (int i = 0; i < VariantButtons; ++i) {
        m_btnVariants[size_t(i)]->setGeometry(strip.left() + i * (width + 3), strip.top(), width,
                                              strip.height());
        // The buttons are placed in the coordinates of the strip's parent, not inside the strip,
        // so without the raise the strip could cover them.
        m_btnVariants[size_t(i)]->raise();
    }
}

void CAddNewMatDlg::SetVariantRange()
{
    // Six variants show at once: the last position shows the last six.
    const QSignalBlocker quiet(m_scrollVariants);
    // Eight variants give the positions 0 to 2; six or fewer leave only position 0.
    m_scrollVariants->setRange(0, std::max(int(m_variants.size()) - VariantButtons, 0));
    m_scrollVariants->setPageStep(VariantButtons);
    m_scrollVariants->setSingleStep(1);
    // The signals are blocked, so nothing hears of this reset; the caller has to redraw the strip
    // itself, as TakeEditorVariants does.
    m_scrollVariants->setValue(0);
}

void CAddNewMatDlg::TakeEditorVariants()
{
    // The dialog's list is replaced as a whole. The range is set before the drawing because
    // ShowVariants reads the scroll position, and an old position could lie past the end of a
    // shorter list.
    m_variants = m_context->FabricVariants();
    SetVariantRange();
    ShowVariants();
}

// Button i shows the variant at scroll position + i: at position 2 the third button shows
// m_variants[4]. OnEditVariant finds its variant by the same sum, so the two must change together.
void CAddNewMatDlg::ShowVariants()
{
    const int position = m_scrollVariants->value();
    for (int i = 0; i < VariantButtons; ++i) {
        CPicTileButton *button = m_btnVariants[size_t(i)];
        // A button past the variants shows none, also after an edit that gave fewer.
        if (position + i >= m_variants.size()) {
            button->hide();
            continue;
        }
        const FabricVariant &variant = m_variants[position + i];
        button->SetPicture(variant.picture);
        button->m_strInfo[0] = variant.code;
        button->m_strInfo[1] = variant.colorNo;
        button->m_strInfo[2] = variant.colorSystem;
        button->m_strInfo[3] = variant.color;
        button->setToolTip(VariantTip(variant));
        button->show();
        button->update();
    }
}

// Gives each variant the material's code plus its index in at least two digits: under the code
// "A7" the variants become "A700", "A701" and so on. Codes typed for single variants in
// OnEditVariant are overwritten. The code is read straight from its edit, so the other members
// stay as they were.
void CAddNewMatDlg::RenumberVariants()
{
    m_sMaterialNo = static_cast<QLineEdit *>(FindControl(this, MaterialNoEdit))->text();
    if (m_variants.isEmpty())
        return;
    for (int i = 0; i < m_variants.size(); ++i)
        m_variants[i].code = m_sMaterialNo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    // The context is given the changed list as well, so that it and the dialog's own list keep the
    // same codes.
    m_context->SetFabricVariants(m_variants);
    ShowVariants();
}

void CAddNewMatDlg::ShowPicture(const QString &path)
{
    m_wndPicture->SetPicture(QImage(path));
    update();
}

// The first call asks for a file; later ones start from the source path kept from the last edit.
// Giving up, in the file choice or in the editor, leaves picture, paths and variants as they were.
void CAddNewMatDlg::OnEditPicture()
{
    // The editor is handed m_sMaterialNo, which must hold the code as it stands in the edit now.
    TakeControls();
    const QString source =
        m_sSourcePicPath.isEmpty() ? MaterialBoxes::ChoosePicture(*m_context, this) : m_sSourcePicPath;
    if (source.isEmpty())
        return;
    const std::optional<FabricEditResult> edited = m_context->EditFabric(source, m_sMaterialNo, this);
    if (!edited)
        return;
    m_sSourcePicPath = edited->sourcePath;
    // The result, not the source, is what the frame shows and what a save stores.
    m_sPicPath = edited->resultPath;
    ShowPicture(m_sPicPath);
    TakeEditorVariants();
}

// Returns at once; the capture itself runs from the event loop after the delay. m_outOfSight is a
// member because it has to outlast this call: it holds until CaptureScreen resets it.
void CAddNewMatDlg::OnCapturePicture()
{
    m_outOfSight.emplace(*this);
    m_context->RepaintMainWindow();
    QTimer::singleShot(CaptureDelay, this, &CAddNewMatDlg::CaptureScreen);
}

void CAddNewMatDlg::CaptureScreen()
{
    CScreenCaptureDlg capture(nullptr, [this] { return m_context->GrabScreen(); });
    if (capture.DoModal() == CScreenCaptureDlg::ResultCopied) {
        // The captured picture arrives through the clipboard. If no image is found there, or the
        // file cannot be written, the former picture stays.
        const QImage picture = QGuiApplication::clipboard()->image();
        if (!picture.isNull()) {
            const QString path =
                AfxSaveToElementFile(&picture, QStringLiteral("CaptureScreen.bmp"), ElementBmp);
            if (!path.isEmpty()) {
                m_sPicPath = path;
                ShowPicture(m_sPicPath);
            }
        }
    }
    // Reached on each path, also after a cancelled capture; without it the dialog would stay out
    // of sight.
    m_outOfSight.reset();
}

void CAddNewMatDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    // The six buttons have the ids 9763 to 9768; other messages and ids go to the base class.
    if (message == WM_TILE_RCLICKED && wParam >= FirstVariantButton &&
        wParam < FirstVariantButton + VariantButtons)
        OnEditVariant(int(wParam));
    else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}

void CAddNewMatDlg::OnEditVariant(int buttonId)
{
    // With the strip at position 2, button 9765 is the third one and gives index 2 + 2 = 4.
    const int index = m_scrollVariants->value() + (buttonId - FirstVariantButton);
    if (index < 0 || index >= m_variants.size())
        return;
    FabricVariant &variant = m_variants[index];
    CSeriesFabricDlg series(*m_context, this);
    series.m_sCode = variant.code;
    series.m_sColorNo = variant.colorNo;
    series.m_sColorSystem = variant.colorSystem;
    series.m_sColor = variant.color;
    if (series.DoModal() != CSeriesFabricDlg::OkButton)
        return;
    variant.code = series.m_sCode;
    variant.colorNo = series.m_sColorNo;
    variant.colorSystem = series.m_sColorSystem;
    variant.color = series.m_sColor;
    m_context->SetFabricVariants(m_variants);
    ShowVariants();
}

// The last step of StoreMaterial's transaction, so a false from here fails the whole save, the
// material row included.
bool CAddNewMatDlg::SaveVariants()
{
    MaterialRecords records(m_context->DataSet());
    for (const FabricVariant &variant : std::as_const(m_variants)) {
        const QString key = AfxGuidToString();
        // Only these values and the key are the variant's own; name, categories, unit and the
        // other fields are the dialog's, the same for all variants.
        AppendMaterialRow(key, variant.code, variant.colorNo, variant.color, variant.colorSystem);
        if (m_context->DataSet().m_bError)
            return false;
        const QImage picture = QImage::fromData(variant.picture);
        const QString path =
            picture.isNull()
                ? QString()
                : AfxSaveToElementFile(&picture, QStringLiteral("ImageSquence.jpg"), ElementJpeg);
        if (!path.isEmpty())
            records.StorePicture(key, path);
        if (!m_sMID.isEmpty())
            StoreSupplierRow(key, variant.code);
        // The error flag is asked here because StoreSupplierRow also gives false when there was
        // simply no row to add.
        if (m_context->DataSet().m_bError)
            return false;
    }
    return true;
}

void CAddNewMatDlg::ReleaseVariants()
{
    m_variants.clear();
    // done also comes here when the dialog was opened without a context, hence the test.
    if (m_context)
        m_context->ClearFabricVariants();
}

void CAddNewMatDlg::done(int result)
{
    ReleaseVariants();
    CBCGPBaseLanguageDlg::done(result);
}

std::optional<QString> CAddNewMatDlg::PlateTheme(const QString &plateKey)
{
    CSQLDataSetBase &data = m_context->DataSet();
    if (data.ExecSql(QString::fromLatin1(PlateStatement), SqlParameters(QVariantList{plateKey}))) {
        const QString theme = data.GetFieldValue(QStringLiteral("LID"));
        // The save that follows uses the same data set, so the result is closed once the theme is
        // read.
        data.Close();
        return theme;
    }
    // The statement as it was asked, the key shown in place of its parameter.
    QString shown = QString::fromLatin1(PlateStatement);
    // The quoted key serves the display only; this text is not run.
    shown.replace(QLatin1Char('?'), QLatin1Char('\'') + plateKey + QLatin1Char('\''));
    m_context->ShowStatementText(shown, this);
    return std::nullopt;
}

// Required fields, open document, theme row and picture are checked before anything is written, so
// a refusal up to there leaves the database as it was.
void CAddNewMatDlg::OnMaterialPlate()
{
    TakeControls();
    if (RefuseEmptyRequired(QStringLiteral("AddNewMatDlg OnBtnMatplate")))
        return;
    if (!m_context->HasActiveDocument())
        return;
    const QString member = AfxGuidToString();
    // A plate key set by the opener goes before the active theme's plate.
    const QString plateKey = m_sPlateMID.isEmpty() ? m_context->ActiveThemePlateKey() : m_sPlateMID;
    const std::optional<QString> theme = PlateTheme(plateKey);
    if (!theme)
        return;
    // The thumbnail is scaled from the picture: without one there is nothing to put on the plate.
    const QImage picture(m_sPicPath);
    // A readable picture also has a width above 0, which the division below relies on.
    if (picture.isNull()) {
        m_context->ShowPopupMessage(614, MaterialText(61491), QStringLiteral("图片无法读取: ") + m_sPicPath,
                                    MaterialText(61601));
        return;
    }
    // The height is worked out here to keep the proportions, 640 x 480 becoming 128 x 96, so Qt is
    // told not to adjust it again.
    const QImage thumbnail =
        picture.scaled(ThumbnailWidth, picture.height() * ThumbnailWidth / picture.width(),
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString thumbnailPath =
        AfxSaveToElementFile(&thumbnail, QStringLiteral("ImageSLSquence.jpg"), ElementJpeg);
    const bool adding = m_sMID.isEmpty();
    if (!TakeFreeCodeAndName(m_sMID))
        return;
    // StoreMaterial calls this once the material row is written. For a new material m_sMID is
    // still empty here and holds the new key by the time the call comes.
    const auto onPlate = [&](CSQLDataSetBase &data, bool added) {
        // The plate's pictures change only with the material's save.
        if (added)
            data.DaoSaveMatPlate(member, *theme, m_sMID, m_sPicPath, thumbnailPath,
                                 QStringLiteral("Material"), m_sColorNo, m_sColor, m_sColorValue);
        else
            data.DaoUpdateMatPlate(plateKey, m_sPicPath, thumbnailPath);
    };
    if (!StoreMaterial(onPlate)) {
        // As in OnOK, the key of a row that was not kept must not remain.
        if (adding)
            m_sMID.clear();
        return;
    }
    Popup(174, adding ? 61741 : 61733, 61745);
    // Ends with a result of its own, so an opener can tell a plate save from OK.
    EndDialog(ResultPlate);
}
