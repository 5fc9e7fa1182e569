// The colour-scheme dialog's preview of the active drawing drawn with a scheme: the program
// gives one (the pane library's scheme button), the dialog hands it the scheme's lists.
#pragma once

#include "kernel/FillColorRegion.h"

#include <QVector>

class QWidget;

class SchemePreview
{
public:
    virtual ~SchemePreview() = default;

    virtual QWidget *Widget() = 0;
    // The colours of the plain fills in order (-1 keeps a fill's own).
    virtual void SetColors(const QVector<int> &colours) = 0;
    // The scheme's regions and, per material fill, the index of its region (-1 keeps it).
    virtual void SetScheme(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes) = 0;
};
