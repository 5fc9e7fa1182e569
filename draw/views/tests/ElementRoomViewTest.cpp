// The element-room view: its routing in element and save mode, the stacking and picture menu
// of a selected picture, and the save of a selection as a basic element on each back end.
#include "CZqElementRoomView.h"
#include "ElementRoomStandIn.h"
#include "ElementSave.h"
#include "RecordingElementRoomPanel.h"
#include "ToolViewFamilySupport.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/WidgetText.h"
#include "draw/dialogs/controls/CCaptionButton.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/resources/CAddDecorProcessDlg.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "libs/sqldb/StringResources.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct RoomFixture : FamilyFixture
{
    explicit RoomFixture(int pictures = 3)
    {
        for (int i = 0; i < pictures; ++i) {
            DaoElementRegion picture;
            // The first text of a picture is its starting index, which makes a changed stacking
            // order readable.
            picture.texts[0] = QString::number(i);
            layer.AddDaoElement(picture);
        }
        view = &ShowAs<CZqElementRoomView>(QStringLiteral("CZqElementRoomView"));
        engine = view->MemberAs<ElementRoomStandIn>(QStringLiteral("E"));
        // Calls logged while the view was being shown are dropped, so that tests can compare the
        // whole trace with what their own message caused.
        view->CallTrace().Clear();
    }
    // Joins the first texts in list order: three untouched pictures give "012", and moving the
    // first to the end would give "120".
    QString PictureOrder()
    {
        QString order;
        for (const DaoElementRegion &picture : layer.GetElementRegionApt())
            order += picture.texts[0];
        return order;
    }

    CZqElementRoomView *view = nullptr;
    ElementRoomStandIn *engine = nullptr;
    AnsweringMenu menu;
};

// Runs the description dialog as a user would: types the description and presses OK, or
// cancels with an empty one.
struct DescriptionAnswer
{
    explicit DescriptionAnswer(const QString &description)
    {
        // The runner is shared by the whole dialog class and captures this object, so the answer
        // has to live as long as a dialog may open. The destructor removes the runner for the same
        // reason.
        CAddDecorProcessDlg::SetRunner([this, description](CAddDecorProcessDlg &dialog) {
            ++runs;
            // Cancelling returns the result without touching the dialog, so OnOK and its check of
            // the description are not run.
            if (description.isEmpty())
                return int(CNumberedDialog::ResultCancel);
            dialog.DescriptionEdit()->setText(description);
            dialog.OnOK();
            return dialog.result();
        });
    }
    ~DescriptionAnswer() { CAddDecorProcessDlg::SetRunner(nullptr); }
    int runs = 0;
};

} // namespace

TEST(ElementRoomView, TheModeChoosesTheSelectionToolOrTheEngine)
{
    struct ElementRoomViewCase
    {
        int saveMode;
        ToolMessage message;
        QStringList trace;
    };
    // Key presses reach the engine in save mode too, unlike the mouse messages listed for both
    // modes. RButtonUp has no base entry. The traces are compared whole, so an additional call or
    // another order fails the row.
    const ElementRoomViewCase cases[] = {
        {0, ToolMessage::LButtonDown, {"base::LButtonDown", "CZqElementRoomTool::LButtonDown"}},
        {1, ToolMessage::LButtonDown, {"base::LButtonDown", "CZqSelectTool::LButtonDown"}},
        {0, ToolMessage::LButtonUp, {"base::LButtonUp", "CZqElementRoomTool::LButtonUp"}},
        {1, ToolMessage::LButtonUp, {"base::LButtonUp", "CZqSelectTool::LButtonUp"}},
        {0, ToolMessage::MouseMove, {"base::MouseMove", "CZqElementRoomTool::MouseMove"}},
        {1, ToolMessage::MouseMove, {"base::MouseMove", "CZqSelectTool::MouseMove"}},
        {0, ToolMessage::RButtonUp, {"CZqElementRoomTool::RButtonUp"}},
        {0, ToolMessage::KeyDown, {"base::KeyDown", "CZqElementRoomTool::KeyDown*"}},
        {1, ToolMessage::KeyDown, {"base::KeyDown", "CZqElementRoomTool::KeyDown*"}},
    };
    for (const ElementRoomViewCase &c : cases) {
        // A new fixture for each row keeps the mode and the trace of one row out of the next.
        RoomFixture fx;
        fx.view->SetSaveMode(c.saveMode);
        const QPoint device = fx.NearDevice(1);
        fx.Send(c.message, device);
        EXPECT_EQ(fx.view->CallTrace().Names(), c.trace) << c.saveMode << " " << int(c.message);
        const QList<ToolCallTrace::Call> &calls = fx.view->CallTrace().Calls();
        if (c.message != ToolMessage::KeyDown && c.message != ToolMessage::RButtonUp) {
            // Presses and releases are snapped, moves are not; the base gets the device point.
            const CZqPoint expected =
                c.message == ToolMessage::MouseMove ? fx.Converted(device) : fx.Snapped(device);
            EXPECT_EQ(calls.first().point.x, device.x());
            EXPECT_DOUBLE_EQ(calls.last().point.x, expected.x) << int(c.message);
            EXPECT_DOUBLE_EQ(calls.last().point.y, expected.y) << int(c.message);
        }
    }
}

