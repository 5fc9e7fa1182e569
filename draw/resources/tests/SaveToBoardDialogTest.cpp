// The save-to-board dialog on every back end: the categories of each board type, the row it
// stores with its 128 pixels wide thumbnail, and the cases in which it stays open.
#include "draw/resources/records/CSaveToBoardDlg.h"

#include "db/testing/SalesDatabaseTest.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives each test a temporary QELVO_HOME, where the dialog writes its thumbnail file, and a
// database with two category trees and one plate.
class SaveToBoardDialogTest : public SalesDatabaseTest
{
protected:
    void SetUp() override
    {
        previousHome = qgetenv("QELVO_HOME");
        // Set before the base set-up, so that whatever reads the variable from then on finds the
        // temporary directory.
        qputenv("QELVO_HOME", home.path().toUtf8());
        SalesDatabaseTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be checked here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The root E has a NULL parent and T an empty one, so both spellings of a root are
        // covered. 花卉 and 几何 hang under E, 刺绣 under T.
        run(QStringLiteral(
            "INSERT INTO JqNormalType (MID, PreMID, cTypeName) VALUES ('E', NULL, 'Element'), "
            "('E1', 'E', '花卉'), ('E2', 'E', '几何'), ('T', '', 'Technics'), ('T1', 'T', '刺绣')"));
        run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cName) VALUES ('K', 'F1', 'plate')"));
    }
    void TearDown() override
    {
        // The database is taken down while the temporary home is still in force; the earlier value
        // comes back last.
        SalesDatabaseTest::TearDown();
        qputenv("QELVO_HOME", previousHome);
    }
    QString picture(int width, int height)
    {
        // The size is part of the file name, so pictures of different sizes in one test do not
        // overwrite each other.
        const QString path = home.filePath(QStringLiteral("ImageSquence%1x%2.jpg").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    // A shown dialog over the picture, confirmed; its result (0 while it stays open).
    int confirm(CSaveToBoardDlg &dialog, int boardType, const QString &name)
    {
        // The boxes are filled in after Create, and the board type before the confirmation, as the
        // type decides which categories are offered.
        dialog.Create();
        dialog.BoardTypeBox()->setCurrentIndex(boardType);
        dialog.NameEdit()->setText(name);
        dialog.OnConfirm();
        return dialog.result();
    }
    QVariant cell(const char *column, const QString &name)
    {
        // A column name cannot be bound as a parameter, so it goes into the text of the statement;
        // the plate's name is bound.
        return scalar(
            QStringLiteral("SELECT %1 FROM FashionThemePlate WHERE cName = ?").arg(QLatin1String(column)),
            {name});
    }

    QTemporaryDir home;
    QByteArray previousHome;
};

TEST_P(SaveToBoardDialogTest, EachBoardTypeListsTheCategoriesUnderItsRoot)
{
    CSaveToBoardDlg dialog({&data, QStringLiteral("K")});
    dialog.Create();
    const struct
    {
        int type;
        QStringList categories;
    } cases[] = {
        {0, {QStringLiteral("花卉"), QStringLiteral("几何")}}, {1, {QStringLiteral("刺绣")}}, {2, {}}};
    // One dialog goes through all the types, so categories left over from the type before would
    // show up as extra entries.
    for (const auto &c : cases) {
        dialog.BoardTypeBox()->setCurrentIndex(c.type);
        QStringList shown;
        for (int i = 0; i < dialog.CategoryBox()->count(); ++i)
            shown << dialog.CategoryBox()->itemText(i);
        // Both lists are sorted, so the test does not depend on the order in which a back end
        // returns the rows.
        shown.sort();
        QStringList expected = c.categories;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.type;
    }
    EXPECT_EQ(dialog.BoardTypeBox()->itemText(0), QStringLiteral("元素板"));
    CSaveToBoardDlg shown({&data, QStringLiteral("K")});
    shown.m_strPicturePath = picture(256, 128);
    shown.show();
    // Lets the event loop lay out and paint the dialog before it is grabbed.
    QTest::qWait(20);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(shown.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/save-to-board-dialog.png")));
}

TEST_P(SaveToBoardDialogTest, AStoredPictureCarriesItsThumbnailTypeAndCategory)
{
    // The thumbnail is 128 wide and keeps the proportions: 256x128 gives 128 * 128 / 256 = 64
    // high, and the narrower 100x300 is enlarged to 300 * 128 / 100 = 384. The style board has no
    // categories, so its cKind has to be NULL.
    const struct
    {
        int width, height, thumbnailHeight, type;
        const char *name, *storedType, *category;
    } cases[] = {{256, 128, 64, 1, "n", "Technics", "刺绣"}, {100, 300, 384, 2, "s", "Style", nullptr}};
    for (const auto &c : cases) {
        CSaveToBoardDlg dialog({&data, QStringLiteral("K")});
        dialog.m_strPicturePath = picture(c.width, c.height);
        EXPECT_EQ(confirm(dialog, c.type, QLatin1String(c.name)), CSaveToBoardDlg::ResultStored) << c.name;
        const QString name = QLatin1String(c.name);
        // The new row takes over the LID of the plate K, which is F1, and not the key K itself.
        EXPECT_EQ(cell("LID", name).toString(), QStringLiteral("F1"));
        EXPECT_EQ(cell("MID", name).toString().size(), 36);
        EXPECT_EQ(cell("cType", name).toString(), QLatin1String(c.storedType));
        EXPECT_EQ(cell("cKind", name).isNull(), c.category == nullptr) << c.name;
        if (c.category) {
            EXPECT_EQ(cell("cKind", name).toString(), QString::fromUtf8(c.category));
        }
        EXPECT_TRUE(cell("cDesc", name).isNull());
        QFile file(dialog.m_strPicturePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The picture is stored byte for byte as it is in the file, not encoded again.
        EXPECT_EQ(cell("iPic", name).toByteArray(), file.readAll());
        const QImage thumbnail = QImage::fromData(cell("iMinPicture", name).toByteArray());
        EXPECT_EQ(thumbnail.size(), QSize(128, c.thumbnailHeight)) << c.name;
    }
    // Both rows keep their own thumbnail, though the file is written again.
    EXPECT_NE(cell("iMinPicture", QStringLiteral("n")).toByteArray(),
              cell("iMinPicture", QStringLiteral("s")).toByteArray());
    // The thumbnail passes through this one file under the home directory, whatever the board
    // type.
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("stylewiseElementFile/ImageSLSquence.jpg"))));
}

