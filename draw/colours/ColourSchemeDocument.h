// What a colour-scheme document is made from: the style-task drawing it copies, the library
// colour that labels it, its number among the documents made at once, the name of its working
// folder and the scheme laid into the copy.
#pragma once

#include "draw/imaging/SchemeColours.h"
#include "kernel/FillColorRegion.h"

#include <QString>
#include <QVector>

// The style-task drawing: its TBX_File row, the row's file name, the style and its design task.
struct SchemeSource
{
    QString recordKey;
    QString fileName;
    QString styleKey;
    QString designTaskKey;
};

struct SchemeDocument
{
    SchemeSource source;
    NearestColour colour;
    int number = 1;
    QString folderName;
    // The plain fills' colours (-1 keeps one) and the material fills' regions by index.
    QVector<int> colours;
    ZqList<FillColorRegion> regions;
    QVector<int> regionIndexes;
};
