#include "CSamplePicDlg.h"

#include "ThemePictureCells.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/CFlatPicButton.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/views/base/PaneHost.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

CSamplePicDlg::CSamplePicDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_panes(panes),
      m_label(new QLabel(QStringLiteral("样品图:"), this)), m_scroll(new QScrollBar(Qt::Horizontal, this)),
      m_frame(new QFrame(this))
{
    SetControlId(m_label, LabelId);
    SetControlId(m_scroll, ScrollBarId);
    SetControlId(m_frame, FrameId);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    resize(DialogUnitsX(761), DialogUnitsY(72));
    m_label->setGeometry(DialogUnitsX(7), DialogUnitsY(3), DialogUnitsX(36), DialogUnitsY(10));
    m_scroll->setGeometry(DialogUnitsX(46), DialogUnitsY(3), DialogUnitsX(681), DialogUnitsY(10));
    m_frame->setGeometry(DialogUnitsX(7), DialogUnitsY(15), DialogUnitsX(720), DialogUnitsY(55));
    connect(m_scroll, &QScrollBar::valueChanged, this, &CSamplePicDlg::ShowPictures);
}

bool CSamplePicDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    CreateThumbButtons();
    ResetScroll();
    return true;
}

void CSamplePicDlg::CreateThumbButtons()
{
    for (int i = 0; i < ThumbCount; ++i) {
        auto *button = new CFlatPicButton(this, FirstButtonId + i);
        button->m_nDrawMode = 1;
        button->setToolTip(QStringLiteral("Name"));
        m_buttons << button;
    }
    LayoutButtons();
}

void CSamplePicDlg::LayoutButtons()
{
    const QRect frame = m_frame->geometry();
    const int width = frame.width() / ThumbCount;
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setGeometry(frame.left() + i * width, frame.top(), width, frame.height());
        m_buttons[i]->update();
    }
}

void CSamplePicDlg::RefreshSamples()
{
    Record(QStringLiteral("RefreshSamples"));
    for (CFlatPicButton *button : std::as_const(m_buttons))
        button->hide();
    // Another drawing's samples never stay behind a refresh that lists none.
    m_samples.clear();
    const std::optional<ActiveDrawingFacts> drawing = m_panes.ActiveDrawing();
    CSQLDataSetBase *data = ConnectedDataSet(m_host);
    if (drawing && data)
        m_samples =
            SamplePictureRecords::ListSamples(*data, {drawing->type, drawing->styleNo, drawing->templateKey,
                                                      drawing->recordKey, drawing->colourNo});
    ResetScroll();
    update();
}

void CSamplePicDlg::ResetScroll()
{
    {
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setRange(0, qMax(0, int(m_samples.size()) - ThumbCount));
        m_scroll->setValue(0);
    }
    ShowPictures();
}

void CSamplePicDlg::ShowPictures()
{
    const int first = m_scroll->value();
    for (int i = 0; i < m_buttons.size(); ++i) {
        CFlatPicButton *button = m_buttons[i];
        const int j = first + i;
        if (j >= m_samples.size()) {
            button->hide();
            continue;
        }
        const SamplePictureRecords::SamplePicture &sample = m_samples.at(j);
        button->SetPicture(sample.thumbnail);
        button->show();
        button->setToolTip(ResourceText(TextSampleColourNo) + sample.colourNo + QStringLiteral("\r\n") +
                           ResourceText(TextSampleSize) + sample.size + QStringLiteral("\r\n") +
                           ResourceText(TextSamplePatternMaker) + sample.patternMaker +
                           QStringLiteral("\r\n") + ResourceText(TextSampleFinishDate) + sample.finishDate +
                           QStringLiteral("\r\n") + ResourceText(TextSampleRemark) + sample.remark);
    }
}

void CSamplePicDlg::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    for (QWidget *stretched : {static_cast<QWidget *>(m_frame), static_cast<QWidget *>(m_scroll)}) {
        QRect area = stretched->geometry();
        area.setRight(width() - 1);
        stretched->setGeometry(area);
    }
    LayoutButtons();
}
