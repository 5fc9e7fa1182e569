#include "MaterialDatabase.h"

#include "draw/colours/MaterialKinds.h"
#include "draw/materials/MaterialCategoryStore.h"
#include "draw/materials/MaterialRecords.h"

#include <QDir>
#include <QFile>

class MaterialRecordsTest : public MaterialDatabase
{
protected:
    void picture(const QString &mid, const QString &lid, const QVariant &bytes)
    {
        run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
            {mid, lid, bytes});
    }
    QByteArray storedPicture(const QString &mid)
    {
        return scalar(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE MID = ?"), {mid})
            .toByteArray();
    }
};

TEST(MaterialKinds, StoredTextsAndIndices)
{
    const struct
    {
        const char *text;
        int kind;
    } cases[] = {{"MainMat", 0}, {"Hardware", 1}, {"Other", 2}, {"HardWare", 1}, {"x", -1}, {"", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(GetMatTypeIndex(QString::fromLatin1(c.text)), c.kind) << c.text;
    EXPECT_EQ(GetMatTypeText(0), QStringLiteral("MainMat"));
    EXPECT_EQ(GetMatTypeText(1), QStringLiteral("Hardware"));
    EXPECT_EQ(GetMatTypeText(2), QStringLiteral("Other"));
    EXPECT_EQ(GetMatTypeText(3), QString());
    EXPECT_EQ(GetMatTypeText(-1), QString());
}

TEST_P(MaterialRecordsTest, CodesAndNamesCountOtherMaterialsOnUpdate)
{
    material(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1"));
    material(QStringLiteral("M2"), QStringLiteral("B2"), QStringLiteral("N2"));
    MaterialRecords records(data);
    EXPECT_EQ(records.CountCode(QStringLiteral("A1")), 1);
    EXPECT_EQ(records.CountCode(QStringLiteral("A1"), QStringLiteral("M1")), 0);
    EXPECT_EQ(records.CountCode(QStringLiteral("B2"), QStringLiteral("M1")), 1);
    EXPECT_EQ(records.CountName(QStringLiteral("N1"), QStringLiteral("M2")), 1);
    EXPECT_EQ(records.FindKey(QStringLiteral("B2"), QStringLiteral("N2")), QStringLiteral("M2"));
    EXPECT_EQ(records.FindKey(QStringLiteral("B2"), QStringLiteral("N1")), QString());
}

TEST_P(MaterialRecordsTest, PicturesReadTheFirstRowWithAPictureAndCacheIt)
{
    picture(QStringLiteral("P1"), QStringLiteral("M1"), QVariant(QMetaType(QMetaType::QByteArray)));
    picture(QStringLiteral("P2"), QStringLiteral("M1"), QByteArray("X-bytes"));
    MaterialRecords records(data);
    EXPECT_TRUE(records.HasPicture(QStringLiteral("M1")));
    EXPECT_EQ(records.ReadPicture(QStringLiteral("M1")), QByteArray("X-bytes"));
    EXPECT_FALSE(records.HasPicture(QStringLiteral("M9")));

    const QString cached = records.CachePicture(context.folder, QStringLiteral("M1"));
    EXPECT_EQ(cached, QDir(context.folder).filePath(QStringLiteral("MaterialPic/M1.jpeg")));
    QFile file(cached);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("X-bytes"));
    EXPECT_EQ(records.CachePicture(context.folder, QStringLiteral("M9")), QString());

    for (const char *key : {"../x", "a/b", "a\\b", ""}) {
        EXPECT_FALSE(MaterialRecords::IsCacheKey(QString::fromLatin1(key))) << key;
        EXPECT_EQ(records.CachePicture(context.folder, QString::fromLatin1(key)), QString()) << key;
    }
    EXPECT_FALSE(QFile::exists(QDir(context.folder).filePath(QStringLiteral("x.jpeg"))));
}

TEST_P(MaterialRecordsTest, StoringAPictureReplacesTheLowestRowOrAddsOne)
{
    QFile file(folder.filePath(QStringLiteral("new.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new picture");
    file.close();
    picture(QStringLiteral("P1"), QStringLiteral("M1"), QVariant(QMetaType(QMetaType::QByteArray)));
    picture(QStringLiteral("P2"), QStringLiteral("M1"), QByteArray("old"));
    MaterialRecords records(data);
    EXPECT_TRUE(records.StorePicture(QStringLiteral("M1"), file.fileName()));
    EXPECT_EQ(storedPicture(QStringLiteral("P1")), QByteArray("new picture"));
    EXPECT_EQ(storedPicture(QStringLiteral("P2")), QByteArray("old"));

    EXPECT_TRUE(records.StorePicture(QStringLiteral("M2"), file.fileName()));
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = 'M2'")), 1);
    EXPECT_FALSE(records.StorePicture(QStringLiteral("M3"), folder.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = 'M3'")), 0);
}

TEST_P(MaterialRecordsTest, SiblingsAreCategoriesOfTheSameParent)
{
    category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Buttons"), QVariant());
    category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Zips"), QStringLiteral("T1"));
    MaterialCategoryStore store(data);
    // A stored null parent is the top level, as the empty text.
    EXPECT_EQ(store.CountSiblingCodes(QString(), QStringLiteral("01"), QString()), 1);
    EXPECT_EQ(store.CountSiblingNames(QString(), QStringLiteral("Buttons"), QString()), 1);
    EXPECT_EQ(store.CountSiblingNames(QString(), QStringLiteral("Buttons"), QStringLiteral("T1")), 0);
    EXPECT_EQ(store.CountSiblingNames(QStringLiteral("T1"), QStringLiteral("Buttons"), QString()), 0);
    EXPECT_EQ(store.CountSiblingCodes(QStringLiteral("T1"), QStringLiteral("02"), QString()), 1);
}

TEST_P(MaterialRecordsTest, DeletingALevelTwoCategoryTakesTheUsersMaterialsAndTheSubtree)
{
    category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Big"), QString());
    category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Mid"), QStringLiteral("T1"));
    category(QStringLiteral("T3"), QStringLiteral("03"), QStringLiteral("S1"), QStringLiteral("T2"));
    category(QStringLiteral("T4"), QStringLiteral("04"), QStringLiteral("S2"), QStringLiteral("T2"));
    const struct
    {
        const char *mid, *maker, *middle;
    } rows[] = {{"M1", "U1", "Mid"},
                {"M2", "U1", "Mid"},
                {"M3", "U2", "Mid"},
                {"M4", nullptr, "Mid"},
                {"M5", "U1", "Other"}};
    for (const auto &row : rows) {
        material(QLatin1String(row.mid), QLatin1String(row.mid), QLatin1String(row.mid),
                 QStringLiteral("Big"), QLatin1String(row.middle));
        run(QStringLiteral("UPDATE JqMaterial SET cMaker = ? WHERE MID = ?"),
            {row.maker ? QVariant(QLatin1String(row.maker)) : QVariant(), QLatin1String(row.mid)});
        run(QStringLiteral("INSERT INTO JqSupplierMaterial (LID) VALUES (?)"), {QLatin1String(row.mid)});
        run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (LID, iPicture) VALUES (?, ?)"),
            {QLatin1String(row.mid), QByteArray("p")});
    }
    run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (LID) VALUES ('M2')"));
    MaterialCategoryStore store(data);
    MaterialCategoryStore::Deletion deletion{
        {QStringLiteral("Big"), QStringLiteral("Mid")},
        QStringLiteral("U1"),
        {QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4")}};
    int pictures = -1;
    ASSERT_TRUE(store.Delete(deletion, pictures));
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID IN ('M1', 'M2')")), 0);
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 3);
    EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial")), 3);
    // Only pictures are deleted: the empty row of M2 stays.
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 4);
    EXPECT_EQ(count(QStringLiteral("JqMaterialType")), 1);
}

TEST_P(MaterialRecordsTest, AFailingDeleteKeepsEveryRow)
{
    category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Big"), QString());
    category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Mid"), QStringLiteral("T1"));
    material(QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Big"),
             QStringLiteral("Mid"));
    run(QStringLiteral("UPDATE JqMaterial SET cMaker = 'U1'"));
    run(QStringLiteral("INSERT INTO JqSupplierMaterial (LID) VALUES ('M1')"));
    refuseWhen(QStringLiteral("keep_types"), QStringLiteral("DELETE"), QStringLiteral("JqMaterialType"),
               QStringLiteral("OLD.MID = 'T2'"));
    MaterialCategoryStore store(data);
    int pictures = 0;
    EXPECT_FALSE(store.Delete(
        {{QStringLiteral("Big"), QStringLiteral("Mid")}, QStringLiteral("U1"), {QStringLiteral("T2")}},
        pictures));
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 1);
    EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial")), 1);
    EXPECT_EQ(count(QStringLiteral("JqMaterialType")), 2);
}

QELVO_BACKEND_TESTS(MaterialRecordsTest);
