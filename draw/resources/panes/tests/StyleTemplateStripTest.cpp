// The style-template strip over the library rows of every back end, with the real part-load
// view: types from the rows, seven previews scrolled one template at a time, a pick placed by
// the part-load tool in the drawing's colours, a delete through the popup, and dropped drawings
// read into parts without touching the open drawing.
#include "draw/resources/panes/CDaoMoBangDlg.h"

#include "StyleTemplateRows.h"

#include "SchemaText.h"

#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/resources/tools/tests/ResourceToolMakers.h"
#include "draw/resources/tools/tests/SwitchingPaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqRect.h"
#include "kernel/CZqText.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A COLORREF keeps red in the low byte, so this is red 10, green 20, blue 30. Three different
// channels make a swapped or half-inverted colour show up in a comparison.
constexpr COLORREF Background = 10 | (20 << 8) | (30 << 16);
// Each channel is 255 minus that of Background: 245, 235, 225. A template line stored in the
// background colour is expected to be held and placed in this one.
constexpr COLORREF Inverse = 245 | (235 << 8) | (225 << 16);

// A two-point line along x from the origin, so its length is simply the x distance between its
// points, which HeldLength reads back.
CZqCurve Line(double length, COLORREF colour)
{
    CZqCurve curve(1, 0, 1.0, colour);
    curve.SetIsDrawStaEndpt(0);
    curve.m_ptArray.append(CZqPoint(0, 0, 0));
    curve.m_ptArray.append(CZqPoint(length, 0, 0));
    return curve;
}

