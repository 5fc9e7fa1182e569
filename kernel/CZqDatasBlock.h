// A part's owned element list, with its fill regions and placed pictures.
#pragma once

#include "CZqBase.h"
#include "FillColorRegion.h"
#include "ZqList.h"

#include <memory>
#include <vector>

class CArchive;
class QPainter;

class CZqDatasBlock
{
public:
    // Element modes of GetElementMode.
    enum Mode
    {
        ModeOther = -1,
        ModeCurve = 0,
        ModeRect = 1,
        ModeCircle = 2,
        ModeText = 3,
        ModeEllipse = 4,
        ModePart = 6
    };

    CZqDatasBlock();
    // Deep copies: elements, regions and pictures of their own.
    CZqDatasBlock(const CZqDatasBlock &other);
    CZqDatasBlock &operator=(const CZqDatasBlock &other);
    ~CZqDatasBlock();

    int GetObjectNum() const { return static_cast<int>(m_objects.size()); }
    // Null when i is out of range.
    CZqBase *GetObjectPtr(int i) const;
    // Takes ownership; 0 for null or an element already in the block.
    int AddData(CZqBase *element);
    void ReleaseBlockDatas();
    static int GetElementMode(const CZqBase *element);
    QList<CZqBase *> GetObjects() const;

    void DaoAddRegion(const FillColorRegion &region) { m_regions.Add(region); }
    void AddDaoElement(const DaoElementRegion &element) { m_elements.Add(element); }
    ZqList<FillColorRegion> &GetRegionApt() { return m_regions; }
    ZqList<DaoElementRegion> &GetElementApt() { return m_elements; }
    // Rebinds the fill outlines from curve id oldId to newId.
    void DaoChangeRegionCurveID(int oldId, int newId) { ChangeRegionElementID(ZQ_KIND_CURVE, oldId, newId); }
    void ChangeRegionElementID(int kind, int oldId, int newId);
    // One pass over every fill region with the map (element kind, old id) -> new id.
    void ChangeRegionElementIDs(const FillColorRegion::IdMap &newIds);

    // Fills under the elements, pictures' frames, then the elements, in order.
    void Draw(QPainter *painter, double scale, const ZQRECT &clip);
    // Draws the block fitted into target (device coordinates).
    void DrawZoomAll(QPainter *painter, const ZQRECT &target);
    ZQRECT GetDataExternalRect() const;
    // Extent of the elements alone.
    ZQRECT GetUnitDataExternalRect() const;
    // A picture file of the block on background bg (PNG content). Non-zero on success.
    int SaveEMFFile(const QString &path, COLORREF bg, int flag);

    void Transform(const QTransform &t);
    // Stretches the fill outlines by (sx, sy) about centre.
    void ScaleFillRegions(double sx, double sy, const CZqPoint &centre);
    void Serialize(CArchive &ar, const QString &version);

private:
    std::vector<std::unique_ptr<CZqBase>> m_objects;
    ZqList<FillColorRegion> m_regions;
    ZqList<DaoElementRegion> m_elements;
};
