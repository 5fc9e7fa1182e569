/*
 * Drives the material panel against a test database: paging of pictures, the category tree and its
 * menu, the texture fill with its sliders, theme plates and the state of the option boxes. The
 * fixture inserts categories, materials and pictures, then opens the panel, which reads them.
 * Tests operate the real buttons, tree and sliders, and check the panel's lists, the database rows
 * and what the context recorded. Rows have to be in place before panel() is called, except where a
 * test wants to see the tree read again.
 */
#include "ColourDatabase.h"

#include "draw/colours/CWorkRoomDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/dialogs/tests/AnsweringMenu.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class WorkRoomTest : public ColourDatabase
{
protected:
    void setUpDatabase() override
    {
        ColourDatabase::setUpDatabase();
        category(QStringLiteral("T1"), QStringLiteral("Fabric"), QString());
    }
    // A root category has a null parent. The kind decides whether the panel's tree takes the
    // category at all: "MainMat" is listed, "Hardware" is not.
    void category(const QString &mid, const QString &name, const QString &parent,
                  const QString &kind = QStringLiteral("MainMat"))
    {
        run(QStringLiteral(
                "INSERT INTO JqMaterialType (MID, cTypeName, cParentCode, cType) VALUES (?, ?, ?, ?)"),
            {mid, name, parent, kind});
    }
    // The big type is matched by category name, so materials are given "Fabric" and not the
    // category's key "T1".
    void material(const QString &mid, const QString &big, const QString &colorNo = QString())
    {
        run(QStringLiteral(
                "INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, cColorNo, bIsActive) "
                "VALUES (?, ?, ?, ?, ?, 1)"),
            {mid, QStringLiteral("No-") + mid, QStringLiteral("Name ") + mid, big, colorNo});
    }
    // Stores a blue 4 x 4 image as PNG bytes. Pictures live in a separate schema and point to
    // their material through LID, so one material can have several.
    void picture(const QString &mid, const QString &material)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
            {mid, material, bytes});
    }
    // The context is set before the panel is shown and initialised. It must really be shown, since
    // the tests ask for the visibility of its children.
    std::unique_ptr<CWorkRoomDlg> panel()
    {
        auto dialog = std::make_unique<CWorkRoomDlg>();
        dialog->SetContext(&context);
        dialog->resize(260, 700);
        dialog->show();
        dialog->InitOnFirstShow();
        return dialog;
    }
    // isVisible is true only while the parents are shown too, so this counts nothing on a hidden
    // panel. Each bool adds 0 or 1.
    static int shown(const CWorkRoomDlg &dialog)
    {
        int count = 0;
        for (const CMatPicButton *button : dialog.m_matButtons)
            count += button->isVisible();
        return count;
    }
    static QWidget *control(CWorkRoomDlg &dialog, int id) { return FindControl(&dialog, id); }
};

TEST_P(WorkRoomTest, PicturesOfACategoryComeEightAPageInKeyOrder)
{
    for (int i = 0; i < 17; ++i) {
        // Padding to two digits keeps text order equal to number order: K02 comes before K10.
        const QString mid = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        material(mid, QStringLiteral("Fabric"), QStringLiteral("C1"));
        picture(QStringLiteral("P") + mid, mid);
    }
    // The eighth material's second picture opens page 1; a colour number two library rows
    // share lists each picture once; a material without picture is not listed.
    picture(QStringLiteral("PK07b"), QStringLiteral("K07"));
    libraryColour(QStringLiteral("B1"), QStringLiteral("C1"), QStringLiteral("blue"), 0xFF0000);
    libraryColour(QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("blue too"), 0x00FF00);
    material(QStringLiteral("K99"), QStringLiteral("Fabric"));
    auto dialog = panel();
    // 17 materials with one picture each and the second one of K07 make 18; at eight a page that
    // is 8 + 8 + 2, so three pages. Counting a picture once per matching library row would give
    // 36.
    EXPECT_EQ(dialog->m_nRecordCount, 18);
    EXPECT_EQ(dialog->m_nPageCount, 3);
    // K07 ends page 0 with its first picture and opens page 1 with its second, so page 1 gets only
    // seven further materials, K08 to K14.
    const struct
    {
        int shown;
        QString first, last;
        bool up, down;
    } pages[] = {{8, QStringLiteral("K00"), QStringLiteral("K07"), false, true},
                 {8, QStringLiteral("K07"), QStringLiteral("K14"), true, true},
                 {2, QStringLiteral("K15"), QStringLiteral("K16"), true, false}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // The first round checks the page the panel opens on; each later round goes one page down
        // first.
        if (page > 0)
            static_cast<QPushButton *>(control(*dialog, CWorkRoomDlg::PageDownButton))->click();
        EXPECT_EQ(dialog->m_nCurPage, page);
        EXPECT_EQ(shown(*dialog), pages[page].shown);
        // Stops the test on a wrong size, because first() and last() must not be called on an
        // empty list.
        ASSERT_EQ(dialog->m_items.size(), pages[page].shown);
        EXPECT_EQ(dialog->m_items.first().key, pages[page].first);
        EXPECT_EQ(dialog->m_items.last().key, pages[page].last);
        EXPECT_EQ(control(*dialog, CWorkRoomDlg::PageUpButton)->isVisible(), pages[page].up);
        EXPECT_EQ(control(*dialog, CWorkRoomDlg::PageDownButton)->isVisible(), pages[page].down);
    }
    // Of the two library rows that share C1, the colour of B1 is the one taken.
    EXPECT_EQ(dialog->m_items.first().colType, 0xFF0000);
    EXPECT_EQ(dialog->m_items.first().record.GetText(3), QStringLiteral("No-K15"));
    // No colour system nor Pantone number: the colour line stands alone.
    EXPECT_TRUE(
        dialog->m_matButtons[0]->toolTip().endsWith(QStringLiteral("色块|潘东号:  \r\n布册:  \r\n页码:  ")))
        << dialog->m_matButtons[0]->toolTip().toStdString();
    SaveScreenshot(*dialog, "draw-work-room");
}

