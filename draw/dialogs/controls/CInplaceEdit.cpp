/*
 * Paints a picture behind transparent text and jumps between two fixed horizontal positions, one
 * jump for each mouse move it gets. The constructor removes the frame, the scroll bars and the
 * base colour, so that the picture drawn first in paintEvent shows through the text.
 */
#include "CInplaceEdit.h"

#include "guikit/BitmapResource.h"
#include "guikit/ProgramPictures.h"

#include <QPainter>
#include <QScreen>

CInplaceEdit::CInplaceEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
}

void CInplaceEdit::mouseMoveEvent(QMouseEvent *event)
{
    const QScreen *screen = this->screen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // On a screen 1920 wide the moves alternate between x 10 and x 1740 (1920 - 180).
    move(m_bNextLeft ? LeftX : screenWidth - RightOffset, y());
    m_bNextLeft = !m_bNextLeft;
    QPlainTextEdit::mouseMoveEvent(event);
}

void CInplaceEdit::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    setCursorWidth(0);
}

void CInplaceEdit::paintEvent(QPaintEvent *event)
{
    QTextCursor cursor = textCursor();
    if (cursor.position() != 0 || cursor.hasSelection()) {
        cursor.movePosition(QTextCursor::Start);
        setTextCursor(cursor);
    }
    {
        // The block ends this painter before the base class opens its own on the same viewport.
        QPainter painter(viewport());
        const QImage ground = LoadBitmapResource(ProgramPictures::HintBoxBackground);
        painter.drawImage(QPoint(0, 0), ground, QRect(QPoint(0, 0), viewport()->size()));
    }
    QPlainTextEdit::paintEvent(event);
}
