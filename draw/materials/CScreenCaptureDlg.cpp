/*
 * Lets the user cut a rectangle out of a still picture of the screen taken in the constructor.
 * Press, move and release build the rectangle: m_bDrawing holds while it is pulled, m_bSelection
 * from the press until it is dropped. Once it stands, presses on it go to m_tracker, and a
 * double-click in its middle copies that part of m_frozen. The handlers change this state and
 * request a repaint, and paintEvent draws from it.
 */
#include "CScreenCaptureDlg.h"

#include "ScreenCaptureGeometry.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInplaceEdit.h"
#include "guikit/ProgramPictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextBlock>

#include <algorithm>

namespace {

constexpr COLORREF TrackerColour = 10 | (100 << 8) | (130 << 16);
constexpr int TipTop = -1000;
const ItemRect NoRectangle{-1, -1, -1, -1};

QString ColourLine(const QString &colour)
{
    return QStringLiteral("\r\n\r\n\r\n ·当前像素RGB %1\r\n").arg(colour);
}

} // namespace

CScreenCaptureDlg::CScreenCaptureDlg(QWidget *parent, const std::function<QImage()> &grabScreen,
                                     ClipboardWriter writeClipboard)
    : CNumberedDialog(TemplateId, parent), m_writeClipboard(std::move(writeClipboard)),
      m_tracker(ItemRect{-1, -2, -3, -4}, CPicTracker::solidLine | CPicTracker::resizeOutside),
      m_tip(Numbered(new CInplaceEdit(this), TipEdit))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Moves must arrive without a pressed button too, as the colour line and the cursor shape
    // follow the mouse outside a drag as well.
    setMouseTracking(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_screenSize = screen ? screen->geometry().size() : QSize();
    m_frozen = grabScreen ? grabScreen() : QImage();
    if (m_screenSize.isEmpty())
        m_screenSize = m_frozen.size();
    m_tracker.SetHandleColor(TrackerColour);
    CPicTracker::LoadCursors(ProgramPictures::CursorNorthSouth, ProgramPictures::CursorWestEast,
                             ProgramPictures::CursorNorthWestSouthEast,
                             ProgramPictures::CursorNorthEastSouthWest, ProgramPictures::CursorFourWay);
    m_tracker.SetCaptureWindow(this, m_tip);
    m_tip->setReadOnly(true);
    QPalette white = m_tip->palette();
    white.setColor(QPalette::Text, Qt::white);
    m_tip->setPalette(white);
    m_tip->resize(170, 160);
}

// setImage reports nothing, so the picture is read back to learn whether it arrived.
bool CScreenCaptureDlg::WriteToClipboard(const QImage &picture)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setImage(picture);
    return !clipboard->image().isNull();
}

QImage CScreenCaptureDlg::GrabPrimaryScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

bool CScreenCaptureDlg::OnInitDialog()
{
    setGeometry(QRect(QPoint(0, 0), m_screenSize));
    // The tip keeps its instructions above the top edge of the screen.
    m_tip->move(CInplaceEdit::LeftX, TipTop);
    UpdateTip();
    setCursor(Qt::CrossCursor);
    return true;
}

QString CScreenCaptureDlg::TipText() const
{
    return m_tip->toPlainText();
}

