/*
 * Runs the dialog in which a picture is turned, framed, cut and recoloured for use as a fabric. A
 * picture enters through LoadPicture, which sets the frame, rebuilds the warper and calls MakeCut.
 * From there data flows one way: m_displayPicture is turned into m_rotatedPicture, its framed part
 * becomes m_cut, and m_adjustedCut, a copy that can take a hue shift, is what gets saved, listed
 * or handed back. A step that replaces m_displayPicture therefore runs RebuildWarper and MakeCut
 * afterwards. The single instance outlives its openings, so PrepareOpening fills it and done
 * releases its pictures.
 */
#include "CFabricEditDlg.h"

#include "FabricEditContext.h"
#include "FabricEditTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/OutOfSight.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/imaging/CRangeSliderCtrl.h"
#include "draw/imaging/HueLightnessSaturation.h"
#include "draw/imaging/SchemeColours.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxPictures.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

using namespace FabricEditGeometry;

namespace {

CFabricEditDlg *instance = nullptr;

// Runs as a Qt post routine while the application object is being destroyed. A widget left to
// static destruction would be deleted after the application it depends on.
void ReleaseInstance()
{
    delete instance;
    instance = nullptr;
}

constexpr int PaneSize = 400;

// One turning button: its control id, the fallback caption, the bitmap numbers for the normal and
// the hovered icon, and the text number of its tooltip, which OnInitDialog looks up.
struct TurnButton
{
    int id;
    const char *caption;
    int normal, hot;
    int tip;
};

constexpr TurnButton TurnButtons[] = {
    {CFabricEditDlg::TurnRightId, "+", 923, 922, 62114},
    {CFabricEditDlg::TurnLeftId, "-", 924, 925, 62115},
    {CFabricEditDlg::TurnBackId, "0", 926, 921, 62116},
    {CFabricEditDlg::RestoreId, "R", 928, 929, 62119},
};

QPixmap Bitmap(int number)
{
    return QPixmap::fromImage(ProgramPictures::picture(ProgramPictures::Kind::Bitmap, number));
}

// A pane the dialog paints itself: it lets the pointer through to the dialog.
QWidget *MakePane(QWidget *dialog, int id)
{
    auto *pane = new QWidget(dialog);
    pane->setFixedSize(PaneSize, PaneSize);
    pane->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetControlId(pane, id);
    return pane;
}

QPushButton *MakeButton(QWidget *dialog, int id, const QString &text)
{
    auto *button = new QPushButton(text, dialog);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    button->setAutoDefault(false);
    SetControlId(button, id);
    return button;
}

// A picture whose pixels are those of the display picture, copied as 24-bit blue, green, red.
ImageWarper::ImageData WorkingImageOf(const QImage &picture)
{
    const QImage rows = picture.convertToFormat(QImage::Format_BGR888);
    // The row length is taken from the converted picture, because QImage pads rows to four bytes:
    // a row of 5 pixels has 15 bytes of colour but occupies 16. Only with equal row lengths can
    // the whole block be copied at once.
    ImageWarper::ImageData image(rows.width(), rows.height(), int(rows.bytesPerLine()), 3);
    std::memcpy(image.Pixels(), rows.constBits(), size_t(rows.sizeInBytes()));
    return image;
}

QByteArray Jpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

} // namespace

