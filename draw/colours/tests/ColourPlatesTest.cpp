/*
 * Drives the colour plate pane and the plate colour dialog through their controls and checks the
 * outcome in the pane's own state, in the calls the test context recorded and in the rows of
 * FashionThemePlate. A pane test writes its rows, then clicks a source radio button, which fills
 * the tree or, for the current theme, the swatches; selecting a tree item then lists that item's
 * members. Menus, message boxes and modal dialogs are answered by scripts, which have to be in
 * place before the click that opens them.
 */
#include "ColourDatabase.h"

#include "draw/colours/CBuJianDlg.h"
#include "draw/colours/CPantoneCardDlg.h"
#include "draw/colours/CPlateColorDlg.h"
#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/tests/AnsweringMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Holds one shown pane per test, with helpers that write theme and member rows and read the grids
// back. Main colours are in grid 0, secondary ones in grid 1.
class ColourPlatesTest : public ColourDatabase
{
protected:
    void SetUp() override
    {
        ColourDatabase::SetUp();
        pane.SetContext(&context);
        pane.Create();
        // The size decides how many swatches fit on a page, so it is fixed before anything is
        // listed. The paging test needs more than two in the main grid.
        pane.resize(200, 900);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }
    // The runners belong to the dialog class, not to this fixture, so a script left in place would
    // also answer the dialogs of the next test.
    void TearDown() override
    {
        ClassRunner<CPlateColorDlg>::Set({});
        ClassRunner<CPantoneCardDlg>::Set({});
        ColourDatabase::TearDown();
    }
    // Name and number are derived from the key, so M1 becomes "name M1" and "no M1" and a test can
    // tell which row a swatch came from. The defaults make a colour row of U1, the user the test
    // context reports.
    void member(const QString &mid, const QString &owner, const QString &kind, int colour,
                const QVariant &type = QStringLiteral("Color"), const QString &maker = QStringLiteral("U1"))
    {
        run(QStringLiteral(
                "INSERT INTO FashionThemePlate (MID, LID, cKind, cType, cName, cColorNo, iColor, cMaker) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {mid, owner, kind, type, QStringLiteral("name ") + mid, QStringLiteral("no ") + mid, colour,
             maker});
    }
    void theme(const QString &mid, const QString &group, const QString &name)
    {
        run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES (?, ?, ?)"),
            {mid, group, name});
    }
    // Theme T1 with the main colours 0xFF and 0x3264C8, listed; the first swatch selected.
    void themePlateOfTwo()
    {
        theme(QStringLiteral("T1"), QStringLiteral("A"), QStringLiteral("t1"));
        member(QStringLiteral("M0"), QStringLiteral("T1"), QStringLiteral("Main"), 0xFF);
        member(QStringLiteral("M1"), QStringLiteral("T1"), QStringLiteral("Main"), 0x3264C8);
        click(CBuJianDlg::ThemeRadio);
        pane.Tree()->setCurrentItem(root(0)->child(0));
        ASSERT_EQ(shown(0), 2);
        ASSERT_EQ(pane.SelectedSwatch(), 0);
    }
    void click(int id) { static_cast<QAbstractButton *>(FindControl(&pane, id))->click(); }
    QTreeWidgetItem *root(int index) const { return pane.Tree()->topLevelItem(index); }
    // Counts the visible swatches of one grid. Both grids share one run of widgets, GridCapacity
    // apiece, so grid 1 starts at index GridCapacity. isHidden reads the swatch's own state, so a
    // hidden parent would not alter the count.
    int shown(int grid) const
    {
        int count = 0;
        for (int k = 0; k < CBuJianDlg::GridCapacity; ++k)
            count += pane.Swatch(grid * CBuJianDlg::GridCapacity + k)->isHidden() ? 0 : 1;
        return count;
    }

    AnsweringMenu presenter;
    // The pane keeps a pointer to the inherited context, which outlives it because members of the
    // derived class are destroyed first.
    CBuJianDlg pane;
};

