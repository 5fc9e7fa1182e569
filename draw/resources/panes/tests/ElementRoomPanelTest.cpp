// The element room over the rows of every back end: its category tree, picture listings and
// searches, the category, picture and group commands through its menus, a picture click into
// the element-room view, and the graphic groups with their previews and zoom counters.
#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/resources/CAddBigTypeDlg.h"
#include "draw/resources/CNewGroupDlg.h"
#include "draw/resources/panes/CElementRoomDlg.h"
#include "draw/resources/records/ElementRoomRecords.h"
#include "draw/resources/tools/CZqPartSaveTool.h"
#include "draw/resources/tools/tests/PartSaveGestures.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/tests/ElementRoomStandIn.h"
#include "draw/views/tests/ToolViewFamilySupport.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Encodes a solid 40 by 20 image as PNG bytes through an in-memory buffer, which has to be open
// for writing before the save. The same colour gives the same bytes, so a test can compare a
// picture with a fresh call.
QByteArray Png(QColor colour)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Stands between the panel and the fixture: the tool view and the layer come from the
// FamilyFixture, and a request to switch to the element-room tool just raises a counter. It keeps
// a reference to the fixture, so the fixture has to be constructed before it and outlive it.
struct RoomHost : PaneHost
{
    explicit RoomHost(FamilyFixture &fixture) : fixture(fixture) {}
    RoomHost(const RoomHost &) = delete;
    RoomHost &operator=(const RoomHost &) = delete;
    CQoBaseView *ActiveToolView() const override { return fixture.view.get(); }
    std::optional<ActiveDrawingFacts> ActiveDrawing() const override
    {
        ActiveDrawingFacts facts;
        facts.layer = &fixture.layer;
        return facts;
    }
    void SwitchToElementRoomTool() override { ++switches; }
    FamilyFixture &fixture;
    int switches = 0;
};

// Answers the name dialog while in scope: the runner set here takes the place of showing the
// dialog, types the name, confirms through OnOK and returns the dialog's own result. The runner is
// static state, so the destructor clears it and later tests do not inherit the answer.
struct NameAnswer
{
    explicit NameAnswer(const QString &name)
    {
        CAddBigTypeDlg::SetRunner([name](CAddBigTypeDlg &dialog) {
            dialog.NameEdit()->setText(name);
            dialog.OnOK();
            return dialog.result();
        });
    }
    ~NameAnswer() { CAddBigTypeDlg::SetRunner(nullptr); }
};

// Flattens the tree to one string per top-level item, with the children in braces: A1 with the
// child S2 gives "A1 {S2}", K without children gives "K". Two levels are read, so a deeper item
// would not show up in a comparison.
QStringList TreeText(QTreeWidget &tree)
{
    QStringList text;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem *root = tree.topLevelItem(i);
        QString line = root->text(0);
        for (int j = 0; j < root->childCount(); ++j)
            line += (j ? QStringLiteral(",") : QStringLiteral(" {")) + root->child(j)->text(0);
        text << line + (root->childCount() ? QStringLiteral("}") : QString());
    }
    return text;
}

