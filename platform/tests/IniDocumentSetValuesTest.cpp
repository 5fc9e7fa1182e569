#include "IniDocument.h"

#include <gtest/gtest.h>

namespace {

QByteArray oneByOne(const QByteArray &start, const QList<IniDocument::Entry> &values)
{
    IniDocument document = IniDocument::fromBytes(start, CodePage("CP936"));
    for (const IniDocument::Entry &entry : values)
        document.setValue(QStringLiteral("S"), entry.first, entry.second);
    return document.toBytes();
}

} // namespace

TEST(IniDocumentSetValues, SameFileAsOneKeyAtATime)
{
    const QList<IniDocument::Entry> values = {
        {QStringLiteral("b"), QStringLiteral("2")},    {QStringLiteral("NEW"), QStringLiteral("n")},
        {QStringLiteral("A"), QStringLiteral("1")},    {QStringLiteral("new"), QStringLiteral("m")},
        {QStringLiteral("c"), QStringLiteral("中文")}, {QStringLiteral(" d "), QStringLiteral("4")}};
    const QByteArray starts[] = {
        "",
        "[Other]\r\nx=1\r\n",
        "[S]\r\na=old\r\nb=2\r\n\r\n[T]\r\ny=2\r\n",
        "[s]\nA=1\n; note\nb=x\nb=dup",
        "[S]\r\na=1\r\n[S]\r\nc=second section\r\n",
    };
    for (const QByteArray &start : starts) {
        IniDocument document = IniDocument::fromBytes(start, CodePage("CP936"));
        ASSERT_TRUE(document.setValues(QStringLiteral("S"), values)) << start.constData();
        EXPECT_EQ(document.toBytes(), oneByOne(start, values)) << start.constData();
    }
}

TEST(IniDocumentSetValues, RefusedLinesChangeNothing)
{
    const QByteArray start = "[S]\r\na=1\r\n";
    IniDocument document = IniDocument::fromBytes(start, CodePage("CP936"));
    EXPECT_FALSE(document.setValues(QStringLiteral("S"),
                                    {{QStringLiteral("a"), QStringLiteral("2")},
                                     {QStringLiteral("b"), QStringLiteral("no GBK \U0001F600")}}));
    EXPECT_EQ(document.toBytes(), start);
}