// Covers the path from the theme table to a swatch click. Of the four members under T2, two are
// main colours, one is secondary and one is a material, which neither grid may count.
TEST_P(ColourPlatesTest, ThemesGroupIntoRootsAndListTheirColours)
{
    theme(QStringLiteral("T1"), QStringLiteral("A"), QStringLiteral("t1"));
    theme(QStringLiteral("T2"), QStringLiteral("A"), QStringLiteral("t2"));
    theme(QStringLiteral("T3"), QStringLiteral("B"), QStringLiteral("t3"));
    member(QStringLiteral("M0"), QStringLiteral("T2"), QStringLiteral("Main"), 0xFF);
    member(QStringLiteral("M1"), QStringLiteral("T2"), QStringLiteral("Main"), 0x3264C8);
    member(QStringLiteral("M2"), QStringLiteral("T2"), QStringLiteral("NonMain"), 0xFF);
    member(QStringLiteral("M3"), QStringLiteral("T2"), QStringLiteral("Main"), 0xFF,
           QStringLiteral("Material"));
    // Two library rows of one colour: the member is listed once, with the lower row's data.
    libraryColour(QStringLiteral("L2"), QStringLiteral("C-2"), QStringLiteral("Second"), 0x3264C8);
    // L1 is inserted after L2 on purpose: the tooltip must take the lower key, and taking the row
    // inserted first would give "Second".
    libraryColour(QStringLiteral("L1"), QStringLiteral("C-1"), QStringLiteral("First"), 0x3264C8);
    click(CBuJianDlg::ThemeRadio);
    ASSERT_EQ(pane.Tree()->topLevelItemCount(), 2);
    EXPECT_EQ(root(0)->text(0), QStringLiteral("A"));
    EXPECT_EQ(root(1)->text(0), QStringLiteral("B"));
    ASSERT_EQ(root(0)->childCount(), 2);
    // The role after the key's holds a running number that goes on across the groups: T2 is the
    // second theme read, and T3 is the third although it is the first in its own group.
    EXPECT_EQ(root(0)->child(1)->data(0, Qt::UserRole + 1).toInt(), 2);
    EXPECT_EQ(root(1)->child(0)->data(0, Qt::UserRole + 1).toInt(), 3);
    EXPECT_TRUE(FindControl(&pane, CBuJianDlg::AddButton)->isHidden());

    pane.OnSyncToggle();
    pane.Tree()->setCurrentItem(root(0)->child(1));
    EXPECT_EQ(pane.Owner(), QStringLiteral("T2"));
    // The position counts from 0, the group first, then the place within it: T2 is the second
    // theme of group A.
    EXPECT_EQ(context.themePosition, (QPair<int, int>{0, 1}));
    EXPECT_EQ(pane.MemberCount(0), 2);
    EXPECT_EQ(pane.MemberCount(1), 1);
    EXPECT_EQ(shown(0), 2);
    EXPECT_EQ(shown(1), 1);
    const QString tip = pane.Swatch(1)->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("Pantone英文名称: First"))) << tip.toStdString();
    // The RGB value 200, 100, 50 is 0x3264C8 read from its low byte up. Hue, saturation and
    // lightness run on a scale of 240: a hue of 20 degrees gives 20 / 360 * 240 = 13, the
    // saturation is 150 / 250 * 240 = 144, and the lightness is 250 / 510 * 240 = 117, fractions
    // cut off.
    EXPECT_TRUE(tip.endsWith(QStringLiteral("色度:13\n饱和:144\n亮度:117\nRGB值: (200,100,50)")))
        << tip.toStdString();

    // The first swatch stands selected after a listing: a click on it only arms the fill.
    QTest::mouseClick(pane.Swatch(0), Qt::LeftButton);
    // The pane's selected index and the swatch's own flag are separate things: index 0 counts as
    // selected after a listing, yet the flag is still false here.
    EXPECT_FALSE(pane.Swatch(0)->m_bSelected);
    ASSERT_EQ(context.armed.size(), 1);
    EXPECT_EQ(context.armed[0].colour, 0xFFu);
    // Another swatch is selected, shows its values and arms the basic fill.
    context.armed.clear();
    QTest::mouseClick(pane.Swatch(1), Qt::LeftButton);
    ASSERT_EQ(context.armed.size(), 1);
    EXPECT_EQ(context.armed[0].colour, 0x3264C8u);
    EXPECT_EQ(context.armed[0].name, QStringLiteral("name M1"));
    EXPECT_EQ(context.armed[0].colorNo, QStringLiteral("no M1"));
    // Red, green and blue, then hue, saturation and lightness, the same figures as in the tooltip.
    EXPECT_EQ(pane.Readouts(), (std::array<int, 6>{200, 100, 50, 13, 144, 117}));
    EXPECT_TRUE(pane.Swatch(1)->m_bSelected);
    EXPECT_EQ(pane.SelectedSwatch(), 1);
    // A group root empties the owner and both grids.
    pane.Tree()->setCurrentItem(root(1));
    EXPECT_TRUE(pane.Owner().isEmpty());
    EXPECT_EQ(shown(0) + shown(1), 0);
}