// Joins the sales database, a drawing fixture and the panel. A picture test inserts its rows,
// opens the panel, presets menu.answer, fires the tree's context-menu signal and then checks the
// table and the lists.
class ElementRoomPanelTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        // A fatal assertion in the base set-up returns from that function alone, so the failure
        // has to be tested here before the database is used.
        if (HasFatalFailure())
            return;
        // The home directory is pointed at a temporary folder before a panel exists, so part files
        // land under it, for example home/part_dir2/G3.qoprt. TearDown puts the earlier value
        // back.
        previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", home.path().toUtf8());
        family.host.dataSet = &data;
        family.Show(QStringLiteral("CZqElementRoomView"));
        room = family.view->MemberAs<ElementRoomStandIn>(QStringLiteral("E"));
        boxes.setAnswer(IDYES);
    }
    void TearDown() override
    {
        panel.reset();
        qputenv("QELVO_HOME", previousHome);
        SalesDatabaseTest::TearDown();
    }
    // Files a category as a 'Tree' row. LID carries the key of the parent; a null or an empty
    // string there makes a main category. The name is stored in cRemark.
    void Category(const char *key, const QVariant &parent, const char *name)
    {
        run(QStringLiteral("INSERT INTO ProductElement (MID, LID, cType, cRemark) VALUES (?, ?, 'Tree', ?)"),
            {QLatin1String(key), parent, QLatin1String(name)});
    }
    void Element(const char *key, const char *category, const char *name, const QVariant &picture)
    {
        run(QStringLiteral(
                "INSERT INTO ProductElement (MID, LID, cType, cRemark, iImage) VALUES (?, ?, 'Basic', ?, ?)"),
            {QLatin1String(key), QLatin1String(category), QLatin1String(name), picture});
    }
    int Rows(const QString &where)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ProductElement WHERE ") + where).toInt();
    }
    CElementRoomDlg &PicturePanel()
    {
        panel = std::make_unique<CElementRoomDlg>(family.host, host);
        panel->InitFirstShow();
        // InitFirstShow leaves the panel in graphics mode, so the pictures button is pressed to
        // get the category tree. Tests insert their rows before calling this, since they expect
        // the tree and the listing to be filled on return.
        PressModeButton(CElementRoomDlg::PicturesButtonId);
        return *panel;
    }
    void PressModeButton(int id)
    {
        auto *button = qobject_cast<QPushButton *>(FindControl(panel.get(), id));
        ASSERT_TRUE(button);
        button->click();
    }
    void Select(const QString &name)
    {
        // The search covers both levels and exactly one match is demanded, so a test must not give
        // a main and a sub-category the same name.
        const QList<QTreeWidgetItem *> found =
            panel->Tree().findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        panel->Tree().setCurrentItem(found.first());
    }

    QTemporaryDir home;
    QByteArray previousHome;
    // Members are built in this order and destroyed in reverse: host keeps a reference to family,
    // and panel is built over both, so it has to stay below them.
    FamilyFixture family{false};
    RoomHost host{family};
    ElementRoomStandIn *room = nullptr;
    std::unique_ptr<CElementRoomDlg> panel;
    AnsweringMenu menu;
};

TEST(ElementRoomRecords, APictureFitsItsBoxCentredAcrossTheFreeDirection)
{
    using ElementRoomRecords::FitInBox;
    // The first size is the box, the second the picture. The smaller ratio scales: min(100/200,
    // 50/50) = 0.5 gives 100 by 25, and the spare height of 25 is halved to a y of 12.5. The tall
    // picture gets 25 by 50 and an x of 37.5.
    EXPECT_EQ(FitInBox(QSize(100, 50), QSize(200, 50)), QRectF(0, 12.5, 100, 25));
    EXPECT_EQ(FitInBox(QSize(100, 50), QSize(50, 100)), QRectF(37.5, 0, 25, 50));
    EXPECT_EQ(FitInBox(QSize(100, 50), QSize(0, 100)), QRectF());
}

// A1 has a null parent and b2 an empty one, and both count as main categories. S3 names a parent
// that does not exist and is left out altogether. The sub-categories follow their LID, not the
// order of insertion, and the first main category is current without a click.
TEST_P(ElementRoomPanelTest, TheTreeShowsMainCategoriesWithTheirSubCategoriesOnly)
{
    Category("A1", QVariant(), "A1");
    Category("b2", QStringLiteral(""), "b2");
    Category("S1", QStringLiteral("b2"), "S1");
    Category("S2", QStringLiteral("A1"), "S2");
    Category("S3", QStringLiteral("zz"), "S3");
    CElementRoomDlg &room = PicturePanel();
    EXPECT_EQ(TreeText(room.Tree()), (QStringList{"A1 {S2}", "b2 {S1}"}));
    EXPECT_EQ(room.Tree().currentItem()->text(0), QStringLiteral("A1"));
}

