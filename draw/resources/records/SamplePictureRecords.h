// The sample pictures of a drawing: the "Other" pictures with a colour number of the template
// sheets the drawing belongs to, by colour number and size, each row's texts and thumbnail
// read together. Every value is bound; a failed statement is reported by the data set and
// reads as no row.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class CSQLDataSetBase;

namespace SamplePictureRecords {

struct SamplePicture
{
    QString colourNo;
    QString size;
    QString patternMaker;
    QString finishDate;
    QString remark;
    // Empty for a row without a thumbnail.
    QByteArray thumbnail;
};

// What of the drawing chooses its sheets: type 1 (style task drawing) by style number, 2 and
// 3 (drawings of a template sheet) by the sheet's key, 5 (colour-scheme drawing) by the
// product style of its record, its own colour only.
struct SampleDrawing
{
    int type = 0;
    QString styleNo;
    QString templateKey;
    QString recordKey;
    QString colourNo;
};

// The samples of the drawing; none for another type.
QList<SamplePicture> ListSamples(CSQLDataSetBase &data, const SampleDrawing &drawing);

} // namespace SamplePictureRecords
