/*
 * Passes the reference lists through an archive in one fixed order for storing and loading.
 */
#include "CSameCpInfo.h"

#include "ZqSerial.h"

namespace {

constexpr int kStoredInfoSize = 12;
constexpr int kStoredInfoColorSize = 16;

} // namespace

void CSameCpInfo::Clear()
{
    *this = CSameCpInfo();
}

void CSameCpInfo::Serialize(CArchive &ar)
{
    using ZqSerial::IoList;
    for (InfoList *list : {&m_daoKou, &m_jb, &m_inText, &m_inClose, &m_kongSign, &m_daKong, &m_inPart,
                           &m_maiWei, &m_cutCur, &m_fbWText})
        IoList(ar, *list, kStoredInfoSize);
    // Stored after the ten other lists, although declared third.
    IoList(ar, m_inLine, kStoredInfoColorSize);
    ZqSerial::Io(ar, m_symLine);
}