TEST_P(ElementRoomPanelTest, ACategoryListsItsPicturesAndUndecodableOnesShowThePlaceholder)
{
    Category("C", QVariant(), "C");
    Element("E1", "C", "rose", Png(Qt::red));
    Element("E2", "C", "", Png(Qt::green));
    Element("E3", "C", "old", QByteArray("EMF old picture"));
    // A typed null is bound as SQL NULL, not as an empty array. This element is not listed, which
    // is why three pictures are expected from four rows.
    Element("E4", "C", "none", QVariant(QMetaType(QMetaType::QByteArray)));
    CElementRoomDlg &room = PicturePanel();
    ASSERT_EQ(room.Pictures().size(), 3);
    EXPECT_EQ(room.ScrollBar().maximum(), 0);
    QStringList shown;
    for (int k = 0; k < CElementRoomDlg::BoxCount; ++k)
        shown << (room.Box(k).ShowsPlaceholder() ? QStringLiteral("1014") : QStringLiteral("picture"));
    // The undecodable E3 is listed yet shows the placeholder, and so do the two boxes beyond the
    // three listed pictures: 1 + 2 = 3.
    EXPECT_EQ(shown.count(QStringLiteral("1014")), 3);
    QStringList tips;
    for (int k = 0; k < 3; ++k)
        tips << room.Box(k).toolTip();
    EXPECT_TRUE(tips.contains(QStringLiteral("工艺名称: rose")));
    EXPECT_TRUE(tips.contains(QStringLiteral("工艺名称: 本地文件")));
    EXPECT_EQ(room.Box(4).toolTip(), QStringLiteral("空"));
    room.resize(200, 900);
    room.show();
    QTest::qWait(20);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(room.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-element-room-pictures.png")));
}

TEST_P(ElementRoomPanelTest, SearchTakesThePatternAsTypedAndDeleteActsOnTheTreeOnlyAfterAsking)
{
    Category("C", QVariant(), "C");
    Element("E1", "C", "Rose", Png(Qt::red));
    Element("E2", "C", "Rosebud", Png(Qt::red));
    CElementRoomDlg &room = PicturePanel();
    // "Rose" finds one row and not Rosebud, so nothing is wrapped around the typed text; in "Ro%"
    // the percent sign works as the SQL wildcard and matches both.
    for (const auto &[pattern, found] : {std::pair{"Rose", 1}, std::pair{"Ro%", 2}}) {
        room.SearchEdit().setText(QLatin1String(pattern));
        room.OnSearch();
        EXPECT_EQ(room.Pictures().size(), found) << pattern;
    }
    QTest::keyPress(&room.SearchEdit(), Qt::Key_Delete);
    EXPECT_EQ(Rows(QStringLiteral("1 = 1")), 3);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    boxes.setAnswer(IDNO);
    QTest::keyPress(&room.Tree(), Qt::Key_Delete);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(Rows(QStringLiteral("1 = 1")), 3);
    boxes.setAnswer(IDYES);
    QTest::keyPress(&room.Tree(), Qt::Key_Delete);
    EXPECT_EQ(Rows(QStringLiteral("1 = 1")), 0);
}

TEST_P(ElementRoomPanelTest, TheCategoryMenuAddsAndDeletesCategoriesWithWhatIsFiledInThem)
{
    Category("M", QVariant(), "M");
    Category("S", QStringLiteral("M"), "S");
    Category("K", QVariant(), "K");
    Element("E1", "S", "in sub", Png(Qt::red));
    Element("E2", "M", "in main", Png(Qt::red));
    Element("E3", "K", "kept", Png(Qt::red));
    CElementRoomDlg &room = PicturePanel();
    {
        NameAnswer answer(QStringLiteral("新类"));
        Select(QStringLiteral("K"));
        menu.answer = CElementRoomDlg::CommandAddSub;
        // The signal is emitted directly, without a mouse event. The menu then returns the entry
        // preset in menu.answer, so the answer has to be set before this line.
        room.Tree().customContextMenuRequested(QPoint(2, 2));
    }
    EXPECT_EQ(Rows(QStringLiteral("cType = 'Tree' AND cRemark = '新类' AND LID = 'K'")), 1);
    EXPECT_TRUE(TreeText(room.Tree()).contains(QStringLiteral("K {新类}")));
    // A selected sub-category offers no main category.
    Select(QStringLiteral("S"));
    menu.answer = 0;
    room.Tree().customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(menu.items.last().contains(CElementRoomDlg::CommandAddMain));
    Select(QStringLiteral("M"));
    menu.answer = CElementRoomDlg::CommandDeleteMain;
    room.Tree().customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("是否删除大类？"));
    // Deleting M reaches two levels down: its sub-category S, E1 filed in S, and E2 filed in M
    // itself. K and E3 belong to another main category and stay.
    EXPECT_EQ(Rows(QStringLiteral("MID IN ('M', 'S', 'E1', 'E2')")), 0);
    EXPECT_EQ(Rows(QStringLiteral("MID IN ('K', 'E3')")), 2);
}