// Builds the controls and the layout and connects the signals. Whatever needs final positions,
// such as the range slider and the thumbnails, waits for OnInitDialog.
CFabricEditDlg::CFabricEditDlg()
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_picturePane(MakePane(this, PicturePaneId)),
      m_previewPane(MakePane(this, PreviewPaneId)), m_hueSlider(new QSlider(Qt::Vertical, this)),
      m_rangeSlider(new CRangeSliderCtrl), m_rangeSliderPlace(new QWidget(this)),
      m_thumbnailPlace(new QWidget(this)), m_thumbnailScroll(new QScrollBar(Qt::Vertical, this)),
      m_warpTypeBox(new QComboBox(this)),
      m_captureButton(MakeButton(this, CaptureId, QStringLiteral("屏幕截图"))),
      m_saveToTrendButton(MakeButton(this, SaveToTrendId, QStringLiteral("保存到流行元素")))
{
    setWindowTitle(QStringLiteral("面料编辑"));
    SetControlId(m_hueSlider, HueSliderId);
    SetControlId(m_rangeSliderPlace, RangeSliderPlaceId);
    SetControlId(m_thumbnailPlace, ThumbnailPlaceId);
    SetControlId(m_thumbnailScroll, ThumbnailScrollId);
    SetControlId(m_warpTypeBox, WarpTypeId);
    m_rangeSliderPlace->setFixedSize(PaneSize, CRangeSliderCtrl::Height);
    m_thumbnailPlace->setFixedSize(96, PaneSize);
    // The two places keep their room when they are hidden behind what is made over them.
    for (QWidget *place : {m_rangeSliderPlace, m_thumbnailPlace}) {
        QSizePolicy policy = place->sizePolicy();
        // OnInitDialog hides both places after reading their geometry. Without this policy the
        // grid would close the gap and the neighbouring controls would slide under the controls
        // laid over them.
        policy.setRetainSizeWhenHidden(true);
        place->setSizePolicy(policy);
    }
    m_hueSlider->setFixedHeight(PaneSize);

    auto *turns = new QHBoxLayout;
    for (const TurnButton &entry : TurnButtons) {
        auto *button = new QToolButton(this);
        SetControlId(button, entry.id);
        QIcon icon;
        icon.addPixmap(Bitmap(entry.normal), QIcon::Normal);
        icon.addPixmap(Bitmap(entry.hot), QIcon::Active);
        button->setIcon(icon);
        button->setIconSize(QSize(22, 22));
        button->setAutoRaise(true);
        turns->addWidget(button);
        // The id is captured by value because the table entry is only a loop reference, while the
        // handler runs long after the loop.
        connect(button, &QToolButton::clicked, this, [this, id = entry.id] {
            if (id == TurnRightId)
                OnTurn(1.0f);
            else if (id == TurnLeftId)
                OnTurn(-1.0f);
            else if (id == TurnBackId)
                OnTurnBack();
            else
                OnRestore();
        });
    }
    turns->addSpacing(12);
    turns->addWidget(new QLabel(QStringLiteral("变形类型:"), this));
    turns->addWidget(m_warpTypeBox);
    turns->addStretch(1);

    const std::pair<int, const char *> commands[] = {{OpenId, "打开本地图片"},
                                                     {SaveTileId, "保存图片到本地"},
                                                     {StripId, "切图"},
                                                     {AddToListId, "->"},
                                                     {BackToBaseFabricId, "返回到基础面料"}};
    auto *buttons = new QHBoxLayout;
    for (const auto &[id, text] : commands) {
        QPushButton *button = MakeButton(this, id, QString::fromUtf8(text));
        buttons->addWidget(button);
        // The capture button is a member, since PrepareOpening enables or disables it, so it is
        // made apart from the others and slotted in after the strip button here.
        if (id == StripId)
            buttons->addWidget(m_captureButton);
        connect(button, &QPushButton::clicked, this, [this, id = id] {
            switch (id) {
            case OpenId:
                OnOpenPicture();
                break;
            case SaveTileId:
                OnSaveTile();
                break;
            case StripId:
                OnCutStrip();
                break;
            case AddToListId:
                OnAddToList();
                break;
            default:
                OnBackToBaseFabric();
                break;
            }
        });
    }
    buttons->addWidget(m_saveToTrendButton);
    buttons->addStretch(1);
    connect(m_captureButton, &QPushButton::clicked, this, &CFabricEditDlg::OnCaptureScreen);
    connect(m_saveToTrendButton, &QPushButton::clicked, this, &CFabricEditDlg::OnSaveToTrend);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_picturePane, 0, 0);
    grid->addWidget(m_hueSlider, 0, 1);
    grid->addWidget(m_previewPane, 0, 2);
    grid->addWidget(m_thumbnailPlace, 0, 3);
    grid->addWidget(m_thumbnailScroll, 0, 4);
    grid->addWidget(m_rangeSliderPlace, 1, 0);
    grid->addLayout(turns, 1, 2, 1, 3);
    grid->addLayout(buttons, 2, 0, 1, 5);
    // Holds the dialog at the size its layout asks for, so the positions read once in OnInitDialog
    // are not shifted by resizing.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_warpTypeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the box reports index -1, which must not become the warp type.
        if (index >= 0 && index <= 2)
            m_warpType = index;
    });
    // actionTriggered arrives after the slider position has moved but before the value follows, so
    // the handler can still change the position. valueChanged then brings the final value to
    // ApplyHue.
    connect(m_hueSlider, &QSlider::actionTriggered, this, &CFabricEditDlg::OnHueSliderAction);
    connect(m_hueSlider, &QSlider::valueChanged, this, &CFabricEditDlg::ApplyHue);
    connect(m_thumbnailScroll, &QScrollBar::valueChanged, this, &CFabricEditDlg::RefreshThumbnails);
    connect(m_rangeSlider, &CRangeSliderCtrl::Command, this, [this](int id) {
        if (id != RangeSliderId)
            return;
        // Moving the range slider brings up the strip lines; OnCutStrip takes them away again.
        m_stripLines = true;
        repaint();
    });
    setMouseTracking(true);
    installEventFilter(this);
}