TEST(ElementRoomView, KeyReleasesAreSwallowed)
{
    RoomFixture fx;
    QTest::keyRelease(fx.view, Qt::Key_A);
    // A key press logs the base and the engine, whereas a release must leave no entry at all.
    EXPECT_TRUE(fx.view->CallTrace().Names().isEmpty());
}

TEST(ElementRoomView, TheMenuOpensOnlyOverASelectedPictureOfTheLayer)
{
    for (const int selected : {-1, 0, 2, 3}) {
        RoomFixture fx;
        fx.engine->m_nSelected = selected;
        fx.Send(ToolMessage::RButtonDown, fx.NearDevice(1));
        // The engine receives the press in all four cases, whether or not a menu follows.
        EXPECT_TRUE(
            fx.view->CallTrace().Names().contains(QStringLiteral("CZqElementRoomTool::RButtonDown*")));
        const bool shown = selected >= 0 && selected < 3;
        EXPECT_EQ(fx.menu.shown.size(), shown ? 1 : 0) << selected;
        if (shown) {
            EXPECT_EQ(fx.menu.shown.first(), qMakePair(653, 0));
        }
        EXPECT_TRUE(fx.view->ReachedDefaultProcessing());
    }
}

TEST(ElementRoomView, TheMenuHoldsItsSevenCommandsInOrder)
{
    // No view is created in this test, so the menu is registered explicitly before it is built by
    // its number.
    CZqElementRoomView::RegisterMenu();
    QMenu menu;
    ASSERT_TRUE(MenuResources::build(653, menu));
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu *popup = menu.actions().first()->menu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), QStringLiteral("换图层"));
    QStringList items;
    // Each action is compared as its command number and text together, so a right caption on a
    // wrong command fails too.
    for (QAction *action : popup->actions())
        items << QStringLiteral("%1 %2").arg(CommandId(action)).arg(action->text());
    EXPECT_EQ(items,
              QStringList({"32979 移动到最底层", "32980 移动到最前面", "32981 向后移一层", "32982 向前移一层",
                           "33068 得到位图轮廓", "33131 得到位图骨架", "33189 还原图像"}));
}

TEST(ElementRoomView, EachMenuCommandReachesTheEngine)
{
    struct ElementRoomViewCase
    {
        int command;
        const char *call;
    };
    // The last row answers the menu with 0, which stands for no choice and must reach no engine
    // command.
    const ElementRoomViewCase cases[] = {
        {32979, "MoveToBack"},     {32980, "MoveToFront"},
        {32981, "MoveBackward"},   {32982, "MoveForward"},
        {33068, "ExtractOutline"}, {33131, "ExtractSkeleton"},
        {33189, "RestorePicture"}, {0, nullptr},
    };
    for (const ElementRoomViewCase &c : cases) {
        RoomFixture fx;
        fx.engine->m_nSelected = 1;
        fx.menu.answer = c.command;
        fx.Send(ToolMessage::RButtonDown, fx.NearDevice(1));
        QStringList calls;
        for (const QString &name : fx.view->CallTrace().Names()) {
            // Names ending in an asterisk are left out, such as the RButtonDown that opened the
            // menu. The prefix "CZqElementRoomTool::" is 20 characters long, so mid(20) leaves the
            // bare method name, for example "MoveToBack".
            if (name.startsWith(QStringLiteral("CZqElementRoomTool::")) && !name.endsWith(QLatin1Char('*')))
                calls << name.mid(20);
        }
        EXPECT_EQ(calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList()) << c.command;
    }
}

TEST(ElementRoomView, BeginPlaceElementArmsAndShowingAllFramesDisarms)
{
    RoomFixture fx;
    fx.view->ShowAllElementFrames();
    EXPECT_EQ(fx.engine->m_nPlacing, 0);
    EXPECT_EQ(fx.engine->m_nShowAllFrames, 1);
    fx.view->BeginPlaceElement();
    EXPECT_EQ(fx.engine->m_nPlacing, 1);
}

