// The theme and sample pictures on every back end: the drawing's theme through its design
// task, the reference sources and the other pictures of a theme, the theme tree by exact
// type, and the sample pictures of a drawing's sheets by its type.
#include "draw/resources/records/ThemePictureRecords.h"
#include "draw/resources/records/SamplePictureRecords.h"

#include "db/testing/SalesDatabaseTest.h"
#include "platform/ado/Catalogs.h"

namespace {

using namespace ThemePictureRecords;

// Writes plates straight into the table, so each test controls which fields are set.
class ThemePictureRecordsTest : public SalesDatabaseTest
{
protected:
    // Theme, type and picture are variants, so that a test can store NULL by passing an empty
    // QVariant.
    void plate(const QString &mid, const QVariant &lid, const QString &name, const QVariant &type,
               const QVariant &picture, const QString &description = QString())
    {
        run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cName, cType, cDesc, iPic) VALUES (?, "
                           "?, ?, ?, ?, ?)"),
            {mid, lid, name, type, description, picture});
    }
    static QStringList names(const QList<ThemePicture> &pictures)
    {
        QStringList list;
        for (const ThemePicture &picture : pictures)
            list << picture.name;
        return list;
    }
};

TEST_P(ThemePictureRecordsTest, TheDrawingsThemeComesThroughItsDesignTask)
{
    // Only T leads to a theme: its cTheme 春 is also the cTheme of the FashionManage row F1. E has
    // an empty theme, and N names 夏, which no FashionManage row carries.
    run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cTheme) VALUES ('T', '春'), ('E', '')"));
    run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cTheme) VALUES ('N', '夏')"));
    run(QStringLiteral("INSERT INTO FashionManage (MID, cTheme) VALUES ('F1', '春')"));
    // The last task contains quotes. It is looked up as one plain key, so it matches no row and
    // gives the empty key.
    const struct
    {
        const char *task;
        const char *key;
    } cases[] = {{"", ""}, {"T", "F1"}, {"missing", ""}, {"E", ""}, {"N", ""}, {"x' OR '1'='1", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(CurrentThemeKey(data, QString::fromUtf8(c.task)), QString::fromUtf8(c.key)) << c.task;
}

TEST_P(ThemePictureRecordsTest, AThemeListsItsReferenceSourcesApartFromItsOtherPictures)
{
    // The plate named b goes in before a, so the expected order a, b shows that the list is sorted
    // by name and not by insertion.
    plate(QStringLiteral("P1"), QStringLiteral("F1"), QStringLiteral("b"), QStringLiteral("PicSrc"),
          QByteArray("p1"));
    plate(QStringLiteral("P2"), QStringLiteral("F1"), QStringLiteral("a"), QStringLiteral("PicSrc"),
          QByteArray("p2"), QStringLiteral("d"));
    // A plate with a NULL type counts among the other pictures; a plain "not equal to PicSrc" in
    // SQL would drop it, since a comparison with NULL is not true.
    plate(QStringLiteral("P3"), QStringLiteral("F1"), QStringLiteral("c"), QVariant(), QByteArray("p3"));
    plate(QStringLiteral("P4"), QStringLiteral("F1"), QStringLiteral("d"), QStringLiteral("Element"),
          QByteArray("p4"));
    // It has the right theme and type but no picture, and is therefore left out of the list.
    plate(QStringLiteral("P5"), QStringLiteral("F1"), QStringLiteral("e"), QStringLiteral("PicSrc"),
          QVariant());
    // The right type under another theme, F2, so it must not show up for F1.
    plate(QStringLiteral("P6"), QStringLiteral("F2"), QStringLiteral("f"), QStringLiteral("PicSrc"),
          QByteArray("p6"));
    plate(QStringLiteral("P7"), QString(), QStringLiteral("g"), QStringLiteral("PicSrc"), QByteArray("p7"));

    const QList<ThemePicture> sources = ListPictures(data, QStringLiteral("F1"), Listing::ReferenceSources);
    EXPECT_EQ(names(sources), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.at(0).key, QStringLiteral("P2"));
    EXPECT_EQ(sources.at(0).description, QStringLiteral("d"));
    EXPECT_EQ(sources.at(0).typeCode, QStringLiteral("PicSrc"));
    EXPECT_EQ(sources.at(0).picture, QByteArray("p2"));
    EXPECT_EQ(names(ListPictures(data, QStringLiteral("F1"), Listing::OtherPictures)),
              (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
    // Rows without a theme belong to no drawing: the empty key lists nothing.
    EXPECT_TRUE(ListPictures(data, QString(), Listing::ReferenceSources).isEmpty());
    // An empty theme key is an ordinary answer and must not bring up a message box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Spring and spring are two types, also on a back end that compares text without regard to case.
TEST_P(ThemePictureRecordsTest, ThemesGoUnderTheirOwnTypeWhateverTheCaseOrder)
{
    run(QStringLiteral(
        "INSERT INTO FashionManage (MID, cType, cTheme) VALUES "
        "('M1', 'Spring', 'C'), ('M2', 'spring', 'B'), ('M3', 'Spring', 'A'), ('M4', 'Autumn', 'Z')"));
    // The rows are numbered through by type regardless of case and then by theme: Z 1, A 2, B 3, C
    // 4. The two spellings therefore interleave, and Spring holds the numbers 2 and 4 while spring
    // holds 3.
    const ThemeTree tree = ReadThemeTree(data);
    QStringList shown;
    for (const ThemeType &type : tree.types) {
        QStringList themes;
        // The numbers start at 1 and point into the key list shared by all types, hence the - 1:
        // number 4 is keys.at(3), M1.
        for (int i = 0; i < type.themes.size(); ++i)
            themes << type.themes.at(i) + QLatin1Char(' ') + QString::number(type.numbers.at(i)) +
                          QLatin1Char(' ') + tree.keys.at(type.numbers.at(i) - 1);
        shown << type.type + QStringLiteral(": ") + themes.join(QStringLiteral(", "));
    }
    // The order of the types is left open; the sort compares by case and puts Spring before
    // spring.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Autumn: Z 1 M4"), QStringLiteral("Spring: A 2 M3, C 4 M1"),
                                  QStringLiteral("spring: B 3 M2")}))
        << shown.join(QLatin1Char('|')).toStdString();
}

// Builds samples that each miss the list for one reason or differ in one field, so that the lists
// below show which rule applied.
class SamplePictureRecordsTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        // A fatal failure in the base function only returns from there, so the inserts have to be
        // held back here.
        if (HasFatalFailure())
            return;
        // Style S1 has the two sheets T1 and T2, and S2 has T3, so a search by style spans sheets
        // while a search by sheet does not.
        run(QStringLiteral(
            "INSERT INTO JqTemplete (MID, cCompStyleNo) VALUES ('T1', 'S1'), ('T2', 'S1'), ('T3', 'S2')"));
        // a3 has no thumbnail, a4 an empty colour, a5 a NULL colour, a6 another picture code, and
        // a7 belongs to the other style.
        sample("a1", "T1", "C02", "M", "Other", "a1");
        sample("a2", "T1", "C01", "L", "Other", "a2");
        sample("a3", "T2", "C01", "M", "Other", nullptr);
        sample("a4", "T1", "", "M", "Other", "a4");
        sample("a5", "T1", nullptr, "M", "Other", "a5");
        sample("a6", "T1", "C03", "M", "Front", "a6");
        sample("a7", "T3", "C01", "M", "Other", "a7");
        run(QStringLiteral("UPDATE JqTempletPic SET cPrinter = '王', cDescription = 'r' WHERE MID = 'a2'"));
        // Together with the next rows this makes a chain from a drawing to its style: file R has
        // the parent P, P has the parent B, and B carries the style number S1.
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('B', 'S1')"));
        run(QStringLiteral("INSERT INTO TBX_File (MID, LID, cFileType, cType) VALUES "
                           "('R', 'P', 'Scheme', 'Draw'), ('P', 'B', 'ProductStyle', 'Draw')"));
    }
    // A null colour is stored as NULL, unlike an empty one. A null thumbnail leaves out the
    // picture row altogether, while the sample itself is still inserted.
    void sample(const char *mid, const char *sheet, const char *colour, const char *size, const char *code,
                const char *thumbnail)
    {
        run(QStringLiteral(
                "INSERT INTO JqTempletPic (MID, LID, cColorNo, cSize, cPicCode) VALUES (?, ?, ?, ?, ?)"),
            {QLatin1String(mid), QLatin1String(sheet),
             colour ? QVariant(QString::fromUtf8(colour)) : QVariant(), QLatin1String(size),
             QLatin1String(code)});
        if (!thumbnail)
            return;
        // The thumbnails live in a table of the picture catalog, so its name has to be qualified;
        // being a name, it is put into the statement and not bound.
        const QString pictures = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                                 QStringLiteral("JqPicture"));
        run(QStringLiteral("INSERT INTO %1 (LID, iMinPicture) VALUES (?, ?)").arg(pictures),
            {QLatin1String(mid), QByteArray(thumbnail)});
    }
};