// Checks both moments at which a brush takes effect: when it is chosen in the list, and when a
// swatch is clicked afterwards.
TEST_P(ColourPlatesTest, TheBrushListDecidesWhatASwatchClickStarts)
{
    themePlateOfTwo();
    struct Case
    {
        int mode;
        QStringList chosen;
        QStringList clicked;
    };
    // List index 0 is the plain brush and index n above it is effect mode n - 1, so index 3 gives
    // "effect 2". Centre and edge stay 0 because no brush colour has been picked. The rows build
    // on each other: the plain one comes last, after swatch 1 has been clicked.
    const Case cases[] = {
        {1, {"effect 0 0 0"}, {"clear", "effect 0 0 0", "tree 60"}},
        {2, {"effect 1 0 0"}, {"clear", "effect 1 0 0", "tree 60"}},
        {3, {"effect 2 0 0"}, {"clear", "effect 2 0 0", "tree 60"}},
        // The plain brush takes the colour of the swatch clicked last.
        {0, {"plain 3264c8"}, {"clear", "tree 60"}},
    };
    for (const Case &c : cases) {
        context.calls.clear();
        pane.BrushList()->setCurrentIndex(c.mode);
        EXPECT_EQ(context.calls, c.chosen) << c.mode;
        // Emptied again so that the steps of the click are not mixed with those of the choice.
        context.calls.clear();
        QTest::mouseClick(pane.Swatch(1), Qt::LeftButton);
        EXPECT_EQ(context.calls, c.clicked) << c.mode;
        // The armed list is not cleared between rows, so the zeros also prove that no effect brush
        // armed the basic fill, and the final 1 comes from the plain row alone.
        EXPECT_EQ(context.armed.size(), c.mode == 0 ? 1 : 0) << c.mode;
    }
}

