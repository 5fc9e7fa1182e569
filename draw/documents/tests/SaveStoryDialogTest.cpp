// The storyboard's colours against lists computed by data/story_colors.py, and the
// save-storyboard dialog against both back ends.
#include "DocumentFixture.h"

#include "draw/dialogs/controls/CColorButton.h"
#include "draw/documents/CSaveStoryDlg.h"
#include "draw/documents/StoryColors.h"
#include "platform/ado/RecordVersions.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>

namespace {

QImage TestPicture(const QString &name)
{
    return QImage(QStringLiteral(QELVO_TEST_DATA_DIR "/") + name + QStringLiteral(".png"));
}

QList<StoryColorValue> Colors(const QList<StoryColorItem> &items)
{
    QList<StoryColorValue> colors;
    for (const StoryColorItem &item : items)
        colors.append(item.color);
    return colors;
}

QList<StoryColorValue> Colors(const QJsonArray &values)
{
    QList<StoryColorValue> colors;
    for (const QJsonValue &value : values)
        colors.append(StoryColorValue(value.toInteger()));
    return colors;
}

TEST(StoryColors, ClustersAndSplitsAsTheIndependentScript)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA_DIR "/story_colors.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject cases = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_EQ(cases.size(), 4);
    for (auto entry = cases.begin(); entry != cases.end(); ++entry) {
        const QImage picture = TestPicture(entry.key());
        ASSERT_FALSE(picture.isNull()) << entry.key().toStdString();
        QList<StoryColorItem> main, other;
        SplitStoryColors(ClusterStoryColors(CountStoryPixels(picture)), main, other);
        const QJsonObject lists = entry.value().toObject();
        EXPECT_EQ(Colors(main), Colors(lists[QStringLiteral("main")].toArray())) << entry.key().toStdString();
        EXPECT_EQ(Colors(other), Colors(lists[QStringLiteral("other")].toArray()))
            << entry.key().toStdString();
    }
}

TEST(StoryColors, NearestLibraryColourBySumOfChannelDistancesFirstOnATie)
{
    const QList<LibraryColor> library = {
        {0x000000, QStringLiteral("K"), QStringLiteral("黑")},
        {0x0000FF, QStringLiteral("R"), QStringLiteral("红")},
        {0x00FF00, QStringLiteral("G"), QStringLiteral("绿")},
        {0x0000F0, QStringLiteral("R2"), QStringLiteral("红二")},
    };
    struct SaveStoryDialogCase
    {
        StoryColorValue color;
        const char *number;
    };
    const SaveStoryDialogCase cases[] = {
        {0x0000FA, "R"},  // 5 from R, 10 from R2
        {0x0000F5, "R2"}, // 10 from R, 5 from R2
        {0x000077, "K"},  // 119 from K, 121 from R2
        {0x000079, "R2"}, // 121 from K, 119 from R2
        {0x000078, "K"},  // 120 from both: the first
        {0x10FF00, "G"},  // blue counts
        {0x7F0000, "K"},
    };
    for (const SaveStoryDialogCase &entry : cases) {
        const LibraryColor *nearest = NearestLibraryColor(entry.color, library);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->colorNo, QLatin1String(entry.number)) << std::hex << entry.color;
    }
    EXPECT_EQ(NearestLibraryColor(0xFF0000, {}), nullptr);
}

class SaveStoryDialogTest : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        run(QStringLiteral(
            "INSERT INTO FashionThemePlate (MID, LID, cType) VALUES ('BOARD', 'PLATE', 'Story')"));
        run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cType, iColor, cKind) VALUES "
                           "('OLD', 'PLATE', 'Color', 1, 'Main'), ('LOOSE', '', 'Color', 2, 'Main'), "
                           "('ELSE', 'OTHER', 'Color', 3, 'Main')"));
        run(QStringLiteral("INSERT INTO JqBasicColor (MID, cColorNo, cColor, iColtype) VALUES "
                           "('C1', 'W-01', '白', 16777215), ('C2', 'B-01', '蓝', 16711680), "
                           "('C3', 'G-01', '绿', 65280), ('C4', 'X-00', '无值', NULL)"));
    }

    int Rows(const QString &condition)
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM FashionThemePlate WHERE ") + condition)
            .toInt();
    }

    QStringList ColorRows()
    {
        QStringList rows;
        QSqlQuery query(m_sales.database());
        query.exec(QStringLiteral("SELECT cKind, iColor, cColorNo, cName FROM FashionThemePlate "
                                  "WHERE LID = 'PLATE' AND cType = 'Color' ORDER BY cKind, iColor"));
        while (query.next())
            rows.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString(), query.value(3).toString()));
        return rows;
    }

    // The dialog over a test picture (none for an empty name), shown.
    static void Open(CSaveStoryDlg &dialog, const QString &picture, const QString &boardKey)
    {
        if (!picture.isEmpty())
            dialog.m_shown = TestPicture(picture);
        dialog.m_strBoardKey = boardKey;
        dialog.Create();
        dialog.show();
    }

    void Click(CSaveStoryDlg &dialog, int id) { QTest::mouseClick(dialog.swatch(id), Qt::LeftButton); }
};

