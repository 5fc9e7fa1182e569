// A theme reference picture reaches the drawing as a user brings it: the strip command lists
// the pictures of the drawing's theme, a click on one switches the drawing to the element-room
// view with the picture waiting in the layer, and a second click arms the placement.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "LibraryStripSchema.h"
#include "ShownFrame.h"

#include "BackendTest.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/resources/panes/CDaoCankaoDlg.h"
#include "draw/resources/panes/ResourceCaptionBars.h"
#include "draw/views/base/ElementRoomEngine.h"
#include "draw/views/family/CQoTableToolView.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int ReferenceStripCommand = 61907;

// Encodes a plain 60 by 30 image as PNG in memory. The test calls it once to fill the row and
// again to compare, so the bytes have to come out the same on each call.
QByteArray Picture()
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Lends its database connection to theApp for one test and records message boxes, so that an
// unexpected one becomes a failure and doesn't block the run.
class ThemeReferenceStripFrameTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(LibraryStripSchema());
        createSchema(QStringLiteral(
            "CREATE TABLE MarketAnalysis (MID TEXT NOT NULL PRIMARY KEY, cTheme TEXT);"
            "CREATE TABLE FashionManage (MID TEXT NOT NULL PRIMARY KEY, cType TEXT, cTheme TEXT);"
            "CREATE TABLE FashionThemePlate (MID TEXT NOT NULL PRIMARY KEY, LID TEXT, cType TEXT, "
            "cName TEXT, cDesc TEXT, iPic BLOB);"
            // The resource bank's class rows.
            "CREATE TABLE JqNormalType (MID TEXT NOT NULL PRIMARY KEY, PreMID TEXT, cTypeName TEXT, "
            "cTypeNo TEXT, cBranchCode TEXT);"));
        // The rows form a chain that the strip has to follow: task T has the theme Spring, the
        // FashionManage row F1 has the same theme, and the picture row P1 points to F1 through its
        // LID. Breaking one link leaves the strip without its picture.
        for (const char *sql :
             {"INSERT INTO MarketAnalysis (MID, cTheme) VALUES ('T', 'Spring')",
              "INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Season', 'Spring')"})
            ASSERT_GE(connection().execute(QLatin1String(sql)), 0) << connection().errorText().toStdString();
        // The picture is bound as a parameter, because raw PNG bytes can't be written into the SQL
        // text.
        ASSERT_GE(connection().execute(
                      QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cType, cName, iPic) "
                                     "VALUES ('P1', 'F1', 'PicSrc', 'rose', ?)"),
                      QVariantList{Picture()}),
                  0)
            << connection().errorText().toStdString();
        // An aliasing shared_ptr with an empty owner: theApp can use the connection, but dropping
        // the pointer doesn't delete it.
        theApp.m_dataSet.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so theApp keeps no address of a connection
        // that belongs to the fixture.
        theApp.m_dataSet.m_pConnection.reset();
        BackendTest::TearDown();
    }

    MessageBoxRecorder boxes;
};

TEST_P(ThemeReferenceStripFrameTest, APictureOfTheDrawingsThemeGoesToTheElementRoom)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    // Has to be set before the strip command runs, since the strip finds the drawing's theme
    // through this task. The modified flag is read after it, so the comparison at the end covers
    // the clicks alone.
    document->m_strDesignTaskMID = QStringLiteral("T");
    const bool modified = document->IsModified();

    frame.commands().execute(ReferenceStripCommand);
    QApplication::processEvents();
    auto *bar = static_cast<CDaoCankaoBar *>(frame.pictureStrip(0));
    ASSERT_TRUE(bar->isVisible());
    CDaoCankaoDlg &strip = bar->panel();
    ASSERT_EQ(strip.Cells().Pictures().size(), 1);
    // value(0) gives a null pointer for an empty list, which the next check reports; an index
    // operator would read past the end.
    CThemePicButton *rose = strip.Cells().Buttons().value(0);
    ASSERT_NE(rose, nullptr);
    EXPECT_TRUE(rose->isVisible());

    QTest::mouseClick(rose, Qt::LeftButton);
    QApplication::processEvents();
    auto *view = qobject_cast<CQoTableToolView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetViewClassName(), QStringLiteral("CZqElementRoomView"));
    // Compares the encoded bytes, not the pixels, so the picture has to arrive as it was stored,
    // without being decoded and encoded again.
    EXPECT_EQ(document->Layer().GetPendingElement().picture, Picture());
    EXPECT_EQ(document->Layer().GetPendingElement().texts[0], QStringLiteral("rose"));
    auto *room = view->MemberAs<ElementRoomEngine>(QStringLiteral("E"));
    ASSERT_TRUE(room);
    // Clears whatever the first click left, so a 1 afterwards can come from the second click
    // alone.
    room->SetPlacing(0);
    QTest::mouseClick(rose, Qt::LeftButton);
    EXPECT_EQ(room->IsPlacing(), 1) << "a click with the element room active arms it";
    EXPECT_EQ(document->IsModified(), modified) << "handing a picture over is no edit";
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/theme-reference-strip.png")));
    // Turns each recorded box into a failure of its own, so its caption and text appear in the
    // test output.
    for (const MessageBoxRequest &box : boxes.boxes())
        ADD_FAILURE() << box.caption.toStdString() << ": " << box.text.toStdString();
}

} // namespace

QELVO_BACKEND_TESTS(ThemeReferenceStripFrameTest);