// A click on a brush colour puts the pane into a picking state that lasts for one swatch click.
// BrushPick tells which colour is awaited: 1 the centre, 2 the edge, 0 none.
TEST_P(ColourPlatesTest, ABrushColourClickHasTheNextSwatchPickIt)
{
    themePlateOfTwo();
    pane.BrushList()->setCurrentIndex(2);
    struct Case
    {
        int brushColour;
        int swatch;
        int pick;
        QStringList calls;
    };
    // The second row relies on the first: its brush still carries the centre 3264c8 while the edge
    // becomes ff. List index 2 chosen above accounts for the mode 1 in both.
    const Case cases[] = {
        {CBuJianDlg::BrushCentreColour, 1, 1, {"brush 1 3264c8 0"}},
        {CBuJianDlg::BrushEdgeColour, 0, 2, {"brush 1 3264c8 ff"}},
    };
    for (const Case &c : cases) {
        auto *brushColour = static_cast<CColorButton *>(FindControl(&pane, c.brushColour));
        ASSERT_TRUE(brushColour);
        // The brush colours have no place in this layout: the test gives them one.
        brushColour->setGeometry(0, 0, CBuJianDlg::CellSize, CBuJianDlg::CellSize);
        brushColour->show();
        brushColour->raise();
        QTest::mouseClick(brushColour, Qt::LeftButton);
        brushColour->hide();
        EXPECT_EQ(pane.BrushPick(), c.pick);
        context.calls.clear();
        QTest::mouseClick(pane.Swatch(c.swatch), Qt::LeftButton);
        // The word "brush" marks a brush that was only handed over; a started fill would have
        // added "clear", "effect" and "tree" entries.
        EXPECT_EQ(context.calls, c.calls) << c.brushColour;
        EXPECT_EQ(pane.BrushPick(), 0);
        // A pick neither selects the swatch nor starts a fill.
        EXPECT_EQ(pane.SelectedSwatch(), 0);
    }
    // With both picks done, the same kind of click is an ordinary one again: it selects the swatch
    // and starts the fill with the two picked colours.
    context.calls.clear();
    QTest::mouseClick(pane.Swatch(1), Qt::LeftButton);
    EXPECT_EQ(context.calls, (QStringList{"clear", "effect 1 3264c8 ff", "tree 60"}));
    EXPECT_EQ(pane.SelectedSwatch(), 1);
    EXPECT_TRUE(context.armed.isEmpty());
}

