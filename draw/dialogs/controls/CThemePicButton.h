// A cell of the theme, reference and fabrics-and-trims strips: a picture (kinds 1 and 2) or
// a colour sample (kind 3), with the material record and kind of the theme picture behind
// it. Left and right presses send WM_THEME_PIC_CLICKED and WM_THEME_PIC_RCLICKED.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/StruMatInfo.h"
#include "kernel/ZqTypes.h"

#include <QImage>
#include <array>

class CThemePicButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    static constexpr int InfoKindName = 3;

    explicit CThemePicButton(QWidget *parent = nullptr, int controlId = 0);

    // The kind name of a kind code ("Story" -> "故事版" ...; any other code: empty).
    void SetPicType(const QString &kindCode);
    // Keeps its own copy of the encoded picture (none for an empty one).
    void SetPicture(const QByteArray &stream);
    const QByteArray &GetPicture() const { return m_picture; }
    void ReleasePicture();
    // Back to the state after construction, the kind kept.
    void ClearRecord();

    std::array<int, 2> m_nData{};
    COLORREF m_crData1 = 0xB9FFF9;
    COLORREF m_crData2 = 0xF4EEEE;
    bool m_bSelected = false;
    int m_nKind = 0;
    COLORREF m_crColor = 0;
    StruMatInfo m_matInfo;
    // Texts for the owners; the fourth is the kind name.
    std::array<QString, 4> m_strInfo;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QByteArray m_picture;
    QImage m_image;
};
