/*
 * Stores and loads a group through one sequence of fields for both directions, so their order here
 * is the stored format itself.
 */
#include "CQoGroup.h"

#include "ZqSerial.h"
#include "ZqTags.h"

namespace {

constexpr quint16 kGroupVersion = 1;

} // namespace

void CQoGroup::Serialize(CArchive *ar, const QString &version)
{
    Q_UNUSED(version);
    using ZqSerial::Io;
    // A null archive or an unreadable frame header leaves the group untouched.
    if (!ar || !ar->OpenObject(ZqTags::kGroup, kGroupVersion))
        return;
    Io(*ar, m_nID);
    Io(*ar, m_nSameCpMark);
    ZqSerial::IoList(*ar, m_groupDatas, 12);
    Io(*ar, m_nSymCpFlag);
    m_sameCpInfo.Serialize(*ar);
    m_symCpInfo.Serialize(*ar);
    Io(*ar, m_nSameCpElmSelState);
    Io(*ar, m_bwlInfo);
    m_caiPian.Serialize(*ar);
    Io(*ar, m_refPoint);
    Io(*ar, m_dAngle);
    Io(*ar, m_strName);
    Io(*ar, m_strIdentifier);
    ar->EndObject();
}
