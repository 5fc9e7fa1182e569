/*
 * Stores and loads the seam-walk record as one framed object; the same statements serve both
 * directions, so their order is the file layout.
 */
#include "CZipSewInfo.h"

#include "ZqSerial.h"
#include "ZqTags.h"

namespace {

constexpr quint16 kZipSewRecordVersion = 1;

void IoMarks(CArchive &ar, QList<int> &marks)
{
    ZqSerial::IoEach(ar, marks, 4, [&ar](int &mark) { ZqSerial::Io(ar, mark); });
}

} // namespace

void CZipSewInfo::Serialize(CArchive &ar)
{
    using ZqSerial::Io;
    // A failed open leaves the fields as they were.
    if (!ar.OpenObject(ZqTags::kZipSewRecord, kZipSewRecordVersion))
        return;
    Io(ar, m_nFlag);
    Io(ar, m_nFixMark);
    Io(ar, m_nMovMark);
    IoMarks(ar, m_allFix);
    IoMarks(ar, m_allMov);
    Io(ar, m_dMovX);
    Io(ar, m_dMovY);
    Io(ar, m_dOriCpAng);
    Io(ar, m_dTrackLen);
    ar.EndObject();
}
