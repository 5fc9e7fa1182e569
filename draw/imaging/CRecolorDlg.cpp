/*
 * Previews a recolouring of the selected region's picture without blocking the dialog.
 * OnInitDialog loads one working copy that also serves as the first reference and result.
 * OnRecolour hands copies of the images to a worker thread, which finds the reference's dominant
 * colour, recolours the working copy and posts both back to OnRecolourDone. StopWork is the one
 * place where the worker is joined and deleted, whether the run finished, the dialog was hidden or
 * it is being destroyed. The members belong to the dialog's thread; the worker shares only the
 * atomic stop flag.
 */
#include "CRecolorDlg.h"

#include "EffectDialogFrame.h"
#include "FabricRecolour.h"
#include "PictureAdjustContext.h"
#include "PicturePreview.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/COwnerDrawCombo.h"
#include "kernel/ZqPaint.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int kSampleComboId = 150;
constexpr int kStrokeSamples = 23;

// A single pixel is enough to show a plain colour through the same PicturePreview type as the
// pictures.
QImage Swatch(QRgb colour)
{
    QImage swatch(1, 1, QImage::Format_ARGB32);
    swatch.fill(colour);
    return swatch;
}

// The colour dialog opens on white.
constexpr COLORREF kChooserStart = 0xFFFFFF;

} // namespace

CRecolorDlg::CRecolorDlg(PictureAdjustContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("面料换色"));
    m_pSwatch = Numbered(new PicturePreview(this), 1356);
    m_pSwatch->setMinimumSize(40, 24);
    m_pSwatch->setMaximumHeight(24);
    m_pResultFrame = Numbered(new PicturePreview(this), 1355);
    m_pPictureFrame = Numbered(new PicturePreview(this), 1353);
    m_pReferenceFrame = Numbered(new PicturePreview(this), 1354);
    m_pSamples = new COwnerDrawCombo(this, kSampleComboId);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 100);
    m_pProgress->hide();
    auto *grey = Numbered(new QPushButton(QStringLiteral("确定"), this), ButtonGrey);
    auto *recolour = Numbered(new QPushButton(QStringLiteral("换色"), this), ButtonRecolour);
    Numbered(new QPushButton(QStringLiteral("取消"), this), ButtonCancel);
    connect(grey, &QPushButton::clicked, this, [this] { OnGrey(); });
    connect(recolour, &QPushButton::clicked, this, [this] { OnRecolour(); });

    auto *previews = new QGridLayout;
    previews->addWidget(m_pReferenceFrame, 0, 0);
    previews->addWidget(m_pResultFrame, 0, 1);
    previews->addWidget(m_pPictureFrame, 1, 0);
    auto *side = new QVBoxLayout;
    side->addWidget(m_pSwatch);
    side->addWidget(m_pSamples);
    side->addStretch();
    previews->addLayout(side, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pProgress, 1);
    buttons->addStretch();
    // The three buttons already exist as children here and join the row in the order they were
    // created.
    for (auto *button : findChildren<QPushButton *>())
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(previews, 1);
    layout->addLayout(buttons);
    resize(560, 440);
}

CRecolorDlg::~CRecolorDlg()
{
    StopWork();
}

bool CRecolorDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_pSwatch->SetPicture(Swatch(m_dominant));
    m_picture = QImage::fromData(m_context.RegionPicture());
    // Data that cannot be decoded leaves the images null, and OnGrey and OnRecolour then change
    // nothing.
    if (!m_picture.isNull()) {
        m_workingCopy = QImage(EffectDialogFrame::SaveWorkingCopy(m_picture));
        m_reference = m_workingCopy;
        m_result = m_workingCopy;
    }
    m_pPictureFrame->SetPicture(m_picture);
    m_pReferenceFrame->SetPicture(m_reference);
    m_pResultFrame->SetPicture(m_result);
    for (int band = 0; band < kStrokeSamples; ++band)
        m_pSamples->AddItem(band);
    m_pSamples->setCurrentIndex(0);
    return true;
}

void CRecolorDlg::OnGrey()
{
    if (m_reference.isNull() || m_worker)
        return;
    // Only the reference turns grey. The next recolouring takes its dominant colour from it but
    // still scales the coloured working copy.
    m_reference = FabricRecolour::Grey(m_reference);
    m_pReferenceFrame->SetPicture(m_reference);
}

void CRecolorDlg::OnRecolour()
{
    if (m_worker)
        return;
    const std::optional<COLORREF> chosen = m_chooseColour(kChooserStart, this);
    if (!chosen || m_reference.isNull())
        return;
    // COLORREF keeps red in its low byte and QRgb keeps blue there, so 0x0000FF is red in the
    // first and blue in the second. A plain copy would swap the two.
    const QRgb target = ZqPaint::ToQColor(*chosen).rgb();
    m_stop = false;
    m_pProgress->setValue(0);
    m_pProgress->show();
    EnableWorkButtons(false);
    // If run 1 has posted its result, is stopped, and run 2 starts before delivery, m_worker is
    // set again; only the number tells the old result apart.
    const int run = ++m_run;
    // The images are captured by value, so the thread never reads m_reference or m_workingCopy.
    m_worker = QThread::create([this, reference = m_reference, working = m_workingCopy, target, run] {
        const QRgb dominant = FabricRecolour::DominantColour(reference, [this](int percent) {
            // The progress bar may be touched only on the dialog's thread, so the value is posted
            // to it. Returning false asks the search to end.
            QMetaObject::invokeMethod(m_pProgress, "setValue", Qt::QueuedConnection, Q_ARG(int, percent));
            return !m_stop.load();
        });
        if (m_stop)
            return;
        // Recolour takes no stop callback, so a StopWork called during it waits until it returns.
        const QImage result = FabricRecolour::Recolour(working, dominant, target);
        QMetaObject::invokeMethod(
            this, [this, run, dominant, result] { OnRecolourDone(run, dominant, result); },
            Qt::QueuedConnection);
    });
    m_worker->start();
}

void CRecolorDlg::OnRecolourDone(int run, QRgb dominant, const QImage &result)
{
    // A run that was stopped (the dialog hidden) or superseded shows nothing.
    if (run != m_run || !m_worker)
        return;
    // The worker posts its result just before it ends; joining it here also hides the bar and
    // enables the buttons.
    StopWork();
    m_dominant = dominant;
    m_pSwatch->SetPicture(Swatch(m_dominant));
    m_result = result;
    m_pResultFrame->SetPicture(m_result);
}

void CRecolorDlg::StopWork()
{
    if (!m_worker)
        return;
    m_stop = true;
    // A QThread must not be deleted while it runs, so the wait comes before the delete.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    m_pProgress->hide();
    EnableWorkButtons(true);
}

void CRecolorDlg::EnableWorkButtons(bool enabled)
{
    // The result of FindControl is used unchecked: both numbers must belong to push buttons made
    // in the constructor. The cancel button stays enabled during a run.
    for (int id : {ButtonGrey, ButtonRecolour})
        static_cast<QPushButton *>(FindControl(this, id))->setEnabled(enabled);
}

void CRecolorDlg::hideEvent(QHideEvent *event)
{
    // The destructor may come much later than the hiding, so the work is stopped here as well.
    StopWork();
    CBCGPBaseLanguageDlg::hideEvent(event);
}
