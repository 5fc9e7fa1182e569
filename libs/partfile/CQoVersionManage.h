// The version header of the part files: file version, kernel version and file head, kept
// process-wide. Containers write the current values and remember the last ones read.
#pragma once

#include <QString>

class CArchive;

class CQoVersionManage
{
public:
    static const QString sc_m_strQelvoVersionCurrent;
    static const QString sc_m_strQelvoVersion1001;
    static const QString sc_m_strQelvoVersionCurrentQoDll;
    // File version written, or the last one read.
    static QString s_m_strQelvoVersionFile;
    // Kernel version written, or the last one read; handed to every serialised kernel object.
    static QString s_m_strQelvoVersionFileQoDll;
    // File head written, or the last one read.
    static QString s_strFileHead;

    CQoVersionManage() = default;
    virtual ~CQoVersionManage() = default;

    // The object's own content: none here.
    virtual void Serialize(CArchive *) {}
    // Writes the header (the kernel version always the current one) or reads it into the
    // statics. A header that cannot be read whole leaves the statics as they were; false then.
    static bool Serialize(CArchive &ar);
};
