// The file panel over open drawings of one style, in the real frame, on both back ends.
#include "PanelFrameFixture.h"

#include "draw/dialogs/panes/CThumbButton.h"
#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/documents/CFileMatchPageDlg.h"
#include "draw/documents/CFilePanelPage.h"
#include "kernel/CZqCurve.h"

#include <QApplication>
#include <QDir>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// Checks which open drawings the file panel puts in its thumbnails and how it reacts to tab
// changes, scrolling, clicks, closes and saves. The tests open drawings by type number, key, sheet
// and style; the keys match rows the fixture writes, and those rows decide which drawings belong
// together. LoadOpenDocuments carries the open drawings into the panel, so a drawing opened later
// stays out until the next load with the show flag. The order of opening matters: it sets the
// order of the lists, and the last drawing opened is the active document.
class FilePanelTest : public PanelFrameFixture
{
protected:
    // Two chains are written. Style to sheet: ST1 has number CS-1, which SH1 shares. File to
    // owner: LID names the row above, so C1 belongs to PS1 and PS1 to ST1.
    void setUpDatabase() override
    {
        PanelFrameFixture::setUpDatabase();
        run(QStringLiteral(
            "INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('ST1', 'CS-1'), ('ST2', 'CS-2')"));
        // CS-2 gets no row here, so style ST2 has no sheet; the case "style without a sheet"
        // depends on that.
        run(QStringLiteral("INSERT INTO JqTemplete (MID, cCompStyleNo) VALUES ('SH1', 'CS-1')"));
        const QString row =
            QStringLiteral("INSERT INTO TBX_File (MID, LID, cType, cFileType) VALUES (?, ?, 'Draw', ?)");
        // Some rows are there to be refused: PSX has no row of its own, so CX leads to no style,
        // and V1 belongs to SEW2 while W1 to W3 belong to SEW.
        const char *const rows[][3] = {
            {"PS1", "ST1", "ProductStyle"}, {"PS2", "ST1", "ProductStyle"}, {"C1", "PS1", "Color"},
            {"C2", "PS2", "Color"},         {"CX", "PSX", "Color"},         {"W1", "SEW", "Workup_sub"},
            {"W2", "SEW", "Workup_sub"},    {"W3", "SEW", "Workup_sub"},    {"V1", "SEW2", "Workup_sub"}};
        for (const auto &r : rows)
            run(row, {QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])});
    }

    // Upper thumbnail first. An empty thumbnail comes back as nullptr, since a static_cast of a
    // null pointer stays null, so callers can compare the pair with a list that has gaps.
    QList<CSketchloomDoc *> LowerShown() const
    {
        CFilePanelPage &page = *Panel().Page(CFilePanelPage::SubDrawingPage);
        return {static_cast<CSketchloomDoc *>(page.Thumb(0)->Document()),
                static_cast<CSketchloomDoc *>(page.Thumb(1)->Document())};
    }
};

TEST_P(FilePanelTest, NoOpenDocumentsLeaveEveryThumbnailEmpty)
{
    EXPECT_FALSE(Pane().isVisible());
    EXPECT_EQ(Pane().widget(), &Bar());
    Panel().LoadOpenDocuments(0, true);
    EXPECT_EQ(Panel().SpecThumb()->Document(), nullptr);
    EXPECT_EQ(Panel().SewThumb()->Document(), nullptr);
    EXPECT_EQ(Panel().MainThumb()->Document(), nullptr);
    EXPECT_EQ(LowerShown(), QList<CSketchloomDoc *>({nullptr, nullptr}));
    EXPECT_EQ(Panel().ScrollBar()->minimum(), 0);
    EXPECT_EQ(Panel().ScrollBar()->maximum(), 0);
    EXPECT_TRUE(Pane().isVisible());
    EXPECT_EQ(Panel().TopTabs()->tabText(0), QStringLiteral("规格图"));
    EXPECT_EQ(Panel().TopTabs()->tabText(1), QStringLiteral("缝制样式图"));
    EXPECT_EQ(Panel().BottomTabs()->tabText(0), QStringLiteral("样式分解"));
    const QList<int> numbers = {Panel().SpecThumb()->GetDlgCtrlID(), Panel().SewThumb()->GetDlgCtrlID(),
                                Panel().MainThumb()->GetDlgCtrlID()};
    EXPECT_EQ(numbers, QList<int>({6000, 6001, 6002}));
    // The bar keeps the panel over its whole area; its label panel is never made.
    Bar().resize(300, 640);
    EXPECT_EQ(Panel().geometry(), QRect(0, 0, 300, 640));
    EXPECT_FALSE(Bar().LabelInfo().isInitialised());
    EXPECT_FALSE(Bar().LabelInfo().isVisible());
}

