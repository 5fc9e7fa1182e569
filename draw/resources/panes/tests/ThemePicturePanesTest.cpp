// The theme picture panes over the rows of every back end with the real element-room view:
// the style reference strip lists the drawing's theme and hands a clicked picture to the
// element-room tool, the theme reference pane lists a theme chosen in its tree, and the sample
// strip lists the samples of the drawing's sheets.
#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/controls/CFlatPicButton.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/resources/panes/CDaoCankaoDlg.h"
#include "draw/resources/panes/CDaoReferenceDlg.h"
#include "draw/resources/panes/CSamplePicDlg.h"
#include "draw/views/tests/ElementRoomStandIn.h"
#include "draw/views/tests/ToolViewFamilySupport.h"
#include "platform/ado/Catalogs.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Plays the host a pane asks for its view and drawing. A test changes drawing and withView to move
// between situations, and reads switches to see how often a pane asked for the element-room tool.
struct DrawingPaneHost : PaneHost
{
    explicit DrawingPaneHost(FamilyFixture &fixture) : fixture(fixture) {}
    DrawingPaneHost(const DrawingPaneHost &) = delete;
    DrawingPaneHost &operator=(const DrawingPaneHost &) = delete;

    CQoBaseView *ActiveToolView() const override { return withView ? fixture.view.get() : nullptr; }
    std::optional<ActiveDrawingFacts> ActiveDrawing() const override
    {
        // No drawing is reported as nullopt, which is different from a drawing whose keys are
        // empty; the tests below clear designTaskKey to get the second case.
        if (!drawing)
            return std::nullopt;
        // The stored facts are copied and the layer pointer is filled in on each call, so a test
        // sets only the keys and type and can replace drawing without losing the layer.
        ActiveDrawingFacts facts = *drawing;
        facts.layer = &fixture.layer;
        return facts;
    }
    void SwitchToElementRoomTool() override
    {
        // Requests made while there is no drawing are not counted, so the counter proves both the
        // call and the open drawing.
        if (drawing)
            ++switches;
    }

    FamilyFixture &fixture;
    std::optional<ActiveDrawingFacts> drawing;
    bool withView = true;
    int switches = 0;
};

class ThemePicturePanesTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        // A fatal assertion in the base set-up only leaves that function, so the failure is
        // checked here before the statements below run on a database that is not ready.
        if (HasFatalFailure())
            return;
        family.host.dataSet = &data;
        family.Show(QStringLiteral("CZqElementRoomView"));
        // The rows form a chain: design task T names the theme 春, and the FashionManage row with
        // that cTheme is F1. A drawing with the key T therefore resolves to the theme key F1,
        // while F2 gives the tree a second type node.
        run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cTheme) VALUES ('T', '春')"));
        run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Spring', '春'), "
                           "('F2', 'Autumn', '秋')"));
        // The plates of F1 are split by type between the two panes: the strip lists the PicSrc
        // rows (b and a), the reference pane the row without a type (c) and the Element row (e).
        // P1 is inserted before P2 although its name sorts later, so the expected order a, b shows
        // sorting by name and not by insertion.
        plate("P1", "F1", "b", "PicSrc", "");
        plate("P2", "F1", "a", "PicSrc", "d");
        plate("P3", "F1", "c", nullptr, "");
        plate("P4", "F1", "e", "Element", "");
        plate("P6", "F2", "f", "Story", "");
        // The drawing is set last and holds only the design task key; type and templateKey keep
        // their defaults until the sample test sets them.
        host.drawing = ActiveDrawingFacts{};
        host.drawing->designTaskKey = QStringLiteral("T");
    }
    // Inserts one theme plate. A null type is bound as SQL NULL and not as an empty string, and
    // the picture is made from mid, so a test can rebuild the expected bytes with Png(mid).
    void plate(const char *mid, const char *theme, const char *name, const char *type,
               const char *description)
    {
        run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cName, cType, cDesc, iPic) VALUES (?, "
                           "?, ?, ?, ?, ?)"),
            {QLatin1String(mid), QLatin1String(theme), QLatin1String(name),
             type ? QVariant(QLatin1String(type)) : QVariant(), QLatin1String(description),
             Png(QLatin1String(mid))});
    }
    static QByteArray Png(const QString &seed)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        // The remainder keeps the hue within 0 to 359, the range fromHsv takes. The same seed
        // gives the same colour within a run, which is what comparing pictures by their bytes
        // relies on; two seeds may still share a hue.
        image.fill(QColor::fromHsv(int(qHash(seed) % 360), 200, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // Gives one entry per button in cell order, the picture's name or "-" for a hidden button, so
    // a single comparison covers both the order and where the list ends.
    static QStringList Shown(const QList<CThemePicButton *> &buttons)
    {
        QStringList names;
        for (CThemePicButton *button : buttons)
            names << (button->isHidden() ? QStringLiteral("-") : button->m_strInfo[1]);
        return names;
    }
    static void Snapshot(QWidget &pane, const char *name)
    {
        pane.show();
        // The short wait runs the event loop, so that the pane is laid out and painted before it
        // is grabbed.
        QTest::qWait(20);
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        EXPECT_TRUE(pane.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }
    // The zoom dialog's name once it shows after action, which it then closes.
    static QString ZoomedName(const std::function<void()> &action)
    {
        // The action blocks inside the modal dialog's own event loop, so the timer has to run
        // before it starts and looks for the dialog from within that loop. Closing the dialog is
        // what lets action return. Only a label reading "a" is noticed; the result stays empty for
        // a picture of another name or when no dialog appears.
        QString name;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                for (QLabel *label : modal->findChildren<QLabel *>())
                    if (label->text() == QStringLiteral("a"))
                        name = label->text();
                modal->close();
            }
        });
        poll.start();
        action();
        return name;
    }

    // Must stay declared before host: members are built in declaration order, and host keeps a
    // reference to this fixture.
    FamilyFixture family{false};
    DrawingPaneHost host{family};
};

