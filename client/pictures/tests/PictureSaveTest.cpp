/*
 * Runs the picture viewer against database tables and checks what a save leaves behind. The
 * fixture inserts two file rows and two pictures linked to the first; a test opens a ClientDataSet
 * on them, binds a viewer to a field, triggers its actions and reads the stored bytes back with
 * separate SQL, so the result does not rest on the data set's own copy. The later tests drive the
 * one shared viewer, first directly and then through the functions installed in Neighbours(); it
 * outlives a single call and has to be freed between tests.
 */
#include "AnnotationCanvas.h"
#include "ClientDataSet.h"
#include "ImageFormat.h"
#include "ManualTimerClock.h"
#include "NeighbourWindows.h"
#include "PictureFromField.h"
#include "PictureGeometry.h"
#include "RecordsTest.h"
#include "TPictrue.h"
#include "ViewerTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QImage whitePicture()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

bool isJpeg(const QByteArray &bytes)
{
    // QBuffer works on a non-const array, so the const argument is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return DetectImageFormat(buffer) == u"JPEG"_s;
}

bool reddish(const QColor &colour)
{
    // JPEG softens the two-pixel pen on white.
    return colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
}

class PictureSaveTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone; without this
        // check the inserts would still run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(
            u"TBX_File"_s,
            {{u"MID"_s, u"{F1}"_s}, {u"cFileName"_s, u"前片"_s}, {u"iImage"_s, PngBytes(whitePicture())}});
        // {F2} gets no iImage, so moving to it gives a bound viewer an empty picture.
        insertRow(u"TBX_File"_s, {{u"MID"_s, u"{F2}"_s}, {u"cFileName"_s, u"后片"_s}});
        for (const QString &mid : {u"{P1}"_s, u"{P2}"_s})
            insertRow(u"jqerppictur.JqPicture"_s,
                      {{u"MID"_s, mid}, {u"LID"_s, u"{F1}"_s}, {u"iPicture"_s, PngBytes(TestPicture())}});
    }
    void TearDown() override
    {
        // The shared viewer is not a member of the fixture. One left over would break the next
        // test that expects SharedPictureViewer() to start as nullptr.
        FreeSharedPictureViewer();
        RecordsTest::TearDown();
    }

    std::unique_ptr<TPictrue> makeViewer()
    {
        return std::make_unique<TPictrue>(data().formLanguage(), programFolder(), clock);
    }
    QImage storedPicture(const QString &column, const QString &mid = u"{F1}"_s)
    {
        // A column name cannot be a bound parameter, so it is joined into the text while the MID
        // is bound. NULL or undecodable bytes come back as a null QImage, which the size checks
        // catch.
        return QImage::fromData(
            value(u"SELECT "_s + column + u" FROM TBX_File WHERE MID = ?"_s, {mid}).toByteArray());
    }

    ManualTimerClock clock;
};

