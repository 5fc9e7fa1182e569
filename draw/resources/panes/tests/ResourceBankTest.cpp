// The resource bank panel over the rows of every back end, with the real part-load view and
// the real popups and dialogs: the class tree, paging five at a time into the cache folder,
// picks, deletes by the row's own key, imports through the load dialog, and the cache's end.
#include "ResourceBankFixture.h"

#include "db/demo/DemoMaterialLibrary.h"

#include "draw/dialogs/CProgressBarDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/resources/panes/CDbResourceDlg.h"
#include "draw/resources/panes/CLoadResDxfDlg.h"
#include "draw/resources/records/CAddResourceDlg.h"
#include "draw/resources/records/ResourceBankRecords.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqLayer.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <cmath>

namespace {

// The progress strips shown meanwhile: each one's maximum and the positions it was set to.
class ProgressWatch : public QObject
{
public:
    // The strip is created inside the panel, out of the test's reach, so the filter sits on the
    // application and sees the events of every object. The watch must exist before the import
    // starts.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    // The list of top-level widgets includes hidden ones, so a strip that was only hidden still
    // counts as left.
    bool anyLeft() const
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget *window) { return qobject_cast<CProgressBarDlg *>(window); });
    }
    QList<int> maxima;
    QList<int> positions;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *strip = qobject_cast<CProgressBarDlg *>(object);
        // The maximum is read at the moment of showing, so it has to be set before the strip is
        // shown. Positions come from valueChanged, which is silent when a value is set again
        // unchanged.
        if (strip && event->type() == QEvent::Show) {
            maxima << strip->m_progress->maximum();
            connect(strip->m_progress, &QProgressBar::valueChanged, this,
                    [this](int value) { positions << value; });
        }
        // Returning false lets the event go on to its receiver; the watch only looks.
        return false;
    }
};