// Ties a temporary program directory, a drawing with its view, a pane host and the strip to the
// back end's connection. A test adds its rows first and then calls Open, because the strip fills
// its types and part folder from the rows as it opens.
class StyleTemplateStripTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        // Kept so that TearDown can put the variable back; the environment belongs to the whole
        // process and would otherwise leak into later tests.
        m_previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", program.path().toUtf8());
        createSchema(SchemaText("main-005-design-resources.sql"));
        createSchema(SchemaText("main-033-style-and-size-templates.sql"));
        // The aliasing constructor with an empty owner gives a pointer that counts no references
        // and deletes nothing. The connection stays the property of the base class, so it has to
        // outlive every use of data.
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
        family.host.dataSet = &data;
        family.host.background = Background;
        family.layer.DaoSaveTempFile();
        family.Show(QStringLiteral("CQoInitView"));
    }
    void TearDown() override
    {
        // The panel map holds the strip as a raw pointer, so the entry goes before the strip does.
        // The base class is torn down last, after the strip that works on its connection.
        family.host.panels.clear();
        strip.reset();
        // qgetenv gives an empty array for an unset variable, so empty is restored by unsetting
        // it. A variable that was set but empty also ends up unset.
        if (m_previousHome.isEmpty())
            qunsetenv("QELVO_HOME");
        else
            qputenv("QELVO_HOME", m_previousHome);
        BackendTest::TearDown();
    }
    // A template whose part is a line as long as given, drawn in the background colour.
    void AddTemplate(const QString &name, const QVariant &type, double length = 10)
    {
        // Line returns a temporary, so the part is given a clone that lives on after this
        // statement.
        InsertStyleTemplate(connection(), name, type, Line(length, Background).Clone());
    }
    void AddSeries(const char *prefix, const char *type, int count)
    {
        for (int i = 1; i <= count; ++i)
            AddTemplate(QString::fromLatin1(prefix) + QString::number(i), QString::fromLatin1(type), i);
    }
    CDaoMoBangDlg &Open()
    {
        strip = std::make_unique<CDaoMoBangDlg>(family.host, panes);
        family.host.panels.insert(QStringLiteral("CDaoMoBangDlg"), strip.get());
        strip->Create();
        strip->resize(1100, 100);
        strip->show();
        return *strip;
    }
    void ChooseType(const QString &type)
    {
        strip->typeBox()->showPopup();
        // findText matches the whole text with case, so "Coat" finds neither "COAT2" nor "Coats".
        // An unknown type gives -1, which clears the selection instead of failing here.
        strip->typeBox()->setCurrentIndex(strip->typeBox()->findText(type));
        strip->typeBox()->hidePopup();
    }
    // One entry per place, with an empty string where the preview has no part, so the list is
    // always PreviewCount long and positions can be compared directly.
    QStringList Shown() const
    {
        QStringList names;
        for (int place = 0; place < CDaoMoBangDlg::PreviewCount; ++place) {
            CZqPartDatas *part = strip->preview(place)->GetPartDatas();
            names << (part ? part->GetPartName() : QString());
        }
        return names;
    }
    QStringList Types() const
    {
        QStringList types;
        for (int i = 0; i < strip->typeBox()->count(); ++i)
            types << strip->typeBox()->itemText(i);
        return types;
    }
    // Null unless the current view is the part-load view, so a test checks the result once after
    // its first pick before using it.
    CZqPartLoadTool *Tool() const
    {
        auto *view = family.view.get();
        return view && view->GetViewClassName() == QLatin1String("CZqPartLoadView")
                   ? view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"))
                   : nullptr;
    }
    // Needs a held part whose first element is a curve; neither the tool nor the cast is checked.
    // Taking the difference of the x values makes the result independent of where the part has
    // been moved.
    double HeldLength() const
    {
        const auto *curve = static_cast<const CZqCurve *>(Tool()->HeldPart()->GetObjectPtr(0));
        return curve->m_ptArray[1].x - curve->m_ptArray[0].x;
    }
    // A preview clicked as a user clicks it: it becomes active and its strip hands it over.
    void Click(int place)
    {
        QTest::mouseClick(strip->preview(place), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // The condition is pasted into the SQL as it stands, so pass only literal text written in the
    // test.
    int Rows(const QString &condition = QStringLiteral("1 = 1"))
    {
        return connection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE ") + condition)
            .toInt();
    }

    // Declared first and therefore destroyed last, so the directory outlasts the other members
    // declared here.
    QTemporaryDir program;
    FamilyFixture family{false, ResourceAndFrameworkTools()};
    SwitchingPaneHost panes{family};
    CSQLDataSetBase data;
    // Answers message boxes with Yes unless a test changes the answer, and records them so that
    // their number and text can be checked.
    MessageBoxRecorder boxes{IDYES};
    std::unique_ptr<CDaoMoBangDlg> strip;
    QByteArray m_previousHome;
};

TEST_P(StyleTemplateStripTest, TypesScrollSevenAtATimeAndAnotherTypeStartsAtTheFirst)
{
    AddSeries("T", "Coat", 9);
    AddSeries("D", "Dress", 9);
    AddSeries("S", "Skirt", 5);
    CDaoMoBangDlg &shown = Open();
    EXPECT_EQ(Types(), QStringList({"Coat", "Dress", "Skirt"}));
    EXPECT_EQ(shown.typeBox()->currentText(), QStringLiteral("Coat"));
    // Nine templates over seven places leave 9 - 7 = 2 positions to scroll.
    EXPECT_EQ(shown.scrollBar()->maximum(), 2);
    EXPECT_EQ(Shown(), QStringList({"T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
    EXPECT_EQ(shown.preview(0)->toolTip(), QStringLiteral("款式模板名称: T1"));
    // Three forward steps in a range of 0 to 2: the slider bounds its value, so it stops at 2 and
    // place 0 shows T3.
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(shown.scrollBar()->value(), 2) << "not above the maximum";
    EXPECT_EQ(Shown(), QStringList({"T3", "T4", "T5", "T6", "T7", "T8", "T9"}));

    ChooseType(QStringLiteral("Dress"));
    EXPECT_EQ(shown.scrollBar()->value(), 0);
    EXPECT_EQ(Shown().first(), QStringLiteral("D1"));
    shown.scrollBar()->setValue(2);
    EXPECT_EQ(Shown(), QStringList({"D3", "D4", "D5", "D6", "D7", "D8", "D9"}))
        << "scrolling back moves the previews";
    // Place 0 at scroll value 2 is the third template, so a pick that ignored the scroll position
    // would hand over D1 instead of D3.
    Click(0);
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->HeldPart()->GetPartName(), QStringLiteral("D3"));

    ChooseType(QStringLiteral("Skirt"));
    // Five templates are fewer than the seven places, so the maximum stays at 0 and does not
    // become 5 - 7 = -2.
    EXPECT_EQ(shown.scrollBar()->maximum(), 0);
    EXPECT_EQ(Shown(), QStringList({"S1", "S2", "S3", "S4", "S5", "", ""}));
    EXPECT_EQ(shown.preview(5)->toolTip(), QString());
    Click(6);
    EXPECT_EQ(Tool()->HeldPart()->GetPartName(), QStringLiteral("D3")) << "an empty place picks nothing";
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StyleTemplateStripTest, APickIsPlacedInTheDrawingsColoursAndCountsItsZoomSteps)
{
    AddSeries("T", "Coat", 9);
    AddSeries("D", "Dress", 2);
    CDaoMoBangDlg &shown = Open();
    shown.scrollBar()->setValue(2);
    // Place 1 at scroll value 2 is index 3 counted from zero, hence T4 here and zoomSteps()[3]
    // below.
    Click(1);
    CZqPartLoadTool *tool = Tool();
    ASSERT_NE(tool, nullptr) << "the click switched the drawing to the part-load view";
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("T4"));
    EXPECT_EQ(tool->m_nPlaceMode, 3);
    EXPECT_EQ(tool->HeldPart()->GetObjectPtr(0)->GetColor(), Inverse);
    // The preview keeps its stored colour while the held part is inverted, which shows that the
    // tool works on a copy of its own.
    EXPECT_EQ(shown.preview(1)->GetPartDatas()->GetObjectPtr(0)->GetColor(), Background)
        << "the strip's part stays";
    EXPECT_TRUE(shown.preview(1)->IsActivePreview());

    const double length = HeldLength();
    QTest::keyClick(family.view.get(), Qt::Key_F);
    QTest::keyClick(family.view.get(), Qt::Key_F);
    EXPECT_EQ(shown.zoomSteps()[3], 2);
    Click(1);
    // Two steps of 1.1 multiply to 1.21, so a length of 4 would become 4.84. The second click is
    // needed because it fetches the new copy.
    EXPECT_NEAR(HeldLength(), length * 1.21, 1e-9) << "the collected steps apply to the next copy";

    ChooseType(QStringLiteral("Dress"));
    // The tool points at counters owned by the strip. Choosing another type rebuilds them, so a
    // pointer left in place could refer to the old ones.
    EXPECT_EQ(tool->m_pZoomSteps, nullptr) << "the rebuilt counters are taken from the tool";
    const double before = HeldLength();
    QTest::keyClick(family.view.get(), Qt::Key_F);
    EXPECT_NEAR(HeldLength(), before, 1e-9);

    QTest::mouseClick(family.view.get(), Qt::LeftButton, Qt::NoModifier, family.Device(100, 50));
    QTest::mouseClick(family.view.get(), Qt::RightButton, Qt::NoModifier, family.Device(100, 50));
    // The template holds one line, so exactly one curve has to arrive among the drawing's own
    // curves.
    ASSERT_EQ(family.layer.GetCurveApt().GetSize(), 1) << "placed element by element";
    EXPECT_EQ(family.layer.GetCurveApt()[0].GetColor(), Inverse);
}

TEST_P(StyleTemplateStripTest, AFailedSwitchSaysSoAndHandsNothing)
{
    AddSeries("T", "Coat", 2);
    CDaoMoBangDlg &shown = Open();
    // With the switch refused the view stays the one shown in setUpDatabase, which the last check
    // relies on.
    panes.refuse = true;
    shown.ActivatePartLoadTool();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("failed to load part"));
    shown.OnLButtonDown(0);
    EXPECT_EQ(family.view->GetViewClassName(), QStringLiteral("CQoInitView"));
}

TEST_P(StyleTemplateStripTest, DeletingATemplateTakesItsFileRowAndLastTypeEntry)
{
    AddSeries("T", "Coat", 9);
    // COAT2 and Coats both begin like Coat, one only when case is ignored, so a delete that
    // compared loosely would hit the wrong entry.
    AddTemplate(QStringLiteral("Big"), QStringLiteral("COAT2"));
    AddTemplate(QStringLiteral("Last"), QStringLiteral("Coats"));
    // A null QVariant of string type is bound as SQL NULL, not as an empty string; the IS NULL
    // count at the end depends on that.
    AddTemplate(QStringLiteral("N1"), QVariant(QMetaType(QMetaType::QString)));
    AddTemplate(QStringLiteral("N2"), QVariant(QMetaType(QMetaType::QString)));
    CDaoMoBangDlg &shown = Open();
    AnsweringMenu menu;
    menu.answer = CDaoMoBangDlg::DeleteCommand;
    const QString folder = CQoPartFile::FolderPath(QStringLiteral("3"));
    // ContainerFileBytes removed its file after reading it, so this one was written from the row
    // by Open.
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("T4.qoprt")));

    ChooseType(QStringLiteral("Coat"));
    shown.scrollBar()->setValue(2);
    strip->preview(1)->Activate();
    QTest::mouseClick(strip->preview(1), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown[0].first, CDaoMoBangDlg::PopupMenu);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("T4.qoprt")));
    EXPECT_EQ(Rows(QStringLiteral("cName = 'T4'")), 0);
    // Eight templates remain, so the maximum is 8 - 7 = 1. The old value 2 no longer fits, and the
    // strip goes back to 0, not to 1.
    EXPECT_EQ(shown.scrollBar()->maximum(), 1);
    EXPECT_EQ(shown.scrollBar()->value(), 0) << "above the new maximum";
    EXPECT_EQ(Shown(), QStringList({"T1", "T2", "T3", "T5", "T6", "T7", "T8"}));

    // "No" keeps everything.
    boxes.setAnswer(IDNO);
    // OnDeleteTemplate is called without the popup here and acts on the active preview, so one is
    // activated before each call.
    strip->preview(0)->Activate();
    shown.OnDeleteTemplate();
    EXPECT_EQ(Rows(QStringLiteral("cName = 'T1'")), 1);
    boxes.setAnswer(IDYES);

    // The last template of a type takes only its own entry, not others that start alike.
    ChooseType(QStringLiteral("Coats"));
    strip->preview(0)->Activate();
    shown.OnDeleteTemplate();
    EXPECT_FALSE(Types().contains(QStringLiteral("Coats")));
    EXPECT_TRUE(Types().contains(QStringLiteral("COAT2")));
    EXPECT_TRUE(Types().contains(QStringLiteral("Coat")));

    // Templates without a type list as "<Default>" until the last of them goes.
    ChooseType(QStringLiteral("<Default>"));
    EXPECT_EQ(shown.CountOfType(QStringLiteral("<Default>")), 2);
    strip->preview(0)->Activate();
    shown.OnDeleteTemplate();
    EXPECT_TRUE(Types().contains(QStringLiteral("<Default>")));
    // Type and preview are chosen again so that the second delete has a definite target, whatever
    // the first one left selected.
    ChooseType(QStringLiteral("<Default>"));
    strip->preview(0)->Activate();
    shown.OnDeleteTemplate();
    EXPECT_FALSE(Types().contains(QStringLiteral("<Default>")));
    EXPECT_EQ(Rows(QStringLiteral("cMoBanType IS NULL")), 0);
}

