/*
 * Checks the sheet editor from outside: how the openers show it, what its header keeps in layout
 * files, which tabs the settings leave, and how the pick page shows a style picture. The openers
 * are functions in Neighbours() that SetUp installs, so the tests go the way other windows go.
 * Where an opener runs a modal loop, the checks inside it are registered beforehand and close the
 * editor themselves.
 */
#include "NeighbourWindows.h"
#include "SheetHeaderBoxes.h"
#include "SheetLayout.h"
#include "SheetPickPage.h"
#include "SheetWindows.h"
#include "SheetsTest.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The editor's frame: its openers, the header's layout files and "更多...", hidden tabs.
class SheetEditorFrameTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallSheetWindows(Neighbours());
        addSheet(u"{S1}"_s, u"T-01"_s, u"S1"_s);
    }
    // Finds the splash by its class name and counts it only while visible, since a hidden window
    // can still be in the list.
    static bool splashShown()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->inherits("TWaitLoadingFrm"))
                return true;
        return false;
    }
};

TEST_P(SheetEditorFrameTest, OpenersShowTheSheetAsTheirCallersNeed)
{
    // The starting values are wrong on purpose, so a dialog that never appeared fails the checks.
    bool splashDuringLoop = true;
    int startTab = -1;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            splashDuringLoop = splashShown();
            startTab = static_cast<TSizeFrm *>(dialog)->cxPageControl1()->currentIndex();
            dialog->close();
        },
        "TSizeFrm");
    // Returns after the editor was closed by the steps above; the 2 is the tab index it must start
    // on.
    Neighbours().openSheetEditor(u"{S1}"_s, 2);
    EXPECT_FALSE(splashDuringLoop) << "the splash goes before the modal loop";
    EXPECT_EQ(startTab, 2);

    QString caption;
    bool headerShown = true;
    QSize size;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            // Everything is read before close, while the editor still has the size and the visible
            // parts its opener gave it.
            auto *editor = static_cast<TSizeFrm *>(dialog);
            caption = editor->windowTitle();
            headerShown =
                editor->cxGroupBox4()->isVisibleTo(editor) || editor->Splitter1()->isVisibleTo(editor);
            size = editor->size();
            editor->close();
        },
        "TSizeFrm");
    Neighbours().showHandedOverSheet(nullptr, u"{S1}"_s, u"T-01 / S1"_s);
    EXPECT_EQ(caption, u"板单信息 (T-01 / S1)"_s);
    EXPECT_FALSE(headerShown);
    EXPECT_EQ(size, QSize(955, 430));
}

// Hides the first header item and follows it through save, reset, read and a second editor, then
// folds the header out and in.
TEST_P(SheetEditorFrameTest, TheHeaderKeepsItsLayoutFilesAndFolds)
{
    std::unique_ptr<TSizeFrm> editor = openEditor(u"{S1}"_s);
    SheetHeaderBoxes *header = editor->LayoutControl_Helper();
    const QString folder = data().options().programFolder;
    EXPECT_EQ(header->layoutFile(),
              SheetLayout::fileName(folder, u"TSizeFrm"_s, false, u"LayoutControl_Helper"_s));
    // Both files are there right after opening, before anything was saved by hand.
    EXPECT_TRUE(QFile::exists(header->layoutFile()));
    EXPECT_TRUE(QFile::exists(header->defaultLayoutFile()));

    QList<SheetLayout::Item> items = header->arrangement();
    items.first().visible = false;
    header->setArrangement(items);
    header->PopupMenu2->findChild<QAction *>(u"N_LayoutSave"_s)->trigger();
    // Reset changes the header on screen but leaves the saved file alone; otherwise the read that
    // follows could not bring the hidden item back.
    header->PopupMenu2->findChild<QAction *>(u"N_LayoutReset"_s)->trigger();
    EXPECT_TRUE(header->arrangement().first().visible) << "reset gives the layout as designed";
    header->PopupMenu2->findChild<QAction *>(u"N_LayoutRead"_s)->trigger();
    EXPECT_FALSE(header->arrangement().first().visible);
    std::unique_ptr<TSizeFrm> again = openEditor(u"{S1}"_s);
    EXPECT_FALSE(again->LayoutControl_Helper()->arrangement().first().visible)
        << "the saved layout is read at show";

    EXPECT_EQ(editor->cxGroupBox4()->height(), 200);
    // The caption works as a toggle: 200 high, 355 after the first click, 200 again after the
    // second.
    header->moreCaption()->click();
    EXPECT_EQ(editor->cxGroupBox4()->height(), 355);
    header->moreCaption()->click();
    EXPECT_EQ(editor->cxGroupBox4()->height(), 200);
}