class ResourcePanelTest : public ResourceBankTest
{
protected:
    // TearDown empties the host's panel list before calling this, so the host holds no pointer to
    // the panel when it is destroyed.
    void CloseWindows() override { panel.reset(); }
    CDbResourceDlg &Open()
    {
        panel = std::make_unique<CDbResourceDlg>(family.host, panes);
        // The host gets a plain pointer while the fixture keeps ownership, so the entry must be
        // removed before the panel is reset.
        family.host.panels.insert(QStringLiteral("CDbResourceDlg"), panel.get());
        panel->Create();
        panel->show();
        return *panel;
    }
    // Major class M1 with minor classes S1 (code A1) and S2 (code B2), major M2 without any.
    void TwoMajorClasses()
    {
        const QString root = Root();
        AddClass(QStringLiteral("M1"), root, QStringLiteral("Collars"));
        AddClass(QStringLiteral("M2"), root, QStringLiteral("Pockets"));
        AddClass(QStringLiteral("S1"), QStringLiteral("M1"), QStringLiteral("Round"), QStringLiteral("A1"));
        AddClass(QStringLiteral("S2"), QStringLiteral("M1"), QStringLiteral("Square"), QStringLiteral("B2"));
    }
    // Searches all levels for the exact text and gives null when there is no such item. Selecting
    // an unknown or empty name therefore clears the tree's current item.
    QTreeWidgetItem *Item(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found =
            panel->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void Select(const QString &text) { panel->tree()->setCurrentItem(Item(text)); }
    // The tree's popup as a user opens it, answered with command.
    void TreeMenu(int command)
    {
        menu.answer = command;
        // Context menu events of a scrolling widget arrive at its viewport, so that is where the
        // event is sent. The point stays the same for every call; which commands are offered
        // follows the current item, so select first.
        QWidget *viewport = panel->tree()->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        // sendEvent returns only after the handler has run, so the answered command is finished
        // when this helper ends.
        QApplication::sendEvent(viewport, &event);
    }
    // A right click on a preview, answered with command.
    void PreviewMenu(int place, int command)
    {
        menu.answer = command;
        QTest::mouseClick(panel->preview(place), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }
    // One entry per preview place from the first on, with an empty string for a place that holds
    // no part.
    QStringList Shown() const
    {
        QStringList names;
        for (int place = 0; place < CDbResourceDlg::PreviewCount; ++place) {
            CZqPartDatas *part = panel->preview(place)->GetPartDatas();
            names << (part ? part->GetPartName() : QString());
        }
        return names;
    }
    // A folder that does not exist also counts as 0, so tests that care about the folder itself
    // check it separately.
    int CachedFiles(const QString &code) const
    {
        return int(QDir(CacheFolder(code)).entryList(QDir::Files).size());
    }
    // Gives the panel's own count of fetched rows for a class, or -1 when it keeps no record of
    // that class, which differs from a record of 0.
    int Fetched(const QString &classKey) const
    {
        for (const StruResPageInfo &record : panel->pageRecords())
            if (record.classKey == classKey)
                return record.fetched;
        return -1;
    }
    // Null while the drawing shows another view. The view is looked up at the call, so ask again
    // after a click that may have switched it.
    CZqPartLoadTool *Tool() const
    {
        auto *view = family.view.get();
        return view && view->GetViewClassName() == QLatin1String("CZqPartLoadView")
                   ? view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"))
                   : nullptr;
    }

    // Returns the preset answer in place of a user's choice and records the commands offered and
    // the popups shown.
    AnsweringMenu menu;
    std::unique_ptr<CDbResourceDlg> panel;
};

TEST_P(ResourcePanelTest, TheTreeHoldsMajorClassesByNameWithTheirMinorClassesAndTheirPopups)
{
    TwoMajorClasses();
    // Its parent key belongs to no row, so the class cannot be reached from the root.
    AddClass(QStringLiteral("X"), QStringLiteral("elsewhere"), QStringLiteral("Stray"), QStringLiteral("Z9"));
    CDbResourceDlg &shown = Open();
    ASSERT_EQ(shown.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(shown.tree()->topLevelItem(0)->text(0), QStringLiteral("Collars"));
    EXPECT_EQ(shown.tree()->topLevelItem(0)->childCount(), 2);
    // A minor class item carries its key and code joined by a colon, the form that SplitItemData
    // takes apart.
    EXPECT_EQ(shown.tree()->topLevelItem(0)->child(1)->data(0, Qt::UserRole).toString(),
              QStringLiteral("S2:B2"));
    EXPECT_EQ(shown.tree()->topLevelItem(1)->text(0), QStringLiteral("Pockets"));
    EXPECT_EQ(shown.tree()->topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(Item(QStringLiteral("Stray")), nullptr) << "a class outside the root is no resource class";

    const struct
    {
        const char *selected;
        QList<int> commands;
    } menus[] = {
        {"", {CDbResourceDlg::AddMajorCommand}},
        {"Collars",
         {CDbResourceDlg::AddMajorCommand, CDbResourceDlg::AddMinorCommand,
          CDbResourceDlg::DeleteNodeCommand}},
        {"Round",
         {CDbResourceDlg::AddMajorCommand, CDbResourceDlg::AddMinorCommand, CDbResourceDlg::ImportDxfCommand,
          CDbResourceDlg::ImportDrawingsCommand, CDbResourceDlg::DeleteNodeCommand}},
    };
    // The three selections cover no item, a major class and a minor class. Only the minor class
    // offers the two imports, since resources belong to minor classes.
    for (const auto &c : menus) {
        Select(QString::fromUtf8(c.selected));
        // Answering 0 chooses no command, so the popup is recorded and nothing is changed between
        // the cases.
        TreeMenu(0);
        ASSERT_FALSE(menu.items.isEmpty());
        EXPECT_EQ(menu.items.last(), c.commands) << c.selected;
        EXPECT_EQ(menu.shown.last(), qMakePair(CDbResourceDlg::TreeMenu, 0));
    }
}

TEST_P(ResourcePanelTest, ClassesAddedThroughThePopupMakeTheRootOnceAndRefuseCodesThatLeaveTheFolder)
{
    // No root row is inserted here. The first major class has to create it and the second has to
    // find it again, which the count of 1 below proves.
    CDbResourceDlg &shown = Open();
    const auto addMajor = [&](const QString &name) {
        // The first function opens the modal dialog and the second works on it while it is open,
        // so the menu call returns only after the button click has closed the dialog.
        WithModalDialog<CAddResourceDlg>([&] { TreeMenu(CDbResourceDlg::AddMajorCommand); },
                                         [&](CAddResourceDlg &dialog) {
                                             EXPECT_FALSE(dialog.codeEdit()->isVisible());
                                             dialog.nameEdit()->setText(name);
                                             qobject_cast<QPushButton *>(FindControl(&dialog, 1120))->click();
                                         });
    };
    addMajor(QStringLiteral("Collars"));
    addMajor(QStringLiteral("Cuffs"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE cTypeName = 'RESType'")), 1);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType j JOIN JqNormalType r ON j.PreMID = r.MID "
                              "WHERE r.cTypeName = 'RESType' AND j.cBranchCode = "
                              "'{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}'")),
        2);
    ASSERT_EQ(shown.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(shown.tree()->topLevelItem(1)->text(0), QStringLiteral("Cuffs"));
    // 36 characters are the key alone: a major class item has no colon and no code, unlike a minor
    // one.
    EXPECT_EQ(shown.tree()->topLevelItem(1)->data(0, Qt::UserRole).toString().size(), 36);

    // The new minor class goes under the selected item, checked below by comparing its PreMID with
    // the key of Collars.
    Select(QStringLiteral("Collars"));
    WithModalDialog<CAddResourceDlg>([&] { TreeMenu(CDbResourceDlg::AddMinorCommand); },
                                     [&](CAddResourceDlg &dialog) {
                                         EXPECT_TRUE(dialog.codeEdit()->isVisible());
                                         dialog.nameEdit()->setText(QStringLiteral("Round"));
                                         dialog.codeEdit()->setText(QStringLiteral("../x"));
                                         auto *ok = qobject_cast<QPushButton *>(FindControl(&dialog, 1120));
                                         // Both refusals must leave the dialog open and show one
                                         // box each, so one dialog goes through a bad code, an
                                         // empty code and at last a good one.
                                         ok->click();
                                         EXPECT_TRUE(dialog.isVisible()) << "a code that leaves the folder";
                                         dialog.codeEdit()->setText(QString());
                                         ok->click();
                                         EXPECT_TRUE(dialog.isVisible()) << "no code";
                                         dialog.codeEdit()->setText(QStringLiteral("A1"));
                                         ok->click();
                                     });
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("资源小类编码不能为空!"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE cTypeNo = '../x'")), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE cTypeNo = 'A1' AND cTypeName = "
                                    "'Round' AND PreMID = ?"),
                     {shown.tree()->topLevelItem(0)->data(0, Qt::UserRole)}),
              1);
    QTreeWidgetItem *round = Item(QStringLiteral("Round"));
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->data(0, Qt::UserRole).toString().endsWith(QStringLiteral(":A1")));

    // No modal step is prepared for this call, as no dialog may open while the drawing is
    // inactive.
    panes.drawingOpen = false;
    TreeMenu(CDbResourceDlg::AddMajorCommand);
    EXPECT_EQ(shown.tree()->topLevelItemCount(), 2) << "nothing without an active drawing";
}

TEST_P(ResourcePanelTest, EveryScrollStepFetchesTheRowsItNeedsInStepsOfFive)
{
    TwoMajorClasses();
    // Seven rows are one full step of five and a rest of two, so both kinds of fetch occur.
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 7);
    CDbResourceDlg &shown = Open();
    Select(QStringLiteral("Pockets"));
    EXPECT_EQ(shown.currentGroup(), nullptr) << "a major class without minor classes changes nothing";