TEST_P(ThemePicturePanesTest, TheStripListsTheDrawingsThemeAndHandsAPictureToTheElementRoom)
{
    CDaoCankaoDlg strip{family.host, host};
    strip.Frame().setGeometry(10, 20, 1050, 70);
    strip.Create();
    ASSERT_EQ(strip.Cells().Buttons().size(), 10);
    // The frame shrinks to whole cells: 1050 pixels hold ten cells of 100, and the remaining 50
    // are cut off.
    EXPECT_EQ(strip.Frame().width(), 1000);

    strip.RefreshStrip();
    EXPECT_EQ(Shown(strip.Cells().Buttons()).mid(0, 3), (QStringList{"a", "b", "-"}));
    EXPECT_EQ(strip.Cells().Buttons().at(0)->toolTip(),
              QStringLiteral("名称: a\r\n版面: 参考图源\r\n描述:d"));
    // Two pictures fit into ten cells, so there is nothing to scroll.
    EXPECT_EQ(strip.ScrollBar().maximum(), 0);
    EXPECT_EQ(strip.Calls(), QStringList{QStringLiteral("RefreshStrip")});
    Snapshot(strip, "theme-reference-strip-pane.png");

    // A left click selects the picture and arms the element room with it, with no undo step.
    const int undoSteps = family.layer.GetCurFileIndex();
    // The undo position and the snapshot flag are taken before the click and compared after it,
    // since choosing a picture must not count as an edit of the drawing.
    const bool snapshotCurrent = family.layer.IsSnapshotCurrent();
    auto *room = family.view->MemberAs<ElementRoomStandIn>(QStringLiteral("E"));
    ASSERT_NE(room, nullptr);
    // Reset first, so that the 1 expected below can only come from the click.
    room->m_nPlacing = 0;
    CThemePicButton *first = strip.Cells().Buttons().at(0);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->m_bSelected);
    EXPECT_EQ(strip.Cells().SelectedKey(), QStringLiteral("P2"));
    // The first button shows "a", which is plate P2, so the pending element must carry the picture
    // made from that key.
    EXPECT_EQ(family.layer.GetPendingElement().picture, Png(QStringLiteral("P2")));
    EXPECT_EQ(family.layer.GetPendingElement().texts[0], QStringLiteral("a"));
    EXPECT_EQ(room->m_nPlacing, 1);
    EXPECT_EQ(host.switches, 1);
    EXPECT_EQ(family.layer.GetCurFileIndex(), undoSteps);
    EXPECT_EQ(family.layer.IsSnapshotCurrent(), snapshotCurrent);

    // Without a tool view nothing is stored, but the tool still switches.
    host.withView = false;
    // The element left by the first click is wiped; otherwise an empty picture afterwards would
    // not show that the second click stored nothing.
    family.layer.GetPendingElement() = DaoElementRegion();
    QTest::mouseClick(strip.Cells().Buttons().at(1), Qt::LeftButton);
    EXPECT_TRUE(family.layer.GetPendingElement().picture.isEmpty());
    EXPECT_EQ(host.switches, 2);
    // Selection is single: choosing the second button released the first.
    EXPECT_FALSE(first->m_bSelected);

    // A right click shows the picture large and keeps the selection.
    EXPECT_EQ(ZoomedName([&] { QTest::mouseClick(first, Qt::RightButton); }), QStringLiteral("a"));
    // The right click went to P2's button, yet P1, chosen by the last left click, is still the
    // selected key.
    EXPECT_EQ(strip.Cells().SelectedKey(), QStringLiteral("P1"));

    // The same theme again keeps the list; another drawing's theme replaces it.
    strip.RefreshStrip();
    EXPECT_EQ(strip.Cells().SelectedKey(), QStringLiteral("P1"));
    // Without a design task key no theme can be found, and the refresh empties the list instead of
    // keeping the old one.
    host.drawing->designTaskKey.clear();
    strip.RefreshStrip();
    EXPECT_TRUE(strip.Cells().Pictures().isEmpty());
    // None of the steps above may have raised a message box, not even the click without a view.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(ThemePicturePanesTest, ManyPicturesScrollAndTheSelectionComesBack)
{
    // Ten more PicSrc plates join a and b, which makes 12 pictures for ten cells. Their names
    // begin with z, so they sort behind the first two.
    for (int i = 0; i < 10; ++i)
        plate(qPrintable(QStringLiteral("Q%1").arg(i)), "F1", qPrintable(QStringLiteral("z%1").arg(i)),
              "PicSrc", "");
    CDaoCankaoDlg strip{family.host, host};
    strip.Frame().setGeometry(10, 20, 1050, 70);
    strip.Create();
    strip.RefreshStrip();
    ASSERT_EQ(strip.Cells().Pictures().size(), 12);
    // The range counts the pictures that do not fit: 12 - 10 = 2.
    EXPECT_EQ(strip.ScrollBar().maximum(), 2);
    QTest::mouseClick(strip.Cells().Buttons().at(0), Qt::LeftButton);
    strip.ScrollBar().setValue(2);
    // At offset 2 the first cell shows the third picture of a, b, z0, and so on.
    EXPECT_EQ(strip.Cells().Buttons().at(0)->m_strInfo[1], QStringLiteral("z0"));
    // The selection belongs to the picture and not to the button: the same button loses its mark
    // while it shows z0 and has it again once it shows "a".
    EXPECT_FALSE(strip.Cells().Buttons().at(0)->m_bSelected);
    strip.ScrollBar().setValue(0);
    EXPECT_TRUE(strip.Cells().Buttons().at(0)->m_bSelected);
    // A narrow frame makes no buttons; nothing is ever shown.
    CDaoCankaoDlg narrow{family.host, host};
    narrow.Frame().setGeometry(0, 0, 90, 70);
    narrow.Create();
    narrow.RefreshStrip();
    EXPECT_TRUE(narrow.Cells().Buttons().isEmpty());
}

