/*
 * The rectangle and then the label indexes pass through the archive inside one versioned object;
 * when it does not open, neither is touched.
 */
#include "ZqChildLabel.h"

#include "ZqSerial.h"
#include "ZqTags.h"

namespace {

constexpr quint16 kChildLabelRecordVersion = 1;

} // namespace

void struChildLab::Serialize(CArchive &ar, const QString &version)
{
    if (!ar.OpenObject(ZqTags::kChildLabel, kChildLabelRecordVersion))
        return;
    rect.Serialize(&ar, version);
    ZqSerial::IoEach(ar, labelIndexes, 4, [&ar](qint32 &index) { ZqSerial::Io(ar, index); });
    ar.EndObject();
}
