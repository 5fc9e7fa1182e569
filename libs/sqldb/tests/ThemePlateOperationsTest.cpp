// Items of theme plates: material plates, references, colours and their pictures.
#include "DrawingTablesFixture.h"

namespace {

class ThemePlateOperations : public DrawingTablesFixture
{
protected:
    QVariant item(const char *column, const QString &mid)
    {
        return cell(QStringLiteral("FashionThemePlate"), QString::fromLatin1(column), mid);
    }
};

TEST_P(ThemePlateOperations, MaterialPlateWritesItsColumnsAndPictures)
{
    db.DaoSaveMatPlate("A1", "P1", "T1", picture, thumbnail, "Mat", "C01", "Red", "255");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.IsOpen()); // on the added row
    EXPECT_EQ(item("LID", "A1").toString(), "P1");
    EXPECT_EQ(item("TID", "A1").toString(), "T1");
    EXPECT_EQ(item("cType", "A1").toString(), "Mat");
    EXPECT_EQ(item("cColorNo", "A1").toString(), "C01");
    EXPECT_EQ(item("cName", "A1").toString(), "Red");
    EXPECT_EQ(item("iColor", "A1").toInt(), 255);
    EXPECT_EQ(item("iPic", "A1").toByteArray(), pictureBytes);
    EXPECT_EQ(item("iMinPicture", "A1").toByteArray(), thumbnailBytes);
}

TEST_P(ThemePlateOperations, ReferenceStoresEachPictureOnlyFromItsOwnFile)
{
    db.DaoSavePatternReference("R1", "P1", "Ref", "desc", picture, missing, "Pattern", "Main");
    db.DaoSavePatternReference("R2", "P1", QString(), QString(), QString(), thumbnail, QString(), QString());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(item("cDesc", "R1").toString(), "desc");
    EXPECT_EQ(item("cKind", "R1").toString(), "Main");
    EXPECT_EQ(item("iPic", "R1").toByteArray(), pictureBytes);
    EXPECT_TRUE(item("iMinPicture", "R1").isNull());
    EXPECT_TRUE(item("iPic", "R2").isNull());
    EXPECT_EQ(item("iMinPicture", "R2").toByteArray(), thumbnailBytes);
    for (const char *column : {"cName", "cDesc", "cType", "cKind"})
        EXPECT_TRUE(item(column, "R2").isNull()) << column;
}

TEST_P(ThemePlateOperations, ColourItemGoesToThePlateWithoutKindOfItem)
{
    db.DaoSaveColorToJqBasicColor("K1", "C01", "Red", "not stored", "65280", "P1", "Ann", "Main");
    EXPECT_EQ(rowCount("FashionThemePlate"), 1);
    EXPECT_TRUE(item("cType", "K1").isNull());
    EXPECT_EQ(item("cColorNo", "K1").toString(), "C01");
    EXPECT_EQ(item("cName", "K1").toString(), "Red");
    EXPECT_EQ(item("iColor", "K1").toInt(), 65280);
    EXPECT_EQ(item("LID", "K1").toString(), "P1");
    EXPECT_EQ(item("cMaker", "K1").toString(), "Ann");
    EXPECT_EQ(item("cKind", "K1").toString(), "Main");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FashionThemePlate WHERE cDesc = 'not stored'").toInt(), 0);
    EXPECT_TRUE(item("iPic", "K1").isNull());
}

TEST_P(ThemePlateOperations, PictureUpdatesUnderTheirThreeNames)
{
    using Update = void (CSQLDataSetBase::*)(QString, QString, QString);
    for (Update update : {&CSQLDataSetBase::DaoUpdateStoryPic, &CSQLDataSetBase::DaoUpdateRefence,
                          &CSQLDataSetBase::DaoUpdateMatPlate}) {
        run("DELETE FROM FashionThemePlate");
        db.DaoSaveMatPlate("A1", "P1", "T1", picture, picture, "Mat", "C01", "Red", "1");
        db.DaoSaveMatPlate("A2", "P1", "T1", picture, picture, "Mat", "C01", "Red", "1");
        (db.*update)("A1", QString(), thumbnail);
        EXPECT_TRUE(db.IsOpen());
        EXPECT_EQ(item("iPic", "A1").toByteArray(), pictureBytes);
        EXPECT_EQ(item("iMinPicture", "A1").toByteArray(), thumbnailBytes);
        EXPECT_EQ(item("iMinPicture", "A2").toByteArray(), pictureBytes);
        (db.*update)("A1", QString(), QString()); // stores the row unchanged
        (db.*update)("none", thumbnail, thumbnail);
        EXPECT_EQ(item("iPic", "A2").toByteArray(), pictureBytes);
        EXPECT_EQ(item("iMinPicture", "A1").toByteArray(), thumbnailBytes);
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(ThemePlateOperations, FailuresAreReported)
{
    const QString title = AfxGetAppTitle();
    db.DaoSaveMatPlate("A1", "P1", "T1", picture, thumbnail, "Mat", "C01", "Red", "1");
    db.DaoSavePatternReference("A1", "P1", "Ref", "desc", picture, missing, "Pattern", "Main");
    EXPECT_EQ(captions(), QStringList{title}); // the duplicate key, by Update
    EXPECT_EQ(rowCount("FashionThemePlate"), 1);
    boxes.clear();
    disconnect();
    db.DaoSaveMatPlate("A2", "P1", "T1", picture, thumbnail, "Mat", "C01", "Red", "1");
    db.DaoSavePatternReference("A3", "P1", "Ref", "desc", picture, missing, "Pattern", "Main");
    db.DaoSaveColorToJqBasicColor("K2", "C01", "Red", QString(), "1", "P1", "Ann", "Main");
    db.DaoUpdateMatPlate("A1", picture, thumbnail);
    EXPECT_EQ(captions(),
              QStringList({"Open", "TBX_File", "Open", "TBX_File", "Open", "JqBasicColor", "Open", title}));
}

QELVO_BACKEND_TESTS(ThemePlateOperations);

} // namespace
