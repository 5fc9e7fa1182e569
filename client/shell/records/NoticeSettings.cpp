/*
 * Reads and writes the notice choices as numbers in one section of the client's settings file,
 * opening that file anew for each read or save.
 */
#include "NoticeSettings.h"

#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

namespace {

const QString Section = QStringLiteral("MessageNoticeType");

struct Kind
{
    const char16_t *code;
    const char16_t *description;
};

// EditSort has a description here but is not among codes(), so load() gives no row for it.
const Kind Kinds[] = {
    {u"Issue", u"版本变更通知"},        {u"Audit", u"锁定审核/反审核"},
    {u"Arrange", u"后续工作项通知"},    {u"Accept", u"接收后续工作项"},
    {u"Acquire", u"自取设计/制版工作"}, {u"EditSort", u"编辑电子文件进度版本"},
};

} // namespace

QStringList NoticeSettings::codes()
{
    return QStringLiteral("Issue;Audit;Arrange;Accept;Acquire").split(u';');
}

QString NoticeSettings::description(const QString &code)
{
    for (const Kind &kind : Kinds) {
        if (code == QString::fromUtf16(kind.code))
            return QString::fromUtf16(kind.description);
    }
    return code;
}

NoticeSettings::NoticeSettings(const QString &programFolder) : m_path(ClientSettingsFile::path(programFolder))
{
}

int NoticeSettings::choiceOf(const QString &code) const
{
    const int value = IniFile(m_path).readInt(Section, code, -1);
    // A missing entry reads as -1 and, like a stored 7, becomes 0.
    return value >= 1 && value <= 3 ? value : 0;
}

QList<NoticeSettings::Row> NoticeSettings::load() const
{
    QList<Row> rows;
    for (const QString &code : codes())
        rows.append({code, choiceOf(code)});
    return rows;
}

int NoticeSettings::toggled(int current, int column)
{
    // Ticking column 2 while 2 is chosen gives 0; ticking 3 gives 3.
    return current == column ? 0 : column;
}

bool NoticeSettings::save(const QList<Row> &rows) const
{
    IniFile file(m_path);
    // Erasing first is what removes a cleared choice, since rows with 0 are not written. Entries
    // whose code is not in rows disappear as well.
    if (!file.deleteSection(Section))
        return false;
    for (const Row &row : rows) {
        if (!row.code.isEmpty() && row.choice >= 1 && row.choice <= 3 &&
            !file.writeString(Section, row.code, QString::number(row.choice)))
            return false;
    }
    return true;
}
