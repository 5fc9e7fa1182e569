/*
 * Gives each file of one download a name that does not collide with earlier ones, ignoring case.
 */
#include "DownloadNames.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString DownloadNames::claim(const QString &name)
{
    QString claimed = name;
    if (m_used.contains(name.toLower())) {
        const QFileInfo info(name);
        const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
        const QString stem = name.left(name.size() - suffix.size());
        // A second "plan.dxf" becomes "plan (2).dxf", or "plan (3).dxf" if the folder already
        // holds that; "a.tar.gz" becomes "a.tar (2).gz".
        for (int n = 2; m_used.contains(claimed.toLower()) || QFileInfo::exists(m_folder + claimed); ++n)
            claimed = u"%1 (%2)%3"_s.arg(stem).arg(n).arg(suffix);
        m_renamed << name + u" → "_s + claimed;
    }
    m_used.insert(claimed.toLower());
    return claimed;
}

void DownloadNames::clear()
{
    m_used.clear();
    m_renamed.clear();
}
