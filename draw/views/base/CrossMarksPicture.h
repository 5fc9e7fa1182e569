// Crosses on very many points (a mark on every vertex of the curves a tool edits), drawn as
// DrawCrosses draws them but through a picture of their own: the picture is made once for the
// view's mapping and background, and a step that moves a few of the points mends it where
// their crosses were and are, so that a step of the gesture costs about one blit.
#pragma once

#include "kernel/CZqPoint.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QTransform>

#include <vector>

class CrossMarksPicture
{
public:
    // The crosses on every point of every list, in their order (DrawCrosses' colours and size).
    void Draw(QPainter *painter, const QList<const QList<CZqPoint> *> &pointLists, COLORREF arms,
              COLORREF frames, double size);
    // Forgets the picture.
    void Reset();
    // Times the picture was made whole.
    int MadeCount() const { return m_nMade; }

    // From this many moved points on, the picture is made whole again.
    static constexpr int kMostMended = 256;

private:
    struct Look
    {
        QSize device;
        QTransform view;
        QColor background;
        QPainter::RenderHints hints;
        COLORREF arms = 0, frames = 0;
        double size = 0.0;
        bool operator==(const Look &other) const = default;
    };
    static Look LookOf(const QPainter *painter, COLORREF arms, COLORREF frames, double size);
    void Make(const std::vector<QPointF> &points);
    // Redraws the crosses of the points that moved; false when too many did.
    bool Mend(const std::vector<QPointF> &points);
    // The device pixels the cross on pt may cover.
    QRect CrossPixels(QPointF pt) const;
    void DrawCrossesOf(QPainter &painter, const std::vector<QPointF> &points) const;

    QImage m_image;
    Look m_look;
    // The points the picture shows, no point included.
    std::vector<QPointF> m_points;
    bool m_bValid = false;
    int m_nMade = 0;
};
