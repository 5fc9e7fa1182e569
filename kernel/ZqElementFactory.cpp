/*
 * Builds elements from archive tags and passes them the archive to fill or write themselves. Read
 * peeks at the next tag, has Create make the matching empty object and runs its Serialize; Write
 * goes straight to Serialize, so both directions share the element's own framing. Every null
 * result means the caller has nothing to delete.
 */
#include "ZqElementFactory.h"

#include "CZqArcCircle.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqEllipse.h"
#include "CZqGarmentCutDatas.h"
#include "CZqRect.h"
#include "CZqText.h"
#include "ZqTags.h"

#include <memory>

namespace ZqElementFactory {

CZqBase *Create(quint32 tag)
{
    switch (tag) {
    case ZqTags::kCurve:
        return new CZqCurve(CZqCurve::StyleSmooth, 0, 1.0, 0);
    case ZqTags::kRect:
        return new CZqRect(0, 1.0, 0);
    case ZqTags::kCircle:
        return new CZqCircle();
    case ZqTags::kArc:
        return new CZqArcCircle();
    case ZqTags::kEllipse:
        return new CZqEllipse();
    case ZqTags::kText:
        return new CZqText();
    case ZqTags::kPart:
        return new CZqPartDatas();
    case ZqTags::kPiece:
        return new CZqPieceDatas();
    default:
        return nullptr;
    }
}

CZqBase *Read(CArchive *ar, const QString &version)
{
    if (!ar || !ar->IsLoading() || !ar->IsOk())
        return nullptr;
    // The tag must stay unread here, because the skipping branch below still opens the frame by
    // it.
    const quint32 tag = ar->PeekTag();
    std::unique_ptr<CZqBase> element(Create(tag));
    if (!element) {
        // A kind this reader does not know: step over its frame.
        if (tag != 0 && ar->BeginObject(tag, nullptr))
            ar->EndObject();
        else
            ar->SetBad();
        return nullptr;
    }
    element->Serialize(ar, version);
    // A read that breaks off part way deletes the half-filled element through the unique_ptr;
    // otherwise ownership passes to the caller.
    return ar->IsOk() ? element.release() : nullptr;
}

void Write(CArchive *ar, CZqBase *element, const QString &version)
{
    if (ar && element)
        element->Serialize(ar, version);
}

} // namespace ZqElementFactory