TEST(ElementRoomView, TheSavedPartHoldsCurvesRectanglesCirclesAndTextsOnly)
{
    RoomFixture fx;
    CZqRect rect;
    rect.SetStartPt(CZqPoint(0, 0, 0));
    rect.SetEndPt(CZqPoint(5, 5, 0));
    const int rectId = fx.layer.AddRect(rect);
    CZqCircle circle;
    const int circleId = fx.layer.AddCircle(circle);
    // Both flags are set on the layer's curve so that the checks below can show that the part's
    // copy has them cleared.
    fx.layer.GetCurveApt()[0].SetSelState(1);
    fx.layer.GetCurveApt()[0].SetIsDrawStaEndpt(1);
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(fx.lineId, ZQ_KIND_CURVE, 0));
    // A group reference is mixed in to show that its kind is skipped.
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(77, ZQ_KIND_GROUP, 0));
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(rectId, ZQ_KIND_RECT, 0));
    fx.layer.GetLInfoApt().append(GetInfoBy3Val(circleId, ZQ_KIND_CIRCLE, 0));
    // The rectangle is now in both lists. Five references therefore give three objects: the group
    // is dropped and the rectangle counts once. The drag list comes first, so the order is curve,
    // rectangle, circle.
    fx.layer.GetLInfoApt().append(GetInfoBy3Val(rectId, ZQ_KIND_RECT, 0));
    // MakeSelectionPart returns a plain pointer, and the unique_ptr takes over deleting the part.
    const std::unique_ptr<CZqPartDatas> part(MakeSelectionPart(fx.layer, CZqPoint(120, 80, 0)));
    ASSERT_EQ(part->GetObjectNum(), 3);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part->GetObjectPtr(0)), CZqDatasBlock::ModeCurve);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part->GetObjectPtr(1)), CZqDatasBlock::ModeRect);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part->GetObjectPtr(2)), CZqDatasBlock::ModeCircle);
    auto *curve = dynamic_cast<CZqCurve *>(part->GetObjectPtr(0));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetSelState(), 0);
    EXPECT_EQ(curve->GetIsDrawStaEndpt(), 0);
    EXPECT_EQ(part->GetBasePoint().x, 120.0);
    EXPECT_EQ(part->GetBasePoint().y, 80.0);
    // The layer's own elements are left as they were.
    EXPECT_EQ(fx.layer.GetCurveApt()[0].GetSelState(), 1);
}

TEST(AddDecorProcessDialog, OkNeedsADescription)
{
    MessageBoxRecorder boxes;
    StringResources::instance().setProgramTable({{61999, QStringLiteral("请输入描述!")}});
    CAddDecorProcessDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("增加图饰工艺"));
    ASSERT_NE(FindControl(&dialog, 1117), nullptr);
    ASSERT_NE(FindControl(&dialog, CAddDecorProcessDlg::PictureId), nullptr);
    EXPECT_TRUE(dialog.PictureButton()->m_strPicturePath.endsWith(
        QStringLiteral("stylewiseElementFile/element.emf")));
    EXPECT_EQ(WidgetText(FindControl(&dialog, CAddDecorProcessDlg::DescriptionLabelId)),
              QStringLiteral("图饰工艺描述:"));
    // The description is still empty here, so OK must show the message and leave the dialog
    // without an OK result. The same dialog then accepts a second OK once text is entered.
    dialog.OnOK();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("请输入描述!"));
    EXPECT_NE(dialog.result(), CAddDecorProcessDlg::ResultOk);
    dialog.DescriptionEdit()->setText(QStringLiteral("绣花"));
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), CAddDecorProcessDlg::ResultOk);
    EXPECT_EQ(dialog.m_strDescription, QStringLiteral("绣花"));
    // The string table is a shared instance, so it is emptied to keep this text from showing up in
    // later tests.
    StringResources::instance().setProgramTable({});
}