TEST_P(WorkRoomTest, TheCategoryTreeShowsThreeLevelsOfFabricCategories)
{
    category(QStringLiteral("T2"), QStringLiteral("Cotton"), QStringLiteral("T1"));
    category(QStringLiteral("T3"), QStringLiteral("Poplin"), QStringLiteral("T2"));
    category(QStringLiteral("T4"), QStringLiteral("Fine"), QStringLiteral("T3"));
    category(QStringLiteral("T5"), QStringLiteral("Buttons"), QString(), QStringLiteral("Hardware"));
    // A category that is its own grandparent never loops.
    category(QStringLiteral("X1"), QStringLiteral("Loop1"), QStringLiteral("X2"));
    category(QStringLiteral("X2"), QStringLiteral("Loop2"), QStringLiteral("X1"));
    auto dialog = panel();
    // Only Fabric is a root here: Buttons is of another kind, and Loop1 and Loop2 name each other
    // as parent, so neither can start a branch.
    ASSERT_EQ(dialog->m_wndTree->topLevelItemCount(), 1);
    QTreeWidgetItem *fabric = dialog->m_wndTree->topLevelItem(0);
    ASSERT_EQ(fabric->childCount(), 1);
    ASSERT_EQ(fabric->child(0)->childCount(), 1);
    EXPECT_EQ(fabric->child(0)->child(0)->text(0), QStringLiteral("Poplin"));
    // Fine, the child of Poplin, would be a fourth level and is left out.
    EXPECT_EQ(fabric->child(0)->child(0)->childCount(), 0);

    // The tree's menu starts the new material under the selected path.
    AnsweringMenu menu;
    // The answer has to be set before the right click, because the menu opens and is answered
    // within it.
    menu.answer = CWorkRoomDlg::NewMaterialCommand;
    // The click lands near the top of the tree, yet the path handed over is that of the current
    // item, listed from the root down.
    dialog->m_wndTree->setCurrentItem(fabric->child(0)->child(0));
    QTest::mouseClick(dialog->m_wndTree->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(context.newMaterials.size(), 1);
    EXPECT_EQ(context.newMaterials.first(),
              (QStringList{QStringLiteral("Fabric"), QStringLiteral("Cotton"), QStringLiteral("Poplin")}));
    // The four category commands reach the material library; after a delete the tree is read
    // again and its first category listed.
    run(QStringLiteral("DELETE FROM JqMaterialType WHERE MID = 'T3'"));
    for (const int command : CWorkRoomDlg::CategoryCommands) {
        menu.answer = command;
        // The item is fetched anew in each round, since reading the tree again may have replaced
        // the one used before.
        dialog->m_wndTree->setCurrentItem(dialog->m_wndTree->topLevelItem(0));
        QTest::mouseClick(dialog->m_wndTree->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    }
    // The library is given the position of the command in CategoryCommands, not the command's
    // number.
    EXPECT_EQ(context.categoryCommands, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialog->m_wndTree->topLevelItem(0)->child(0)->childCount(), 0);
    EXPECT_EQ(dialog->m_wndTree->currentItem(), dialog->m_wndTree->topLevelItem(0));
}

TEST_P(WorkRoomTest, AClickHandsTheMaterialAndTheScaledValuesToTheTextureFill)
{
    material(QStringLiteral("K1"), QStringLiteral("Fabric"));
    picture(QStringLiteral("P1"), QStringLiteral("K1"));
    // With this movement range, slider value 10 arrives as offset 20, while scale and transparency
    // arrive as 10.
    context.materialMove = 100;
    auto dialog = panel();
    dialog->EnableFillControls(true);
    CSliderStatic *offsetX = static_cast<CSliderStatic *>(control(*dialog, CWorkRoomDlg::SliderIds[3]));
    offsetX->SetValue(10);
    // A keyboard change (10450) reaches the fill as a drag does (10449).
    for (const int message : {WM_SLIDER_MOVING, WM_SLIDER_MOVED}) {
        SCOPED_TRACE(message);
        // Emptied in each round so that the size check below counts the calls of one message only.
        context.valuesSet.clear();
        PostControlNotify(offsetX, message, CWorkRoomDlg::SliderIds[3], 0);
        // The notification is posted, not sent, so nothing reaches the panel until the event loop
        // has run.
        QCoreApplication::processEvents();
        ASSERT_EQ(context.valuesSet.size(), 1);
        EXPECT_EQ(context.valuesSet.first().offsetX, 20);
        EXPECT_EQ(context.valuesSet.first().scale, 10);
    }
    QTest::mouseClick(dialog->m_matButtons[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(context.textures.size(), 1);
    EXPECT_EQ(context.textures.first().record.GetText(StruMatInfo::kMID), QStringLiteral("K1"));
    EXPECT_EQ(context.textures.first().values.offsetX, 20);
    EXPECT_EQ(context.textures.first().values.transparency, 10);
    // The picture is handed over still encoded; decoding it to a blue pixel shows that the stored
    // bytes of P1 arrived.
    EXPECT_EQ(QImage::fromData(context.textures.first().picture).pixel(0, 0), QColor(Qt::blue).rgb());
    // A slider moved while another tool view is active disables all five.
    context.textureView = false;
    PostControlNotify(offsetX, WM_SLIDER_MOVING, CWorkRoomDlg::SliderIds[3], 0);
    QCoreApplication::processEvents();
    for (const int id : CWorkRoomDlg::SliderIds)
        EXPECT_FALSE(control(*dialog, id)->isEnabled()) << id;
}

TEST_P(WorkRoomTest, ThemePlatesListTheChosenThemesPicturesAndDeleteItsEntries)
{
    run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Spring', 'Rain'), "
                       "('F2', NULL, 'Loose')"));
    // "Other" is no category in the tree, so K1 can be reached only through the theme's entries.
    material(QStringLiteral("K1"), QStringLiteral("Other"));
    picture(QStringLiteral("P1"), QStringLiteral("K1"));
    // Both entries join the same theme and material; only E1, of type 'Material', is to be listed
    // as a picture.
    run(QStringLiteral(
        "INSERT INTO FashionThemePlate (MID, LID, TID, cType) VALUES ('E1', 'F1', 'K1', 'Material'), "
        "('E2', 'F1', 'K1', 'Color')"));
    auto dialog = panel();
    static_cast<QRadioButton *>(control(*dialog, CWorkRoomDlg::ThemePlateButton))->click();
    // Types [null, Spring]: both listed; a type lists nothing.
    ASSERT_EQ(dialog->m_wndTree->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->m_wndTree->topLevelItem(1)->text(0), QStringLiteral("Spring"));
    EXPECT_EQ(shown(*dialog), 0);
    // Below the type Spring hangs its theme Rain. Making it the current item is enough to list its
    // pictures.
    dialog->m_wndTree->setCurrentItem(dialog->m_wndTree->topLevelItem(1)->child(0));
    ASSERT_EQ(dialog->m_items.size(), 1);
    EXPECT_EQ(dialog->m_items.first().key, QStringLiteral("K1"));
    // An item keeps two keys: the material's, and that of the plate entry that brought it in. The
    // delete below needs the second.
    EXPECT_EQ(dialog->m_items.first().entryKey, QStringLiteral("E1"));

    AnsweringMenu menu;
    menu.answer = CWorkRoomDlg::DeleteMaterialCommand;
    // The delete asks first, so the answer must be waiting before the click.
    boxes.setAnswer(IDYES);
    QTest::mouseClick(dialog->m_matButtons[0], Qt::RightButton);
    // Only the entry E1 goes; the other entry of the same material and the material itself stay.
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate"), QStringLiteral("MID = 'E1'")), 0);
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate")), 1);
    EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID = 'K1'")), 1);
}

TEST_P(WorkRoomTest, TheUserMaterialsBoxFollowsTheCategoryListAndTheSearchStaysOff)
{
    auto dialog = panel();
    QWidget *userMaterials = control(*dialog, CWorkRoomDlg::UserMaterialsBox);
    const struct
    {
        int radio;
        bool enabled;
    } cases[] = {{CWorkRoomDlg::CurrentThemeButton, false},
                 {CWorkRoomDlg::BasicMaterialsButton, true},
                 {CWorkRoomDlg::ThemePlateButton, false}};
    // The box starts enabled, as the panel opens on the category list. The cases then turn it off,
    // on and off, so each click has to change its state.
    EXPECT_TRUE(userMaterials->isEnabled());
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.radio);
        static_cast<QRadioButton *>(control(*dialog, expected.radio))->click();
        EXPECT_EQ(userMaterials->isEnabled(), expected.enabled);
    }
    auto *allMaterials = static_cast<QCheckBox *>(control(*dialog, CWorkRoomDlg::AllMaterialsBox));
    EXPECT_TRUE(allMaterials->isChecked());
    EXPECT_TRUE(allMaterials->isHidden());
    // The search has no work, so it is never offered.
    EXPECT_FALSE(control(*dialog, CWorkRoomDlg::SearchEdit)->isEnabled());
    EXPECT_FALSE(control(*dialog, CWorkRoomDlg::SearchButton)->isEnabled());
}

} // namespace

QELVO_BACKEND_TESTS(WorkRoomTest);
