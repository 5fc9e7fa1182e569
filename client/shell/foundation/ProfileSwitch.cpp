/*
 * Reads and writes on/off settings, trying the words before the numbers.
 */
#include "ProfileSwitch.h"

#include <IniFile.h>

using namespace Qt::Literals::StringLiterals;

bool ReadProfileSwitch(const IniFile &settings, const QString &section, const QString &key, bool fallback)
{
    const QString text = settings.readString(section, key).trimmed();
    if (text.isEmpty())
        return fallback;
    if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    // Any number but 0 is on, so "2" and "-1" give true; "yes" or a number too large for int gives
    // the fallback.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number != 0 : fallback;
}

QString ProfileSwitchText(bool value)
{
    return value ? u"1"_s : u"0"_s;
}
