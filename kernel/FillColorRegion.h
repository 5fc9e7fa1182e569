// A fill region and its outline records, and a placed library picture.
#pragma once

#include "CZqCurve.h"
#include "CZqRect.h"
#include "StruMatInfo.h"
#include "ZqList.h"
#include "ZqRecords.h"
#include "ZqRenderCache.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QRectF>
#include <array>

class CArchive;
class QPainter;

// One outline piece of a fill: an owned curve copy, its source id, a reference point and four
// words (1 "taken", 2 "used", 3 and 4 stay 0).
struct CurveRecord
{
    CZqCurve curve;
    int sourceId = -1;
    CZqPoint refPt;
    std::array<int, 4> words{};

    void Serialize(CArchive &ar, const QString &version);
};

struct FillColorRegion
{
    enum Kind
    {
        KindColour = 1,
        KindTexture = 2,
        KindEffect = 3
    };

    ZqList<QOELEMENTINFO> outlineInfo;
    ZqList<CurveRecord> outlineRecords;
    COLORREF fillColor = 0;
    // The texture or fabric picture (encoded bytes); copies carry their own.
    QByteArray picture;
    int fillKind = KindColour;
    int stateWord = 0;
    std::array<int, 4> gradient{};
    int edgeColor = 0;
    // 0 linear, 1 radial, 2 diamond, 3 sand-blast.
    int brushMode = 0;
    QString colorName;
    QString colorNo;
    QString pantoneNo;
    double transparency = 1.0;
    double textureScale = 1.0;
    int textureRotation = 0;
    int textureOffsetX = 0;
    int textureOffsetY = 0;
    int materialFlag = 0;
    StruMatInfo matInfo;
    CZqPoint refPoint;
    // The kernel's own rendered picture; emptied on every change, never shared by copies.
    ZqRenderCache rendered;
    // Texture placement rectangle (moves with texture offsets).
    QRectF textureRect;

    // (element kind, old id) -> new id.
    using IdMap = QHash<QPair<int, int>, int>;

    // Binds outline references of kind from oldId to newId.
    void ChangeElementID(int kind, int oldId, int newId);
    // Binds every outline reference found in the map to its new id in one pass, so that a new
    // id equal to another reference's old id is not bound a second time.
    void ChangeElementIDs(const IdMap &newIds);
    void Serialize(CArchive &ar, const QString &version);
};

// A placed library picture: bounds (start point = top-left), picture bytes, angle (radians,
// about the centre), cached decoded picture and six texts (0 remark, 1 width, 2 height, 3-5
// taken over from the pending element).
struct DaoElementRegion
{
    CZqRect bounds;
    QByteArray picture;
    float angle = 0.0f;
    ZqRenderCache aux;
    std::array<QString, 6> texts;

    void Serialize(CArchive &ar, const QString &version);
};

// Paints the fills of regions with outline records in order (index 0 first): kind 1 in its
// colour, kind 2 its picture tiled under the texture transform at its transparency, kind 3 the
// brush from the gradient start (centre colour) to its end (edge colour): linear, radial,
// diamond or sand-blast.
void DrawRegionFills(QPainter *painter, const ZqList<FillColorRegion> &regions);
// The box of what the region's fill paints (layer units): its outline's; none without one.
QRectF FillOutlineBox(const FillColorRegion &region);
// Marks the material marks among regions (a material record, no outline): a ringed cross of a
// fixed screen size at the reference point, the material's name beside it, visible on the
// painter's background.
void DrawMaterialMarks(QPainter *painter, const ZqList<FillColorRegion> &regions);
