// The materials panel on a real database and part folder, driven through its radios, trees
// and page buttons as a user drives it.
#include "MaterialDatabase.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CPictureButton.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/materials/CMatTypeDlg.h"
#include "draw/materials/MaterialCategoryCommands.h"
#include "draw/materials/panes/CFastenerManageDlg.h"
#include "draw/materials/panes/CZokPeiJianDlg.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

// The main frame as the part previews see it: it holds the panel. Made before the panel, as
// the frame makes its host before its panes.
class PanelHost : public CQoViewHost
{
public:
    bool HasMainWindow() const override { return true; }
    QWidget *MainFramePanel(const QString &name) const override
    {
        // Only the materials panel is known here; a request for another panel gets null.
        return name == QLatin1String("CZokPeiJianDlg") ? panel : nullptr;
    }

    // Null until setUpDatabase() fills it, because the host exists before the panel. Code that
    // asks for the panel during the panel's own construction gets null.
    QWidget *panel = nullptr;
};

// A drawing is active; the panes' switches of its tool view are recorded (no view is made).
class SwitchRecordingHost : public PaneHost
{
public:
    // The switch is reported as done, so the panel carries on as with a real drawing while the
    // test reads the requested view names from the list.
    bool SwitchActiveToolView(const QString &view) override
    {
        switches << view;
        return true;
    }
    // A filled optional with default facts means that a drawing is active; an empty one would mean
    // that none is open.
    std::optional<ActiveDrawingFacts> ActiveDrawing() const override { return ActiveDrawingFacts{}; }

    QStringList switches;
};

// The panel is a member and is shown during set-up, before a test writes materials or groups.
// Tests therefore fill the tables first and then click a mode or source radio, which makes the
// panel read them.
class MaterialsPanelTest : public MaterialDatabase
{
protected:
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        // The host must know the panel before the panel is shown and its previews begin to work
        // with the host.
        host.panel = &panel;
        qputenv("QELVO_HOME", folder.path().toUtf8());
        // The four categories form a single chain through cParentCode: Buttons holds Metal, Metal
        // holds Round and Round holds Small. The fourth level matters because a material's path
        // has only three names.
        category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Buttons"), QString());
        category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Metal"), QStringLiteral("T1"));
        category(QStringLiteral("T3"), QStringLiteral("03"), QStringLiteral("Round"), QStringLiteral("T2"));
        category(QStringLiteral("T4"), QStringLiteral("04"), QStringLiteral("Small"), QStringLiteral("T3"));
        panel.SetContext(&context);
        panel.resize(150, 715);
        panel.show();
    }
    void TearDown() override
    {
        qunsetenv("QELVO_HOME");
        MaterialDatabase::TearDown();
    }
    // A real encoded image of 4 x 4 pixels, since the picture buttons have to decode what the
    // database returns. The buffer writes straight into the returned byte array.
    static QByteArray Png()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // n materials of the path with one picture each, keys M<prefix>00 ... in order.
    void pictures(int n, const QString &prefix, const QString &big, const QString &middle = QString(),
                  const QString &small = QString())
    {
        for (int i = 0; i < n; ++i) {
            // The number is padded to two digits so that keys sort as text in the order of their
            // numbers: prefix A gives MA00 to MA08 for nine materials, and MA10 would still follow
            // MA09.
            const QString key = QStringLiteral("M%1%2").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
            material(key, key, QStringLiteral("Name ") + key, big, middle, small);
            run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
                {QStringLiteral("P") + key, key, Png()});
        }
    }
    // A fastener group file with n parts P0 ... and its row, key G<name>.
    void group(const QString &name, int n)
    {
        CQoPartFile file;
        file.OpenContainer(name, 1);
        for (int i = 0; i < n; ++i) {
            auto *part = new CZqPartDatas;
            part->SetPartName(QStringLiteral("P%1").arg(i));
            part->SetContainerName(name);
            // A part without data is not kept in the file.
            CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
            curve.Add(CZqPoint(0, 0, 0), 1);
            // The middle point moves with the index, so each part gets an outline of its own: P0
            // is 10 wide and P8 is 18.
            curve.Add(CZqPoint(10 + i, 5, 0), 1);
            curve.Add(CZqPoint(0, 10, 0), 1);
            part->AddData(curve.Clone());
            file.AddPart(part);
        }
        ASSERT_TRUE(file.SaveContainer());
        run(QStringLiteral(
                "INSERT INTO TBX_Fittings (MID, cName, cType, cKind) VALUES (?, ?, 'Fitting', 'Draw')"),
            {QStringLiteral("G") + name, name});
    }
    // Writes the link without looking for the group or the part, so a test can also bind to a part
    // that does not exist or to a group that has no file.
    void bind(const QString &groupName, const QString &part, const QString &materialKey)
    {
        run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES (?, ?, ?)"),
            {QStringLiteral("G") + groupName, materialKey, part});
    }
    void click(int id) { QTest::mouseClick(FindControl(&panel, id), Qt::LeftButton); }
    // Searches all levels, unlike a plain lookup of top-level items, and takes the first hit;
    // category names are therefore kept distinct among the items a test chooses. The change of
    // current item makes the panel load that category.
    void chooseCategory(const QString &text)
    {
        const QList<QTreeWidgetItem *> found =
            panel.CategoryTreeWidget()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        panel.CategoryTreeWidget()->setCurrentItem(found.first());
    }
    // isVisible() is true only when the parents are shown as well, so these checks rely on the
    // panel having been shown during set-up.
    bool shown(int id) { return FindControl(&panel, id)->isVisible(); }
    int shownButtons()
    {
        int count = 0;
        for (int slot = 0; slot < CZokPeiJianDlg::PicturesPerPage; ++slot)
            count += panel.MaterialButton(slot)->isVisible() ? 1 : 0;
        return count;
    }

    PanelHost host;
    SwitchRecordingHost drawing;
    // Declared after the two hosts on purpose: members are built in this order and destroyed in
    // reverse, so the panel finds both hosts ready and is gone before they are.
    CZokPeiJianDlg panel{host, drawing};
};

