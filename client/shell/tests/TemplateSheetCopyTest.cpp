#include "TemplateSheetCopy.h"
#include "RecordsTest.h"
#include "SilentStop.h"

namespace {

class TemplateSheetCopyTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QStringLiteral("S1")},
                                                 {QStringLiteral("cTempleteNo"), QStringLiteral("T-1")},
                                                 {QStringLiteral("cDescription"), QStringLiteral("kept")},
                                                 {QStringLiteral("cAuditMan"), QStringLiteral("boss")},
                                                 {QStringLiteral("cTempleteMan"), QStringLiteral("u2")},
                                                 {QStringLiteral("cSynchState"), QStringLiteral("1")}});
        insertRow(QStringLiteral("jqerppictur.JqPicture"),
                  {{QStringLiteral("MID"), QStringLiteral("P1")},
                   {QStringLiteral("LID"), QStringLiteral("S1")},
                   {QStringLiteral("cPictureName"), QStringLiteral("front")},
                   {QStringLiteral("iPicture"), QByteArray("pic")}});
        insertRow(QStringLiteral("jqerppictur.JqFileStorage"),
                  {{QStringLiteral("MID"), QStringLiteral("A1")},
                   {QStringLiteral("LID"), QStringLiteral("S1")},
                   {QStringLiteral("FileName"), QStringLiteral("a.txt")},
                   {QStringLiteral("FileUser"), QStringLiteral("u2")},
                   {QStringLiteral("Files"), QByteArray("att")}});
        insertRow(QStringLiteral("JqNeedMaterial"), {{QStringLiteral("MID"), QStringLiteral("N1")},
                                                     {QStringLiteral("LID"), QStringLiteral("S1")},
                                                     {QStringLiteral("cMaterialNo"), QStringLiteral("M-1")}});
        insertRow(QStringLiteral("JqMeasure"), {{QStringLiteral("MID"), QStringLiteral("E1")},
                                                {QStringLiteral("LID"), QStringLiteral("S1")},
                                                {QStringLiteral("cDesc"), QStringLiteral("chest")}});
    }
    QString copy(const QString &sizes)
    {
        QString key;
        EXPECT_TRUE(RunUserOperation([&] {
            key = CopyTemplateSheet(QStringLiteral("S1"), QStringLiteral("T-2"), QStringLiteral("C-2"),
                                    QStringLiteral("M"), sizes, QStringLiteral("u1"),
                                    QStringLiteral("series"), QStringLiteral("type"));
        })) << boxTexts().join(u'\n').toStdString();
        return key;
    }
};

TEST_P(TemplateSheetCopyTest, CopiesTheSheetWithItsRows)
{
    const QString key = copy(QStringLiteral("S|M||L"));
    ASSERT_FALSE(key.isEmpty());
    const QVariantList sheet{key};
    EXPECT_EQ(value(QStringLiteral("SELECT cTempleteNo FROM JqTemplete WHERE MID = ?"), sheet).toString(),
              QStringLiteral("T-2"));
    EXPECT_EQ(value(QStringLiteral("SELECT cDescription FROM JqTemplete WHERE MID = ?"), sheet).toString(),
              QStringLiteral("kept"));
    EXPECT_EQ(value(QStringLiteral("SELECT cSize FROM JqTemplete WHERE MID = ?"), sheet).toString(),
              QStringLiteral("S|M||L"));
    EXPECT_EQ(
        count(QStringLiteral("JqTemplete"),
              QStringLiteral("MID = ? AND cAuditMan IS NULL AND cTempleteMan IS NULL AND cSynchState IS NULL "
                             "AND tMakeDate IS NOT NULL AND cMaker = 'u1' AND cStyleSeries = 'series'"),
              sheet),
        1);
    EXPECT_EQ(value(QStringLiteral("SELECT cAuditMan FROM JqTemplete WHERE MID = 'S1'")).toString(),
              QStringLiteral("boss"));
    EXPECT_EQ(value(QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = ? AND iSerialNo = 3"), sheet)
                  .toString(),
              QStringLiteral("L"));
    EXPECT_EQ(count(QStringLiteral("JqStyleSize"), QStringLiteral("LID = ?"), sheet), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = ?"), sheet)
                  .toByteArray(),
              QByteArray("pic"));
    EXPECT_EQ(
        count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = ? AND MID <> 'P1'"), sheet), 1);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqFileStorage"),
                    QStringLiteral("LID = ? AND FileUser = 'u1' AND FileDate IS NOT NULL AND MID <> 'A1'"),
                    sheet),
              1);
    EXPECT_EQ(
        count(QStringLiteral("JqNeedMaterial"), QStringLiteral("LID = ? AND cMaterialNo = 'M-1'"), sheet), 1);
    EXPECT_EQ(count(QStringLiteral("JqMeasure"), QStringLiteral("LID = ? AND cDesc = 'chest'"), sheet), 1);
    EXPECT_EQ(count(QStringLiteral("JqNeedMaterial"), QStringLiteral("LID = 'S1'")), 1);
}

TEST_P(TemplateSheetCopyTest, AFailurePartWayLeavesNoCopy)
{
    failInsertsInto(QStringLiteral("JqMeasure"));
    EXPECT_FALSE(RunUserOperation([] {
        CopyTemplateSheet(QStringLiteral("S1"), QStringLiteral("T-2"), QString(), QString(),
                          QStringLiteral("S|M"), QStringLiteral("u1"), QString(), QString());
    }));
    EXPECT_EQ(count(QStringLiteral("JqTemplete")), 1);
    EXPECT_EQ(count(QStringLiteral("JqStyleSize")), 0);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 1);
    EXPECT_EQ(count(QStringLiteral("JqNeedMaterial")), 1);
}

TEST_P(TemplateSheetCopyTest, AMissingSourceGivesNoKey)
{
    QString key = QStringLiteral("unset");
    EXPECT_TRUE(RunUserOperation([&] {
        key = CopyTemplateSheet(QStringLiteral("nope"), QStringLiteral("T-2"), QString(), QString(),
                                QString(), QStringLiteral("u1"), QString(), QString());
    }));
    EXPECT_TRUE(key.isEmpty());
    EXPECT_EQ(count(QStringLiteral("JqTemplete")), 1);
}

QELVO_BACKEND_TESTS(TemplateSheetCopyTest);

} // namespace