// Creates the dialog at the first call, which must come after the application object exists
// because it is a widget. The caller gets a reference and must not delete it.
CFabricEditDlg &CFabricEditDlg::GetInstance()
{
    if (!instance) {
        instance = new CFabricEditDlg;
        qAddPostRoutine(ReleaseInstance);
    }
    return *instance;
}

bool CFabricEditDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The dialog has not been shown yet, so the layout is forced now; otherwise the geometry read
    // below would not be the final one.
    layout()->activate();
    m_hueSlider->setRange(-180, 180);
    m_hueSlider->setValue(0);
    m_rangeSlider->Create(this, m_rangeSliderPlace->geometry(), true, RangeSliderId);
    m_rangeSlider->SetRange(0, 100, 10);
    m_rangeSliderPlace->hide();
    for (const TurnButton &entry : TurnButtons)
        if (QWidget *button = FindControl(this, entry.id))
            button->setToolTip(FabricEditText(entry.tip));
    m_warpTypeBox->clear();
    m_warpTypeBox->addItems({FabricEditText(62183), FabricEditText(62184), FabricEditText(62185)});
    m_warpTypeBox->setCurrentIndex(0);
    const QRect place = m_thumbnailPlace->geometry();
    m_thumbnailPlace->hide();
    const int height = place.height() / ThumbnailCount;
    for (int i = 0; i < ThumbnailCount; ++i) {
        // The buttons are children of the dialog, which deletes them; m_thumbnails only points to
        // them. Their ids run on from a counter that is not reset here.
        auto *button = new CMatPicButton(this, FirstThumbnailId + m_thumbnailCounter++);
        button->setGeometry(place.x(), place.y() + i * height, place.width(), height);
        button->show();
        m_thumbnails[size_t(i)] = button;
    }
    m_thumbnailScroll->setRange(0, 0);
    // Comes last so that the thumbnail buttons made above get the filter too. The dialog itself
    // got it in the constructor.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    return true;
}

