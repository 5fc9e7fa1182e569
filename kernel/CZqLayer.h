// A drawing: typed arrays of elements at stable addresses, cut-piece groups, ids per layer,
// lookup by reference, drawing and picture export.
#pragma once

#include "CQoGroup.h"
#include "CZqArcCircle.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqEllipse.h"
#include "CZqPartDatas.h"
#include "CZqRect.h"
#include "CZqText.h"
#include "StruCaiPian.h"
#include "ZqArray.h"
#include "ZqList.h"

class QPainter;

class CZqLayer
{
public:
    CZqLayer();
    CZqLayer(const CZqLayer &) = delete;
    CZqLayer &operator=(const CZqLayer &) = delete;
    virtual ~CZqLayer();

    ZqArray<CQoGroup> &GetGroupApt() { return m_groups; }
    ZqArray<CZqPartDatas> &GetPartApt() { return m_parts; }
    ZqArray<CZqCurve> &GetCurveApt() { return m_curves; }
    ZqArray<CZqRect> &GetRectApt() { return m_rects; }
    ZqArray<CZqCircle> &GetCircleApt() { return m_circles; }
    ZqArray<CZqArcCircle> &GetArcCircleApt() { return m_arcs; }
    ZqArray<CZqEllipse> &GetEllipseApt() { return m_ellipses; }
    ZqArray<CZqText> &GetTextApt() { return m_texts; }
    // Property records of the layer's cut pieces.
    ZqList<StruCaiPian> &GetStruCpApt() { return m_struCp; }

    // Each adds the layer's own copy as the last of its array with the next id of this layer
    // (a caller's id is overwritten) and returns that id.
    int AddCurve(const CZqCurve &curve);
    int AddRect(const CZqRect &rect);
    int AddCircle(const CZqCircle &circle);
    int AddArcCircle(const CZqArcCircle &arc);
    int AddEllipse(const CZqEllipse &ellipse);
    int AddText(const CZqText &text);
    int AddPart(const CZqPartDatas &part);
    // A group copy bound to this layer.
    int AddGroup(const CQoGroup &group);

    // Index in the array of that kind; negative when the element is gone.
    int GetIndex(int id, int kind) const;
    int GetIndex(const QOELEMENTINFO &info) const { return GetIndex(info.id, info.kind); }
    // The element a reference names, or null (groups are not elements).
    CZqBase *GetElementByInfo(const QOELEMENTINFO &info);
    CQoGroup *GetGroupByID(int id);
    // The last id handed out; ids are never reused.
    int GetElementCounter() const { return m_nElementCounter; }

    // Extent of everything, smaller corner first; no point when empty.
    ZQRECT GetExternalRect();
    // Draws every element array in order.
    void DaoDraw(QPainter *painter, double scale, const ZQRECT &clip);
    // A picture of the drawing on background bg (0 is black); non-zero on success.
    int SaveImageFile(const QString &path, COLORREF bg, const QString &ext);
    // A width x height thumbnail, aspect kept; non-zero on success.
    int SaveThumbImageFile(const QString &path, COLORREF bg, const QString &ext, int width, int height);

private:
    template <typename T> int AddCopy(ZqArray<T> &array, const T &element);
    // Every element of the drawing, in drawing order.
    QList<CZqBase *> AllElements();

    ZqArray<CQoGroup> m_groups;
    ZqArray<CZqPartDatas> m_parts;
    ZqArray<CZqCurve> m_curves;
    ZqArray<CZqRect> m_rects;
    ZqArray<CZqCircle> m_circles;
    ZqArray<CZqArcCircle> m_arcs;
    ZqArray<CZqEllipse> m_ellipses;
    ZqArray<CZqText> m_texts;
    ZqList<StruCaiPian> m_struCp;
    int m_nElementCounter = 0;
};