TEST_P(SaveStoryDialogTest, ProposesTheColoursAndMovesAndDropsThem)
{
    CSaveStoryDlg dialog;
    Open(dialog, QStringLiteral("mixed"), QStringLiteral("BOARD"));
    EXPECT_EQ(dialog.m_strOwnerKey, QStringLiteral("PLATE"));
    ASSERT_EQ(Colors(dialog.m_arMain), (QList<StoryColorValue>{16448250, 706570}));
    ASSERT_EQ(Colors(dialog.m_arOther), (QList<StoryColorValue>{16512, 25800, 15073280}));
    EXPECT_TRUE(dialog.swatch(13001)->isVisible());
    EXPECT_FALSE(dialog.swatch(13002)->isVisible());
    EXPECT_TRUE(dialog.swatch(14002)->isVisible());
    EXPECT_EQ(dialog.swatch(14000)->GetColor(), 16512u);

    Click(dialog, 13000);
    EXPECT_TRUE(dialog.m_arMain[0].selected);
    EXPECT_TRUE(dialog.swatch(13000)->m_bSelected);
    dialog.OnMoveToOther();
    EXPECT_EQ(Colors(dialog.m_arMain), QList<StoryColorValue>{706570});
    EXPECT_EQ(Colors(dialog.m_arOther), (QList<StoryColorValue>{16512, 25800, 15073280, 16448250}));
    EXPECT_FALSE(dialog.m_arOther.last().selected);

    Click(dialog, 14001);
    Click(dialog, 14002);
    Click(dialog, 14002);
    dialog.OnMoveToMain();
    EXPECT_EQ(Colors(dialog.m_arMain), (QList<StoryColorValue>{706570, 25800}));
    Click(dialog, 13000);
    Click(dialog, 14000);
    dialog.OnDeleteColors();
    EXPECT_EQ(Colors(dialog.m_arMain), QList<StoryColorValue>{25800});
    EXPECT_EQ(Colors(dialog.m_arOther), (QList<StoryColorValue>{15073280, 16448250}));
    EXPECT_EQ(dialog.mainBar()->maximum(), 0);
    EXPECT_EQ(dialog.otherBar()->maximum(), 1);

    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-save-story.png")));
}