FabricEditGeometry::Pane CFabricEditDlg::PaneOf(int controlId) const
{
    const QWidget *control = FindControl(this, controlId);
    const QRect r = control ? control->geometry() : QRect();
    // QRect::right() and bottom() name the last pixel inside, while a Pane ends one past it: a
    // control 400 wide at x = 10 gives 10 and 410. A control that is not found gives a pane of
    // zeros.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

FabricEditGeometry::Pane CFabricEditDlg::PicturePane() const
{
    return PaneOf(PicturePaneId);
}

// Prepares both ways of opening. Create comes first because LoadPicture reads the pane's geometry.
// A stream is handled after the path, so when both are readable the stream's picture is the one
// that stays.
void CFabricEditDlg::PrepareOpening()
{
    Create();
    if (!m_strPicturePath.isEmpty()) {
        const QImage picture(m_strPicturePath);
        if (!picture.isNull())
            LoadPicture(picture);
    }
    if (!m_pictureStream.isEmpty()) {
        const QImage picture = QImage::fromData(m_pictureStream);
        // Cleared even if decoding fails, so a stream is tried for one opening only.
        m_pictureStream.clear();
        if (!picture.isNull()) {
            const QString saved =
                AfxSaveToElementFile(&picture, QStringLiteral("CaptureScreen.bmp"), ElementBmp);
            // The path must be set before LoadPicture, since MakeCut does nothing while it is
            // empty. OnRestore also reads the picture back from this file.
            m_strPicturePath = saved;
            m_rotationAngle = 0.0f;
            LoadPicture(picture);
        }
    }
    m_saveToTrendButton->setVisible(m_bReference != 0);
    m_captureButton->setEnabled(m_context && m_context->CanCaptureScreen());
    m_thumbnailScroll->setRange(0, std::max(int(m_imageList.size()) - ThumbnailCount, 0));
    // Called directly because setRange emits valueChanged only when it has to move the value.
    RefreshThumbnails();
}

int CFabricEditDlg::DoModal()
{
    PrepareOpening();
    // A runner, when set, takes the place of the modal loop and supplies the result.
    return m_runner ? m_runner(*this) : CBCGPBaseLanguageDlg::DoModal();
}

void CFabricEditDlg::ShowModeless()
{
    PrepareOpening();
    show();
    raise();
}

// Escape and the window's close button arrive here in a QDialog. Passing ResultClosed to done
// gives them the same clean-up as the other ways out.
void CFabricEditDlg::reject()
{
    done(ResultClosed);
}

// Drops the pictures, the warper and any drag in progress, as the instance lives on after closing.
// The paths and the image list stay, so the caller can still read them. Anything that needs
// m_adjustedCut has to happen before this call.
void CFabricEditDlg::done(int result)
{
    m_displayPicture = QImage();
    m_rotatedPicture = QImage();
    m_cut = QImage();
    m_adjustedCut = QImage();
    m_warper.reset();
    m_dragFlag = -1;
    m_warping = false;
    m_buttonDown = false;
    m_rotating = false;
    CBCGPBaseLanguageDlg::done(result);
}

// The order matters: the rotation centre and the handles derive from the new frame, the warper
// from the converted picture, and MakeCut from both the picture and the frame.
void CFabricEditDlg::LoadPicture(const QImage &picture)
{
    const Pane pane = PicturePane();
    m_frame = InitialFrame(pane);
    m_rotationCentre = RotationCentre(m_frame);
    m_displayPicture = picture.convertToFormat(QImage::Format_ARGB32);
    RebuildWarper();
    m_handles = HandlesOf(m_frame);
    MakeCut();
    update();
}

void CFabricEditDlg::RebuildWarper()
{
    // Refilled first, because the warper is constructed from it.
    m_workingImage = WorkingImageOf(m_displayPicture);
    m_warper = std::make_unique<ImageWarper::Warper>(m_workingImage);
}

// Remakes the cut from the display picture, the angle and the frame: fits the picture to the pane,
// turns it, converts the frame to picture pixels and copies that area. With no path, picture or
// frame extent it returns early and the former cut stands.
void CFabricEditDlg::MakeCut()
{
    if (m_strPicturePath.isEmpty() || m_displayPicture.isNull() || !HasExtent(m_frame))
        return;
    const int w = m_displayPicture.width();
    const int h = m_displayPicture.height();
    m_displayed = FitPicture(w, h, PicturePane());
    m_pictureOrigin = QPoint(int(m_displayed.x), int(m_displayed.y));
    m_rotatedPicture = QImage(w, h, m_displayPicture.format());
    m_rotatedPicture.fill(0);
    {
        QPainter painter(&m_rotatedPicture);
        // Shifting by half the size before and after the turn makes the picture rotate about its
        // middle instead of its top-left corner. The result keeps the size w by h, so corners
        // turned beyond it are lost and uncovered pixels stay transparent.
        painter.translate(w / 2, h / 2);
        painter.rotate(m_rotationAngle);
        painter.translate(-(w / 2), -(h / 2));
        painter.drawImage(0, 0, m_displayPicture);
    }
    const QRect area = PictureArea(w, h, m_frame, m_displayed);
    // A frame that covers less than a pixel clears both cuts, which the saving and listing
    // commands take as nothing to do.
    if (area.width() < 1 || area.height() < 1) {
        m_cut = QImage();
        m_adjustedCut = QImage();
        return;
    }
    // Only the part inside the turned picture is copied; the rest stays zero.
    m_cut = QImage(area.size(), m_rotatedPicture.format());
    m_cut.fill(0);
    const QRect overlap = area.intersected(m_rotatedPicture.rect());
    if (!overlap.isEmpty()) {
        QPainter painter(&m_cut);
        // Source mode copies alpha as it is instead of blending it with the empty cut.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // If the area starts at x = -10, the overlap starts at 0 and is drawn at 10, leaving ten
        // empty columns on the left.
        painter.drawImage(overlap.topLeft() - area.topLeft(), m_rotatedPicture, overlap);
    }
    // m_cut stays as the unshifted original to which ApplyHue returns.
    m_adjustedCut = m_cut;
}

void CFabricEditDlg::OnHueSliderAction(int action)
{
    // The slider's own step is taken first; the rule adds one more in the same direction.
    int position = m_hueSlider->sliderPosition();
    if (action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderPageStepAdd)
        position = std::min(position + 1, m_hueSlider->maximum());
    else if (action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderPageStepSub)
        position = std::max(position - 1, m_hueSlider->minimum());
    // With the default single step, a key press at 10 has already moved the position to 11, and
    // this makes it 12. Dragging matches neither branch and keeps its position.
    m_hueSlider->setSliderPosition(position);
}

void CFabricEditDlg::ApplyHue()
{
    if (m_cut.isNull())
        return;
    // Starting from m_cut each time keeps shifts from adding up: 30 followed by 40 gives 40, not
    // 70.
    m_adjustedCut = m_cut;
    HueLightnessSaturation::Adjust(m_adjustedCut, m_hueSlider->value(), 0, 0);
    update();
}

void CFabricEditDlg::OnOpenPicture()
{
    if (!m_context)
        return;
    const QString extension = RememberedExtension(m_context->PictureExtension());
    m_context->SetPictureExtension(extension);
    const QString path = m_context->ChoosePictureFile(OpenFilter(extension), this);
    if (path.isEmpty())
        return;
    const QImage picture(path);
    // A file that cannot be read leaves the present picture, path and angle as they were; its
    // extension is still remembered below.
    if (!picture.isNull()) {
        m_strPicturePath = path;
        m_rotationAngle = 0.0f;
        LoadPicture(picture);
    }
    if (!QFileInfo(path).suffix().isEmpty())
        m_context->SetPictureExtension(QFileInfo(path).suffix());
}

void CFabricEditDlg::OnSaveTile()
{
    if (m_adjustedCut.isNull()) {
        AfxShowMessageBox(AfxGetAppTitle(), FabricEditText(62264), MB_OK);
        return;
    }
    const QString extension = m_context ? m_context->PictureExtension() : QString();
    if (m_context)
        m_context->SetPictureExtension(RememberedExtension(extension));
    QFileDialog chooser(this, QStringLiteral("Save Sketchloom File"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(QStringLiteral("bmp"));
    chooser.setNameFilters(SaveFilters(extension));
    chooser.selectFile(QStringLiteral(".jpg"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().constFirst();
    // Lower case only for choosing the format, so BMP and bmp both give a bitmap; the path keeps
    // the spelling the user chose.
    const QString suffix = QFileInfo(path).suffix().toLower();
    TileThreeByThree(m_adjustedCut).save(path, suffix == QStringLiteral("bmp") ? "BMP" : "JPG");
    if (m_context && !suffix.isEmpty())
        m_context->SetPictureExtension(QFileInfo(path).suffix());
}

void CFabricEditDlg::OnCaptureScreen()
{
    if (!m_context || !m_context->CanCaptureScreen())
        return;
    std::optional<QImage> captured;
    {
        // The inner block ends this object's life before the picture is loaded, so its destructor
        // has run by the time the dialog changes.
        const OutOfSight away(*this);
        captured = m_context->CaptureScreen();
    }
    // No value or a null picture means nothing was captured, and the present picture stays.
    if (captured && !captured->isNull()) {
        m_strPicturePath = AfxSaveToElementFile(&*captured, QStringLiteral("CaptureScreen.bmp"), ElementBmp);
        m_rotationAngle = 0.0f;
        LoadPicture(*captured);
    }
}

// Writes the adjusted cut and keeps its path in the member, where it can be read after closing.
// Callers first check that the cut is not null.
QString CFabricEditDlg::SaveResult()
{
    m_strSecondPicturePath =
        AfxSaveToElementFile(&m_adjustedCut, QStringLiteral("ImageSquence.jpg"), ElementJpeg);
    return m_strSecondPicturePath;
}

void CFabricEditDlg::OnBackToBaseFabric()
{
    if (m_adjustedCut.isNull())
        return;
    // Must precede done, which releases m_adjustedCut.
    SaveResult();
    done(ResultSaved);
}

void CFabricEditDlg::OnSaveToTrend()
{
    if (m_adjustedCut.isNull() || !m_context)
        return;
    CSaveToBoardDlg board(m_context->BoardSave(), this);
    board.m_strPicturePath = SaveResult();
    if (board.DoModal() == CSaveToBoardDlg::ResultStored)
        m_context->ShowPopupMessage(174, FabricEditText(61491), FabricEditText(62244), FabricEditText(61601));
}

// Removes the strip of columns between the two lines of the range slider and joins what remains on
// either side. The lines disappear first, even if nothing is cut afterwards.
void CFabricEditDlg::OnCutStrip()
{
    m_stripLines = false;
    repaint();
    if (m_displayPicture.isNull())
        return;
    int low, high, minimum, maximum, step;
    m_rangeSlider->GetSelection(low, high);
    m_rangeSlider->GetRange(minimum, maximum, step);
    const auto [x1, x2] = StripLines(PicturePane(), low, high, minimum, maximum);
    // The lines are pane positions; m_displayed, set by the last MakeCut, relates them to picture
    // columns. No result means there is nothing to remove.
    const std::optional<StripCut> strip = StripColumns(m_displayPicture.width(), m_displayed, x1, x2);
    if (!strip)
        return;
    const int h = m_displayPicture.height();
    QImage cut(strip->newWidth, h, m_displayPicture.format());
    cut.fill(0);
    {
        QPainter painter(&cut);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(0, 0, strip->keepLeft, h), m_displayPicture, QRect(0, 0, strip->keepLeft, h));
        // In a picture 100 wide with keepLeft 30, resumeAt 50 and newWidth 80, columns 0 to 29
        // stay and 50 to 99 move to 30 to 79.
        painter.drawImage(QRect(strip->keepLeft, 0, strip->newWidth - strip->keepLeft, h), m_displayPicture,
                          QRect(strip->resumeAt, 0, m_displayPicture.width() - strip->resumeAt, h));
    }
    m_displayPicture = cut;
    RebuildWarper();
    m_handles = HandlesOf(m_frame);
    // The narrower picture fits the pane differently, so m_displayed and the cut have to be worked
    // out again.
    MakeCut();
    m_rangeSlider->SetSelection(minimum, maximum);
    update();
}

// Reads the picture again from its file, which undoes warps and removed strips. The frame and the
// angle stay, and MakeCut applies them to the fresh picture. An unreadable file changes nothing.
void CFabricEditDlg::OnRestore()
{
    const QImage picture(m_strPicturePath);
    if (picture.isNull())
        return;
    m_displayPicture = picture.convertToFormat(QImage::Format_ARGB32);
    RebuildWarper();
    MakeCut();
    update();
}

void CFabricEditDlg::OnTurn(float degrees)
{
    // Angles add up, so three presses of + give 3 degrees. MakeCut is what applies the sum to the
    // cut.
    m_rotationAngle += degrees;
    update();
}

void CFabricEditDlg::OnTurnBack()
{
    m_rotationAngle = 0.0f;
    update();
}

void CFabricEditDlg::OnAddToList()
{
    if (m_displayPicture.isNull() || m_adjustedCut.isNull())
        return;
    FabricImageEntry entry;
    entry.image = Jpeg(m_adjustedCut);
    // Uses the list size before appending, so the first entry is labelled from 0.
    entry.label = EntryLabel(m_strLabelPrefix, int(m_imageList.size()));
    NearestColour nearest;
    // The colour is optional: without a context or a matching row the entry is still added, with
    // its colour fields empty.
    if (m_context && QueryNearestColor(m_context->DataSet(), DominantColour(m_adjustedCut), nearest)) {
        entry.colorNo = nearest.colorNo;
        entry.colorName = nearest.color;
        entry.colorSystem = nearest.colorSystem;
    }
    m_imageList.append(entry);
    m_thumbnailScroll->setRange(0, std::max(int(m_imageList.size()) - ThumbnailCount, 0));
    m_thumbnailScroll->setPageStep(ThumbnailCount);
    m_thumbnailScroll->setValue(0);
    // Needed because setValue(0) emits nothing when the scroll bar already stands at 0, and the
    // new entry would not appear.
    RefreshThumbnails();
}

void CFabricEditDlg::RefreshThumbnails()
{
    // Maps the scroll position to list indexes, one for each button from the top. Buttons beyond
    // the last shown entry are left as they are, and so are slots that OnInitDialog has not
    // filled.
    const QList<int> shown = ShownEntries(m_thumbnailScroll->value(), int(m_imageList.size()));
    for (int i = 0; i < shown.size(); ++i) {
        CMatPicButton *button = m_thumbnails[size_t(i)];
        if (!button)
            continue;
        button->SetPicture(m_imageList[shown[i]].image);
        button->update();
    }
}