    Select(QStringLiteral("Collars"));
    EXPECT_EQ(shown.currentGroup()->code, QStringLiteral("A1"))
        << "a major class loads its first minor class";
    EXPECT_EQ(CachedFiles(QStringLiteral("A1")), 5);
    EXPECT_EQ(Fetched(QStringLiteral("S1")), 5);
    // The range covers all seven rows of the class, not just the five fetched: 7 - 1 = 6.
    EXPECT_EQ(shown.scrollMaximum(), 6);
    EXPECT_EQ(Shown(), QStringList({"A1-1", "A1-2", "A1-3", "A1-4", "A1-5"}));
    EXPECT_EQ(shown.preview(0)->toolTip(), QStringLiteral("资源名称: A1-1\r\n资源编码: A1001"));

    // At position 1 the places need rows 2 to 6. Row 6 is not there yet, so the next step is
    // fetched and brings the remaining two, 5 + 2 = 7.
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(CachedFiles(QStringLiteral("A1")), 7) << "a line step fetches too";
    EXPECT_EQ(Fetched(QStringLiteral("S1")), 7);
    EXPECT_EQ(Shown(), QStringList({"A1-2", "A1-3", "A1-4", "A1-5", "A1-6"}));
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(shown.scrollBar()->value(), 2) << "a page moves by one";
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    shown.scrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(shown.scrollBar()->value(), 0) << "page up at 0 stays";