TEST_P(ColourPlatesTest, GridsPageUnderOneFilterAndKeepTheirFirstMemberAcrossTheSplitter)
{
    // However small the area, a page holds at least one swatch, and however large, no more than
    // the widgets a grid owns. Without the lower bound a page size of 0 would leave no way to
    // page.
    EXPECT_EQ(CBuJianDlg::ShapeOf(QSize(100, 75)).PageSize(), 12);
    EXPECT_EQ(CBuJianDlg::ShapeOf(QSize(10, 10)).PageSize(), 1);
    EXPECT_LE(CBuJianDlg::ShapeOf(QSize(2000, 2000)).PageSize(), CBuJianDlg::GridCapacity);
    // Member count, page size, index of the last page. Twelve members fill page 0 exactly, the
    // thirteenth opens page 1, and -1 says there is no page at all.
    const int lastPages[][3] = {{0, 12, -1}, {12, 12, 0}, {13, 12, 1}};
    for (const auto &c : lastPages)
        EXPECT_EQ(CBuJianDlg::LastPage(c[0], c[1]), c[2]) << c[0];

    context.designTask = QStringLiteral("TASK");
    const int page = pane.PageSize(0);
    ASSERT_GT(page, 2);
    // Two full pages and one member over, so the last page index is 2. The numbers are padded to
    // three digits because keys sort as text: unpadded, M10 would come before M2.
    for (int i = 0; i < 2 * page + 1; ++i)
        member(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("TASK"),
               QStringLiteral("Main"), i);
    // Rows of another kind of member never count, skip or show.
    member(QStringLiteral("A000"), QStringLiteral("TASK"), QStringLiteral("Main"), 9,
           QStringLiteral("Material"));
    click(CBuJianDlg::CurrentThemeRadio);
    EXPECT_EQ(pane.MemberCount(0), 2 * page + 1);
    EXPECT_EQ(pane.ScrollBar(0)->maximum(), 2);
    pane.ScrollTo(0, 1);
    EXPECT_EQ(shown(0), page);
    // Slot 6 of m_strInfo holds the member's key. Page 1 starts at the member numbered page,
    // counted from 0; A000 sorts before every M key, so it would shift this key by one if paging
    // let it in.
    EXPECT_EQ(pane.Swatch(0)->m_strInfo[6], QStringLiteral("M%1").arg(page, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(pane.Swatch(page - 1)->m_strInfo[6],
              QStringLiteral("M%1").arg(2 * page - 1, 3, 10, QLatin1Char('0')));
    pane.ScrollTo(0, 2);
    EXPECT_EQ(shown(0), 1);

    // Back on page 1, a smaller main grid shows the page that holds the first member shown.
    pane.ScrollTo(0, 1);
    pane.OnSplitterMoved(-2 * CBuJianDlg::CellSize);
    const int smaller = pane.PageSize(0);
    ASSERT_LT(smaller, page);
    // The first member shown had index page, and integer division finds the smaller page that
    // contains it. With sizes of 20 and 12, for instance, 20 / 12 = 1, and page 1 covers members
    // 12 to 23.
    EXPECT_EQ(pane.ScrollBar(0)->value(), page / smaller);

    // Without a design task the current theme is not offered.
    context.designTask.reset();
    // Hidden by hand first, so that a swatch visible afterwards could only come from a new
    // listing.
    pane.HideSwatches();
    click(CBuJianDlg::CurrentThemeRadio);
    EXPECT_EQ(shown(0), 0);
}

// Follows a user's own data from category to plate to members and back to deletion, going through
// the menu, the name question and both dialogs.
TEST_P(ColourPlatesTest, CustomCategoriesAndPlatesAreTheUsersOwn)
{
    // A row without an owner, made by U2. The custom tree has to leave it out, and it must outlive
    // the deletion at the end.
    member(QStringLiteral("OTHER"), QString(), QString(), 0, QVariant(), QStringLiteral("U2"));
    click(CBuJianDlg::CustomRadio);
    EXPECT_EQ(pane.Tree()->topLevelItemCount(), 0);
    // The tree's menu: a category, then a plate in it.
    presenter.answer = CBuJianDlg::AddCategoryCommand;
    context.names = {QStringLiteral("Reds")};
    pane.OnTreeRightClick(QPoint(5, 5));
    EXPECT_EQ(presenter.shown, (QList<QPair<int, int>>{{CBuJianDlg::PlateMenu, 0}}));
    EXPECT_EQ(context.askedNames, (QStringList{"大类名称:"}));
    ASSERT_EQ(pane.Tree()->topLevelItemCount(), 1);
    // A plate with nothing selected: nothing.
    presenter.answer = CBuJianDlg::AddPlateCommand;
    pane.OnTreeRightClick(QPoint(5, 5));
    // Still one question, the category's: the command stops before asking for a name when no
    // category is selected.
    EXPECT_EQ(context.askedNames.size(), 1);
    pane.Tree()->setCurrentItem(root(0));
    // Members belong to plates, so the add button stays hidden on a category and appears only once
    // a plate is selected.
    EXPECT_TRUE(FindControl(&pane, CBuJianDlg::AddButton)->isHidden());
    context.names = {QStringLiteral("Warm")};
    pane.OnTreeRightClick(QPoint(5, 5));
    ASSERT_EQ(root(0)->childCount(), 1);
    pane.Tree()->setCurrentItem(root(0)->child(0));
    EXPECT_FALSE(FindControl(&pane, CBuJianDlg::AddButton)->isHidden());
    const QString plate = pane.Owner();

    // A member through the add button and the plate colour dialog.
    pane.m_chooseColour = [](COLORREF, QWidget *) -> std::optional<COLORREF> { return 0x00FF00; };
    // Runs in place of the modal dialog. The colour chosen beforehand must already be in it, and
    // the value returned is what the pane sees as the dialog's result. The main check is left
    // alone, which makes the new member a main colour.
    ClassRunner<CPlateColorDlg>::Set([](CPlateColorDlg &dialog) {
        EXPECT_EQ(dialog.m_nMode, CPlateColorDlg::NewMember);
        EXPECT_EQ(dialog.m_crColor, 0x00FF00u);
        static_cast<QLineEdit *>(FindControl(&dialog, CPlateColorDlg::ColorNoEdit))
            ->setText(QStringLiteral("G-1"));
        dialog.OnOK();
        return dialog.result();
    });
    click(CBuJianDlg::AddButton);
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate"),
                    QStringLiteral("LID = ? AND cColorNo = 'G-1' AND cKind = "
                                   "'Main' AND cMaker = 'U1'"),
                    {plate}),
              1);
    EXPECT_EQ(shown(0), 1);
    // Colours from the card as secondary colours.
    libraryColour(QStringLiteral("L1"), QStringLiteral("C-1"), QStringLiteral("Card one"), 0x112233);
    ClassRunner<CPantoneCardDlg>::Set([](CPantoneCardDlg &card) {
        // The library holds a single colour, so the first swatch of the card is L1. Its English
        // name becomes the member's cName.
        card.Swatch(0)->m_nMark = 1;
        static_cast<QPushButton *>(FindControl(&card, CPantoneCardDlg::OkButton))->click();
        return CPantoneCardDlg::OkButton;
    });
    click(CBuJianDlg::AddSecondColoursButton);
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate"),
                    QStringLiteral("LID = ? AND cName = 'Card one' AND iColor = "
                                   "? AND cKind = 'NonMain'"),
                    {plate, 0x112233}),
              1);
    EXPECT_EQ(shown(1), 1);

    // Deleting the category takes its plate and the plate's members in one go.
    boxes.setAnswer(IDYES);
    pane.Tree()->setCurrentItem(root(0));
    presenter.answer = CBuJianDlg::DeleteCategoryCommand;
    pane.OnTreeRightClick(QPoint(5, 5));
    // Five rows stood here: the one of U2, the category, the plate and its two members. Only the
    // first may remain.
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate")), 1);
    EXPECT_EQ(pane.Tree()->topLevelItemCount(), 0);
}

