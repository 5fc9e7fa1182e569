// The decorative line patterns (parallel dashed lines, double wave, ladder, square wave) as
// line segments from a start point (x1, y1) towards an end point, and their drawing with a
// black pen. The waves take x2 as their number of steps.
#pragma once

#include <QLine>
#include <QVector>

class QPainter;

struct PatternStroke
{
    QVector<QLine> lines;
    int penWidth = 1;
    bool dashed = false;
};

// The pattern block of a line sample, copied byte for byte by its owners.
struct PatternBlock
{
    qint32 sizeA = 0;
    qint32 sizeB = 0;
    qint32 baselineOffset = 0;
    qint32 kind = 0; // 0 parallel lines, 1 double wave, 2 ladder, 3 square wave
    qint32 lineCount = 0;
    qint32 reserved = 0;
};
static_assert(sizeof(PatternBlock) == 24);

// The vertical shift of the k-th further line: +5, -5, +10, -10, +15 ...
int ParallelLineShift(int k);
PatternStroke ParallelLines(int count, QPoint from, QPoint to);
PatternStroke DoubleWave(int a, int b, QPoint from, QPoint to);
PatternStroke Ladder(int a, int b, QPoint from, QPoint to);
PatternStroke SquareWave(int a, int b, int baselineOffset, QPoint from, QPoint to);
// The block's pattern; nothing for an unknown kind.
PatternStroke BlockPattern(const PatternBlock &block, QPoint from, QPoint to);

void DrawPattern(QPainter &painter, const PatternStroke &stroke);
