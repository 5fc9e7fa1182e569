// The screen capture window (102): a borderless window over the whole screen showing the
// screen as it was when the window was made. The user drags a rectangle, moves and resizes it
// by its handles and double-clicks inside it to copy that part to the clipboard. Result 0 only
// when a picture reached the clipboard; IDCANCEL when the user left (Esc or the right button
// with no rectangle) or nothing could be copied. The screen and the clipboard come from the
// opener, so tests hand their own.
#pragma once

#include "draw/dialogs/CNumberedDialog.h"
#include "draw/dialogs/controls/CPicTracker.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QImage>

#include <functional>

class CInplaceEdit;

class CScreenCaptureDlg : public CNumberedDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 102;
    static constexpr int TipEdit = 1116;
    static constexpr int ResultCopied = 0;
    static constexpr int ResultLeft = IDCANCEL;

    // Writes the picture to the clipboard; false when it did not get there.
    using ClipboardWriter = std::function<bool(const QImage &)>;

    // The frozen screen is taken here, so the opener lets the screen repaint before.
    CScreenCaptureDlg(QWidget *parent, const std::function<QImage()> &grabScreen,
                      ClipboardWriter writeClipboard = WriteToClipboard);

    // The application's clipboard holds the picture afterwards.
    static bool WriteToClipboard(const QImage &picture);
    // The primary screen as it is now.
    static QImage GrabPrimaryScreen();

    const QImage &FrozenScreen() const { return m_frozen; }
    const CPicTracker &Tracker() const { return m_tracker; }
    bool HasRectangle() const { return m_bSelection; }
    bool ShowsReadout() const { return m_bShowInfo && m_bSelection; }
    // The read-out box as last painted, in window coordinates.
    const ItemRect &ReadoutRect() const { return m_readout; }
    QString TipText() const;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void reject() override;

private:
    void UpdateTip();
    void UpdateColourLine(QPoint point);
    void UpdateCursor(QPoint point);
    QString ColourText(QPoint point) const;
    void PaintReadout(QPainter &painter);
    bool CopySelection();

    QImage m_frozen;
    QSize m_screenSize;
    ClipboardWriter m_writeClipboard;
    CPicTracker m_tracker;
    CInplaceEdit *m_tip;
    QPoint m_startPoint;
    QPoint m_cursor;
    ItemRect m_readout;
    bool m_bShowInfo = false;
    bool m_bDrawing = false;
    bool m_bSelection = false;
    QString m_lastColourText;
};
