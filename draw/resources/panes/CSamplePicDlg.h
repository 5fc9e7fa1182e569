// The sample picture strip (dialog 1076, "样品图:"): ten thumbnails of the "Other" pictures of
// the template sheets the active drawing belongs to, one colour and size each, their colour
// number, size, pattern maker, finish date and remark in the tip. The main frame reloads it
// when it switches the strip on; a click changes nothing but the button's look.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/PanelCalls.h"
#include "draw/resources/records/SamplePictureRecords.h"

#include <QList>

class CFlatPicButton;
class CQoViewHost;
class PaneHost;
class QFrame;
class QLabel;
class QScrollBar;

class CSamplePicDlg : public CBCGPBaseLanguageDlg, public PanelCalls
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1076;
    static constexpr int LabelId = 1478;
    static constexpr int ScrollBarId = 1477;
    static constexpr int FrameId = 1480;
    static constexpr int FirstButtonId = 6000;
    static constexpr int ThumbCount = 10;

    CSamplePicDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);

    // The samples of the active drawing, from the first one; none without a drawing.
    void RefreshSamples();

    const QList<CFlatPicButton *> &Buttons() const { return m_buttons; }
    const QList<SamplePictureRecords::SamplePicture> &Samples() const { return m_samples; }
    QScrollBar &ScrollBar() const { return *m_scroll; }

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    void CreateThumbButtons();
    void LayoutButtons();
    void ResetScroll();
    void ShowPictures();

    QLabel *m_label;
    QScrollBar *m_scroll;
    QFrame *m_frame;
    QList<CFlatPicButton *> m_buttons;
    QList<SamplePictureRecords::SamplePicture> m_samples;
};
