/*
 * Keeps the category names sorted without duplicates and sets the starting font.
 */
#include "TextInputSettings.h"

bool CategoryNames::Insert(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QString key = name.toLower();
    int at = 0;
    for (; at < m_names.size(); ++at) {
        const QString held = m_names.at(at).toLower();
        // The scan stops at the first smaller key: "Bb" goes between "c" and "a", and "C" is
        // refused.
        if (held == key)
            return false;
        if (held < key)
            break;
    }
    m_names.insert(at, name);
    return true;
}

TextInputSettings::TextInputSettings()
{
    font.height = -27;
    font.weight = 400;
    font.charSet = 0;
    font.faceName = QStringLiteral("宋体");
}
