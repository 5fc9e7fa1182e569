/*
 * Shows a picture brightened by a slider beside its unchanged working copy. OnInitDialog fills
 * m_working and m_source, and each slider change makes Brighten compute m_working afresh from
 * m_source. The context is only read, and the buttons merely end the dialog with their own numbers
 * as results.
 */
#include "CSoftLightDlg.h"

#include "EffectDialogFrame.h"
#include "FabricRecolour.h"
#include "PictureAdjustContext.h"
#include "PicturePreview.h"

#include "draw/dialogs/ControlId.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

CSoftLightDlg::CSoftLightDlg(PictureAdjustContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("柔光效果"));
    m_pWorkingFrame = Numbered(new PicturePreview(this), 1353);
    m_pSourceFrame = Numbered(new PicturePreview(this), 1354);
    auto *sliders = new QGridLayout;
    // Each row holds the address of a slider member, so the loop fills m_pTransparency and m_pBlur
    // as it creates the sliders.
    const std::tuple<const char *, int, QSlider **> rows[] = {
        {"透明程度:", 1157, &m_pTransparency},
        {"模糊程度:", 1343, &m_pBlur},
    };
    int row = 0;
    for (const auto &[caption, id, slider] : rows) {
        *slider = Numbered(new QSlider(Qt::Horizontal, this), id);
        (*slider)->setRange(0, 100);
        (*slider)->setValue(50);
        EffectDialogFrame::FollowStepRule(**slider);
        // Connected after setValue(50), so setting the start position does not call Brighten. The
        // dialog opens on the picture as it is, and the first change of a slider brightens it.
        connect(*slider, &QSlider::valueChanged, this, [this] { Brighten(); });
        sliders->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        sliders->addWidget(*slider, row, 1);
        ++row;
    }
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), ButtonOk);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), ButtonCancel);
    connect(ok, &QPushButton::clicked, this, [this] { done(ButtonOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(ButtonCancel); });
    auto *previews = new QHBoxLayout;
    previews->addWidget(m_pWorkingFrame);
    previews->addWidget(m_pSourceFrame);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(previews, 1);
    layout->addLayout(sliders);
    layout->addLayout(buttons);
    resize(460, 360);
}

bool CSoftLightDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    const QImage picture = QImage::fromData(m_context.RegionPicture());
    // With undecodable data both images stay as they were, null on a first opening, and a null
    // m_source makes Brighten return at once.
    if (!picture.isNull()) {
        m_working = picture;
        m_source = QImage(EffectDialogFrame::SaveWorkingCopy(picture));
    }
    m_pWorkingFrame->SetPicture(m_working);
    m_pSourceFrame->SetPicture(m_source);
    EffectDialogFrame::Place(*this, m_context.MainWindowFrame());
    return true;
}

void CSoftLightDlg::Brighten()
{
    if (m_source.isNull())
        return;
    // Starting from m_source keeps the effect from adding up: moving to 60 and then to 40 gives
    // the same picture as moving straight to 40.
    m_working = FabricRecolour::Brighten(m_source, m_pBlur->value());
    m_pWorkingFrame->SetPicture(m_working);
}