    Select(QStringLiteral("Square"));
    // The same rule of count less one gives 0 - 1 = -1 for an empty class.
    EXPECT_EQ(shown.scrollMaximum(), -1) << "a class without resources";
    EXPECT_EQ(Shown(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(CachedFiles(QStringLiteral("B2")), 0);
}

TEST_P(ResourcePanelTest, APickGoesToThePartLoadToolWithThePanelsCounter)
{
    TwoMajorClasses();
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 3);
    CDbResourceDlg &shown = Open();
    Select(QStringLiteral("Round"));
    QTest::mouseClick(shown.preview(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    CZqPartLoadTool *tool = Tool();
    ASSERT_NE(tool, nullptr) << "the click switched the drawing to the part-load view";
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("A1-2"));
    EXPECT_EQ(tool->m_nPlaceMode, 1);
    // The key goes to the drawing view, but the count is read from the panel: the tool must work
    // on the panel's counter and not on one of its own.
    QTest::keyClick(family.view.get(), Qt::Key_F);
    EXPECT_EQ(shown.zoomSteps(), 1);
    // Three resources fill places 0 to 2, so place 4 is empty and the held part must stay.
    QTest::mouseClick(shown.preview(4), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("A1-2")) << "an empty place picks nothing";
}

TEST_P(ResourcePanelTest, APickedDemoPartFollowsThePointerWhileTheLeftButtonIsDown)
{
    const QString root = Root();
    AddClass(QStringLiteral("M1"), root, QStringLiteral("Parts"));
    AddClass(QStringLiteral("S1"), QStringLiteral("M1"), QStringLiteral("Pockets"), QStringLiteral("A1"));
    // The row is written directly because its file comes from the demo library, where AddResource
    // would make a container with a line part.
    Run(QStringLiteral("INSERT INTO ResBank (MID, LID, cCode, cName, iFile) VALUES (?, ?, ?, ?, ?)"),
        {QStringLiteral("K1"), QStringLiteral("S1"), QStringLiteral("A1001"), QStringLiteral("Patch"),
         qelvo::db::DemoMaterialLibrary::partContainer({QStringLiteral("Patch")})});
    CDbResourceDlg &shown = Open();
    Select(QStringLiteral("Pockets"));
    QTest::mouseClick(shown.preview(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    CZqPartLoadTool *tool = Tool();
    ASSERT_TRUE(tool && tool->HeldPart());
    QWidget *view = family.view.get();
    // Converts the widget point to drawing coordinates before comparing, with a small tolerance
    // for rounding. The tool must hold a part when this is called.
    const auto baseAt = [&](QPoint device) {
        CZqPoint point(device.x(), device.y(), 0);
        family.view->DeviceToLayer(point);
        const CZqPoint base = tool->HeldPart()->GetBasePoint();
        return std::hypot(base.x - point.x, base.y - point.y) < 1e-6;
    };
    // Two different points are needed, or a part that never moved would pass the checks.
    const QPoint pressed(view->width() / 3, view->height() / 3);
    const QPoint dragged(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, pressed);
    EXPECT_TRUE(baseAt(pressed)) << "a press puts the part's base point under the pointer";
    QTest::mouseMove(view, dragged);
    EXPECT_TRUE(baseAt(dragged)) << "the part follows the pointer while the button is down";
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, dragged);
    // The pointer goes back to the first point after the release, so a part that still followed it
    // would leave the dragged point and fail.
    QTest::mouseMove(view, pressed);
    EXPECT_TRUE(baseAt(dragged)) << "a move with no button down leaves the part";
}

TEST_P(ResourcePanelTest, DeletingAResourceTakesItsOwnRowAndFileAndKeepsTheCountRight)
{
    const QString root = Root();
    AddClass(QStringLiteral("M1"), root, QStringLiteral("Collars"));
    // Both classes have code A1 and so share one cache folder, and both get a resource with code
    // A1001. Only the row key tells these resources apart.
    AddClass(QStringLiteral("K1"), QStringLiteral("M1"), QStringLiteral("First"), QStringLiteral("A1"));
    AddClass(QStringLiteral("K2"), QStringLiteral("M1"), QStringLiteral("Second"), QStringLiteral("A1"));
    AddSeries(QStringLiteral("K1"), QStringLiteral("A1"), 3);
    AddResource(QStringLiteral("OTHER"), QStringLiteral("K2"), QStringLiteral("A1001"),
                QStringLiteral("other"));
    CDbResourceDlg &shown = Open();
    Select(QStringLiteral("First"));
    // Place 2 holds the third resource, whose key is K, the class key K1 and 03, hence KK103.
    PreviewMenu(2, CDbResourceDlg::DeleteResourceCommand);
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown[0], qMakePair(CDbResourceDlg::PreviewMenu, 0));
    EXPECT_TRUE(shown.preview(1)->IsActivePreview());
    // Two resources remain at indexes 0 and 1, so the position falls back to the last one.
    EXPECT_EQ(shown.scrollBar()->value(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE MID = 'KK103'")), 0);
    // The helper only appends its argument to the folder, so a file path below it can be passed as
    // well.
    EXPECT_FALSE(QFile::exists(CacheFolder(QStringLiteral("A1/A1003.qoprt"))));
    EXPECT_EQ(Fetched(QStringLiteral("K1")), 2);

    // Brings the panel back to the first row, so that place 0 is KK101 and the deletion hits the
    // code shared with the other class.
    shown.preview(0)->Activate();
    shown.scrollBar()->setValue(0);
    PreviewMenu(0, CDbResourceDlg::DeleteResourceCommand);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE cCode = 'A1001'")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE MID = 'OTHER'")), 1)
        << "another class's row of that code stays";

    Select(QStringLiteral("Collars"));
    Select(QStringLiteral("First"));
    // Three less two deletions leaves one. The other class's resource must not appear here
    // although its code and folder are the same.
    EXPECT_EQ(shown.currentGroup()->containers.size(), 1u);

    // A click beside the active preview opens no popup.
    menu.shown.clear();
    shown.preview(0)->Activate();
    // The click is split so that another preview can become active between press and release. The
    // release then comes from a preview that is not the active one.
    QTest::mousePress(shown.preview(1), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    shown.preview(0)->Activate();
    QTest::mouseRelease(shown.preview(1), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(menu.shown.isEmpty());
}

TEST_P(ResourcePanelTest, AfterADeleteLaterFetchesBringTheRowsThatFollow)
{
    TwoMajorClasses();
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 7);
    CDbResourceDlg &shown = Open();
    Select(QStringLiteral("Round"));
    PreviewMenu(2, CDbResourceDlg::DeleteResourceCommand);
    // Five were fetched and one of them is deleted, so the count has to fall to 4. Those are the
    // remaining rows already loaded, and A1006 is the next one to fetch.
    EXPECT_EQ(Fetched(QStringLiteral("S1")), 4);
    EXPECT_EQ(shown.scrollBar()->value(), 2) << "place 2 stays the active one, shown from 2";
    shown.scrollBar()->setValue(3);
    // Position 3 needs rows beyond the four loaded. A1006 and A1007 follow, 4 + 2 = 6, and neither
    // may be skipped because of the deletion.
    EXPECT_EQ(Fetched(QStringLiteral("S1")), 6);
    EXPECT_TRUE(QFile::exists(CacheFolder(QStringLiteral("A1/A1006.qoprt"))));
    EXPECT_TRUE(QFile::exists(CacheFolder(QStringLiteral("A1/A1007.qoprt"))));
    EXPECT_EQ(shown.currentGroup()->containers.size(), 6u);
}

TEST_P(ResourcePanelTest, DeletingAMajorClassAsksAndTakesItsMinorClassesRowsAndCaches)
{
    TwoMajorClasses();
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 2);
    AddSeries(QStringLiteral("S2"), QStringLiteral("B2"), 1);
    CDbResourceDlg &shown = Open();
    // Both minor classes are selected once so that each gets its cache folder. Without that, the
    // later checks for missing folders would pass for nothing.
    Select(QStringLiteral("Square"));
    Select(QStringLiteral("Round"));
    ASSERT_TRUE(QDir(CacheFolder(QStringLiteral("B2"))).exists());
    Select(QStringLiteral("Collars"));
    // The box recorder answers yes unless told otherwise, so the refusal has to be set first and
    // taken back afterwards.
    boxes.setAnswer(IDNO);
    TreeMenu(CDbResourceDlg::DeleteNodeCommand);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank")), 3) << "No keeps everything";
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("确定删除?"));