TEST_P(ThemePicturePanesTest, TheReferencePaneListsTheThemeChosenInItsTree)
{
    CDaoReferenceDlg pane{family.host, host};
    pane.Frame().setGeometry(0, 0, 130, 500);
    pane.Create();
    EXPECT_EQ(pane.Cells().Buttons().size(), 6);
    // The same trimming as in the strip, here by height: 500 pixels hold six cells of 80, which
    // gives 480.
    EXPECT_EQ(pane.Frame().height(), 480);
    QTreeWidget &tree = pane.Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem *spring = nullptr;
    // The node is looked up by its text, so the test does not depend on the order of the types in
    // the tree.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->text(0) == QStringLiteral("Spring"))
            spring = tree.topLevelItem(i);
    ASSERT_NE(spring, nullptr);
    ASSERT_EQ(spring->childCount(), 1);
    tree.setCurrentItem(spring->child(0));
    // The pictures a and b belong to this theme too, but they are PicSrc rows and stay out of this
    // pane.
    EXPECT_EQ(Shown(pane.Cells().Buttons()).mid(0, 3), (QStringList{"c", "e", "-"}));
    spring->setExpanded(true);
    Snapshot(pane, "theme-reference-tree-pane.png");
    // A type node has no theme: the column empties.
    tree.setCurrentItem(spring);
    EXPECT_TRUE(pane.Cells().Pictures().isEmpty());

    // "当前主题" takes the drawing's theme and empties the tree.
    pane.CurrentThemeRadio().click();
    EXPECT_EQ(pane.Mode(), 1);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    // The key comes from the drawing's task T through the theme 春, with no choice in the tree.
    EXPECT_EQ(pane.Cells().ThemeKey(), QStringLiteral("F1"));
    pane.ThemeReferenceRadio().click();
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    // Going back fills the tree again but does not restore the earlier choice, so there is no
    // theme until a node is picked.
    EXPECT_EQ(pane.Cells().ThemeKey(), QString());

    // The lock only changes its look.
    const QStringList tips = {pane.LockButton().toolTip()};
    // Three clicks, an odd number, leave the button in the state opposite to the first one, so the
    // tip must differ from the one saved above.
    pane.LockButton().click();
    pane.LockButton().click();
    pane.LockButton().click();
    EXPECT_EQ(tips.first(), QStringLiteral("锁住,不同步主题"));
    EXPECT_EQ(pane.LockButton().toolTip(), QStringLiteral("不锁住,同步主题"));
    EXPECT_FALSE(pane.LockButton().icon().isNull());
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST_P(ThemePicturePanesTest, TheSampleStripShowsTheSheetsSamplesAndForgetsThemOnAnotherDrawing)
{
    run(QStringLiteral("INSERT INTO JqTemplete (MID, cCompStyleNo) VALUES ('S', 'X1')"));
    // A table name cannot be bound as a statement parameter, so the qualified name is placed into
    // the SQL text with arg, while the values stay bound.
    const QString pictures = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                             QStringLiteral("JqPicture"));
    for (int i = 0; i < 3; ++i) {
        const QString mid = QStringLiteral("s%1").arg(i);
        run(QStringLiteral("INSERT INTO JqTempletPic (MID, LID, cColorNo, cSize, cPicCode, cDescription) "
                           "VALUES (?, 'S', 'C01', ?, 'Other', 'r')"),
            {mid, QStringLiteral("M%1").arg(i)});
        // The picture sits in a table of its own and is tied to its sample by LID, which holds the
        // sample's MID.
        run(QStringLiteral("INSERT INTO %1 (LID, iMinPicture) VALUES (?, ?)").arg(pictures), {mid, Png(mid)});
    }
    CSamplePicDlg samples{family.host, host};
    samples.Create();
    ASSERT_EQ(samples.Buttons().size(), 10);
    // With type 2 and the sheet key S the strip finds the three samples. Further down only the
    // type changes to 4 while the key stays S, and the list must still empty.
    host.drawing->type = 2;
    host.drawing->templateKey = QStringLiteral("S");
    samples.RefreshSamples();
    int shown = 0;
    for (CFlatPicButton *button : samples.Buttons())
        shown += button->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(samples.Buttons().at(0)->GetPicture(), Png(QStringLiteral("s0")));
    // Only the end of the tip is compared, so the lines before the remark may change without
    // breaking this test.
    EXPECT_TRUE(samples.Buttons().at(0)->toolTip().endsWith(QStringLiteral("\r\n备注: r")));
    EXPECT_EQ(samples.ScrollBar().maximum(), 0);
    Snapshot(samples, "sample-picture-strip.png");

    host.drawing->type = 4;
    samples.RefreshSamples();
    EXPECT_TRUE(samples.Samples().isEmpty());
    samples.ScrollBar().setValue(0);
    for (CFlatPicButton *button : samples.Buttons())
        EXPECT_TRUE(button->isHidden());
}

} // namespace

// The TEST_P cases above are patterns that run only once a parameter set is attached to their
// fixture, so a new case needs no entry here but a new fixture would.
QELVO_BACKEND_TESTS(ThemePicturePanesTest);