TEST_P(ElementRoomPanelTest, ALocalPictureIsFiledUnderTheSelectedCategoryWithItsFileName)
{
    Category("C", QVariant(), "C");
    CElementRoomDlg &room = PicturePanel();
    const QString path = home.filePath(QStringLiteral("a.jpg"));
    QImage(8, 8, QImage::Format_RGB32).save(path, "JPG");
    QString filter;
    room.SetPictureChooser([&](const QString &offered, QWidget *) {
        filter = offered;
        return path;
    });
    menu.answer = CElementRoomDlg::CommandAddLocal;
    room.Tree().customContextMenuRequested(QPoint(2, 2));
    ASSERT_EQ(Rows(QStringLiteral("cType = 'Basic'")), 1);
    const QString key =
        scalar(QStringLiteral("SELECT MID FROM ProductElement WHERE cType = 'Basic'")).toString();
    EXPECT_EQ(key.size(), 36);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT LID FROM ProductElement WHERE MID = ?"), QVariantList{key}).toString(),
        QStringLiteral("C"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cRemark FROM ProductElement WHERE MID = ?"), QVariantList{key})
                  .toString(),
              QStringLiteral("a.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(scalar(QStringLiteral("SELECT iImage FROM ProductElement WHERE MID = ?"), QVariantList{key})
                  .toByteArray(),
              file.readAll());
    EXPECT_EQ(room.Pictures().size(), 1);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("All Files")));
    // After a jpg has been chosen, the jpeg filter leads the next offer. This request runs the
    // same command again, so the checks that count on a single 'Basic' row have to come before it.
    room.Tree().customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(filter.startsWith(QStringLiteral("jpeg file")));
}

TEST_P(ElementRoomPanelTest, TheModeButtonsStandInsideThePanelClearOfTheBoxes)
{
    CElementRoomDlg &room = PicturePanel();
    room.show();
    EXPECT_EQ(room.Mode(), CElementRoomDlg::PicturesMode);
    for (const int id : {CElementRoomDlg::PicturesButtonId, CElementRoomDlg::GraphicsButtonId}) {
        auto *button = qobject_cast<QPushButton *>(FindControl(&room, id));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible()) << id;
        EXPECT_TRUE(room.rect().contains(button->geometry())) << id;
        for (int k = 0; k < CElementRoomDlg::BoxCount; ++k)
            EXPECT_FALSE(button->geometry().intersects(room.Box(k).geometry())) << id << " box " << k;
        EXPECT_FALSE(button->geometry().intersects(room.Tree().geometry())) << id;
    }
    PressModeButton(CElementRoomDlg::GraphicsButtonId);
    EXPECT_EQ(room.Mode(), CElementRoomDlg::GraphicsMode);
}

TEST_P(ElementRoomPanelTest, APictureClickSetsThePendingElementAndArmsTheElementRoom)
{
    Category("C", QVariant(), "C");
    Element("E1", "C", "rose", Png(Qt::red));
    CElementRoomDlg &room = PicturePanel();
    room.show();
    this->room->m_nPlacing = 0;
    QWidget &box = room.Box(0);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    EXPECT_EQ(family.layer.GetPendingElement().picture, Png(Qt::red));
    EXPECT_EQ(family.layer.GetPendingElement().texts[0], QStringLiteral("rose"));
    EXPECT_EQ(this->room->m_nPlacing, 1);
    EXPECT_GE(host.switches, 1);
    // A right click on the box deletes the element after asking.
    menu.answer = CElementRoomDlg::CommandDeleteProcess;
    QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, box.rect().center());
    EXPECT_EQ(Rows(QStringLiteral("MID = 'E1'")), 0);
    EXPECT_TRUE(room.Pictures().isEmpty());
}