    boxes.setAnswer(IDYES);
    TreeMenu(CDbResourceDlg::DeleteNodeCommand);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank")), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE MID IN ('M1', 'S1', 'S2')")), 0);
    // The other major class must survive, which also leaves one top-level item in the tree.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE MID = 'M2'")), 1);
    EXPECT_FALSE(QDir(CacheFolder(QStringLiteral("A1"))).exists());
    EXPECT_FALSE(QDir(CacheFolder(QStringLiteral("B2"))).exists());
    EXPECT_EQ(shown.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(Shown(), QStringList({"", "", "", "", ""})) << "the deleted class's resources are gone";
}

TEST_P(ResourcePanelTest, AStoredCodeThatLeavesTheFolderGetsNoCacheAndDeletesNone)
{
    const QString root = Root();
    AddClass(QStringLiteral("M1"), root, QStringLiteral("Collars"));
    // As a folder name this code would mean the folder above the cache, so using it for a cache or
    // a deletion would reach outside.
    AddClass(QStringLiteral("S1"), QStringLiteral("M1"), QStringLiteral("Bad"), QStringLiteral(".."));
    AddSeries(QStringLiteral("S1"), QStringLiteral(".."), 1);
    CDbResourceDlg &shown = Open();
    // Gives a wrongly aimed deletion something to destroy, so that it would be noticed below.
    QDir().mkpath(CacheFolder(QStringLiteral("A1")));
    Select(QStringLiteral("Bad"));
    EXPECT_EQ(shown.currentGroup(), nullptr);
    Select(QStringLiteral("Bad"));
    // The recorder's default answer is yes, so a question would not hold the deletion back.
    TreeMenu(CDbResourceDlg::DeleteNodeCommand);
    EXPECT_TRUE(QDir(CacheFolder(QStringLiteral("A1"))).exists());
    EXPECT_TRUE(QDir(program.path()).exists());
}

