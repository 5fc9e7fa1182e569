// A soft drop shadow for a floating window: a translucent, click-through window just behind
// its owner and slightly larger, showing grey rings that fade towards the owner's edge.
// Only a screen deeper than 8 bits with translucent windows shows it; elsewhere it stays
// hidden. Stacking behind the owner is a request the window system may ignore (Wayland).
#pragma once

#include "kernel/ZqTypes.h"

#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class CShadowWnd : public QWidget
{
    Q_OBJECT

public:
    CShadowWnd();

    // False without an owner; the shadow covers the owner's frame grown by the margins.
    bool Create(QWidget *owner);
    // Shows the shadow behind its visible owner, or hides it.
    void UpdatePos(bool show);
    // The shadow as it is drawn: white where nothing shows, before white becomes clear.
    QImage RenderRings() const;
    // RenderRings with white fully transparent and every other pixel at m_nAlpha.
    QImage RenderShadow() const;

    quint8 m_nAlpha = 64;
    QMargins m_rcMargin{2, 2, 2, 5};
    int m_nRadius = 4;
    QPointer<QWidget> m_pOwner;
    COLORREF m_crInner = 0;
    COLORREF m_crOuter = 0xA0A0A0;
    bool m_bLayered = false;

protected:
    // Whether the screen can show a translucent window: more than 8 bits a pixel.
    virtual bool LayeredWindowsAvailable() const;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect ShadowGeometry() const;
};
