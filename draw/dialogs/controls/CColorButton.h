// A palette cell: a colour with an optional picture, a raised border under the pointer, a
// dashed frame when selected; a left press sends WM_CTRL_CLICKED (no clicked signal), and
// the right-click menu 548, when the owner enables it, offers "删除元素" (WM_CTRL_DELETE).
#pragma once

#include "CCellBorderButton.h"

#include "kernel/ZqTypes.h"

#include <QImage>
#include <array>

class CColorButton : public CCellBorderButton
{
    Q_OBJECT

public:
    static constexpr int MenuNumber = 548;
    static constexpr int CommandAddElement = 32919;
    static constexpr int CommandDeleteElement = 32920;

    explicit CColorButton(QWidget *parent = nullptr, int controlId = 0);

    // The colour, with both border colours the same (the border disappears into the fill).
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }
    // The owner's encoded picture, decoded once here; drawn while m_bHasPicture is set.
    void SetPicture(const QByteArray &stream);
    const QByteArray &GetPicture() const { return m_picture; }

    bool m_bSelected = false;
    bool m_bMenuEnabled = false;
    bool m_bHasPicture = false;
    bool m_bMenuAllowed = true;
    // The data of the colour shown, for the owners (name, colour number, ...).
    std::array<QString, 7> m_strInfo;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    COLORREF RestingBorder() const override { return m_crColor; }
    void mousePressEvent(QMouseEvent *event) override;

private:
    void ShowContextMenu();

    COLORREF m_crColor = 0;
    QByteArray m_picture;
    QImage m_image;
};
