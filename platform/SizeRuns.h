#pragma once

#include <QList>
#include <QMap>

// Sizes along one axis of a worksheet (row heights, column widths), indexes from 1: runs of
// equal size over a default size. A run set over others replaces them where they meet, so a
// sheet that sets the same columns ten thousand times holds one run. Lookups and the start
// of an index are logarithmic in the runs, whatever the indexes' range.
class SizeRuns
{
public:
    void set(int first, int last, double size);
    double size(int index, double defaultSize) const;
    // The sum of the sizes of the indexes before this one.
    double start(int index, double defaultSize) const;
    int runCount() const { return int(m_runs.size()); }

private:
    struct Run
    {
        int last;
        double size;
    };
    struct Sum
    {
        int first;
        double counted; // indexes in runs before this run
        double sized;   // their sizes
    };
    void sum() const;

    QMap<int, Run> m_runs; // by first index
    mutable QList<Sum> m_sums;
    mutable bool m_summed = true;
};