TEST_P(SheetEditorFrameTest, WithEveryFlagOffOnlyTheMaterialsTabStays)
{
    // A settings row that sets no flag, so the tabs that depend on one are hidden.
    insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{TABS}"_s}, {u"iType"_s, 10}});
    QList<int> loads;
    // Built by hand, because the handlers must be replaced and the key set before the first show.
    auto editor = std::make_unique<TSizeFrm>(services());
    // Each handler notes its own tab number, copied into the lambda, in place of loading data; the
    // order of the loads can then be compared.
    for (int tab = 0; tab < TSizeFrm::TabCount; ++tab)
        editor->tabShowHandlers.at(tab) = [&loads, tab] { loads << tab; };
    editor->SheetMID = u"{S1}"_s;
    editor->show();
    for (int tab = 0; tab < TSizeFrm::TabCount; ++tab)
        EXPECT_EQ(editor->cxPageControl1()->isTabVisible(tab), tab == TSizeFrm::Materials) << tab;
    EXPECT_FALSE(editor->materialPages()->isTabVisible(0));
    EXPECT_EQ(editor->cxPageControl1()->currentIndex(), TSizeFrm::Materials);
    EXPECT_EQ(loads, (QList<int>{TSizeFrm::ColoursAndSizes, TSizeFrm::Materials}))
        << "the open loads the designed first tab, the show the tab the settings leave";
}

// The row is read when an editor opens, so one is opened before the insert and another after it.
TEST_P(SheetEditorFrameTest, TheSystemRowShowsTheSizeChartsWashColumns)
{
    EXPECT_FALSE(openEditor()->SizeChartWashColumns) << "no settings row: hidden";
    insertRow(u"QoSetSystem"_s, {{u"MID"_s, u"{SYS}"_s}, {u"c15"_s, 1}});
    EXPECT_TRUE(openEditor()->SizeChartWashColumns);
}

TEST_P(SheetEditorFrameTest, ThePickPageShowsTheSheetsStylePicture)
{
    const QByteArray png = smallPng();
    // The picture is reached in two steps: the sheet's style number S1 finds this row, and its key
    // {ST1} is the LID of the picture.
    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{ST1}"_s}, {u"cCompStyleNo"_s, u"S1"_s}});
    insertRow(
        u"jqerppictur.JqPicture"_s,
        {{u"MID"_s, u"{P1}"_s}, {u"LID"_s, u"{ST1}"_s}, {u"cFileType"_s, u"Plate"_s}, {u"iPicture"_s, png}});
    QString caption;
    // Takes the place of the picture viewer and keeps the title only if exactly one picture
    // arrives.
    Neighbours().showPictures = [&caption](const QList<QByteArray> &pictures, const QString &title, bool) {
        caption = pictures.size() == 1 ? title : QString();
    };
    TPublicFrm picker(services());
    picker.iShowPage = TPublicFrm::SheetPickingPage;
    picker.show();
    SheetPickPage &page = picker.sheetPage();
    page.pictureSplitter()->setSizes({300, 200});
    // QSplitter sends this signal when its handle is moved, not for setSizes, so the test sends it
    // to have the picture loaded.
    emit page.pictureSplitter()->splitterMoved(300, 1);
    ASSERT_FALSE(page.picture()->pixmap().isNull());
    page.ImageEnDBView1DblClick();
    EXPECT_EQ(caption, u"样板款式图 [样板号]:T-01"_s);
}

QELVO_BACKEND_TESTS(SheetEditorFrameTest);

} // namespace