TEST_P(SaveStoryDialogTest, SavingTwiceReplacesTheColoursAndUpdatesTheText)
{
    const QString folder = m_program.path();
    const QString picture = folder + QStringLiteral("/daoTheme.jpg");
    const QString thumbnail = folder + QStringLiteral("/daoThumTheme.jpg");
    ASSERT_TRUE(TestPicture(QStringLiteral("mixed")).save(picture, "PNG"));
    ASSERT_TRUE(TestPicture(QStringLiteral("one-colour")).save(thumbnail, "PNG"));
    {
        CSaveStoryDlg dialog;
        dialog.m_strPicture = picture;
        dialog.m_strThumbnail = thumbnail;
        Open(dialog, QStringLiteral("mixed"), QStringLiteral("BOARD"));
        dialog.textBoard()->setPlainText(QStringLiteral("春季 主题"));
        ASSERT_TRUE(dialog.OnSave());
        EXPECT_EQ(dialog.result(), 1120);
    }
    EXPECT_EQ(ColorRows(),
              (QStringList{QStringLiteral("Main 706570 G-01 绿"), QStringLiteral("Main 16448250 W-01 白"),
                           QStringLiteral("NonMain 16512 G-01 绿"), QStringLiteral("NonMain 25800 G-01 绿"),
                           QStringLiteral("NonMain 15073280 B-01 蓝")}));
    EXPECT_EQ(Rows(QStringLiteral("MID = 'OLD'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("MID IN ('LOOSE', 'ELSE')")), 2);
    EXPECT_EQ(Rows(QStringLiteral("MID = 'BOARD' AND iPic IS NOT NULL AND iMinPicture IS NOT NULL")), 1);

    CSaveStoryDlg again;
    Open(again, QStringLiteral("one-colour"), QStringLiteral("BOARD"));
    EXPECT_EQ(again.textBoard()->toPlainText(), QStringLiteral("春季 主题"));
    again.textBoard()->setPlainText(QStringLiteral("夏季"));
    ASSERT_TRUE(again.OnSave());
    EXPECT_EQ(ColorRows(), QStringList{QStringLiteral("NonMain 1973960 B-01 蓝")});
    EXPECT_EQ(Rows(QStringLiteral("cType = 'Letter'")), 1);
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cDesc FROM FashionThemePlate WHERE cType = 'Letter'"))
                  .toString(),
              QStringLiteral("夏季"));
}

TEST_P(SaveStoryDialogTest, TheStoryboardIsRefusedOverAnotherUsersSaveOfItsPlateAndWritesNothing)
{
    CSketchloomDoc document;
    document.OnNewDocument();
    document.m_nDocType = 6;
    document.m_strBoardKey = QStringLiteral("BOARD");
    // The plate's stamp as its opener reads it; another user's program stores the plate since.
    document.m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("FashionThemePlate"),
                                QStringLiteral("BOARD"));
    ASSERT_TRUE(qelvo::ado::RecordVersions::RaiseAny(m_sales, QStringLiteral("FashionThemePlate"),
                                                     QStringLiteral("BOARD"), QStringLiteral("other name")));
    const QString picture = m_program.path() + QStringLiteral("/daoTheme.jpg");
    ASSERT_TRUE(TestPicture(QStringLiteral("mixed")).save(picture, "PNG"));
    const auto save = [&] {
        CSaveStoryDlg dialog;
        dialog.m_pDocument = &document;
        dialog.m_strPicture = picture;
        dialog.m_strThumbnail = picture;
        Open(dialog, QStringLiteral("mixed"), QStringLiteral("BOARD"));
        dialog.textBoard()->setPlainText(QStringLiteral("mine"));
        const bool stored = dialog.OnSave();
        EXPECT_EQ(dialog.result(), stored ? CSaveStoryDlg::ResultSaved : CSaveStoryDlg::ResultCancel);
        return stored;
    };
    EXPECT_FALSE(save());
    EXPECT_EQ(Rows(QStringLiteral("MID = 'BOARD' AND iPic IS NULL")), 1);
    EXPECT_EQ(Rows(QStringLiteral("cType = 'Letter'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("MID = 'OLD'")), 1) << "the colours are kept";
    boxes.clear();
    document.AnswerRefusedSave();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().text.startsWith(QStringLiteral("该主题板已被[other name]于[")))
        << boxes.boxes().first().text.toStdString();

    // Opened again, from the plate's stamp as it stands, the save is stored.
    document.m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("FashionThemePlate"),
                                QStringLiteral("BOARD"));
    EXPECT_TRUE(save());
    EXPECT_EQ(Rows(QStringLiteral("MID = 'BOARD' AND iPic IS NOT NULL")), 1);
}

TEST_P(SaveStoryDialogTest, WithoutAStoryboardRowNothingIsDeletedOrWritten)
{
    CSaveStoryDlg dialog;
    Open(dialog, QStringLiteral("mixed"), QStringLiteral("MISSING"));
    dialog.textBoard()->setPlainText(QStringLiteral("text"));
    ASSERT_TRUE(dialog.OnSave());
    EXPECT_EQ(Rows(QStringLiteral("cType = 'Color'")), 3);
    EXPECT_EQ(Rows(QStringLiteral("cType = 'Letter'")), 0);
}

TEST_P(SaveStoryDialogTest, NoPictureOpensWithEmptyListsAndAFailureRollsBack)
{
    CSaveStoryDlg dialog;
    Open(dialog, QString(), QStringLiteral("BOARD"));
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("m_pBitmap is NULL"));
    EXPECT_TRUE(dialog.m_arMain.isEmpty());
    EXPECT_TRUE(dialog.m_arOther.isEmpty());
    EXPECT_FALSE(dialog.swatch(14000)->isVisible());

    dialog.m_arMain.append(StoryColorItem{0x123456});
    ASSERT_TRUE(QSqlQuery(m_sales.database())
                    .exec(QStringLiteral("ALTER TABLE FashionThemePlate RENAME COLUMN cName TO cGone")));
    dialog.textBoard()->setPlainText(QStringLiteral("lost"));
    EXPECT_FALSE(dialog.OnSave());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Rows(QStringLiteral("MID = 'OLD'")), 1) << "the delete is rolled back";
    EXPECT_EQ(Rows(QStringLiteral("cType = 'Letter'")), 0);
}

} // namespace

QELVO_BACKEND_TESTS(SaveStoryDialogTest);
