// A list of basic kernel elements (curves, rectangles, circles, ellipses) moved, mirrored,
// turned and scaled together, and kept in an archive under the part files' version header.
#pragma once

#include "kernel/CZqPoint.h"
#include "kernel/ZqTypes.h"

#include <memory>
#include <vector>

class CArchive;
class CZqBase;

class CQoBaseUnitDatas
{
public:
    // Archive codes of the element kinds.
    enum Kind
    {
        KindOther = -1,
        KindCurve = 0,
        KindRect = 1,
        KindCircle = 2,
        KindEllipse = 4
    };

    CQoBaseUnitDatas() = default;
    CQoBaseUnitDatas(const CQoBaseUnitDatas &other);
    CQoBaseUnitDatas &operator=(const CQoBaseUnitDatas &) = delete;
    virtual ~CQoBaseUnitDatas();

    // Takes ownership; 0 when that very object is already in the list.
    int AddData(CZqBase *element);
    int GetObjectNum() const { return static_cast<int>(m_elements.size()); }
    // Null for an index out of range.
    CZqBase *GetObjectPtr(int index) const;
    void ReleaseBaseUnitDatas();
    // The kind code of the element's kernel class.
    int GetElementMode(CZqBase *element) const;
    // A new element of that kind; null for any other code.
    CZqBase *CreateElement(int kind) const;

    virtual ZQRECT GetExternalRect();
    virtual void TransferCoordinate(const CZqPoint &offset);
    virtual void Symmetry(const CZqPoint &first, const CZqPoint &second);
    virtual void Rotate(const CZqPoint &centre, double angle);
    virtual void ScaleCoordinate(const CZqPoint &centre, double factor);
    // The count, then per element its kind code and the element. A damaged list or an
    // unknown file version is reported and leaves the list empty and the archive bad.
    virtual void Serialize(CArchive &ar);

protected:
    int IsExistData(CZqBase *element) const;
    // Adds to target a copy of every source element of a known kind.
    void CopyBasePartDatas(CQoBaseUnitDatas *target, const CQoBaseUnitDatas *source);

private:
    bool ReadElements(CArchive &ar);

    std::vector<std::unique_ptr<CZqBase>> m_elements;
};
