#include "CQoVersionManage.h"

#include "CQoPartFile.h"
#include "kernel/CArchive.h"
#include "kernel/ZqConstants.h"

const QString CQoVersionManage::sc_m_strQelvoVersionCurrent = QStringLiteral("1.0.0.1");
const QString CQoVersionManage::sc_m_strQelvoVersion1001 = QStringLiteral("1.0.0.1");
const QString CQoVersionManage::sc_m_strQelvoVersionCurrentQoDll =
    QString::fromLatin1(ZqConst::kKernelVersion);
// Defined here so that the head below is made from it (one translation unit, in order).
const QString CQoPartFile::sc_strFolderName = QStringLiteral("part_dir");
const QString CQoPartFile::sc_strExtName = QStringLiteral("qoprt");
QString CQoVersionManage::s_m_strQelvoVersionFile = CQoVersionManage::sc_m_strQelvoVersionCurrent;
QString CQoVersionManage::s_m_strQelvoVersionFileQoDll = CQoVersionManage::sc_m_strQelvoVersionCurrentQoDll;
QString CQoVersionManage::s_strFileHead = CQoPartFile::sc_strExtName;

bool CQoVersionManage::Serialize(CArchive &ar)
{
    if (ar.IsStoring()) {
        s_m_strQelvoVersionFileQoDll = sc_m_strQelvoVersionCurrentQoDll;
        ar << s_m_strQelvoVersionFile << s_m_strQelvoVersionFileQoDll << s_strFileHead;
        return ar.IsOk();
    }
    QString fileVersion, kernelVersion, head;
    ar >> fileVersion >> kernelVersion >> head;
    if (!ar.IsOk())
        return false;
    s_m_strQelvoVersionFile = fileVersion;
    s_m_strQelvoVersionFileQoDll = kernelVersion;
    s_strFileHead = head;
    return true;
}