// Builds the bytes for an iFile column: it writes a real container with the given number of
// one-line parts, reads the file back and deletes it. Parts are named p0, p1 and so on, and each
// line ends one unit further right than the one before.
QByteArray GroupFile(const QString &name, int parts)
{
    CQoPartFile container(2);
    container.OpenContainer(name, 1);
    for (int i = 0; i < parts; ++i) {
        auto *part = new CZqPartDatas;
        auto *line = new CZqCurve(1, 0, 1.0, 255);
        line->m_ptArray.append(CZqPoint(0, 0, 0));
        line->m_ptArray.append(CZqPoint(10 + i, 5, 0));
        part->AddData(line);
        part->SetPartName(QStringLiteral("p%1").arg(i));
        container.AddPart(part);
    }
    container.SaveContainer();
    QFile file(container.ContainerPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    // Removing the file leaves the bytes in the database row as the source from which a panel can
    // load the group.
    container.DeleteContainerFile();
    return bytes;
}

// G2 has no file and does not appear in the tree. G1 has two parts, so previews 0 and 1 carry data
// while preview 2 exists without any. No mode button is pressed, as the panel opens in graphics
// mode.
TEST_P(ElementRoomPanelTest, GroupsComeFromTheirRowsAndANewGroupIsFiledOnce)
{
    run(QStringLiteral(
            "INSERT INTO TBX_Fittings (MID, cName, cType, cKind, iFile) VALUES ('1', 'G1', 'Accessory', "
            "'Draw', ?), ('2', 'G2', 'Accessory', 'Draw', NULL)"),
        {GroupFile(QStringLiteral("G1"), 2)});
    panel = std::make_unique<CElementRoomDlg>(family.host, host);
    panel->InitFirstShow();
    EXPECT_EQ(panel->Mode(), CElementRoomDlg::GraphicsMode);
    EXPECT_EQ(TreeText(panel->Tree()), QStringList{"G1"});
    ASSERT_NE(panel->Preview(0), nullptr);
    EXPECT_NE(panel->Preview(0)->GetPartDatas(), nullptr);
    EXPECT_NE(panel->Preview(1)->GetPartDatas(), nullptr);
    EXPECT_EQ(panel->Preview(2)->GetPartDatas(), nullptr);
    const auto groupRows = [this](const char *name) {
        return scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM TBX_Fittings WHERE cName = ? AND cType = 'Accessory' AND "
                          "cKind = 'Draw' AND iFile IS NOT NULL"),
                      QVariantList{QLatin1String(name)})
            .toInt();
    };
    const auto addGroup = [this](const QString &name) {
        menu.answer = CElementRoomDlg::CommandAddGroup;
        WithModalDialog<CNewGroupDlg>(
            [this] { panel->Tree().customContextMenuRequested(QPoint(2, 2)); },
            [&name](CNewGroupDlg &ask) {
                static_cast<QLineEdit *>(FindControl(&ask, CNewGroupDlg::NameEdit))->setText(name);
                static_cast<QPushButton *>(FindControl(&ask, IDOK))->click();
            });
    };
    for (int i = 0; i < 2; ++i) {
        addGroup(QStringLiteral("G3"));
        EXPECT_EQ(groupRows("G3"), 1) << i;
    }
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("part_dir2/G3.qoprt"))));
    EXPECT_EQ(TreeText(panel->Tree()).size(), 2);
    // From part_dir2 this name would lead to home/G4.qoprt, outside the group folder. It must
    // leave neither a row nor a file.
    addGroup(QStringLiteral("../G4"));
    EXPECT_EQ(groupRows("../G4"), 0);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("G4.qoprt"))));
    panel->resize(200, 900);
    panel->show();
    QTest::qWait(20);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(panel->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-element-room-graphics.png")));
}

