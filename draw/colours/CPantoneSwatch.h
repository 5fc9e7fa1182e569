// One swatch of the Pantone colour card: the colour's English name, a patch painted from its
// RGB text, its new Pantone number, CMYK and RGB texts, and a mark the left button toggles.
// The pale background turns yellow while the mouse is over it.
#pragma once

#include "kernel/ZqTypes.h"

#include <QPushButton>

class CPantoneSwatch : public QPushButton
{
    Q_OBJECT

public:
    static constexpr COLORREF HoverBackground = 0xB9FFF9;
    static constexpr COLORREF NormalBackground = 0xF4EEEE;

    explicit CPantoneSwatch(QWidget *parent = nullptr);

    // The patch colour from "red,green,blue": at most three parts (later commas join the third),
    // each cut to its low 8 bits; missing or unreadable parts count 0, so "" gives black.
    static COLORREF PatchColourOf(const QString &rgb);
    void SetRGBText(const QString &rgb);

    QString m_strMID;
    int m_nMark = 0;
    QString m_strColorEN;
    QString m_strNewPantoneNo;
    QString m_strCMYK;
    COLORREF m_crPatch = 0;
    QString m_strDIYPantoneColorNo;
    QString m_strRGB;
    int m_bHover = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
