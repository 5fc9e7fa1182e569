// A thumbnail of one open drawing, as the file panel keeps them in rows: the drawing fitted
// 7 pixels inside a frame of the drawing background, a shadow line at the bottom, a blue
// frame when selected. A press brings the drawing's window to the front and sends
// WM_DOC_THUMB_CLICKED. A thumbnail whose drawing has closed draws and sends nothing.
#pragma once

#include "draw/dialogs/controls/COwnerDrawButton.h"

class CQoViewDocument;
class PaneHost;

class CThumbButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CThumbButton(PaneHost &host, QWidget *parent = nullptr, int controlId = 0);

    // Set by the owning panel.
    void SetDocument(CQoViewDocument *document);
    // The document shown while it is open; none otherwise.
    CQoViewDocument *Document() const;
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

    CQoViewDocument *m_pDocument = nullptr;
    bool m_bSelected = false;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    PaneHost &m_host;

    // The drawing's index among the open drawings; -1 when it is not open.
    int DrawingIndex() const;
};
