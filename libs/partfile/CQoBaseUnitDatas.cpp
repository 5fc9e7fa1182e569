/*
 * Holds a list of geometric elements that it owns, applies moves, mirrors, turns and scalings to
 * all of them, and stores and loads them through an archive. Each element is stored as a kind code
 * followed by its own data; GetElementMode gives the code on writing and CreateElement makes the
 * matching object on reading. Elements of other kinds can be held and transformed, but copying
 * leaves them out and storing keeps only their code.
 */
#include "CQoBaseUnitDatas.h"

#include "CQoVersionManage.h"
#include "PartMessage.h"
#include "kernel/CArchive.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqDatasBlock.h"
#include "kernel/CZqEllipse.h"
#include "kernel/CZqRect.h"
#include "kernel/ZqGeometry.h"

#include <algorithm>

namespace {

// The least a stored element takes: its kind code.
constexpr qint64 kMinElementBytes = 4;

} // namespace

CQoBaseUnitDatas::CQoBaseUnitDatas(const CQoBaseUnitDatas &other)
{
    CopyBasePartDatas(this, &other);
}

CQoBaseUnitDatas::~CQoBaseUnitDatas() = default;

int CQoBaseUnitDatas::IsExistData(CZqBase *element) const
{
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [element](const auto &e) { return e.get() == element; })
               ? 1
               : 0;
}

// On 1 the list owns the element and will delete it; on 0 nothing is taken over. The search by
// address keeps one pointer from being owned, and later deleted, twice.
int CQoBaseUnitDatas::AddData(CZqBase *element)
{
    if (!element || IsExistData(element))
        return 0;
    m_elements.emplace_back(element);
    return 1;
}

// The pointer stays owned by the list and is dead after ReleaseBaseUnitDatas; an index out of
// range gives null.
CZqBase *CQoBaseUnitDatas::GetObjectPtr(int index) const
{
    if (index < 0 || index >= GetObjectNum())
        return nullptr;
    return m_elements[index].get();
}

void CQoBaseUnitDatas::ReleaseBaseUnitDatas()
{
    m_elements.clear();
}

// Serialize writes this result to the file, so the values of the kinds are part of the file
// format, and a new kind needs a case both here and in CreateElement.
int CQoBaseUnitDatas::GetElementMode(CZqBase *element) const
{
    // The kernel's modes by class name share the codes of curves, rectangles, circles and
    // ellipses; every other kind has none here.
    switch (CZqDatasBlock::GetElementMode(element)) {
    case CZqDatasBlock::ModeCurve:
        return KindCurve;
    case CZqDatasBlock::ModeRect:
        return KindRect;
    case CZqDatasBlock::ModeCircle:
        return KindCircle;
    case CZqDatasBlock::ModeEllipse:
        return KindEllipse;
    default:
        return KindOther;
    }
}

// The caller owns the new object. Null marks a kind that cannot be created, which ReadElements
// treats as a broken file.
CZqBase *CQoBaseUnitDatas::CreateElement(int kind) const
{
    switch (kind) {
    case KindCurve:
        return new CZqCurve(2, 0, 1, 0);
    case KindRect:
        return new CZqRect(0, 1, 0);
    case KindCircle:
        return new CZqCircle();
    case KindEllipse:
        return new CZqEllipse();
    default:
        return nullptr;
    }
}

// Clones are added to what the target already holds: two elements there and three curves in the
// source make five. Clear the target first if it should become a plain copy.
void CQoBaseUnitDatas::CopyBasePartDatas(CQoBaseUnitDatas *target, const CQoBaseUnitDatas *source)
{
    if (!target || !source)
        return;
    for (const auto &element : source->m_elements) {
        if (GetElementMode(element.get()) != KindOther)
            target->AddData(element->Clone());
    }
}

ZQRECT CQoBaseUnitDatas::GetExternalRect()
{
    QList<CZqBase *> elements;
    for (const auto &element : m_elements)
        elements.append(element.get());
    return GetArrayExternalRect(elements);
}

void CQoBaseUnitDatas::TransferCoordinate(const CZqPoint &offset)
{
    for (const auto &element : m_elements)
        element->TransferCoordinate(offset);
}

void CQoBaseUnitDatas::Symmetry(const CZqPoint &first, const CZqPoint &second)
{
    for (const auto &element : m_elements)
        element->Symmetry(first, second);
}

void CQoBaseUnitDatas::Rotate(const CZqPoint &centre, double angle)
{
    for (const auto &element : m_elements)
        element->Rotate(centre, angle);
}

void CQoBaseUnitDatas::ScaleCoordinate(const CZqPoint &centre, double factor)
{
    for (const auto &element : m_elements)
        element->ScaleCoordinate(centre, factor);
}

void CQoBaseUnitDatas::Serialize(CArchive &ar)
{
    const QString &version = CQoVersionManage::s_m_strQelvoVersionFileQoDll;
    if (ar.IsStoring()) {
        // The count includes elements of other kinds, because each of them still writes its code;
        // leaving them out would put the reader out of step.
        ar << static_cast<qint32>(m_elements.size());
        for (const auto &element : m_elements) {
            const qint32 kind = GetElementMode(element.get());
            ar << kind;
            if (kind != KindOther)
                element->Serialize(&ar, version);
        }
        return;
    }
    // The old elements go before the version is checked, so a refused file leaves the list empty.
    ReleaseBaseUnitDatas();
    const QString &fileVersion = CQoVersionManage::s_m_strQelvoVersionFile;
    if (fileVersion != CQoVersionManage::sc_m_strQelvoVersionCurrent &&
        fileVersion != CQoVersionManage::sc_m_strQelvoVersion1001) {
        ar.SetBad();
        QoPartShowMessage(QStringLiteral("版本错误，程序将退出"));
        return;
    }
    if (!ReadElements(ar)) {
        // ReadElements may stop halfway with some elements already added; clearing them means a
        // failed load never leaves part of a list.
        ReleaseBaseUnitDatas();
        ar.SetBad();
        QoPartShowMessage(QStringLiteral("文件格式错误，程序将退出"));
    }
}

bool CQoBaseUnitDatas::ReadElements(CArchive &ar)
{
    qint32 count = 0;
    ar >> count;
    // The count is checked against the bytes left before anything is created: with 400 bytes
    // remaining at most 100 elements can follow, so a count of 1000 is refused. Dividing the
    // remainder avoids a product that could overflow.
    if (!ar.IsOk() || (count > 0 && count > ar.Remaining() / kMinElementBytes))
        return false;
    const QString &version = CQoVersionManage::s_m_strQelvoVersionFileQoDll;
    for (qint32 i = 0; i < count; ++i) {
        qint32 kind = KindOther;
        ar >> kind;
        if (!ar.IsOk())
            return false;
        // Such an entry has no data after its code, so the next code follows directly, and the
        // list ends up shorter than the stored count.
        if (kind == KindOther)
            continue;
        // The smart pointer frees the element if its data turn out to be unreadable; it joins the
        // list only after a good read.
        std::unique_ptr<CZqBase> element(CreateElement(kind));
        if (!element)
            return false;
        element->Serialize(&ar, version);
        if (!ar.IsOk())
            return false;
        m_elements.push_back(std::move(element));
    }
    return true;
}
