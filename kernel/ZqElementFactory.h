// Reads one framed element of any kind from an archive.
#pragma once

#include <QString>
#include <QtGlobal>

class CArchive;
class CZqBase;

namespace ZqElementFactory {

// A new empty element for an archive tag, or null for a tag that is no element.
CZqBase *Create(quint32 tag);
// The next element, read whole; null (the archive then bad, or the frame skipped when its
// tag is unknown to this reader) when none can be made.
CZqBase *Read(CArchive *ar, const QString &version);
// Writes any element (its own framed form).
void Write(CArchive *ar, CZqBase *element, const QString &version);

} // namespace ZqElementFactory