namespace {

// Runs the save against a real table and a temporary program folder, with the panel and the
// message boxes recorded. Room hands pointers to these members to its fixture, so a fixture must
// not outlive the test that made it.
class ElementSaveOnDatabase : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/main-005-design-resources.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        createSchema(QString::fromUtf8(schema.readAll()));
        // The shared pointer is built from an empty owner, so it refers to the test's connection
        // without owning it. Destroying data does not delete the connection, which therefore has
        // to outlive any use of data.
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
    }
    void SetUp() override
    {
        BackendTest::SetUp();
        StringResources::instance().setProgramTable(
            {{61540, QStringLiteral("请先框选要素对象!")}, {61521, QStringLiteral("出错!")}});
    }
    void TearDown() override
    {
        StringResources::instance().setProgramTable({});
        BackendTest::TearDown();
    }
    // A room in save mode over the test database and program folder, the line selected.
    std::unique_ptr<RoomFixture> Room(bool selectLine = true)
    {
        auto fx = std::make_unique<RoomFixture>();
        fx->host.dataSet = &data;
        // QTemporaryDir gives its path without a trailing slash, so one is added for code that
        // appends names directly to the folder.
        fx->host.programFolder = program.path() + QLatin1Char('/');
        fx->host.panels.insert(QStringLiteral("CElementRoomDlg"), &panel);
        fx->view->SetSaveMode(1);
        fx->view->m_strElementCategory = QStringLiteral("CAT-7");
        if (selectLine)
            fx->layer.GetDragInfoApt().append(GetInfoBy3Val(fx->lineId, ZQ_KIND_CURVE, 0));
        return fx;
    }
    // The query has no WHERE clause, so the value is meaningful only while the table holds one
    // row. The test that uses it asserts the row count first.
    QVariant Cell(const char *column)
    {
        return connection().scalar(
            QStringLiteral("SELECT %1 FROM ProductElement").arg(QLatin1String(column)));
    }
    int Rows() { return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ProductElement")).toInt(); }

    CSQLDataSetBase data;
    QTemporaryDir program;
    RecordingElementRoomPanel panel;
    MessageBoxRecorder boxes;
};