TEST_P(SaveToBoardDialogTest, TheDialogStaysOpenWhenItCannotStore)
{
    // A picture that decodes, so that in the first case only the missing plate can keep the dialog
    // open.
    const QString good = picture(64, 64);
    const QString broken = home.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const struct
    {
        const char *what;
        std::optional<QString> plate;
        QString path;
    } cases[] = {{"no drawing", std::nullopt, good}, {"undecodable picture", QStringLiteral("K"), broken}};
    for (const auto &c : cases) {
        CSaveToBoardDlg dialog({&data, c.plate});
        dialog.m_strPicturePath = c.path;
        // A result of 0 means that the dialog was not ended.
        EXPECT_EQ(confirm(dialog, 0, QString::fromLatin1(c.what)), 0) << c.what;
    }
    // A plate key without a row stores a row without a theme.
    CSaveToBoardDlg dialog({&data, QStringLiteral("missing")});
    dialog.m_strPicturePath = good;
    EXPECT_EQ(confirm(dialog, 0, QStringLiteral("free")), CSaveToBoardDlg::ResultStored);
    EXPECT_TRUE(cell("LID", QStringLiteral("free")).isNull());
    // The fixture's plate and the row "free" make 2, so neither of the refused cases left a row
    // behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FashionThemePlate")).toInt(), 2);
}

} // namespace

// A TEST_P suite runs only once it is instantiated, so the fixture needs its own line here.
QELVO_BACKEND_TESTS(SaveToBoardDialogTest);