// Guards against an owner left over from the previous source: T1 is selected, the source changes,
// and the delete command is then given with nothing selected in the new tree.
TEST_P(ColourPlatesTest, ASourceChangeForgetsTheThemeSoNoDeleteReachesIt)
{
    theme(QStringLiteral("T1"), QStringLiteral("A"), QStringLiteral("t1"));
    member(QStringLiteral("M1"), QStringLiteral("T1"), QStringLiteral("Main"), 1);
    click(CBuJianDlg::ThemeRadio);
    pane.Tree()->setCurrentItem(root(0)->child(0));
    ASSERT_EQ(pane.Owner(), QStringLiteral("T1"));
    click(CBuJianDlg::CustomRadio);
    EXPECT_TRUE(pane.Owner().isEmpty());
    // The question is answered with yes in advance, so a confirmation, if one came, would not be
    // what keeps the row.
    boxes.setAnswer(IDYES);
    presenter.answer = CBuJianDlg::DeleteCategoryCommand;
    pane.OnTreeRightClick(QPoint(5, 5));
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate")), 1);
    // The theme tree shows no plate menu.
    click(CBuJianDlg::ThemeRadio);
    // The menu opened on the custom tree was recorded too, so the list is emptied before checking
    // that the theme tree opens none.
    presenter.shown.clear();
    pane.OnTreeRightClick(QPoint(5, 5));
    EXPECT_TRUE(presenter.shown.isEmpty());
}