TEST_P(PictureSaveTest, SaveWritesTheAnnotatedJpegAndThumbnailIntoTheCurrentRow)
{
    ClientDataSet files;
    files.setConnection(&data().ADOConnection1());
    // ORDER BY MID makes {F1} the current row and {F2} the one next() reaches.
    ASSERT_TRUE(files.open(u"SELECT MID, cFileName, iImage, iMinPicture FROM TBX_File ORDER BY MID"_s))
        << files.errorText().toStdString();
    const auto viewer = makeViewer();
    viewer->Editable = true;
    viewer->MakeThumbnail = true;
    viewer->ThumbnailField = u"iMinPicture"_s;
    QWidget target;
    viewer->BindPictureField(&files, u"iImage"_s, &target);
    viewer->show();
    ASSERT_EQ(viewer->canvas->picture().size(), QSize(200, 100));
    EXPECT_TRUE(viewer->saveAction->isEnabled());

    viewer->boxAction->trigger();
    // Drag points are picture pixels: the box runs from x 20 to 80 and y 20 to 70, which is why
    // (20, 45) and (50, 70) below lie on its outline and (50, 45) inside it.
    DragOnCanvas(*viewer->canvas, {20, 20}, {80, 70});
    viewer->saveAction->trigger();

    EXPECT_TRUE(isJpeg(value(u"SELECT iImage FROM TBX_File WHERE MID = ?"_s, {u"{F1}"_s}).toByteArray()));
    const QImage stored = storedPicture(u"iImage"_s);
    ASSERT_EQ(stored.size(), QSize(200, 100));
    EXPECT_TRUE(reddish(stored.pixelColor(20, 45))) << "the box's left edge";
    EXPECT_TRUE(reddish(stored.pixelColor(50, 70))) << "the box's lower edge";
    EXPECT_FALSE(reddish(stored.pixelColor(50, 45))) << "the box is not filled";
    EXPECT_FALSE(reddish(stored.pixelColor(150, 45)));
    const QImage thumbnail = storedPicture(u"iMinPicture"_s);
    // 200 x 100 shrinks by 128 / 200, giving 128 x 64.
    EXPECT_EQ(thumbnail.size(), QSize(128, 64));
    EXPECT_TRUE(
        isJpeg(value(u"SELECT iMinPicture FROM TBX_File WHERE MID = ?"_s, {u"{F1}"_s}).toByteArray()));
    EXPECT_FALSE(viewer->canvas->hasObjects()) << "the objects are in the picture now";

    // The mended step: the main catalog's data set gets its row written, nothing else.
    EXPECT_EQ(count(u"TBX_File"_s), 2);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s), 2);
    EXPECT_EQ(files.recordCount(), 2);
    // Back in Browse, so the save leaves no pending edit for a later move to deal with.
    EXPECT_EQ(files.state(), ClientDataSet::State::Browse);
    EXPECT_TRUE(value(u"SELECT iImage FROM TBX_File WHERE MID = ?"_s, {u"{F2}"_s}).isNull());

    // The viewer follows the row and writes where it stands.
    ASSERT_TRUE(files.next());
    EXPECT_TRUE(viewer->canvas->picture().isNull());
    viewer->MakeThumbnail = false;
    viewer->saveAction->trigger();
    // With MakeThumbnail off and no picture in the row, the save must leave the thumbnail NULL.
    EXPECT_TRUE(value(u"SELECT iMinPicture FROM TBX_File WHERE MID = ?"_s, {u"{F2}"_s}).isNull());
    EXPECT_EQ(count(u"TBX_File"_s), 2);
}

TEST_P(PictureSaveTest, SaveOnThePictureCatalogWritesThatRowOnly)
{
    ClientDataSet pictures;
    pictures.setConnection(&data().ADOConnection2());
    // On ADOConnection2 the table is named without the jqerppictur prefix that the checks below
    // need.
    ASSERT_TRUE(pictures.open(u"SELECT MID, iPicture FROM JqPicture WHERE LID = ? ORDER BY MID"_s,
                              QVariantList{u"{F1}"_s}));
    // {P2} becomes current, so a save that hit the first row instead would show up as a turned
    // {P1}.
    ASSERT_TRUE(pictures.last());
    const auto viewer = makeViewer();
    viewer->Editable = true;
    viewer->BindPictureField(&pictures, u"iPicture"_s, nullptr);
    viewer->show();
    viewer->clockwiseAction->trigger();
    viewer->saveAction->trigger();
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s), 2);
    const auto size = [this](const QString &mid) {
        return QImage::fromData(
                   value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE MID = ?"_s, {mid}).toByteArray())
            .size();
    };
    // A quarter turn swaps width and height, so the size alone tells which row was written.
    EXPECT_EQ(size(u"{P2}"_s), QSize(100, 200));
    EXPECT_EQ(size(u"{P1}"_s), QSize(200, 100));
}

TEST_P(PictureSaveTest, SaveWithoutARowOrFieldReportsAndKeepsTheWindow)
{
    ClientDataSet files;
    files.setConnection(&data().ADOConnection1());
    ASSERT_TRUE(files.open(u"SELECT MID, iImage FROM TBX_File WHERE MID = ?"_s, QVariantList{u"{F1}"_s}));
    const auto viewer = makeViewer();
    viewer->Editable = true;
    viewer->BindPictureField(&files, u"iNothing"_s, nullptr);
    viewer->show();
    // A disabled QAction ignores trigger(), so the message also shows that Save stays enabled
    // while the field is missing.
    viewer->saveAction->trigger();
    EXPECT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().value(0).contains(u"iNothing"_s)) << boxTexts().value(0).toStdString();
    EXPECT_TRUE(viewer->isVisible());
    // Closing takes the row away, so a valid field name now fails too. boxTexts() keeps the first
    // message, hence the count of 2.
    files.close();
    viewer->BindPictureField(&files, u"iImage"_s, nullptr);
    viewer->saveAction->trigger();
    EXPECT_EQ(boxTexts().size(), 2);
    EXPECT_EQ(count(u"TBX_File"_s), 2);
}

