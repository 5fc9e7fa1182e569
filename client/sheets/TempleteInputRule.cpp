/*
 * Supplies the fixed names an import rule uses, block prefixes and column letters, built on first
 * use and kept for later calls.
 */
#include "TempleteInputRule.h"

using namespace Qt::StringLiterals;

QString TempleteInputRule::prefix(Block which)
{
    // Indexed by the Block enumerator, so the order must follow the enum.
    static const std::array<QString, BlockCount> prefixes{
        QString(), u"Size"_s, u"Material"_s, u"WorkUpGuide"_s, u"Color"_s, u"Pack"_s, u"BasicStyleImage"_s};
    return prefixes.at(which);
}

const QStringList &TempleteColumnLetters()
{
    static const QStringList letters = [] {
        QStringList list;
        for (QChar letter = u'A'; letter <= u'Z'; letter = QChar(letter.unicode() + 1))
            list << QString(letter);
        for (QChar letter = u'A'; letter <= u'Z'; letter = QChar(letter.unicode() + 1))
            list << u"A"_s + letter;
        return list;
    }();
    return letters;
}
