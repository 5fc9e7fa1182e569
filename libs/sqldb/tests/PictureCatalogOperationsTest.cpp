#include "SqlDbFixture.h"

namespace {

class PictureCatalogOperations : public SqlDbFixture
{
protected:
    QStringList schemaFiles() const override { return {QStringLiteral("picture-001-pictures.sql")}; }
    void fill() override
    {
        writeFiles({"picture", "small", "attached", "newer"});
        run(QStringLiteral(
                "INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture, iMinPicture) VALUES ('P1', "
                "'O1', ?, ?)"),
            {QByteArray("old picture"), QByteArray("old small")});
        run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES ('P2', 'O1', ?)"),
            {QByteArray("second picture")});
    }
    QVariant picture(const char *column, const QString &where)
    {
        return scalar(QStringLiteral("SELECT %1 FROM jqerppictur.JqPicture WHERE %2")
                          .arg(QLatin1String(column), where));
    }
    QVariant attachment(const char *column, const QString &where = QStringLiteral("LID = 'O1'"))
    {
        return scalar(QStringLiteral("SELECT %1 FROM jqerppictur.JqFileStorage WHERE %2")
                          .arg(QLatin1String(column), where));
    }
};

TEST_P(PictureCatalogOperations, AttachedFileAddAndRewrite)
{
    db.AddAdjunctFileInfo(QStringLiteral("O1"), QStringLiteral("spec.pdf"), QStringLiteral("pdf"), 14.0,
                          path("attached"), QStringLiteral("Ann"), QStringLiteral("2026-3-7 9:5:3"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(attachment("FileName").toString(), QStringLiteral("spec.pdf"));
    EXPECT_EQ(attachment("FileType").toString(), QStringLiteral("pdf"));
    EXPECT_EQ(attachment("FileSize").toInt(), 14);
    EXPECT_EQ(attachment("Files").toByteArray(), QByteArray("attached bytes"));
    EXPECT_EQ(attachment("FileUser").toString(), QStringLiteral("Ann"));
    EXPECT_EQ(attachment("MID").toString().size(), 38);

    const QString byKey = QStringLiteral("SELECT * FROM jqerppictur.JqFileStorage WHERE LID = ?");
    db.UpDataAdjunctFileInfo(byKey, 20.0, QString(), QStringLiteral("2026-3-8 9:5:3"),
                             QVariantList{QStringLiteral("O1")});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(attachment("FileSize").toInt(), 20);
    EXPECT_EQ(attachment("Files").toByteArray(), QByteArray("attached bytes"));
    db.UpDataAdjunctFileInfo(byKey, 0.0, path("newer"), QString(), QVariantList{QStringLiteral("O1")});
    EXPECT_EQ(attachment("FileSize").toInt(), 20);
    EXPECT_EQ(attachment("Files").toByteArray(), QByteArray("newer bytes"));
    db.UpDataAdjunctFileInfo(byKey, 1.0, QString(), QString(), QVariantList{QStringLiteral("none")});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(PictureCatalogOperations, AttachedFileThatIsMissing)
{
    db.AddAdjunctFileInfo(QStringLiteral("O2"), QStringLiteral("gone.pdf"), {}, 0.0, path("none"), {}, {});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const QString where = QStringLiteral("LID = 'O2'");
    EXPECT_EQ(attachment("FileName", where).toString(), QStringLiteral("gone.pdf"));
    EXPECT_TRUE(attachment("Files", where).isNull());
    EXPECT_TRUE(attachment("FileSize", where).isNull());
}

TEST_P(PictureCatalogOperations, PictureRowsAdded)
{
    db.NewMatPicTojqPicture(QStringLiteral("M1"), path("picture"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(picture("iPicture", QStringLiteral("LID = 'M1'")).toByteArray(), QByteArray("picture bytes"));
    db.NewMatPicTojqPicture(QString(), path("small"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE LID IS NULL")).toInt(),
              1);

    db.DaoAddToJqErpPitur(QStringLiteral("not stored"), QStringLiteral("F1"), path("picture"), path("small"),
                          QStringLiteral("B1"), QStringLiteral("style"));
    EXPECT_TRUE(db.IsOpen());
    const QString f1 = QStringLiteral("LID = 'F1'");
    EXPECT_EQ(picture("iPicture", f1).toByteArray(), QByteArray("picture bytes"));
    EXPECT_EQ(picture("iMinPicture", f1).toByteArray(), QByteArray("small bytes"));
    EXPECT_EQ(picture("cBranchCode", f1).toString(), QStringLiteral("B1"));
    EXPECT_EQ(picture("cFileType", f1).toString(), QStringLiteral("style"));
    EXPECT_EQ(picture("MID", f1).toString().size(), 38);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE MID = 'not stored'")).toInt(),
        0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(PictureCatalogOperations, PictureRewriteChangesTheFirstRowOfTheOwner)
{
    db.DaoUpdateJqErpPicture(QStringLiteral("O1"), path("none"), path("none"));
    EXPECT_EQ(picture("iPicture", QStringLiteral("MID = 'P1'")).toByteArray(), QByteArray("old picture"));
    EXPECT_EQ(picture("iMinPicture", QStringLiteral("MID = 'P1'")).toByteArray(), QByteArray("old small"));
    db.DaoUpdateJqErpPicture(QStringLiteral("O1"), path("picture"), path("small"));
    EXPECT_TRUE(db.IsOpen());
    const int changed =
        scalar(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE iMinPicture = ?"),
               {QByteArray("small bytes")})
            .toInt();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE iPicture = ?"),
                     {QByteArray("picture bytes")})
                  .toInt(),
              1);
    db.DaoUpdateJqErpPicture(QStringLiteral("none"), path("picture"), path("small"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(PictureCatalogOperations, AddsWithoutConnectionAreReported)
{
    db.m_pConnection.reset();
    db.AddAdjunctFileInfo({}, {}, {}, 0.0, {}, {}, {});
    db.NewMatPicTojqPicture({}, {});
    db.DaoAddToJqErpPitur({}, {}, {}, {}, {}, {});
    db.DaoUpdateJqErpPicture(QStringLiteral("O1"), {}, {});
    EXPECT_EQ(captions(), QStringList({"Open", "JQFileStorage", "Open", "TBX_FITTINGS", "Open", "TBX_File",
                                       "Open", AfxGetAppTitle()}));
}

QELVO_BACKEND_TESTS(PictureCatalogOperations);

} // namespace