void CScreenCaptureDlg::UpdateTip()
{
    QString instruction;
    // m_bSelection is also true during a drag, so this case has to be tested first.
    if (m_bDrawing)
        instruction = QStringLiteral("\r\n ·松开鼠标左键确定截取范围\r\n\r\n ·按ESC键退出");
    else if (m_bSelection)
        instruction =
            QStringLiteral("\r\n ·用鼠标左键调整截取范围的\r\n 大小和位置\r\n\r\n "
                           "·截取范围内双击鼠标左键保\r\n 存图像，结束操作\r\n\r\n ·点击鼠标右键重新选择");
    else
        instruction =
            QStringLiteral("\r\n ·按下鼠标左键不放选择截取\r\n 范围\r\n\r\n ·按ESC键或鼠标右键退出");
    m_lastColourText = ColourText(m_cursor);
    QString text = ColourLine(m_lastColourText) + instruction;
    m_tip->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The pixel under the point as decimal parts, for instance (10,100,130); a point outside the
// picture counts as black, (0,0,0).
QString CScreenCaptureDlg::ColourText(QPoint point) const
{
    const QRgb pixel = m_frozen.valid(point) ? m_frozen.pixel(point) : qRgb(0, 0, 0);
    return QStringLiteral("(%1,%2,%3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Changes the value in place: a move within one colour leaves the tip untouched, and a new colour
// leaves the instruction text as it is.
void CScreenCaptureDlg::UpdateColourLine(QPoint point)
{
    const QString colour = ColourText(point);
    if (colour == m_lastColourText)
        return;
    // The colour line is the tip's only line with an RGB value: its value is replaced.
    for (QTextBlock block = m_tip->document()->begin(); block.isValid(); block = block.next()) {
        const int at = block.text().indexOf(QStringLiteral("RGB "));
        if (at < 0)
            continue;
        QTextCursor cursor(block);
        // In " ·当前像素RGB " the match is at 6, and the four characters of "RGB " put the value at
        // 10. The selection from there to the end of the block is what insertText replaces.
        cursor.setPosition(block.position() + at + 4);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(colour);
        break;
    }
    m_lastColourText = colour;
}

// SetCursor is called whatever the flags say. The shape it sets stays only when a rectangle stands
// and no drag is running; otherwise the cross replaces it.
void CScreenCaptureDlg::UpdateCursor(QPoint point)
{
    if (m_tracker.SetCursor(this, point) && !m_bDrawing && m_bSelection)
        return;
    setCursor(Qt::CrossCursor);
}

void CScreenCaptureDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_frozen);
    if (ShowsReadout())
        PaintReadout(painter);
    if (m_bSelection)
        m_tracker.Draw(painter);
}

// Three captions, each followed by a pair: top left corner, size, cursor position. The box is
// placed anew from the cursor at each paint, and m_readout keeps it for ReadoutRect.
void CScreenCaptureDlg::PaintReadout(QPainter &painter)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height() + metrics.leading();
    const ItemRect outer = m_tracker.GetTrueRect();
    const auto pair = [](int a, int b) { return QStringLiteral("(%1,%2)").arg(a).arg(b); };
    const QString lines[] = {QStringLiteral("顶点位置"), pair(outer.left, outer.top),
                             QStringLiteral("矩形大小"), pair(outer.width(), outer.height()),
                             QStringLiteral("光标坐标"), pair(m_cursor.x(), m_cursor.y())};
    // As wide as its caption with two blanks, or as its widest line where a number is wider.
    int boxWidth = metrics.horizontalAdvance(QStringLiteral("顶点位置  "));
    for (const QString &line : lines)
        boxWidth = std::max(boxWidth, metrics.horizontalAdvance(line) + 6);
    m_readout = ScreenCaptureGeometry::ReadoutBox(m_cursor, boxWidth, lineHeight, m_screenSize.width());
    // paintEvent goes on to draw the tracker with this painter, so font, pen and brush are put
    // back at the end.
    painter.save();
    painter.setFont(font);
    // A light ground keeps the lines readable over any part of the screen.
    painter.fillRect(m_readout.toRect(), QColor(255, 255, 255, 210));
    painter.setPen(m_tracker.SharedLineColour());
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, hence the shrink
    // by 1 to keep the frame on the filled area.
    painter.drawRect(m_readout.toRect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    int top = m_readout.top + 2;
    for (const QString &line : lines) {
        painter.drawText(QRect(m_readout.left, top, m_readout.width(), lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, line);
        top += lineHeight;
    }
    painter.restore();
}

void CScreenCaptureDlg::mousePressEvent(QMouseEvent *event)
{
    m_cursor = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    const int hit = m_tracker.HitTest(m_cursor);
    // A negative hit means the press missed the rectangle. While one exists such a press is
    // ignored: it has to be dropped by the right button or Esc before a new one can start.
    if (hit < 0) {
        if (m_bSelection)
            return;
        m_startPoint = m_cursor;
        m_bDrawing = m_bSelection = true;
        m_tracker.m_rect = ScreenCaptureGeometry::StartRect(m_cursor);
        m_bShowInfo = true;
        UpdateTip();
        update();
        return;
    }
    m_bShowInfo = true;
    update();
    if (m_bSelection) {
        m_tracker.Track(this, m_cursor, true);
        update();
    }
}

void CScreenCaptureDlg::mouseMoveEvent(QMouseEvent *event)
{
    m_cursor = event->position().toPoint();
    if (m_bDrawing) {
        m_tracker.m_rect = ScreenCaptureGeometry::DragRect(m_startPoint, m_cursor);
        update();
    }
    // While a button is held, Qt sends moves to the widget that took the press, so the tip would
    // miss the cursor passing over it. It gets a copy in its own coordinates.
    if (m_tip->geometry().contains(m_cursor)) {
        QMouseEvent moved(QEvent::MouseMove, m_tip->mapFrom(this, event->position()), event->globalPosition(),
                          Qt::NoButton, event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(m_tip, &moved);
    }
    m_tip->update();
    UpdateColourLine(m_cursor);
    UpdateCursor(m_cursor);
}

void CScreenCaptureDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_cursor = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Ends the drag and hides the read-out; m_bSelection stays set, so the rectangle can now
        // be adjusted.
        m_bShowInfo = m_bDrawing = false;
        UpdateTip();
        update();
    } else if (event->button() == Qt::RightButton) {
        // The right button works in two steps: the first click drops the rectangle, the next one
        // leaves.
        if (!m_bSelection) {
            reject();
            return;
        }
        m_bSelection = false;
        m_tracker.m_rect = NoRectangle;
        UpdateTip();
        update();
    }
}

void CScreenCaptureDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_cursor = event->position().toPoint();
    if (event->button() != Qt::LeftButton || m_tracker.HitTest(m_cursor) != CPicTracker::hitMiddle)
        return;
    done(CopySelection() ? ResultCopied : ResultLeft);
}

// QDialog calls this for Esc. With a rectangle it only clears the selection, ending a running drag
// as well, and the window stays open; leaving takes a second call.
void CScreenCaptureDlg::reject()
{
    if (!m_bSelection) {
        done(ResultLeft);
        return;
    }
    m_bSelection = m_bDrawing = false;
    m_tracker.m_rect = NoRectangle;
    update();
}

bool CScreenCaptureDlg::CopySelection()
{
    // boundedTo takes the smaller width and the smaller height: a 1920 x 1080 screen with a 1920 x
    // 1040 picture gives 1920 x 1040 as the limit handed to CopyArea.
    const std::optional<QRect> area =
        ScreenCaptureGeometry::CopyArea(m_tracker.m_rect, m_screenSize.boundedTo(m_frozen.size()));
    if (!area || !m_writeClipboard)
        return false;
    return m_writeClipboard(m_frozen.copy(*area));
}
