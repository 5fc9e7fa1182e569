// The colour-scheme preview: the active drawing drawn by the kernel with a scheme's fills
// (CZqLayer::DaoPermuDraw) on the drawing background, fitted 2 pixels inside the button.
#pragma once

#include "draw/colours/SchemePreview.h"
#include "draw/dialogs/controls/COwnerDrawButton.h"
#include "kernel/FillColorRegion.h"

#include <QVector>

class CQoViewHost;

class CSchemeButton : public COwnerDrawButton, public SchemePreview
{
    Q_OBJECT

public:
    // Its control number in the colour-scheme dialog.
    static constexpr int PreviewId = 114;

    // The drawing background is the host's.
    explicit CSchemeButton(CQoViewHost &host, QWidget *parent = nullptr, int controlId = 0);

    QWidget *Widget() override { return this; }
    void SetColors(const QVector<int> &colours) override;
    void SetScheme(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes) override;

    QVector<int> m_colours;
    QVector<int> m_regionIndexes;
    ZqList<FillColorRegion> m_regions;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;

private:
    CQoViewHost &m_host;
};
