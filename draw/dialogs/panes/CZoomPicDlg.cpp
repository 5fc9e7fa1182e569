/*
 * Shows one encoded picture with three texts around it. The setters only store their values:
 * OnInitDialog copies the texts into the labels, so they must be set before it runs, while the
 * picture bytes are read at each paint. An event filter on the dialog and its children catches
 * double clicks for ToggleMaximised.
 */
#include "CZoomPicDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/OwnerDraw.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

// Refers to the dialog's m_stream instead of copying it, so a later paint sees new bytes. The area
// is built before m_stream, which is declared last, so its constructor may bind the reference but
// must not read through it.
class CZoomPicDlg::PictureArea : public QWidget
{
public:
    PictureArea(const QByteArray &stream, QWidget *parent) : QWidget(parent), m_stream(stream)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_stream.isEmpty())
            return;
        // Picture and ground are composed off screen and reach the widget in one draw. Bytes that
        // do not decode leave the plain grey.
        QImage memory(size(), QImage::Format_RGB32);
        memory.fill(QColor(150, 150, 150));
        const QImage picture = DecodePicture(m_stream);
        if (!picture.isNull()) {
            QPainter draw(&memory);
            draw.setRenderHint(QPainter::SmoothPixmapTransform);
            draw.drawImage(FitInside(picture.width(), picture.height(), 0, 0, width(), height()), picture);
        }
        QPainter(this).drawImage(0, 0, memory);
    }

private:
    const QByteArray &m_stream;
};

namespace {

// The id set here is what OnInitDialog later finds the label by.
QLabel *MakeLabel(QWidget *parent, int id, const QString &text, QRect place)
{
    auto *label = new QLabel(text, parent);
    SetControlId(label, id);
    label->setGeometry(place);
    return label;
}

} // namespace

CZoomPicDlg::CZoomPicDlg(QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_wndPicture(new PictureArea(m_stream, this)),
      m_name(MakeLabel(this, 1146, QString(), QRect(60, 8, 200, 20))),
      m_layout(MakeLabel(this, 1308, QString(), QRect(330, 8, 200, 20))),
      m_description(MakeLabel(this, 1141, QString(), QRect(60, 452, 520, 20)))
{
    setWindowTitle(QStringLiteral("ZoomIn"));
    resize(600, 480);
    MakeLabel(this, 1030, QStringLiteral("名称："), QRect(8, 8, 50, 20));
    MakeLabel(this, 1031, QStringLiteral("版面："), QRect(278, 8, 50, 20));
    MakeLabel(this, 1155, QStringLiteral("描述："), QRect(8, 452, 50, 20));
    SetControlId(m_wndPicture, PictureAreaId);
    m_wndPicture->setGeometry(8, 34, 584, 410);
}

bool CZoomPicDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    m_name->setText(m_strName);
    m_layout->setText(m_strLayout);
    m_description->setText(m_strDescription);
    for (int id : {1030, 1031, 1146, 1308})
        AnchorControl(FindControl(this, id), 1, 1);
    for (int id : {1155, 1141})
        AnchorControl(FindControl(this, id), 7, 7);
    AnchorControl(m_wndPicture, 1, 9);
    // findChildren goes through all levels, but a child added after this point would not be
    // covered.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    installEventFilter(this);
    return true;
}

bool CZoomPicDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        ToggleMaximised();
        // Consuming the event keeps it from passing on from a label to the dialog, whose own
        // filter would switch the size straight back.
        return true;
    }
    return CResizableDialog::eventFilter(watched, event);
}

void CZoomPicDlg::ToggleMaximised()
{
    m_bMaximized = !m_bMaximized;
    if (m_bMaximized)
        showMaximized();
    else
        showNormal();
}

void CZoomPicDlg::reject()
{
    done(0);
}