// Pages are numbered from 0 and hold eight pictures. Eight materials still fit page 0, and the
// ninth raises the last page to 1 and brings up the next button; no materials at all also give
// last page 0.
TEST_P(MaterialsPanelTest, MaterialPicturePagesFollowTheCount)
{
    struct Case
    {
        int pictures, lastPage;
        bool next;
    };
    const Case cases[] = {{0, 0, false}, {8, 0, false}, {9, 1, true}};
    for (const Case &c : cases) {
        // Both tables are emptied so that each case starts from its own count. The radios are
        // already set from the second case on, so clicking them again must reload the list.
        run(QStringLiteral("DELETE FROM JqMaterial"));
        run(QStringLiteral("DELETE FROM jqerppictur.JqPicture"));
        pictures(c.pictures, QStringLiteral("A"), QStringLiteral("Buttons"));
        click(CZokPeiJianDlg::ImageModeRadio);
        click(CZokPeiJianDlg::BasicSourceRadio);
        EXPECT_EQ(panel.m_nItemCount, c.pictures) << c.pictures;
        EXPECT_EQ(panel.m_nMatLastPage, c.lastPage) << c.pictures;
        EXPECT_EQ(shown(CZokPeiJianDlg::NextPageButton), c.next) << c.pictures;
        EXPECT_FALSE(shown(CZokPeiJianDlg::PrevPageButton)) << c.pictures;
        EXPECT_EQ(shownButtons(), std::min(c.pictures, 8)) << c.pictures;
        // The first picture of a page is the selected one.
        EXPECT_EQ(panel.MaterialButton(0)->m_bSelected, c.pictures > 0) << c.pictures;
    }
    // The last case left nine materials, so the second page holds a single one, MA08, and only the
    // way back is offered.
    click(CZokPeiJianDlg::NextPageButton);
    EXPECT_EQ(panel.m_nMatPage, 1);
    EXPECT_EQ(shownButtons(), 1);
    EXPECT_EQ(panel.MaterialButton(0)->m_strMaterialKey, QStringLiteral("MA08"));
    EXPECT_FALSE(shown(CZokPeiJianDlg::NextPageButton));
    EXPECT_TRUE(shown(CZokPeiJianDlg::PrevPageButton));
    click(CZokPeiJianDlg::PrevPageButton);
    EXPECT_EQ(shownButtons(), 8);
    EXPECT_FALSE(shown(CZokPeiJianDlg::PrevPageButton));
    EXPECT_TRUE(panel.MaterialButton(0)->toolTip().startsWith(QStringLiteral("物料名称: Name MA00\r\n")));
    Screenshot(panel, "materials-panel-image-mode");
}

