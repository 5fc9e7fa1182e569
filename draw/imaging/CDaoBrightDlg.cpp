#include "CDaoBrightDlg.h"

#include "EffectDialogFrame.h"
#include "HueLightnessSaturation.h"
#include "PictureAdjustContext.h"
#include "PicturePreview.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A saturation typed in its edit is applied as typed, beyond the slider's range.
constexpr int kSaturationEditLimit = 1000;

QImage Argb(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

CDaoBrightDlg::CDaoBrightDlg(PictureAdjustContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("色相/明度/饱和度"));
    BuildControls();
}

void CDaoBrightDlg::BuildControls()
{
    m_pBottomFrame = Numbered(new PicturePreview(this), 1163);
    m_pTopFrame = Numbered(new PicturePreview(this), 1162);
    auto slider = [this](int id, int limit) {
        auto *control = Numbered(new QSlider(Qt::Horizontal, this), id);
        control->setRange(-limit, limit);
        control->setMinimumWidth(220);
        EffectDialogFrame::FollowStepRule(*control);
        return control;
    };
    auto edit = [this](int id, int limit) {
        auto *control = Numbered(new QSpinBox(this), id);
        control->setRange(-limit, limit);
        return control;
    };
    m_pLightnessSlider = slider(1345, 100);
    m_pSaturationSlider = slider(1344, 100);
    m_pHueSlider = slider(1343, 180);
    m_pHueEdit = edit(1346, 180);
    m_pLightnessEdit = edit(1118, 100);
    m_pSaturationEdit = edit(1117, kSaturationEditLimit);

    auto *previews = new QHBoxLayout;
    previews->addWidget(m_pBottomFrame);
    previews->addWidget(m_pTopFrame);
    auto *values = new QGridLayout;
    const std::tuple<const char *, QSlider *, QSpinBox *> rows[] = {
        {"色相(&H):", m_pHueSlider, m_pHueEdit},
        {"饱和度(&A):", m_pSaturationSlider, m_pSaturationEdit},
        {"明度(I&):", m_pLightnessSlider, m_pLightnessEdit},
    };
    int row = 0;
    // Tab runs row by row, in the order the rows are shown.
    QWidget *previous = nullptr;
    for (const auto &[caption, rowSlider, rowEdit] : rows) {
        if (previous)
            setTabOrder(previous, rowSlider);
        setTabOrder(rowSlider, rowEdit);
        previous = rowEdit;
        auto *label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(rowSlider);
        values->addWidget(label, row, 0);
        values->addWidget(rowSlider, row, 1);
        values->addWidget(rowEdit, row, 2);
        connect(rowSlider, &QSlider::valueChanged, this,
                [this, slider = rowSlider, edit = rowEdit] { OnSlider(slider, edit); });
        connect(rowEdit, &QSpinBox::valueChanged, this,
                [this, slider = rowSlider, edit = rowEdit] { OnEdit(edit, slider); });
        ++row;
    }
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), ButtonOk);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), ButtonCancel);
    auto *zero = Numbered(new QPushButton(QStringLiteral("归零"), this), ButtonZero);
    zero->hide();
    connect(ok, &QPushButton::clicked, this, [this] { done(ButtonOk); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        SetToZero();
        done(ButtonCancel);
    });
    connect(zero, &QPushButton::clicked, this, [this] { SetToZero(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(zero);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(previews, 1);
    layout->addLayout(values);
    layout->addLayout(buttons);
    resize(420, 360);
}

bool CDaoBrightDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    ReadPicture();
    EffectDialogFrame::Place(*this, m_context.MainWindowFrame());
    return true;
}

void CDaoBrightDlg::ReadPicture()
{
    m_original = m_context.RegionPicture();
    if (m_original.isEmpty())
        return;
    const QImage picture = QImage::fromData(m_original);
    if (picture.isNull()) {
        AfxShowMessageBox(
            AfxGetAppTitle(),
            AfxStrToUniCodeStr(LoadFailedMessage) + QStringLiteral("CDaoBrightDlg::DaoInitBitmap()"), MB_OK);
        return;
    }
    m_working = picture;
    m_strWorkingCopy = EffectDialogFrame::SaveWorkingCopy(picture);
    m_pBottomFrame->SetPicture(QImage(m_strWorkingCopy));
    m_pTopFrame->SetPicture(m_working);
}

void CDaoBrightDlg::OnSlider(QSlider *slider, QSpinBox *edit)
{
    {
        const QSignalBlocker blocked(edit);
        edit->setValue(slider->value());
    }
    Readjust();
}

void CDaoBrightDlg::OnEdit(QSpinBox *edit, QSlider *slider)
{
    {
        const QSignalBlocker blocked(slider);
        slider->setValue(edit->value());
    }
    Readjust();
}

void CDaoBrightDlg::Readjust()
{
    if (m_strWorkingCopy.isEmpty())
        return;
    QImage picture(m_strWorkingCopy);
    if (picture.isNull())
        return;
    HueLightnessSaturation::Adjust(picture, m_pHueEdit->value(), m_pSaturationEdit->value(),
                                   m_pLightnessEdit->value());
    m_working = picture;
    if (!m_context.WriteRegionPicture(EffectDialogFrame::PngBytes(picture)))
        return;
    m_bWritten = true;
    m_pTopFrame->SetPicture(m_working);
}

void CDaoBrightDlg::SetToZero()
{
    for (QSpinBox *edit : {m_pHueEdit, m_pSaturationEdit, m_pLightnessEdit}) {
        const QSignalBlocker blocked(edit);
        edit->setValue(0);
    }
    for (QSlider *slider : {m_pHueSlider, m_pSaturationSlider, m_pLightnessSlider}) {
        const QSignalBlocker blocked(slider);
        slider->setValue(0);
    }
    Readjust();
}

void CDaoBrightDlg::done(int result)
{
    if (m_bWritten) {
        m_bWritten = false;
        const bool same = Argb(m_working) == Argb(QImage::fromData(m_original));
        if (result == ButtonCancel || same)
            m_context.WriteRegionPicture(m_original);
        else
            m_context.CommitPictureEdit();
    }
    CBCGPBaseLanguageDlg::done(result);
}