// Uses the dialog without the pane. m_strRecordID changes its meaning with the mode: for a new
// member it is the owner's key, for an edited one the member's own.
TEST_P(ColourPlatesTest, ThePlateColourDialogWritesNamesAndKindInBothModes)
{
    CPlateColorDlg fresh(context);
    fresh.m_strRecordID = QStringLiteral("P1");
    fresh.m_crColor = 0x0A0B0C;
    fresh.Create();
    static_cast<QLineEdit *>(FindControl(&fresh, CPlateColorDlg::ColorNoEdit))
        ->setText(QStringLiteral("N-1"));
    static_cast<QLineEdit *>(FindControl(&fresh, CPlateColorDlg::NameEdit))->setText(QStringLiteral("Navy"));
    static_cast<QCheckBox *>(FindControl(&fresh, CPlateColorDlg::MainCheck))->setChecked(false);
    fresh.OnOK();
    EXPECT_EQ(fresh.result(), CPlateColorDlg::ResultSaved);
    // Looks the row up by the values just written. A mismatch in one of them gives an empty key,
    // and the test stops there because the edit below needs it.
    const QString mid =
        scalar(QStringLiteral(
                   "SELECT MID FROM FashionThemePlate WHERE LID = 'P1' AND cKind = 'NonMain' AND iColor = "
                   "? AND cName = 'Navy' AND cMaker = 'U1'"),
               {0x0A0B0C})
            .toString();
    ASSERT_FALSE(mid.isEmpty());

    CPlateColorDlg edit(context);
    edit.m_nMode = CPlateColorDlg::EditMember;
    edit.m_strRecordID = mid;
    edit.m_strName = QStringLiteral("Navy");
    edit.m_strNameEN = QStringLiteral("Navy");
    edit.m_strColorNo = QStringLiteral("N-1");
    edit.m_crColor = 0x0A0B0C;
    edit.m_bMain = false;
    edit.Create();
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&edit, CPlateColorDlg::NameENEdit))->text(),
              QStringLiteral("Navy"));
    edit.m_chooseColour = [](COLORREF, QWidget *) -> std::optional<COLORREF> { return 0x123456; };
    // A click on the sample asks m_chooseColour for a colour, and the sample shows the answer
    // before anything is saved.
    QTest::mouseClick(edit.Sample(), Qt::LeftButton);
    EXPECT_EQ(edit.Sample()->GetColor(), 0x123456u);
    static_cast<QLineEdit *>(FindControl(&edit, CPlateColorDlg::ColorNoEdit))->setText(QStringLiteral("N-2"));
    static_cast<QLineEdit *>(FindControl(&edit, CPlateColorDlg::NameEdit))->setText(QStringLiteral("Ink"));
    static_cast<QCheckBox *>(FindControl(&edit, CPlateColorDlg::MainCheck))->setChecked(true);
    edit.OnOK();
    EXPECT_EQ(edit.result(), CPlateColorDlg::ResultSaved);
    // The same MID with new values shows that the row was changed in place. The kind has to go
    // from NonMain to Main along with the texts.
    EXPECT_EQ(count(QStringLiteral("FashionThemePlate"),
                    QStringLiteral("MID = ? AND cColorNo = 'N-2' AND iColor = ? "
                                   "AND cName = 'Ink' AND cKind = 'Main'"),
                    {mid, 0x123456}),
              1);

    // A failed write keeps the dialog open.
    refuseWhen(QStringLiteral("refuse_member"), QStringLiteral("UPDATE"), QStringLiteral("FashionThemePlate"),
               QStringLiteral("NEW.cColorNo = 'BAD'"));
    CPlateColorDlg failing(context);
    failing.m_nMode = CPlateColorDlg::EditMember;
    failing.m_strRecordID = mid;
    failing.m_strColorNo = QStringLiteral("BAD");
    failing.Create();
    // Set to a known value first, so that 0 afterwards means OnOK did not close the dialog with a
    // result.
    failing.setResult(0);
    failing.OnOK();
    EXPECT_EQ(failing.result(), 0);
}

// The TEST_P bodies above run only through an instantiation, which this line supplies for the back
// ends.
QELVO_BACKEND_TESTS(ColourPlatesTest);

} // namespace
