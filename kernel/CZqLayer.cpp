#include "CZqLayer.h"

#include "ZqGeometry.h"
#include "ZqImageExport.h"

#include <QPainter>
#include <memory>

namespace {

template <typename T> int FindById(const ZqArray<T> &array, int id)
{
    for (int i = 0; i < array.GetSize(); ++i) {
        if (array[i].GetID() == id)
            return i;
    }
    return -1;
}

} // namespace

CZqLayer::CZqLayer() = default;

CZqLayer::~CZqLayer() = default;

template <typename T> int CZqLayer::AddCopy(ZqArray<T> &array, const T &element)
{
    std::unique_ptr<T> copy(static_cast<T *>(element.Clone()));
    copy->SetID(++m_nElementCounter);
    array.Adopt(std::move(copy));
    return m_nElementCounter;
}

int CZqLayer::AddCurve(const CZqCurve &curve)
{
    return AddCopy(m_curves, curve);
}

int CZqLayer::AddRect(const CZqRect &rect)
{
    return AddCopy(m_rects, rect);
}

int CZqLayer::AddCircle(const CZqCircle &circle)
{
    return AddCopy(m_circles, circle);
}

int CZqLayer::AddArcCircle(const CZqArcCircle &arc)
{
    return AddCopy(m_arcs, arc);
}

int CZqLayer::AddEllipse(const CZqEllipse &ellipse)
{
    return AddCopy(m_ellipses, ellipse);
}

int CZqLayer::AddText(const CZqText &text)
{
    return AddCopy(m_texts, text);
}

int CZqLayer::AddPart(const CZqPartDatas &part)
{
    return AddCopy(m_parts, part);
}

int CZqLayer::AddGroup(const CQoGroup &group)
{
    auto copy = std::make_unique<CQoGroup>(group);
    copy->SetID(++m_nElementCounter);
    copy->AppendBind(this);
    m_groups.Adopt(std::move(copy));
    return m_nElementCounter;
}

int CZqLayer::GetIndex(int id, int kind) const
{
    switch (kind) {
    case ZQ_KIND_CURVE:
        return FindById(m_curves, id);
    case ZQ_KIND_RECT:
        return FindById(m_rects, id);
    case ZQ_KIND_ELLIPSE:
        return FindById(m_ellipses, id);
    case ZQ_KIND_CIRCLE:
        return FindById(m_circles, id);
    case ZQ_KIND_ARC:
        return FindById(m_arcs, id);
    case ZQ_KIND_GROUP:
        return FindById(m_groups, id);
    case ZQ_KIND_TEXT:
        return FindById(m_texts, id);
    case ZQ_KIND_PART:
        return FindById(m_parts, id);
    default:
        return -1;
    }
}

CZqBase *CZqLayer::GetElementByInfo(const QOELEMENTINFO &info)
{
    const int i = GetIndex(info);
    if (i < 0)
        return nullptr;
    switch (info.kind) {
    case ZQ_KIND_CURVE:
        return m_curves.GetPtr(i);
    case ZQ_KIND_RECT:
        return m_rects.GetPtr(i);
    case ZQ_KIND_ELLIPSE:
        return m_ellipses.GetPtr(i);
    case ZQ_KIND_CIRCLE:
        return m_circles.GetPtr(i);
    case ZQ_KIND_ARC:
        return m_arcs.GetPtr(i);
    case ZQ_KIND_TEXT:
        return m_texts.GetPtr(i);
    case ZQ_KIND_PART:
        return m_parts.GetPtr(i);
    default:
        return nullptr;
    }
}

CQoGroup *CZqLayer::GetGroupByID(int id)
{
    const int i = FindById(m_groups, id);
    return i < 0 ? nullptr : m_groups.GetPtr(i);
}

QList<CZqBase *> CZqLayer::AllElements()
{
    QList<CZqBase *> all;
    auto append = [&all](auto &array) {
        for (int i = 0; i < array.GetSize(); ++i)
            all.append(array.GetPtr(i));
    };
    append(m_parts);
    append(m_rects);
    append(m_circles);
    append(m_arcs);
    append(m_ellipses);
    append(m_curves);
    append(m_texts);
    return all;
}

ZQRECT CZqLayer::GetExternalRect()
{
    return GetArrayExternalRect(AllElements());
}

void CZqLayer::DaoDraw(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (!painter)
        return;
    if (scale != 1.0) {
        painter->save();
        painter->scale(scale, scale);
    }
    for (CZqBase *element : AllElements())
        element->Draw(painter, 1.0, clip);
    if (scale != 1.0)
        painter->restore();
}

int CZqLayer::SaveImageFile(const QString &path, COLORREF bg, const QString &ext)
{
    return ZqImageExport::Save([this](QPainter *p) { DaoDraw(p, 1.0, ZQRECT{}); }, GetExternalRect(), path,
                               bg, ext);
}

int CZqLayer::SaveThumbImageFile(const QString &path, COLORREF bg, const QString &ext, int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return ZqImageExport::Save([this](QPainter *p) { DaoDraw(p, 1.0, ZQRECT{}); }, GetExternalRect(), path,
                               bg, ext, width, height);
}