// Materials carry the names of their path, not category keys. Choosing an item takes everything at
// and below it: Buttons 1 + 2 + 3 = 6, Metal 2 + 3 = 5, Round 3.
TEST_P(MaterialsPanelTest, ACategoryItemSelectsTheMaterialsOfItsPathByName)
{
    pictures(1, QStringLiteral("B"), QStringLiteral("Buttons"));
    pictures(2, QStringLiteral("M"), QStringLiteral("Buttons"), QStringLiteral("Metal"));
    pictures(3, QStringLiteral("R"), QStringLiteral("Buttons"), QStringLiteral("Metal"),
             QStringLiteral("Round"));
    // Same names under another big type stay out.
    pictures(4, QStringLiteral("X"), QStringLiteral("Other"), QStringLiteral("Metal"),
             QStringLiteral("Round"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    struct Case
    {
        const char *item;
        MaterialCondition condition;
        int count;
    };
    // The condition has three places for names. The first three levels fill them from the top, but
    // for Small the top name drops out and Metal moves into the place of the big type; no material
    // is stored that way, so the count is 0.
    const Case cases[] = {
        {"Buttons", MaterialCondition::Category("Buttons", "", ""), 6},
        {"Metal", MaterialCondition::Category("Buttons", "Metal", ""), 5},
        {"Round", MaterialCondition::Category("Buttons", "Metal", "Round"), 3},
        // The fourth level names its grandparent, parent and itself.
        {"Small", MaterialCondition::Category("Metal", "Round", "Small"), 0},
    };
    for (const Case &c : cases) {
        chooseCategory(QString::fromLatin1(c.item));
        EXPECT_EQ(panel.m_strMatCond, c.condition) << c.item;
        EXPECT_EQ(panel.m_nItemCount, c.count) << c.item;
    }
}

// Categories name their parent by key, and nothing in the table keeps such references from forming
// a ring. Building the tree must still come to an end and show each reachable category once.
TEST_P(MaterialsPanelTest, CategoriesThatNameTheirOwnDescendantStopTheTree)
{
    category(QStringLiteral("C1"), QStringLiteral("05"), QStringLiteral("Loop A"), QStringLiteral("C2"));
    category(QStringLiteral("C2"), QStringLiteral("06"), QStringLiteral("Loop B"), QStringLiteral("C1"));
    // T1 to T4 were a chain; with T4 as the parent of T1 they become a ring without a top. None of
    // them can be reached from a root, so the four do not appear at the top level.
    run(QStringLiteral("UPDATE JqMaterialType SET cParentCode = 'T4' WHERE MID = 'T1'"));
    run(QStringLiteral("INSERT INTO JqMaterialType (MID, cTypeNo, cTypeName, cParentCode, cType) VALUES "
                       "('R1', '00', 'Root', NULL, 'Hardware')"));
    // Loop A now hangs under Root while Loop B stays under Loop A, which makes Root the only
    // top-level item, with the other two one below the other.
    run(QStringLiteral("UPDATE JqMaterialType SET cParentCode = 'R1' WHERE MID = 'C1'"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    // Root holds Loop A, which holds Loop B, whose child Loop A is already on the path.
    QTreeWidget *tree = panel.CategoryTreeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Root"));
    EXPECT_EQ(tree->findItems(QStringLiteral("Loop A"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    EXPECT_EQ(tree->findItems(QStringLiteral("Loop B"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

// Other tables hold several rows for one material, and a plain join would repeat it. MA00 has one
// binding, two uses as a component and two colours, which could give 3 x 2 = 6 rows, yet the count
// must stay at nine.
TEST_P(MaterialsPanelTest, ABoundMaterialThatIsAlsoAComponentShowsOnce)
{
    pictures(9, QStringLiteral("A"), QStringLiteral("Buttons"));
    group(QStringLiteral("Snaps"), 1);
    bind(QStringLiteral("Snaps"), QStringLiteral("P0"), QStringLiteral("MA00"));
    // MA00 is a component of two composites and shares its colour number with two colours.
    run(QStringLiteral(
        "INSERT INTO JqComplexMat (LID, cMaterialMID, cMaterialNo) VALUES ('MA05', 'MA00', 'x'), "
        "('MA06', 'MA00', 'y')"));
    run(QStringLiteral("UPDATE JqMaterial SET cColorNo = 'C9' WHERE MID = 'MA00'"));
    run(QStringLiteral(
        "INSERT INTO JqBasicColor (MID, cColorNo, cNewPantoneNo) VALUES ('K2', 'C9', 'second'), "
        "('K1', 'C9', 'first')"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    EXPECT_EQ(panel.m_nItemCount, 9);
    QStringList keys;
    // Page 0 is already on display, so the next button is clicked only for the later pages. Eight
    // keys from the first page and one from the second make nine, and none of them may occur
    // twice.
    for (int page = 0; page <= panel.m_nMatLastPage; ++page) {
        if (page > 0)
            click(CZokPeiJianDlg::NextPageButton);
        for (int slot = 0; slot < CZokPeiJianDlg::PicturesPerPage; ++slot)
            if (panel.MaterialButton(slot)->isVisible())
                keys << panel.MaterialButton(slot)->m_strMaterialKey;
    }
    EXPECT_EQ(keys.size(), 9);
    EXPECT_EQ(keys.removeDuplicates(), 0);
    // Goes back from page 1 to page 0, where MA00 stands first.
    click(CZokPeiJianDlg::PrevPageButton);
    CPictureButton *bound = panel.MaterialButton(0);
    EXPECT_EQ(bound->m_strGroupName, QStringLiteral("Snaps"));
    EXPECT_EQ(bound->m_strPartName, QStringLiteral("P0"));
    // Of the two colours with number C9 the tooltip shows the one with the lower key, K1, although
    // K2 was inserted before it.
    EXPECT_TRUE(bound->toolTip().endsWith(QStringLiteral("Pantone色号: first")));
    // The first picture of the page is bound: its part is shown and handed to the part-load tool.
    EXPECT_EQ(panel.BigPreview()->m_strPartName, QStringLiteral("P0"));
    EXPECT_TRUE(drawing.switches.contains(QStringLiteral("CZqPartLoadView")));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The part gets the material's record; an unknown key gives none.
    CZqPartDatas dressed;
    // The two calls act on the same part, so the size of 1 shows both that the known key added a
    // record and that the unknown key added nothing.
    panel.AttachMaterialToPart(dressed, QStringLiteral("MA00"));
    panel.AttachMaterialToPart(dressed, QStringLiteral("nothing"));
    ASSERT_EQ(dressed.GetPartMatInfo().size(), 1);
    EXPECT_EQ(dressed.GetPartMatInfo()[0].GetText(StruMatInfo::kMID), QStringLiteral("MA00"));
    EXPECT_EQ(dressed.GetPartMatInfo()[0].GetText(4), QStringLiteral("Name MA00"));
}

// Parts are paged by eight like the pictures. The groups were written after the panel was shown,
// and they are still listed, because their reading waits for the first switch to graphic mode.
TEST_P(MaterialsPanelTest, GraphicModeListsTheGroupsAndPagesTheirParts)
{
    group(QStringLiteral("Eight"), 8);
    group(QStringLiteral("Nine"), 9);
    click(CZokPeiJianDlg::GraphicModeRadio);
    EXPECT_EQ(panel.ShowMode(), FastenerPartPanel::GraphicMode);
    // The groups are read the first time the mode shows.
    QTreeWidget *tree = panel.GroupTreeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    struct Case
    {
        const char *group;
        int lastPage;
        bool next;
    };
    const Case cases[] = {{"Eight", 0, false}, {"Nine", 1, true}};
    for (const Case &c : cases) {
        tree->setCurrentItem(tree->findItems(QString::fromLatin1(c.group), Qt::MatchExactly).first());
        EXPECT_EQ(panel.m_nPartLastPage, c.lastPage) << c.group;
        EXPECT_EQ(shown(CZokPeiJianDlg::NextPageButton), c.next) << c.group;
        // The eighth view is filled in both groups, so the group with nine parts differs only in
        // its next button.
        EXPECT_EQ(panel.PartView(7)->m_strPartName, QStringLiteral("P7")) << c.group;
    }
    // Nine is still the current group. Its second page shows P8 in the first view, and the other
    // views must let go of the parts they showed on the page before.
    click(CZokPeiJianDlg::NextPageButton);
    EXPECT_EQ(panel.PartView(0)->m_strPartName, QStringLiteral("P8"));
    EXPECT_EQ(panel.PartView(1)->GetPartDatas(), nullptr);
    EXPECT_EQ(panel.PartView(0)->toolTip(), QStringLiteral("配件名称: P8"));
    Screenshot(panel, "materials-panel-graphic-mode");
}

// Clicking a part goes from the group's links to the pictures of the bound materials. These have a
// pager of their own with four pictures a page, separate from the pager of the parts.
TEST_P(MaterialsPanelTest, APartViewClickShowsThePicturesOfItsBoundMaterials)
{
    group(QStringLiteral("Snaps"), 2);
    pictures(5, QStringLiteral("F"), QStringLiteral("Buttons"));
    pictures(1, QStringLiteral("O"), QStringLiteral("Buttons"));
    for (int i = 0; i < 5; ++i)
        bind(QStringLiteral("Snaps"), QStringLiteral("P0"),
             QStringLiteral("MF%1").arg(i, 2, 10, QLatin1Char('0')));
    bind(QStringLiteral("Snaps"), QStringLiteral("P1"), QStringLiteral("MO00"));
    click(CZokPeiJianDlg::GraphicModeRadio);
    struct Case
    {
        int view, count, lastPage;
        bool next;
    };
    // P1 with its single picture comes first and P0 with five last, so the clicks below start from
    // P0: four pictures on page 0 and the fifth, MF04, alone on page 1.
    const Case cases[] = {{1, 1, 0, false}, {0, 5, 1, true}};
    for (const Case &c : cases) {
        QTest::mouseClick(panel.PartView(c.view), Qt::LeftButton);
        EXPECT_TRUE(panel.PartView(c.view)->IsActivePreview()) << c.view;
        EXPECT_EQ(panel.m_nFitCount, c.count) << c.view;
        EXPECT_EQ(panel.m_nFitLastPage, c.lastPage) << c.view;
        EXPECT_EQ(shown(CZokPeiJianDlg::NextFittingButton), c.next) << c.view;
        EXPECT_TRUE(panel.FittingButton(0)->isVisible()) << c.view;
    }
    EXPECT_TRUE(panel.FittingButton(3)->isVisible());
    click(CZokPeiJianDlg::NextFittingButton);
    EXPECT_EQ(panel.FittingButton(0)->m_strMaterialKey, QStringLiteral("MF04"));
    EXPECT_FALSE(panel.FittingButton(1)->isVisible());
    EXPECT_TRUE(shown(CZokPeiJianDlg::PrevFittingButton));
    // A fitting picture hands its part, dressed in its material, to the part-load tool.
    QTest::mouseClick(panel.FittingButton(0), Qt::LeftButton);
    EXPECT_TRUE(panel.FittingButton(0)->m_bSelected);
    // Besides the picture's selection the panel notes the group and part it handed over, and these
    // must be the part's own names, not the material's.
    EXPECT_EQ(panel.m_strLoadedGroup, QStringLiteral("Snaps"));
    EXPECT_EQ(panel.m_strLoadedPart, QStringLiteral("P0"));
}

// A material must meet two conditions to be listed. MA00 is hardware and in theme TH; MA01 is
// hardware but in another theme, and MA02 is in TH but not hardware. Only MA00 remains.
TEST_P(MaterialsPanelTest, TheCurrentThemeSourceListsTheThemesHardwareOnly)
{
    pictures(3, QStringLiteral("A"), QStringLiteral("Buttons"));
    run(QStringLiteral("UPDATE JqMaterial SET cPrintType = 'Hardware' WHERE MID IN ('MA00', 'MA01')"));
    run(QStringLiteral("INSERT INTO FashionThemePlate (LID, TID, cType) VALUES ('TH', 'MA00', 'Material'), "
                       "('TH', 'MA02', 'Material'), ('OTHER', 'MA01', 'Material')"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    // A category other than the first is chosen, so that the return to the basic library can show
    // that it starts again at Buttons and does not keep Metal.
    chooseCategory(QStringLiteral("Metal"));
    // The drawing's theme is set before the click, because the click is what reads the list for
    // it.
    panel.m_strDocTheme = QStringLiteral("TH");
    click(CZokPeiJianDlg::ThemeSourceRadio);
    EXPECT_EQ(panel.m_nItemCount, 1);
    EXPECT_EQ(panel.MaterialButton(0)->m_strMaterialKey, QStringLiteral("MA00"));
    EXPECT_FALSE(panel.CategoryTreeWidget()->isEnabled());
    // Back to the basic library: the tree is read again and its first category shown.
    click(CZokPeiJianDlg::BasicSourceRadio);
    EXPECT_EQ(panel.m_strMatCond,
              MaterialCondition::Category(QStringLiteral("Buttons"), QString(), QString()));
    EXPECT_EQ(panel.m_nItemCount, 3);
}

// Turning the theme filter on puts the category condition aside and turning it off brings it back.
// Turned on twice, the second call must not save the "all" condition over the saved one, or Metal
// would be lost.
TEST_P(MaterialsPanelTest, TwoThemedDrawingsInARowKeepTheCategoryCondition)
{
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    chooseCategory(QStringLiteral("Metal"));
    // A copy, because the panel's own condition changes with the calls below.
    const MaterialCondition metal = panel.m_strMatCond;
    click(CZokPeiJianDlg::ThemeSourceRadio);
    panel.EnableThemeFilter(1);
    panel.EnableThemeFilter(1);
    EXPECT_EQ(panel.m_strMatCond, MaterialCondition::All());
    EXPECT_EQ(panel.m_strSavedCond, metal);
    panel.EnableThemeFilter(0);
    EXPECT_EQ(panel.m_strMatCond, metal);
    // The saved condition is emptied once it is back in use, so that the next theme filter starts
    // afresh; without a theme its source radio is disabled too.
    EXPECT_EQ(panel.m_strSavedCond, MaterialCondition());
    EXPECT_FALSE(FindControl(&panel, CZokPeiJianDlg::ThemeSourceRadio)->isEnabled());
}

// Instantiates the suite for its parameters. Googletest puts tests and parameters together when
// the program starts, so the TEST_P of this suite further down is covered as well.
QELVO_BACKEND_TESTS(MaterialsPanelTest);

// A suite of its own with the menu recorder added. Tests are registered under the suite they name,
// so those of the base fixture are not run again here.
class MaterialsPanelMenuTest : public MaterialsPanelTest
{
protected:
    // Only the release is sent, without a press, because the panel opens its menus on the release.
    // The point is the middle of the widget.
    void releaseRight(QWidget *widget)
    {
        QTest::mouseRelease(widget, Qt::RightButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }
    // Counts all rows that name the material, whether they bind it to a fastener part or list it
    // as a component.
    int bindings(const QString &material)
    {
        return count(QStringLiteral("JqComplexMat"), QStringLiteral("cMaterialMID = ?"), {material});
    }
    AnsweringMenu menu;
};

// Before it offers a menu the panel checks whether the bound part still exists. It may drop the
// binding only when the group is loaded and lacks the part; a group it cannot see proves nothing.
TEST_P(MaterialsPanelMenuTest, ARightReleaseOverThePreviewDropsOnlyABindingWhosePartVanished)
{
    pictures(3, QStringLiteral("A"), QStringLiteral("Buttons"));
    group(QStringLiteral("Snaps"), 1);
    bind(QStringLiteral("Snaps"), QStringLiteral("P0"), QStringLiteral("MA00"));
    bind(QStringLiteral("Snaps"), QStringLiteral("Gone"), QStringLiteral("MA01"));
    // This group has a row but no file in the folder. The bind() below reaches it because "Else"
    // with the prefix G gives its key, GElse.
    run(QStringLiteral("INSERT INTO TBX_Fittings (MID, cName, cType, cKind) VALUES ('GElse', 'Elsewhere', "
                       "'Fitting', 'Draw')"));
    bind(QStringLiteral("Else"), QStringLiteral("Q"), QStringLiteral("MA02"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    struct Case
    {
        int slot;
        int offered;
        int bindingsAfter;
    };
    const Case cases[] = {
        // Its part exists: the binding stays and unbinding is offered.
        {0, CZokPeiJianDlg::UnbindFastenerCommand, 1},
        // Its part left the loaded group: the binding goes and binding is offered.
        {1, CZokPeiJianDlg::BindFastenerCommand, 0},
        // Its group is not in the folder: nothing is known of its parts, the binding stays.
        {2, CZokPeiJianDlg::UnbindFastenerCommand, 1},
    };
    for (const Case &c : cases) {
        QTest::mouseClick(panel.MaterialButton(c.slot), Qt::LeftButton);
        // Emptied for each case, so that the single entry expected afterwards is the menu of this
        // release.
        menu.items.clear();
        releaseRight(panel.BigPreview());
        ASSERT_EQ(menu.items.size(), 1) << c.slot;
        EXPECT_EQ(menu.shown.last().first, CZokPeiJianDlg::BindMenu) << c.slot;
        EXPECT_EQ(menu.items.last(), QList<int>{c.offered}) << c.slot;
        EXPECT_EQ(bindings(panel.MaterialButton(c.slot)->m_strMaterialKey), c.bindingsAfter) << c.slot;
    }
    // Over the selected picture the delete menu shows, without its edit item.
    releaseRight(panel.MaterialButton(2));
    EXPECT_EQ(menu.shown.last().first, CZokPeiJianDlg::DeleteMenu);
    EXPECT_EQ(menu.items.last(), QList<int>{CZokPeiJianDlg::DeleteItemCommand});
}

// The menu's commands act on the tree's current item. The cases vary that item while the click
// always falls on the same point, so the results can only come from the selection.
TEST_P(MaterialsPanelMenuTest, TheCategoryTreesMenuAddsAccessoriesAndCategoriesUnderTheSelection)
{
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    QTreeWidget *tree = panel.CategoryTreeWidget();
    const auto rightClick = [tree] { emit tree->customContextMenuRequested(QPoint(2, 2)); };
    QStringList presets;
    int answer = IDOK;
    // The runner takes the place of showing the dialog: it notes the values preset by the panel
    // and returns the answer of the case. It refers to local variables and is therefore removed
    // again before the test ends.
    CAddNewMatDlg::SetRunner([&presets, &answer](CAddNewMatDlg &dialog) {
        presets = QStringList{dialog.m_sBigType, dialog.m_sMiddleType, dialog.m_sSmallType,
                              QString::number(dialog.m_bPresetType), QString::number(dialog.m_bShowFastener)};
        return answer;
    });
    menu.answer = CZokPeiJianDlg::NewAccessoryCommand;
    struct Case
    {
        const char *category;
        int answer;
        QStringList presets;
        QStringList boxes;
    };
    // Without a category the dialog is not run and the presets stay empty. Metal fills two of the
    // three type fields and reports success after OK; Round fills all three, and a cancelled
    // dialog brings no box.
    const Case cases[] = {
        {nullptr, IDOK, {}, {"请先点选辅料类别!"}},
        {"Metal", IDOK, {"Buttons", "Metal", "", "1", "1"}, {"添加辅料成功!"}},
        {"Round", IDCANCEL, {"Buttons", "Metal", "Round", "1", "1"}, {}},
    };
    for (const Case &c : cases) {
        if (c.category)
            chooseCategory(QString::fromLatin1(c.category));
        else
            tree->setCurrentItem(nullptr);
        presets.clear();
        boxes.clear();
        answer = c.answer;
        rightClick();
        EXPECT_EQ(menu.shown.last().first, CZokPeiJianDlg::CategoryMenu);
        EXPECT_EQ(presets, c.presets) << c.category;
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts << box.text;
        EXPECT_EQ(texts, c.boxes) << c.category;
    }
    CAddNewMatDlg::SetRunner(nullptr);

    // The category commands act on the selected category: a sub-category under "Metal".
    chooseCategory(QStringLiteral("Metal"));
    menu.answer = MaterialCategoryCommands::AddSubCommand;
    // The same right click now leads to a modal category dialog, which is filled in and confirmed
    // while it is open.
    WithModal<CMatTypeDlg>(rightClick, [](CMatTypeDlg &dialog) {
        static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNoEdit))
            ->setText(QStringLiteral("09"));
        static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNameEdit))
            ->setText(QStringLiteral("Flat"));
        static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
    });
    // The new category is current after the tree has been refreshed, under Metal; the row behind
    // it names T2, the key of Metal, as its parent.
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Flat"));
    EXPECT_EQ(tree->currentItem()->parent()->text(0), QStringLiteral("Metal"));
    EXPECT_EQ(
        count(QStringLiteral("JqMaterialType"), QStringLiteral("cTypeName = 'Flat' AND cParentCode = 'T2'")),
        1);

    // The theme tree takes no menu.
    const qsizetype menus = menu.shown.size();
    // This source fills the same tree widget with themes. A right click must then leave the number
    // of menus shown unchanged.
    click(CZokPeiJianDlg::ThemeColourSourceRadio);
    rightClick();
    EXPECT_EQ(menu.shown.size(), menus);
}

// In graphic mode the delete command works on the part under the active view, not on a material.
// P2 moves up into view 1, and both the file on disk and its copy in the group's row are renewed.
TEST_P(MaterialsPanelMenuTest, DeletingAPartInGraphicModeAsksNothingAndStoresTheGroup)
{
    group(QStringLiteral("Snaps"), 3);
    click(CZokPeiJianDlg::GraphicModeRadio);
    QTest::mouseClick(panel.PartView(1), Qt::LeftButton);
    menu.answer = CZokPeiJianDlg::DeleteItemCommand;
    releaseRight(panel.PartView(1));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(panel.CurrentGroup()->GetPartNum(), 2);
    EXPECT_EQ(panel.PartView(1)->m_strPartName, QStringLiteral("P2"));
    CQoPartFile reread;
    ASSERT_TRUE(reread.OpenContainer(QStringLiteral("Snaps"), 0));
    EXPECT_EQ(reread.GetPartNum(), 2);
    EXPECT_EQ(count(QStringLiteral("TBX_Fittings"), QStringLiteral("cName = 'Snaps' AND iFile IS NOT NULL")),
              1);
}

// In the plate table LID is the theme and TID the material. Only F1, which joins TH and MA00, may
// go: F3 holds the same material for another theme, and the material's own row stays.
TEST_P(MaterialsPanelMenuTest, DeletingAThemesPictureTakesItsPlateMemberOnly)
{
    pictures(2, QStringLiteral("A"), QStringLiteral("Buttons"));
    run(QStringLiteral("UPDATE JqMaterial SET cPrintType = 'Hardware'"));
    run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, TID, cType) VALUES ('F1', 'TH', 'MA00', "
                       "'Material'), ('F2', 'TH', 'MA01', 'Material'), ('F3', 'OTHER', 'MA00', 'Material')"));
    click(CZokPeiJianDlg::ImageModeRadio);
    panel.m_strDocTheme = QStringLiteral("TH");
    click(CZokPeiJianDlg::ThemeSourceRadio);
    ASSERT_EQ(panel.m_nItemCount, 2);
    boxes.setAnswer(IDYES);
    menu.answer = CZokPeiJianDlg::DeleteItemCommand;
    // No picture is clicked first, since the first one of a page is selected as soon as the page
    // shows.
    releaseRight(panel.MaterialButton(0));
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate")), 2);
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate"), QStringLiteral("MID = 'F1'")), 0);
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 2);
    EXPECT_EQ(panel.m_nItemCount, 1);
}

// A library material goes with its bindings and its pictures, its edit stamp raised, all at
// once: a statement that fails part way (its row's delete, the stamp's raise) keeps every row.
TEST_P(MaterialsPanelMenuTest, DeletingALibraryMaterialTakesItsRowsAtOnceOrNone)
{
    pictures(3, QStringLiteral("A"), QStringLiteral("Buttons"));
    for (const char *key : {"MA00", "MA01", "MA02"})
        bind(QStringLiteral("Snaps"), QStringLiteral("P0"), QLatin1String(key));
    // The two refusals stop the deletion at different points. For MA00 the delete of the
    // material's own row fails, for MA01 the raising of its edit stamp; in both cases what was
    // already removed must come back.
    refuseWhen(QStringLiteral("keep_ma00_row"), QStringLiteral("DELETE"), QStringLiteral("JqMaterial"),
               QStringLiteral("OLD.MID = 'MA00'"));
    refuseWhen(QStringLiteral("keep_ma01_stamp"), QStringLiteral("INSERT"), QStringLiteral("QoRecordVersion"),
               QStringLiteral("NEW.cKey = 'MA01'"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    // The failing cases come first, because they leave the list as it was and the button numbers
    // keep matching their keys. MA02, the one that really goes, is last.
    const struct
    {
        int button;
        const char *key;
        bool deleted;
    } cases[] = {{0, "MA00", false}, {1, "MA01", false}, {2, "MA02", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        QTest::mouseClick(panel.MaterialButton(c.button), Qt::LeftButton);
        ASSERT_EQ(panel.MaterialButton(c.button)->m_strMaterialKey, key);
        boxes.setAnswer(IDYES);
        menu.answer = CZokPeiJianDlg::DeleteItemCommand;
        releaseRight(panel.MaterialButton(c.button));
        // One number serves all four checks: material, bindings and pictures are there while the
        // row is kept, and the stamp exists only when the deletion went through, so its count is
        // the opposite.
        const int kept = c.deleted ? 0 : 1;
        EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID = ?"), {key}), kept);
        EXPECT_EQ(bindings(key), kept);
        EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = ?"), {key}), kept);
        EXPECT_EQ(count(QStringLiteral("QoRecordVersion"),
                        QStringLiteral("cKind = 'JqMaterial' AND cKey = ?"), {key}),
                  1 - kept);
    }
    // Of the three materials only MA02 is gone, and the panel's own count follows.
    EXPECT_EQ(panel.m_nItemCount, 2);
}

// A binding refers to the key of the group's row, so it can be stored only when that row exists.
// The first round has the row, the second has neither the row nor the means to make it.
TEST_P(MaterialsPanelMenuTest, BindingAMaterialStoresOneRowAndNeedsTheGroupsRow)
{
    pictures(1, QStringLiteral("A"), QStringLiteral("Buttons"));
    group(QStringLiteral("Snaps"), 2);
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::BasicSourceRadio);
    // Runs one complete binding: the panel opens the dialog for its selected picture, P1 is chosen
    // in the tree and in the cell that shows it, and OK confirms. Both rounds use the same steps.
    const auto bindThrough = [&] {
        WithModal<CFastenerManageDlg>([&] { panel.OnBindFastener(); },
                                      [&](CFastenerManageDlg &dialog) {
                                          QTreeWidgetItem *snaps = dialog.Tree()->topLevelItem(0);
                                          dialog.Tree()->setCurrentItem(snaps->child(1));
                                          QTest::mouseClick(dialog.Cell(1), Qt::LeftButton);
                                          dialog.OnOK();
                                      });
    };
    bindThrough();
    EXPECT_EQ(bindings(QStringLiteral("MA00")), 1);
    EXPECT_EQ(panel.MaterialButton(0)->m_strPartName, QStringLiteral("P1"));
    EXPECT_EQ(panel.BigPreview()->m_strPartName, QStringLiteral("P1"));
    // Without the group's row (its insert fails) the binding is refused with "error".
    run(QStringLiteral("DELETE FROM JqComplexMat"));
    run(QStringLiteral("DELETE FROM TBX_Fittings"));
    // The condition holds for each insert, so the group's row cannot be made again while the
    // binding is being stored.
    refuseWhen(QStringLiteral("no_group_rows"), QStringLiteral("INSERT"), QStringLiteral("TBX_Fittings"),
               QStringLiteral("1 = 1"));
    boxes.clear();
    bindThrough();
    // Counts rows with a group key only. COALESCE treats a null LID like an empty one, so the
    // check asks whether a binding to a group was stored.
    EXPECT_EQ(count(QStringLiteral("JqComplexMat"), QStringLiteral("COALESCE(LID, '') <> ''")), 0);
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("error"));
}

// The derived fixture is a separate suite for googletest and needs its own instantiation; the one
// of its base does not reach it.
QELVO_BACKEND_TESTS(MaterialsPanelMenuTest);

// Themes are grouped by type: Spring has none and stands under an item without text, while Autumn
// and Winter share type A. Picking a theme lists its hardware; picking a type lists nothing.
TEST_P(MaterialsPanelTest, TheThemeTreeListsEveryTypeAndAPickedThemesHardware)
{
    pictures(2, QStringLiteral("A"), QStringLiteral("Buttons"));
    run(QStringLiteral("UPDATE JqMaterial SET cPrintType = 'Hardware'"));
    run(QStringLiteral(
        "INSERT INTO FashionManage (MID, cTheme, cType) VALUES ('TH1', 'Spring', NULL), ('TH2', "
        "'Autumn', 'A'), ('TH3', 'Winter', 'A')"));
    // Both materials are hardware, but only MA01 belongs to TH3, so picking Winter must leave one
    // picture.
    run(QStringLiteral("INSERT INTO FashionThemePlate (LID, TID, cType) VALUES ('TH3', 'MA01', 'Material')"));
    click(CZokPeiJianDlg::ImageModeRadio);
    click(CZokPeiJianDlg::ThemeColourSourceRadio);
    QTreeWidget *tree = panel.CategoryTreeWidget();
    // A theme without type no longer stops the walk: both types show their themes.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString());
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->child(1)->text(0), QStringLiteral("Winter"));
    // Winter is the second child of the second type. Its key TH3, not the name shown, becomes the
    // picked theme.
    tree->setCurrentItem(tree->topLevelItem(1)->child(1));
    EXPECT_EQ(panel.m_strPickedTheme, QStringLiteral("TH3"));
    EXPECT_EQ(panel.m_nItemCount, 1);
    EXPECT_EQ(panel.MaterialButton(0)->m_strMaterialKey, QStringLiteral("MA01"));
    // A type item picks no theme.
    tree->setCurrentItem(tree->topLevelItem(1));
    // Moving from a theme to its type must clear the earlier pick; otherwise the list would go on
    // showing Winter's hardware.
    EXPECT_EQ(panel.m_strPickedTheme, QString());
    EXPECT_EQ(panel.m_nItemCount, 0);
    // After one click on the sync button its tooltip has to give the unlocked state.
    click(CZokPeiJianDlg::ThemeSyncButton);
    EXPECT_EQ(FindControl(&panel, CZokPeiJianDlg::ThemeSyncButton)->toolTip(),
              QStringLiteral("不锁住,同步主题"));
}