TEST_P(StyleTemplateStripTest, DroppedDrawingsBecomeOnePartEachForTheSave)
{
    CDaoMoBangDlg &shown = Open();
    QList<CZqPartDatas> handed;
    // The callback writes to a local of this test, while the strip lives until TearDown, so it may
    // only run within the test body.
    shown.m_saveDroppedTemplates = [&handed](const QList<CZqPartDatas> &parts) { handed = parts; };

    CZqLayer drawing;
    drawing.AddCurve(Line(10, 255));
    CZqCurve second = Line(30, 255);
    second.m_ptArray[0].y = second.m_ptArray[1].y = 20;
    drawing.AddCurve(second);
    CZqRect rect(0, 1.0, 255);
    rect.SetStartPt(CZqPoint(0, 0, 0));
    rect.SetEndPt(CZqPoint(5, 5, 0));
    drawing.AddRect(rect);
    CZqText text;
    text.SetText(QStringLiteral("label"));
    drawing.AddText(text);
    CZqPartDatas inner;
    inner.AddData(Line(100, 255).Clone());
    drawing.AddPart(inner);
    const QString good = program.filePath(QStringLiteral("b.qod"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(drawing.ToQodBytes());
    file.close();
    // Taken before the drop, so that the byte comparison at the end covers everything the drop
    // does.
    const QByteArray openDrawing = family.layer.ToQodBytes();

    // a.QOD is never created: it is refused for its upper-case suffix, and the valid file after it
    // is still read. Hence one message and one part.
    shown.OnDropFiles({program.filePath(QStringLiteral("a.QOD")), good});
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("亲,a.QOD不是.qod哦~"));
    ASSERT_EQ(handed.size(), 1);
    const CZqPartDatas &part = handed[0];
    EXPECT_EQ(part.GetPartName(), QStringLiteral("款式模板"));
    // The drawing holds five objects: two curves, a rectangle, a text and a part. The four kept
    // ones are in that order, so index 2 is the rectangle and index 3 the text.
    ASSERT_EQ(part.GetObjectNum(), 4) << "curves, rectangle and text; the part is left out";
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(0)), 0);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(2)), 1);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(3)), 3);
    const CZqPoint middle = part.DaoGetMiddlePoint();
    EXPECT_NEAR(part.GetBasePoint().x, middle.x, 1e-9);
    EXPECT_NEAR(part.GetBasePoint().y, middle.y, 1e-9);
    EXPECT_EQ(family.layer.ToQodBytes(), openDrawing) << "the open drawing is unchanged";
}

TEST_P(StyleTemplateStripTest, ScreenshotOfTheStrip)
{
    AddSeries("T", "Coat", 9);
    CDaoMoBangDlg &shown = Open();
    shown.scrollBar()->setValue(1);
    // Lets the event loop run so that pending layout and paint events are handled before the grab.
    // The picture is only saved, not compared with another.
    QTest::qWait(50);
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    EXPECT_TRUE(shown.grab().save(shots + QStringLiteral("/style-template-strip.png")));
}

} // namespace

QELVO_BACKEND_TESTS(StyleTemplateStripTest);
