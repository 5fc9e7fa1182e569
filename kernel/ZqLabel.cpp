#include "ZqLabel.h"

#include "ZqSerial.h"
#include "ZqTags.h"

namespace {

constexpr quint16 kZqLabelRecordVersion = 1;

} // namespace

void ZQLABEL::Serialize(CArchive &ar, const QString &version)
{
    using ZqSerial::Io;
    if (!ar.OpenObject(ZqTags::kLabel, kZqLabelRecordVersion))
        return;
    Io(ar, textId);
    for (QString &text : texts)
        Io(ar, text);
    Io(ar, curveId);
    Io(ar, secondId);
    rect.Serialize(&ar, version);
    Io(ar, ownerId);
    ZqSerial::IoEach(ar, curveIds, 4, [&ar](int &id) { Io(ar, id); });
    Io(ar, classFlag);
    ar.EndObject();
}
