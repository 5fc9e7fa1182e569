// A style template reaches the drawing as a user brings it: the strip command shows the
// templates of the library rows, a click on a preview switches the drawing to the part-load
// view with the template held, and a left and a right click place it as one undo step.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "TestProgramHome.h"

#include "BackendTest.h"
#include "draw/resources/panes/CDaoMoBangDlg.h"
#include "draw/resources/panes/ResourceCaptionBars.h"
#include "draw/resources/panes/tests/StyleTemplateRows.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/family/CQoTableToolView.h"
#include "kernel/CZqLayer.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int StyleTemplateStripCommand = 61911;
constexpr int UndoCommand = 32881;

// A schema file that won't open is recorded as a failure, and the function still returns, with
// empty text. EXPECT is used since a GoogleTest ASSERT can't stand in a function that returns a
// value.
QString SchemaText(const char *name)
{
    QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(schema.readAll());
}

// Joins a test database, a private program folder and a message box recorder around the global
// theApp. The frame reads its library rows through theApp's connection, so the fixture lends its
// own connection for the length of one test.
class StyleTemplateStripFrameTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        home.Enter();
        createSchema(SchemaText("main-005-design-resources.sql"));
        createSchema(SchemaText("main-033-style-and-size-templates.sql"));
        // The resource bank in the frame reads its class rows when the frame starts.
        createSchema(QStringLiteral("CREATE TABLE JqNormalType (MID TEXT NOT NULL PRIMARY KEY, PreMID TEXT, "
                                    "cTypeName TEXT, cTypeNo TEXT, cBranchCode TEXT);"));
        // So does the theme reference pane its theme tree.
        createSchema(QStringLiteral("CREATE TABLE FashionManage (MID TEXT NOT NULL PRIMARY KEY, cType TEXT, "
                                    "cTheme TEXT);"));
        // The shared_ptr is built from an empty owner and a raw address, so it counts no
        // references and deletes nothing. The fixture keeps ownership of the connection; an
        // ordinary shared_ptr would delete an object it doesn't own.
        theApp.m_dataSet.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
    }
    void TearDown() override
    {
        // theApp outlives the fixture, so its pointer to the fixture's connection has to go before
        // the base class tears down.
        theApp.m_dataSet.m_pConnection.reset();
        home.Leave();
        BackendTest::TearDown();
    }
    // A template whose part is a hook drawn from its base point.
    void AddTemplate(const QString &name, const QString &type)
    {
        auto *hook = new CZqCurve(1, 0, 1.0, 255);
        hook->SetIsDrawStaEndpt(0);
        for (const QPointF &p : {QPointF(0, 0), QPointF(40, 0), QPointF(40, 20)})
            hook->m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
        InsertStyleTemplate(connection(), name, type, hook);
    }

    TestProgramHome home;
    MessageBoxRecorder boxes;
};

TEST_P(StyleTemplateStripFrameTest, APickedTemplateIsPlacedThroughThePartLoadView)
{
    // Both templates share the type Coat, so one type selection shows the two of them, and preview
    // 1, counted from 0, is Vest. Picking the second one shows that the click takes the template
    // under the pointer rather than the first of the list.
    AddTemplate(QStringLiteral("Jacket"), QStringLiteral("Coat"));
    AddTemplate(QStringLiteral("Vest"), QStringLiteral("Coat"));
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    layer.DaoSaveTempFile();
    // Serves as the old count and, after the placement, as the index of the added curve: with n
    // curves before, the new one is at index n.
    const int before = layer.GetCurveApt().GetSize();

    frame.commands().execute(StyleTemplateStripCommand);
    QApplication::processEvents();
    // The cast isn't checked at run time, so the strip number and the bar class have to be changed
    // together.
    auto *bar = static_cast<CDaoMoBangBar *>(frame.pictureStrip(1));
    ASSERT_TRUE(bar->isVisible());
    CDaoMoBangDlg &strip = bar->panel();
    ASSERT_EQ(strip.typeBox()->currentText(), QStringLiteral("Coat"));
    CQoPartPreviewView *preview = strip.preview(1);
    ASSERT_NE(preview->GetPartDatas(), nullptr);
    EXPECT_EQ(preview->GetPartDatas()->GetPartName(), QStringLiteral("Vest"));

    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    auto *view = qobject_cast<CQoTableToolView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetViewClassName(), QStringLiteral("CZqPartLoadView"));
    auto *tool = view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"));
    ASSERT_TRUE(tool && tool->HeldPart());
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("Vest"));

    const QPoint at(view->width() / 2, view->height() / 2);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    // Runs the event loop for a moment, so the view can repaint with the held part before the
    // frame is grabbed.
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/style-template-frame.png")));
    // Both clicks use the same point, so the expected position holds whichever of the two fixes
    // it.
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_EQ(layer.GetCurveApt().GetSize(), before + 1);
    // DeviceToLayer converts the point in place. The hook starts at its base point (0,0), so its
    // point 0 has to land on the converted click; the tolerance covers floating-point rounding.
    CZqPoint base(at.x(), at.y(), 0);
    view->DeviceToLayer(base);
    EXPECT_NEAR(layer.GetCurveApt()[before].GetPoint(0).x, base.x, 1e-6);
    EXPECT_NEAR(layer.GetCurveApt()[before].GetPoint(0).y, base.y, 1e-6);
    EXPECT_EQ(tool->HeldPart(), nullptr);

    frame.commands().execute(UndoCommand);
    // One undo has to bring back the old count, which fails if the two clicks were recorded as
    // separate steps that each need undoing.
    EXPECT_EQ(layer.GetCurveApt().GetSize(), before);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.boxes().value(0).text.toStdString();
}

} // namespace

QELVO_BACKEND_TESTS(StyleTemplateStripFrameTest);