TEST_P(ElementRoomPanelTest, DeletingAGraphicKeepsTheViewOnTheRemainingParts)
{
    const struct
    {
        // Both cases delete the last part. With 7 parts at position 2, slot 4 shows part 2 + 4 =
        // 6; six parts remain, so the position drops to 1 and slot 4 then shows part 5. With 3
        // parts at position 0, slot 2 is deleted and slot 1 becomes active.
        int parts, position, slot;
        int leftPosition, activeSlot;
    } cases[] = {{7, 2, 4, 1, 4}, {3, 0, 2, 0, 1}};
    for (const auto &c : cases) {
        run(QStringLiteral("DELETE FROM TBX_Fittings"));
        run(QStringLiteral(
                "INSERT INTO TBX_Fittings (MID, cName, cType, cKind, iFile) VALUES ('1', 'G', 'Accessory', "
                "'Draw', ?)"),
            {GroupFile(QStringLiteral("G"), c.parts)});
        panel = std::make_unique<CElementRoomDlg>(family.host, host);
        panel->InitFirstShow();
        panel->ScrollBar().setValue(c.position);
        panel->Preview(c.slot)->Activate();
        menu.answer = CElementRoomDlg::CommandDeleteGraphic;
        QTest::mouseRelease(panel.get(), Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
        ASSERT_EQ(menu.shown.last(), qMakePair(int(CElementRoomDlg::GraphicMenu), 0));
        EXPECT_EQ(panel->CurrentGroup()->GetPartNum(), c.parts - 1) << c.parts;
        EXPECT_EQ(panel->ScrollBar().value(), c.leftPosition) << c.parts;
        EXPECT_TRUE(panel->Preview(c.activeSlot)->IsActivePreview()) << c.parts;
        EXPECT_EQ(panel->ZoomSteps().size(), size_t(c.parts - 1)) << c.parts;
    }
}

TEST_P(ElementRoomPanelTest, AddGraphicFilesTheFramedElementsInTheSelectedGroup)
{
    run(QStringLiteral(
            "INSERT INTO TBX_Fittings (MID, cName, cType, cKind, iFile) VALUES ('1', 'G1', 'Accessory', "
            "'Draw', ?)"),
        {GroupFile(QStringLiteral("G1"), 2)});
    TwoLineDrawing drawing(&data);
    panel = std::make_unique<CElementRoomDlg>(family.host, drawing.panes);
    panel->InitFirstShow();
    // The panel is registered under its class name so that a lookup from the drawing's side finds
    // it when the part is saved.
    drawing.host.panels.insert(QStringLiteral("CElementRoomDlg"), panel.get());
    Select(QStringLiteral("G1"));

    menu.answer = CElementRoomDlg::CommandAddGraphic;
    panel->Tree().customContextMenuRequested(QPoint(2, 2));
    ASSERT_EQ(drawing.view->GetViewClassName(), QStringLiteral("CZqPartSaveView"));
    EXPECT_EQ(drawing.view->MemberAs<CZqPartSaveTool>(QStringLiteral("E"))->m_nSaveKind,
              CZqPartSaveTool::ElementGraphicKind);
    EXPECT_EQ(drawing.layer.GetOpType(), 11022);
    FrameElements(drawing, 0, 0, 60, 60);
    SaveFramedPart(drawing,
                   [](CAddAttachmentDlg &dialog) { NameAndConfirm(dialog, QStringLiteral("Star")); });

    ASSERT_EQ(panel->CurrentGroup()->GetPartNum(), 3);
    EXPECT_EQ(panel->CurrentGroup()->GetPartPtr(2)->GetPartName(), QStringLiteral("Star"));
    EXPECT_EQ(panel->CurrentGroup()->GetPartPtr(2)->GetObjectNum(), 2);
    EXPECT_EQ(panel->ZoomSteps().size(), size_t(3));
    QFile file(home.filePath(QStringLiteral("part_dir2/G1.qoprt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The group exists twice, as a part file and as the iFile column; after the save both must
    // hold the same bytes.
    EXPECT_EQ(scalar(QStringLiteral("SELECT iFile FROM TBX_Fittings WHERE cName = 'G1'")).toByteArray(),
              file.readAll());
    EXPECT_EQ(drawing.layer.GetCurveApt().GetSize(), 2) << "the drawing keeps its elements";
    EXPECT_TRUE(drawing.layer.GetDragInfoApt().isEmpty());
}

QELVO_BACKEND_TESTS(ElementRoomPanelTest);

} // namespace
