// Crosses on very many points (a mark on every vertex of the curves a tool edits), drawn as
// DrawCrosses draws them but through a picture of their own: the picture is made once for the
// view's mapping and background, and a step that moves a few of the points mends it where
// their crosses were and are, so that a step of the gesture costs about one blit. The picture
// keeps a shared copy of each list: a list still sharing it has not changed (writing to a
// shared list detaches it), so a step compares only the points of the lists it changed.
#pragma once

#include "kernel/CZqPoint.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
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
    // A list of points the picture shows (no point included) and the box round its points.
    struct Shown
    {
        QList<CZqPoint> points;
        bool any = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        bool Meets(const QRectF &box) const
        {
            return any && left <= box.right() && right >= box.left() && top <= box.bottom() &&
                   bottom >= box.top();
        }
    };
    static Look LookOf(const QPainter *painter, COLORREF arms, COLORREF frames, double size);
    static Shown ShownOf(const QList<CZqPoint> &points);
    // Whether the lists hold as many points each as the picture shows.
    bool SameCounts(const QList<const QList<CZqPoint> *> &pointLists) const;
    void Make(const QList<const QList<CZqPoint> *> &pointLists);
    // Redraws the crosses of the points that moved; false when too many did.
    bool Mend(const QList<const QList<CZqPoint> *> &pointLists);
    // The device pixels the cross on pt may cover.
    QRect CrossPixels(const CZqPoint &pt) const;
    void DrawCrossesOf(QPainter &painter, const QList<CZqPoint> &points) const;

    QImage m_image;
    Look m_look;
    std::vector<Shown> m_shown;
    bool m_bValid = false;
    int m_nMade = 0;
};