TEST_P(FilePanelTest, UpperTabsByTheStyleTaskAndItsSheet)
{
    // One row of the table: the drawings to open in this order, the two arguments for
    // LoadOpenDocuments, and the keys expected in the two upper thumbnails, with an empty string
    // for an empty thumbnail.
    struct FilePanelCase
    {
        const char *name;
        std::vector<std::array<const char *, 4>> documents; // type, key, sheet, style
        bool show;
        int kind;
        const char *spec;
        const char *sewing;
    };
    // With a style task open, its style picks the sheet: ST1 has CS-1, CS-1 has SH1, so SP on SH1
    // is shown while SP on SH9 is not. Without a style task the sheet is not compared. When two
    // drawings of a type fit, the one opened later wins: SP over SPA.
    const FilePanelCase cases[] = {
        {"spec and sewing of the style's sheet",
         {{"1", "PS1", "", "ST1"}, {"2", "SP", "SH1", ""}, {"3", "SEW", "SH1", ""}},
         true,
         0,
         "SP",
         "SEW"},
        // Mend: a lone sewing drawing stays under its own tab.
        {"only the sewing drawing", {{"1", "PS1", "", "ST1"}, {"3", "SEW", "SH1", ""}}, true, 0, "", "SEW"},
        {"only the spec drawing", {{"1", "PS1", "", "ST1"}, {"2", "SP", "SH1", ""}}, true, 0, "SP", ""},
        {"style without a sheet",
         {{"1", "PS9", "", "ST2"}, {"2", "SP", "SH1", ""}, {"3", "SEW", "SH1", ""}},
         true,
         0,
         "",
         ""},
        {"drawings of another sheet",
         {{"1", "PS1", "", "ST1"}, {"2", "SP", "SH9", ""}, {"3", "SEW", "SH9", ""}},
         true,
         0,
         "",
         ""},
        {"no style task: as found", {{"2", "SP", "SH9", ""}, {"3", "SEW", "SH9", ""}}, true, 1, "SP", "SEW"},
        {"last of each type",
         {{"1", "PS1", "", "ST1"},
          {"2", "SPA", "SH1", ""},
          {"2", "SP", "SH1", ""},
          {"3", "SEWA", "SH1", ""},
          {"3", "SEW", "SH1", ""}},
         true,
         0,
         "SP",
         "SEW"},
    };
    for (const FilePanelCase &c : cases) {
        CloseAll();
        // Loading with nothing open empties the thumbnails, so a drawing found by one case cannot
        // satisfy the next.
        Panel().LoadOpenDocuments(0, true);
        for (const auto &d : c.documents)
            Drawing(QByteArray(d[0]).toInt(), QLatin1String(d[1]), QLatin1String(d[2]), QLatin1String(d[3]));
        Pane().hide();
        Panel().LoadOpenDocuments(c.kind, c.show);
        const auto key = [](CThumbButton *thumb) {
            return thumb->Document() ? static_cast<CSketchloomDoc *>(thumb->Document())->m_strMID : QString();
        };
        EXPECT_EQ(key(Panel().SpecThumb()), QLatin1String(c.spec)) << c.name;
        EXPECT_EQ(key(Panel().SewThumb()), QLatin1String(c.sewing)) << c.name;
        EXPECT_TRUE(Pane().isVisible()) << c.name;
    }
    // A load without the show flag (the pane switch) leaves the tabs as they were.
    CloseAll();
    Drawing(2, QStringLiteral("SP"), QStringLiteral("SH1"));
    Panel().LoadOpenDocuments(0, true);
    auto *spec = static_cast<CSketchloomDoc *>(Panel().SpecThumb()->Document());
    ASSERT_NE(spec, nullptr);
    Drawing(1, QStringLiteral("PS9"), QString(), QStringLiteral("ST2"));
    Pane().hide();
    // ST2 has no sheet, so a load with the flag would empty the spec tab here; the kept pointer
    // and the single slot show that the new task was not taken in.
    Panel().LoadOpenDocuments(0, false);
    EXPECT_EQ(Panel().SpecThumb()->Document(), spec);
    EXPECT_FALSE(Pane().isVisible());
    EXPECT_EQ(Panel().Slots().size(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(FilePanelTest, SubDrawingsScrollTwoAtATime)
{
    CSketchloomDoc *w1 = Drawing(9, QStringLiteral("W1"));
    // V1 belongs to SEW2, which is not open, so it must drop out of the list although it was
    // opened between W1 and W2.
    Drawing(9, QStringLiteral("V1"));
    CSketchloomDoc *w2 = Drawing(9, QStringLiteral("W2"));
    CSketchloomDoc *w3 = Drawing(9, QStringLiteral("W3"));
    Drawing(3, QStringLiteral("SEW"), QStringLiteral("SH1"));
    Panel().LoadOpenDocuments(1, true);
    EXPECT_EQ(Panel().SubDrawings(), QList<CSketchloomDoc *>({w1, w2, w3}));
    Panel().TopTabs()->setCurrentIndex(1);
    EXPECT_EQ(Panel().ActivePage(), 1);
    // Two of the three sub-drawings fit, so the last scroll position is 3 - 2 = 1. Position n
    // shows entries n and n + 1.
    EXPECT_EQ(Panel().ScrollBar()->maximum(), 1);
    EXPECT_EQ(LowerShown(), QList<CSketchloomDoc *>({w1, w2}));
    Panel().ScrollBar()->setValue(1);
    EXPECT_EQ(LowerShown(), QList<CSketchloomDoc *>({w2, w3}));
    // QScrollBar clamps to its range, so 5 ends at 1 and the lower thumbnails cannot run past the
    // end of the list.
    Panel().ScrollBar()->setValue(5);
    EXPECT_EQ(Panel().ScrollBar()->value(), 1);
    EXPECT_EQ(Panel().Page(CFilePanelPage::SubDrawingPage)->Thumb(0)->toolTip(),
              QStringLiteral("文件类型: \n文件名称: ") + w2->GetTitle());
    Panel().TopTabs()->setCurrentIndex(0);
    EXPECT_EQ(Panel().ActivePage(), 0);
    EXPECT_EQ(Panel().ScrollBar()->maximum(), 0);

    // One sub-drawing: the second lower thumbnail is empty. Two sewing drawings: the later
    // one's sub-drawings.
    CloseAll();
    CSketchloomDoc *v1 = Drawing(9, QStringLiteral("V1"));
    Drawing(9, QStringLiteral("W1"));
    Drawing(3, QStringLiteral("SEW"), QStringLiteral("SH1"));
    // SEW2 is opened after SEW, so its V1 is listed and W1, which belongs to SEW, is not.
    Drawing(3, QStringLiteral("SEW2"), QStringLiteral("SH1"));
    Panel().LoadOpenDocuments(1, true);
    EXPECT_EQ(Panel().SubDrawings(), QList<CSketchloomDoc *>({v1}));
    EXPECT_EQ(LowerShown(), QList<CSketchloomDoc *>({v1, nullptr}));
}

// The openers' calls on the panel.
class FilePanelCalls : public CDocTreeManagerDlg
{
public:
    using CDocTreeManagerDlg::ActivateFilePanelTab;
    using CDocTreeManagerDlg::LoadFilePanel;
};

TEST_P(FilePanelTest, OpenersReloadThePanelAndActivateItsTabs)
{
    CSketchloomDoc *w1 = Drawing(9, QStringLiteral("W1"));
    CSketchloomDoc *w2 = Drawing(9, QStringLiteral("W2"));
    Drawing(9, QStringLiteral("W3"));
    CSketchloomDoc *sewing = Drawing(3, QStringLiteral("SEW"), QStringLiteral("SH1"));
    FilePanelCalls calls;
    calls.LoadFilePanel(1);
    EXPECT_TRUE(Pane().isVisible());
    EXPECT_EQ(Panel().SewThumb()->Document(), sewing);
    calls.ActivateFilePanelTab(1);
    EXPECT_EQ(Panel().ActivePage(), 1);
    EXPECT_EQ(Panel().ScrollBar()->maximum(), 1);
    Panel().ScrollBar()->setValue(1);
    // The tab is already current, so QTabWidget reports no change; the scroll position must go
    // back to 0 through the activation itself.
    calls.ActivateFilePanelTab(1);
    EXPECT_EQ(Panel().ScrollBar()->value(), 0);
    EXPECT_EQ(LowerShown(), QList<CSketchloomDoc *>({w1, w2}));
    calls.ActivateFilePanelTab(0);
    EXPECT_EQ(Panel().ActivePage(), 0);
    EXPECT_EQ(Panel().ScrollBar()->maximum(), 0);
}

// C2 reaches ST1 through PS2 and C1 through PS1, so both count although only PS1 is open as the
// task. CX ends at PSX, and C1B is a drawing of type 0 without a row. The result keeps the opening
// order, C2 before C1.
TEST_P(FilePanelTest, ColourSchemesOfEveryProductStyleDrawingOfTheStyle)
{
    CSketchloomDoc *c2 = Drawing(5, QStringLiteral("C2"));
    Drawing(5, QStringLiteral("CX"));
    CSketchloomDoc *c1 = Drawing(5, QStringLiteral("C1"));
    Drawing(0, QStringLiteral("C1B"));
    CSketchloomDoc *task = Drawing(1, QStringLiteral("PS1"), QString(), QStringLiteral("ST1"));
    Panel().LoadOpenDocuments(0, true);
    EXPECT_EQ(Panel().ColorSchemes(), QList<CSketchloomDoc *>({c2, c1}));
    EXPECT_EQ(Panel().MainThumb()->Document(), task);
    EXPECT_EQ(Panel().Slots(), QList<CSketchloomDoc *>({task}));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(FilePanelTest, ClosedDocumentIsNeverPaintedAndItsSlotIgnoresClicks)
{
    CSketchloomDoc *spec = Drawing(2, QStringLiteral("SP"), QStringLiteral("SH1"));
    AddCurves(spec->Layer(), 3);
    CSketchloomDoc *sewing = Drawing(3, QStringLiteral("SEW"), QStringLiteral("SH1"));
    AddCurves(sewing->Layer(), 2);
    Panel().LoadOpenDocuments(1, true);
    CThumbButton *thumb = Panel().SpecThumb();
    Panel().TopTabs()->setCurrentIndex(0);
    thumb->resize(120, 120);
    const QImage painted = thumb->grab().toImage();
    EXPECT_EQ(painted.pixelColor(2, 2), QColor::fromRgb(0xD0, 0xD4, 0xDD));

    QSignalSpy notices(thumb, &CThumbButton::notified);
    // The drawing opened last is active, so the click has a visible effect: it must switch from
    // sewing to spec.
    ASSERT_EQ(AfxGetActiveDoc(), sewing);
    QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(AfxGetActiveDoc(), spec);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].toInt(), 2041);
    EXPECT_EQ(notices[0][1].toLongLong(), 6000);

    Close(spec);
    EXPECT_EQ(thumb->Document(), nullptr);
    EXPECT_EQ(Panel().Slots(), QList<CSketchloomDoc *>({sewing}));
    // grab() paints the button at once, so a pointer kept past the close would be followed here.
    // The corner pixel differs from the painted background, which shows that the button took its
    // empty look.
    const QImage empty = thumb->grab().toImage();
    EXPECT_NE(empty.pixelColor(2, 2), QColor::fromRgb(0xD0, 0xD4, 0xDD));
    QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(AfxGetActiveDoc(), sewing);
}

// Straight sides from each point to the next, as two-point curves.
void AddOutline(CZqLayer &layer, std::initializer_list<CZqPoint> points, COLORREF colour)
{
    const std::vector<CZqPoint> corners(points);
    // n points give n - 1 sides, so a closed shape must repeat its first point: four points for a
    // triangle. Written as i + 1 < size, the test also holds for an empty list, where size - 1
    // would wrap round.
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        CZqCurve side;
        side.Add(corners[i], 1);
        side.Add(corners[i + 1], 1);
        side.SetColor(colour);
        layer.AddCurve(side);
    }
}

TEST_P(FilePanelTest, PageTipsNameTheKindByTypeAndAMatchingPictureItsStylesInKeyOrder)
{
    CFilePanelPage &tasks = *Panel().Page(CFilePanelPage::StylePage);
    // The pages are known by their run-time classes.
    EXPECT_STREQ(tasks.metaObject()->className(), "CFileTaskPageDlg");
    EXPECT_STREQ(Panel().Page(CFilePanelPage::SubDrawingPage)->metaObject()->className(),
                 "CFileColorPageDlg");
    EXPECT_STREQ(Panel().Page(CFilePanelPage::MatchPage)->metaObject()->className(), "CFileMatchPageDlg");
    // The kind text carries its own line break, because a type without a kind on this page, here
    // 1, gets neither the name nor the break.
    const struct
    {
        int type;
        const char *kind;
    } kinds[] = {{2, "规格图\n"}, {3, "缝制样式图\n"}, {1, ""}};
    for (const auto &k : kinds) {
        CSketchloomDoc *drawing = Drawing(k.type, QStringLiteral("PS1"));
        tasks.Thumb(0)->SetDocument(drawing);
        tasks.RefreshTips();
        EXPECT_EQ(tasks.Thumb(0)->toolTip(), QStringLiteral("文件类型: ") + QString::fromUtf8(k.kind) +
                                                 QStringLiteral("文件名称: ") + drawing->GetTitle())
            << k.type;
        tasks.Thumb(0)->SetDocument(nullptr);
        Close(drawing);
    }

    // Keys sort as text: S10 comes before S2, so N-10 is listed first although its row is written
    // second.
    run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('S2', 'N-2'), ('S10', 'N-10')"));
    run(QStringLiteral(
        "INSERT INTO TBX_File (MID, cColorNo) VALUES ('F2', 'C2'), ('F3', 'C3'), ('F10', 'C10')"));
    run(QStringLiteral(
        "INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID, cChildID) VALUES ('K', 'S2', 'F2')"));
    run(QStringLiteral(
        "INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID, cChildID) VALUES ('K', 'S10', 'F10')"));
    // A second colour for S2. The tip has one line per style and keeps C2, so C3 does not appear
    // in it.
    run(QStringLiteral(
        "INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID, cChildID) VALUES ('K', 'S2', 'F3')"));
    auto &matches = static_cast<CFileMatchPageDlg &>(*Panel().Page(CFilePanelPage::MatchPage));
    EXPECT_TRUE(matches.isHidden());
    // Type 1 again, but here the page decides the kind: on the match page the tip says 搭配图, and
    // the key K selects the rows.
    CSketchloomDoc *picture = Drawing(1, QStringLiteral("K"));
    matches.Thumb(1)->SetDocument(picture);
    matches.RefreshTips();
    EXPECT_EQ(matches.Thumb(1)->toolTip(),
              QStringLiteral("文件类型: 搭配图\n文件名称: ") + picture->GetTitle() +
                  QStringLiteral("\n文件由以下款及款的颜色搭配而成: \n1. 款号<N-10> - "
                                 "C10\n2. 款号<N-2> - C2\n"));
    EXPECT_TRUE(matches.Thumb(0)->toolTip().isEmpty());
    // A picture without rows ends its tip with the line break.
    picture->m_strMID = QStringLiteral("none");
    matches.RefreshTips();
    EXPECT_TRUE(matches.Thumb(1)->toolTip().endsWith(picture->GetTitle() + QLatin1Char('\n')));
    matches.Thumb(1)->SetDocument(nullptr);
    Close(picture);

    // Each thumbnail half the page high (the hidden page gets its resize at once).
    tasks.resize(200, 275);
    // A hidden widget gets its resize event from Qt when it is shown, so the test sends one by
    // hand to make the layout run.
    QResizeEvent resized(tasks.size(), QSize());
    QApplication::sendEvent(&tasks, &resized);
    // 275 / 2 is cut to 137, and the second thumbnail starts at 137, which leaves the last pixel
    // row unused.
    EXPECT_EQ(tasks.Thumb(0)->geometry(), QRect(0, 0, 200, 137));
    EXPECT_EQ(tasks.Thumb(1)->geometry(), QRect(0, 137, 200, 137));
}

TEST_P(FilePanelTest, ASavedDrawingIsDrawnAgainInItsThumbnail)
{
    CloseAll();
    CSketchloomDoc *spec = Drawing(2, QStringLiteral("SP"), QStringLiteral("SH1"));
    Panel().LoadOpenDocuments(0, true);
    CThumbButton *thumb = Panel().SpecThumb();
    ASSERT_EQ(thumb->Document(), spec);
    // Paint events reach a widget once its window is exposed, and those still pending from the
    // load must be handled before counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(thumb->window()));
    QApplication::processEvents();
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    thumb->installEventFilter(&counter);
    // An edit alone leaves the thumbnail; the save (every save ends in the unmodified flag)
    // draws it again.
    spec->SetModifiedFlag(true);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    spec->SetModifiedFlag(false);
    QApplication::processEvents();
    // At least one: the platform may split a repaint into several paint events.
    EXPECT_GE(counter.paints, 1);
    thumb->removeEventFilter(&counter);
}

TEST_P(FilePanelTest, ScreenshotOverThreeOpenDrawings)
{
    CSketchloomDoc *task = Drawing(1, QStringLiteral("PS1"), QString(), QStringLiteral("ST1"));
    AddOutline(task->Layer(),
               {CZqPoint(0, 0, 0), CZqPoint(300, 0, 0), CZqPoint(150, 260, 0), CZqPoint(0, 0, 0)}, 0x00FFFF);
    CSketchloomDoc *spec = Drawing(2, QStringLiteral("SP"), QStringLiteral("SH1"));
    AddOutline(spec->Layer(),
               {CZqPoint(0, 0, 0), CZqPoint(400, 0, 0), CZqPoint(400, 200, 0), CZqPoint(0, 200, 0),
                CZqPoint(0, 0, 0)},
               0x00FFFF);
    AddOutline(spec->Layer(), {CZqPoint(0, 0, 0), CZqPoint(400, 200, 0)}, 0x00FF00);
    CSketchloomDoc *sewing = Drawing(3, QStringLiteral("SEW"), QStringLiteral("SH1"));
    for (int i = 0; i < 6; ++i)
        AddOutline(sewing->Layer(), {CZqPoint(i * 40, 0, 0), CZqPoint(i * 40 + 20, 300, 0)}, 0xFFFF00);
    CSketchloomDoc *sub = Drawing(9, QStringLiteral("W1"));
    AddOutline(sub->Layer(),
               {CZqPoint(0, 0, 0), CZqPoint(100, 100, 0), CZqPoint(200, 0, 0), CZqPoint(0, 0, 0)}, 0xFF00FF);
    Panel().LoadOpenDocuments(0, true);
    Panel().TopTabs()->setCurrentIndex(1);
    Panel().TopTabs()->setCurrentIndex(0);
    ASSERT_EQ(Panel().SpecThumb()->Document(), spec);
    ASSERT_EQ(Panel().SewThumb()->Document(), sewing);
    EXPECT_EQ(LowerShown()[0], sub);
    // Saving an image does not create folders, so the saves below would fail if this one did not
    // exist.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(m_frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-file-panel-frame.png")));
    EXPECT_TRUE(Bar().grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-file-panel.png")));
}

} // namespace

QELVO_BACKEND_TESTS(FilePanelTest);
