// The colour-scheme preview: the active drawing drawn by the kernel with a scheme's fills
// (CZqLayer::DaoPermuDraw) on the drawing background, fitted 2 pixels inside the button.
#pragma once

#include "draw/dialogs/controls/COwnerDrawButton.h"
#include "kernel/FillColorRegion.h"

#include <QVector>

class CSchemeButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CSchemeButton(QWidget *parent = nullptr, int controlId = 0);

    // The colours of the plain fills in order (-1 keeps a fill's own).
    void SetColors(const QVector<int> &colours);
    // The scheme's regions and, per material fill, the index of its region (-1 keeps it).
    void SetScheme(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes);

    QVector<int> m_colours;
    QVector<int> m_regionIndexes;
    ZqList<FillColorRegion> m_regions;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
};
