/*
 * Stacks a painted caption band over the palette dialog and sizes itself to the two. The
 * constructor places and creates the palette as a child, then fixes the bar's own size. Painting
 * reads the window title afresh each time, and a column change is stored before the parent is made
 * to fit itself again.
 */
#include "CTreeToolBar.h"

#include "CToolTreeDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

// The part of the 170 x 560 palette that holds cells.
constexpr QSize PaletteCells(117, 537);

} // namespace

CTreeToolBar::CTreeToolBar(QWidget *parent) : QWidget(parent), m_wndToolTree(new CToolTreeDlg(this))
{
    SetControlId(this, ControlNumber);
    m_captionFont.setFamilies({QStringLiteral("MS Trecbuchet"), QStringLiteral("Sans Serif")});
    m_captionFont.setPointSize(12);
    m_captionFont.setWeight(QFont::Black);
    m_captionFont.setStyleStrategy(QFont::PreferAntialias);
    m_wndToolTree->setGeometry(0, 25, 170, 560);
    m_wndToolTree->Create();
    m_wndToolTree->show();
    // The palette is 170 x 560 but the bar only 117 x 562 (25 + 537), so the bar clips the
    // palette's empty right and lower margins.
    setFixedSize(PaletteCells.width(), 25 + PaletteCells.height());
}

void CTreeToolBar::SetColumns(int columns)
{
    if (columns == m_nColumns || columns <= 0)
        return;
    m_nColumns = columns;
    if (QWidget *frame = parentWidget()) {
        frame->adjustSize();
        frame->update();
    }
}

void CTreeToolBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(237, 237, 237));
    if (windowTitle().isEmpty())
        return;
    const QRect band(0, 1, width(), CaptionHeight);
    // The gradient runs at 305 degrees: towards the lower right.
    const double angle = qDegreesToRadians(305.0);
    const QPointF centre = QRectF(band).center();
    // Screen y grows downwards, hence the minus: for a band of 117 x 23 the reach is about (34, 9)
    // to either side of the centre.
    const QPointF reach(std::cos(angle) * band.width() / 2.0, -std::sin(angle) * band.height() / 2.0);
    QLinearGradient gradient(centre - reach, centre + reach);
    gradient.setColorAt(0, QColor(48, 112, 202));
    gradient.setColorAt(1, QColor(21, 58, 111));
    painter.fillRect(band, gradient);
    painter.setPen(Qt::white);
    painter.setFont(m_captionFont);
    const QRect text = band.adjusted(1, 2, -1, -2);
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                     QFontMetrics(m_captionFont).elidedText(windowTitle(), Qt::ElideRight, text.width()));
}