TEST_P(ResourcePanelTest, DxfFilesBecomeResourcesThroughTheLoadDialog)
{
    TwoMajorClasses();
    // One existing resource takes A1001, so the first imported part has to get number 002.
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 1);
    CDbResourceDlg &shown = Open();
    const QString dxf = program.filePath(QStringLiteral("line.dxf"));
    {
        QFile file(dxf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A minimal DXF text with one line from (0, 0) to (30, 40). The block around it closes the
        // file, so its content is on disk before the import reads it.
        file.write(
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n30\n21\n40\n0\nENDSEC\n0\nEOF\n");
    }
    QString askedCaption;
    // Replaces the file dialog with fixed choices: the file just written and one that does not
    // exist.
    shown.m_chooseFiles = [&](const QString &caption, const QString &, bool several) {
        askedCaption = caption;
        EXPECT_TRUE(several);
        return QStringList{dxf, program.filePath(QStringLiteral("missing.dxf"))};
    };
    ProgressWatch progress;
    Select(QStringLiteral("Round"));
    WithModalDialog<CLoadResDxfDlg>([&] { TreeMenu(CDbResourceDlg::ImportDxfCommand); },
                                    [&](CLoadResDxfDlg &dialog) {
                                        ASSERT_EQ(dialog.PartCount(), 2)
                                            << "an unreadable file gives an empty part";
                                        EXPECT_EQ(dialog.Part(0)->GetObjectNum(), 1);
                                        EXPECT_EQ(dialog.Part(1)->GetObjectNum(), 0);
                                        EXPECT_EQ(dialog.Part(0)->m_strFixNumber, QStringLiteral("002"));
                                        dialog.OnConfirm();
                                    });
    EXPECT_EQ(askedCaption, QStringLiteral("导入DXF资源文件"));
    EXPECT_EQ(progress.maxima, QList<int>({2}));
    // The unreadable file counts as a step too, so the strip reaches its maximum of 2.
    EXPECT_EQ(progress.positions, QList<int>({1, 2}));
    EXPECT_FALSE(progress.anyLeft()) << "the strip goes before the load dialog";
    // One row from before and one for each of the two parts, the empty part included.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE LID = 'S1'")), 3);
    EXPECT_EQ(shown.currentGroup()->containers.size(), 3u) << "the class is loaded again";
}

TEST_P(ResourcePanelTest, ADrawingFolderOffersItsDrawingsAndReportsEmptyOnes)
{
    TwoMajorClasses();
    CDbResourceDlg &shown = Open();
    QDir().mkpath(program.filePath(QStringLiteral("drawings")));
    CZqLayer drawing;
    CZqCurve curve(1, 0, 1.0, 255);
    curve.m_ptArray.append(CZqPoint(0, 0, 0));
    curve.m_ptArray.append(CZqPoint(20, 0, 0));
    drawing.AddCurve(curve);
    for (const auto &[name, layer] : {std::pair<QString, CZqLayer *>{QStringLiteral("a.qod"), &drawing},
                                      std::pair<QString, CZqLayer *>{QStringLiteral("b.qod"), nullptr}}) {
        QFile file(program.filePath(QStringLiteral("drawings/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The second entry has no layer, so a valid drawing file without any content is written
        // for it.
        CZqLayer empty;
        file.write((layer ? *layer : empty).ToQodBytes());
    }
    shown.m_chooseFolder = [&](const QString &caption) {
        EXPECT_EQ(caption, QStringLiteral("导入qof文件"));
        return program.filePath(QStringLiteral("drawings"));
    };
    Select(QStringLiteral("Round"));
    ProgressWatch progress;
    WithModalDialog<CLoadResDxfDlg>([&] { TreeMenu(CDbResourceDlg::ImportDrawingsCommand); },
                                    [&](CLoadResDxfDlg &dialog) {
                                        // The empty drawing is reported by name and left out,
                                        // where an unreadable DXF file would still give an empty
                                        // part.
                                        EXPECT_EQ(dialog.PartCount(), 1);
                                        qobject_cast<QPushButton *>(FindControl(&dialog, 1103))->click();
                                    });
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("[b.qod]是个空文件!"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank")), 0) << "cancelled";
    EXPECT_EQ(progress.maxima, QList<int>({2}));
    // The strip is shown with the number of files as its maximum, but its value does not change
    // during this import.
    EXPECT_TRUE(progress.positions.isEmpty());
}

TEST_P(ResourcePanelTest, RenamingAsksTheNameDialogForTheActiveResourcesRow)
{
    TwoMajorClasses();
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 2);
    CDbResourceDlg &shown = Open();
    QStringList renamed;
    // Takes the place of the name dialog and notes the row key it would be opened for.
    shown.m_renameResource = [&](const QString &key) { renamed << key; };
    Select(QStringLiteral("Round"));
    PreviewMenu(1, CDbResourceDlg::RenameResourceCommand);
    // Place 1 is the second resource of class S1: K, S1 and 02 make KS102.
    EXPECT_EQ(renamed, QStringList({"KS102"}));
}

TEST_P(ResourcePanelTest, ClosingThePanelRemovesTheCache)
{
    TwoMajorClasses();
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 2);
    Open();
    Select(QStringLiteral("Round"));
    ASSERT_TRUE(QDir(CacheFolder()).exists());
    // The host's pointer has to go before the panel does. TearDown repeats both steps later, which
    // does nothing on an empty list and a null pointer.
    family.host.panels.clear();
    panel.reset();
    EXPECT_FALSE(QDir(CacheFolder()).exists());
}

TEST_P(ResourcePanelTest, Screenshot)
{
    TwoMajorClasses();
    AddSeries(QStringLiteral("S1"), QStringLiteral("A1"), 7);
    CDbResourceDlg &shown = Open();
    shown.resize(150, 772);
    shown.tree()->expandAll();
    Select(QStringLiteral("Round"));
    shown.preview(1)->Activate();
    // Saving an image does not create missing folders, so the target folder is made first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(shown.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-resource-bank.png")));
}

QELVO_BACKEND_TESTS(ResourcePanelTest);

// Needs no database, so it is a plain test that runs once and not per back end.
TEST(ResourceBankRecords, ItemDataSplitsAtItsFirstColon)
{
    // Only the first colon divides, so K:A:1 gives key K and code A:1. Text without a colon is all
    // code and leaves the key empty, and empty text gives two empty parts.
    const struct
    {
        const char *data, *key, *code;
    } cases[] = {
        {"K:A1", "K", "A1"}, {"A1", "", "A1"}, {"K:A:1", "K", "A:1"}, {":A1", "", "A1"}, {"", "", ""}};
    for (const auto &c : cases) {
        const auto [key, code] = ResourceBankRecords::SplitItemData(QString::fromUtf8(c.data));
        EXPECT_EQ(key, QString::fromUtf8(c.key)) << c.data;
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.data;
    }
}

} // namespace