TEST_P(SamplePictureRecordsTest, TheDrawingsTypeChoosesItsSheets)
{
    using SamplePictureRecords::SampleDrawing;
    // Type 1 goes by style and finds a2, a3 and a1 over both sheets; types 2 and 3 go by sheet.
    // Type 5 follows R to style S1 and keeps only colour C01, which leaves a2 and a3. Type 4 lists
    // nothing, though a style and a sheet are given. The samples a4, a5 and a6 appear in no list.
    const struct
    {
        SampleDrawing drawing;
        // The expected thumbnails in order; the empty string is a3, which is listed although it
        // has no thumbnail.
        QStringList listed;
    } cases[] = {
        {{1, QStringLiteral("S1"), {}, {}, {}}, {"a2", "", "a1"}},
        {{2, {}, QStringLiteral("T2"), {}, {}}, {""}},
        {{3, {}, QStringLiteral("T1"), {}, {}}, {"a2", "a1"}},
        {{5, {}, {}, QStringLiteral("R"), QStringLiteral("C01")}, {"a2", ""}},
        {{5, {}, {}, QStringLiteral("none"), QStringLiteral("C01")}, {}},
        {{4, QStringLiteral("S1"), QStringLiteral("T1"), {}, {}}, {}},
    };
    for (const auto &c : cases) {
        QStringList thumbnails;
        for (const SamplePictureRecords::SamplePicture &sample :
             SamplePictureRecords::ListSamples(data, c.drawing))
            thumbnails << QString::fromLatin1(sample.thumbnail);
        EXPECT_EQ(thumbnails, c.listed)
            << c.drawing.type << " " << thumbnails.join(QLatin1Char(',')).toStdString();
    }
    const QList<SamplePictureRecords::SamplePicture> samples =
        SamplePictureRecords::ListSamples(data, {3, {}, QStringLiteral("T1"), {}, {}});
    ASSERT_FALSE(samples.isEmpty());
    // C01 sorts before C02, so a2 comes first although a1 was inserted before it; a2 is also the
    // sample with a pattern maker and a remark.
    EXPECT_EQ(samples.at(0).colourNo, QStringLiteral("C01"));
    EXPECT_EQ(samples.at(0).size, QStringLiteral("L"));
    EXPECT_EQ(samples.at(0).patternMaker, QStringLiteral("王"));
    EXPECT_EQ(samples.at(0).remark, QStringLiteral("r"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace

// Each fixture is instantiated separately; without its line the tests of that suite would not run.
QELVO_BACKEND_TESTS(ThemePictureRecordsTest);
QELVO_BACKEND_TESTS(SamplePictureRecordsTest);