TEST_P(ElementSaveOnDatabase, ARightClickStoresTheSelectionAsABasicElement)
{
    auto fx = Room();
    DescriptionAnswer answer(QStringLiteral("领口绣花"));
    fx->Send(ToolMessage::RButtonDown, QPoint(150, 90));
    EXPECT_EQ(answer.runs, 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(Rows(), 1);
    const QString mid = Cell("MID").toString();
    // The key is a GUID in upper-case hexadecimal, grouped 8-4-4-4-12 and without braces.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
            .match(mid)
            .hasMatch())
        << mid.toStdString();
    EXPECT_EQ(Cell("LID").toString(), QStringLiteral("CAT-7"));
    EXPECT_EQ(Cell("cType").toString(), QStringLiteral("Basic"));
    EXPECT_EQ(Cell("cRemark").toString(), QStringLiteral("领口绣花"));
    QFile file(program.path() + QStringLiteral("/stylewiseElementFile/element.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The content is PNG although the file is named element.emf, so a reader has to go by the
    // bytes and not by the extension.
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(Cell("iImage").toByteArray(), bytes);
    // The panel is asked to reload once, which is how the new element gets into its list.
    EXPECT_EQ(panel.Calls(), QStringList{QStringLiteral("LoadCategoryPictures")});
    EXPECT_TRUE(fx->layer.GetDragInfoApt().isEmpty());
    // The save mode stays for the next save.
    EXPECT_EQ(fx->view->GetSaveMode(), 1);
}

TEST_P(ElementSaveOnDatabase, NothingSelectedAsksForASelectionAndStoresNothing)
{
    auto fx = Room(false);
    DescriptionAnswer answer(QStringLiteral("x"));
    fx->Send(ToolMessage::RButtonDown, QPoint(150, 90));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("请先框选要素对象!"));
    // The selection is checked before anything else happens: the dialog has not run and no picture
    // has been written.
    EXPECT_EQ(answer.runs, 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(QFile::exists(program.path() + QStringLiteral("/stylewiseElementFile/element.emf")));
}

TEST_P(ElementSaveOnDatabase, ACancelledDescriptionStoresNothingAndClearsTheSelection)
{
    auto fx = Room();
    // The braces matter: with parentheses this line would declare a function taking a function,
    // and no runner would be installed.
    DescriptionAnswer answer{QString()};
    fx->Send(ToolMessage::RButtonDown, QPoint(150, 90));
    EXPECT_EQ(answer.runs, 1);
    EXPECT_EQ(Rows(), 0);
    // A cancel adds no row, so the panel is not asked to reload, yet the selection is dropped just
    // as after a save.
    EXPECT_TRUE(panel.Calls().isEmpty());
    EXPECT_TRUE(fx->layer.GetDragInfoApt().isEmpty());
}

TEST_P(ElementSaveOnDatabase, AnUnwritableFolderIsShownAndStoresNothing)
{
    struct ElementRoomViewCase
    {
        const char *name;
        std::function<void(const QString &folder)> block;
    };
    const ElementRoomViewCase cases[] = {
        // A file where the folder should be.
        {"folder is a file",
         [](const QString &folder) {
             QFile blocker(folder);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         }},
        // A folder where the picture should be: the old picture cannot be replaced.
        {"picture is a folder",
         [](const QString &folder) { ASSERT_TRUE(QDir().mkpath(folder + "/element.emf")); }},
    };
    for (const ElementRoomViewCase &c : cases) {
        auto fx = Room();
        const QString folder = program.path() + QStringLiteral("/stylewiseElementFile");
        // The path may be a folder or a plain file, depending on what ran before. One of the two
        // removals fits and the other has no effect.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        // A failed ASSERT inside the lambda leaves only the lambda, so the rest of the row still
        // runs.
        c.block(folder);
        boxes.clear();
        DescriptionAnswer answer(QStringLiteral("x"));
        fx->Send(ToolMessage::RButtonDown, QPoint(150, 90));
        ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
        // Only the beginning of the message is fixed, which leaves room for a detail after it.
        EXPECT_TRUE(boxes.boxes().first().text.startsWith(QStringLiteral("出错!"))) << c.name;
        // The picture is written before the description is asked for, so a failed write must end
        // the save without opening the dialog.
        EXPECT_EQ(answer.runs, 0) << c.name;
        EXPECT_EQ(Rows(), 0) << c.name;
        EXPECT_TRUE(fx->layer.GetDragInfoApt().isEmpty()) << c.name;
        // No temporary picture is left behind.
        if (QFileInfo(folder).isDir()) {
            // QDir::Files leaves out directories, so the blocking folder named element.emf is not
            // counted. In the other row the path is a file and this check is skipped.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 0) << c.name;
        }
        QDir(folder).removeRecursively();
        QFile::remove(folder);
    }
}

TEST_P(ElementSaveOnDatabase, EachSaveReplacesThePicture)
{
    auto fx = Room();
    DescriptionAnswer answer(QStringLiteral("one"));
    fx->Send(ToolMessage::RButtonDown, QPoint(150, 90));
    QFile first(program.path() + QStringLiteral("/stylewiseElementFile/element.emf"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    // The first save emptied the selection, so the second needs an element of its own. A line to
    // (100, 60) makes the new picture differ from the first.
    CZqCurve wide(1, 0, 1.0, 255);
    wide.m_ptArray.append(CZqPoint(0, 0, 0));
    wide.m_ptArray.append(CZqPoint(100, 60, 0));
    const int wideId = fx->layer.AddCurve(wide);
    fx->layer.GetDragInfoApt().append(GetInfoBy3Val(wideId, ZQ_KIND_CURVE, 0));
    fx->Send(ToolMessage::RButtonDown, QPoint(150, 90));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_NE(first.readAll(), before);
    // Rows add up while the picture file is replaced: two saves leave two rows but a single file,
    // with no temporary one beside it.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(QDir(program.path() + QStringLiteral("/stylewiseElementFile")).entryList(QDir::Files),
              QStringList{QStringLiteral("element.emf")});
}

QELVO_BACKEND_TESTS(ElementSaveOnDatabase);

TEST(ElementRoomView, PictureOfASaveWithItsDescriptionDialog)
{
    RoomFixture fx;
    fx.view->SetSaveMode(1);
    // A rubber band around the line selects it, as the user does before the right click.
    fx.Send(ToolMessage::LButtonDown, fx.Device(5, 5));
    fx.Send(ToolMessage::MouseMove, fx.Device(5, 6), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::MouseMove, fx.Device(45, 15), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(45, 15));
    // If the rubber band missed the line, the picture would show a save with nothing selected, so
    // the test stops here.
    ASSERT_FALSE(fx.layer.GetDragInfoApt().isEmpty());
    fx.view->GetViewRectTool().ZoomToFit();
    fx.view->OnDraw();
    // Waiting runs the event loop, which lets pending paint events finish before the view is
    // grabbed.
    QTest::qWait(60);
    const QImage drawing = fx.view->grab().toImage();
    CAddDecorProcessDlg dialog;
    dialog.Create();
    dialog.DescriptionEdit()->setText(QStringLiteral("领口绣花"));
    dialog.adjustSize();
    dialog.show();
    const QImage box = dialog.grab().toImage();
    // The drawing and the dialog stand side by side with a gap of 10 and the height of the taller
    // one. The image is filled first because a new QImage has undefined pixels.
    QImage picture(drawing.width() + box.width() + 10, std::max(drawing.height(), box.height()),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, drawing);
    painter.drawImage(drawing.width() + 10, 0, box);
    painter.end();
    // QImage::save does not create folders, so the target folder is made first. The picture is not
    // compared with anything: this last check fails only when it cannot be written.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-element-save.png")));
}

} // namespace