TEST_P(PictureSaveTest, SharedViewerShowsACopyReadOnlyAndBindsWhenEditable)
{
    ClientDataSet files;
    files.setConnection(&data().ADOConnection1());
    ASSERT_TRUE(files.open(u"SELECT MID, iImage FROM TBX_File ORDER BY MID"_s));
    EXPECT_EQ(SharedPictureViewer(), nullptr);
    ShowPictureFromField(&files, u"预览图"_s, nullptr, u"iImage"_s, false);
    TPictrue *shared = SharedPictureViewer();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isVisible());
    EXPECT_FALSE(shared->isModal());
    EXPECT_EQ(shared->windowTitle(), u"预览图"_s);
    // Shown read-only, the viewer holds no data set, so the next() below cannot change its
    // picture.
    EXPECT_EQ(shared->PictureDataSet, nullptr);
    EXPECT_FALSE(shared->saveAction->isEnabled());
    EXPECT_FALSE(shared->boxAction->isEnabled());
    ASSERT_TRUE(files.next());
    EXPECT_EQ(shared->canvas->picture().size(), QSize(200, 100)) << "a copy does not follow the rows";

    files.first();
    ShowPictureFromField(&files, u"编辑"_s, nullptr, u"iImage"_s, true);
    // The same window is reused and switched from copy to bound, so the pointer taken above stays
    // valid.
    EXPECT_EQ(SharedPictureViewer(), shared);
    EXPECT_EQ(shared->PictureDataSet, &files);
    EXPECT_TRUE(shared->saveAction->isEnabled());
    ASSERT_TRUE(files.next());
    EXPECT_TRUE(shared->canvas->picture().isNull());

    const QByteArray emf = QByteArray::fromHex("01000000") + QByteArray(60, '\0');
    ShowPictureBytes(emf, u"图元"_s);
    EXPECT_EQ(shared->pages->currentIndex(), 1);
    EXPECT_FALSE(shared->saveAction->isEnabled());

    shared->returnAction->trigger();
    EXPECT_FALSE(shared->isVisible());
    EXPECT_EQ(SharedPictureViewer(), nullptr);
    // Closing forgets the viewer at once, while its deletion can still be queued. No event loop
    // runs here, so deferred deletes are delivered by hand; shared must not be used after this
    // line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShowPictureBytes(PngBytes(TestPicture()), u"again"_s);
    ASSERT_NE(SharedPictureViewer(), nullptr);
    QPointer<TPictrue> again = SharedPictureViewer();
    FreeSharedPictureViewer();
    // FreeSharedPictureViewer() deletes on the spot: the QPointer is null without an event being
    // delivered.
    EXPECT_TRUE(again.isNull());
    EXPECT_EQ(SharedPictureViewer(), nullptr);
}

TEST_P(PictureSaveTest, InstalledOpenersShowPicturesAndThePinnedStylePicture)
{
    InstallPictureViewer();
    Neighbours().showPictures({PngBytes(TestPicture()), QByteArray()}, u"批注"_s, false);
    ASSERT_NE(SharedPictureViewer(), nullptr);
    EXPECT_EQ(SharedPictureViewer()->canvas->picture().size(), QSize(200, 100));
    EXPECT_EQ(SharedPictureViewer()->windowTitle(), u"批注"_s);

    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{S1}"_s}, {u"cCompStyleNo"_s, u"ST-1"_s}});
    QImage small(40, 60, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    insertRow(u"jqerppictur.JqPicture"_s,
              {{u"MID"_s, u"{P9}"_s}, {u"LID"_s, u"{S1}"_s}, {u"iPicture"_s, PngBytes(small)}});
    // The style number leads to the {S1} row, and its MID to the picture whose LID matches. The
    // caller gets back the frame of the pinned window.
    const QRect frame = Neighbours().showStylePicture(u"ST-1"_s);
    TPictrue *shared = SharedPictureViewer();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->pinned());
    EXPECT_EQ(frame, shared->frameGeometry());
    EXPECT_EQ(shared->geometry().topLeft(), QPoint(0, 90));
    EXPECT_EQ(shared->windowTitle(), u"款式图  款号：ST-1"_s);
    EXPECT_EQ(shared->canvas->picture().size(), QSize(40, 60));

    // Asked again while pinned it stays pinned, and unpinning gives the framed window back.
    const QRect framed = shared->savedBounds();
    // The framed rectangle was taken before this call. Pinning again must not overwrite it with
    // the pinned one, or Img1Click() would restore the window to its pinned place.
    Neighbours().showStylePicture(u"NONE"_s);
    EXPECT_TRUE(shared->pinned());
    EXPECT_TRUE(shared->canvas->picture().isNull());
    shared->Img1Click();
    EXPECT_EQ(shared->geometry(), framed);
}

QELVO_BACKEND_TESTS(PictureSaveTest);

} // namespace
