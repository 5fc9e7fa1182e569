#include "BuiltInMessages.h"
#include "MessageFormat.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
QMap<int, QString> expectedCatalogue()
{
    QMap<int, QString> rows;
    QFile file(QStringLiteral(QELVO_TEST_DATA "/catalogue.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0)
            rows.insert(line.left(tab).toInt(), line.mid(tab + 1));
    }
    return rows;
}
} // namespace

TEST(BuiltInMessages, EveryNumberHoldsItsText)
{
    const QStringList texts = BuiltInMessages::texts();
    const QMap<int, QString> expected = expectedCatalogue();
    ASSERT_EQ(expected.size(), BuiltInMessages::Count);
    ASSERT_EQ(texts.size(), BuiltInMessages::Count);
    for (int i = 0; i < BuiltInMessages::Count; ++i)
        EXPECT_EQ(texts[i], expected[i]) << "message " << i;
}

TEST(BuiltInMessages, UnusedRowsAreEmptyAndTheRestAreNot)
{
    const QStringList texts = BuiltInMessages::texts();
    const QList<int> unused = {56, 97, 98, 99, 100};
    for (int i = 0; i < BuiltInMessages::Count; ++i)
        EXPECT_EQ(texts[i].isEmpty(), unused.contains(i)) << "message " << i;
}

TEST(BuiltInMessages, FormatTextsTakeTheirArgumentsInOrder)
{
    // Number of directives of each kind a caller has to fill.
    struct BuiltInMessagesCase
    {
        int number;
        int textArguments;
        int numberArguments;
    };
    const BuiltInMessagesCase cases[] = {{3, 1, 0},   {21, 2, 0},  {22, 0, 1}, {59, 3, 0},
                                         {105, 4, 0}, {159, 0, 1}, {45, 0, 0}};
    const QStringList texts = BuiltInMessages::texts();
    static const QRegularExpression textDirective(u"%[sS]"_s), numberDirective(u"%d"_s);
    for (const BuiltInMessagesCase &c : cases) {
        EXPECT_EQ(texts[c.number].count(textDirective), c.textArguments) << c.number;
        EXPECT_EQ(texts[c.number].count(numberDirective), c.numberArguments) << c.number;
    }
    EXPECT_EQ(FormatMessage(texts[21], {u"S-01"_s, u"K-9"_s}), u"样板号：S-01； 款号：K-9"_s);
    EXPECT_EQ(FormatMessage(texts[159], {12}), u"成功添加12种物料"_s);
}

TEST(MessageFormat, DirectivesAndEdgeCases)
{
    struct BuiltInMessagesCase
    {
        QString pattern;
        QVariantList arguments;
        QString expected;
    };
    const BuiltInMessagesCase cases[] = {
        {u"删除%S?"_s, {u"a"_s}, u"删除a?"_s},   {u"%d%%"_s, {7}, u"7%"_s},
        {u"[%s][%s]"_s, {u"x"_s}, u"[x][%s]"_s}, {u"trailing %"_s, {}, u"trailing %"_s},
        {u"%x stays"_s, {1}, u"%x stays"_s},     {u"%s"_s, {u"%d"_s}, u"%d"_s},
    };
    for (const BuiltInMessagesCase &c : cases)
        EXPECT_EQ(FormatMessage(c.pattern, c.arguments), c.expected) << c.pattern.toStdString();
}
