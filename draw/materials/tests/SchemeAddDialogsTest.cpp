// The add dialogs of the colour-scheme dialog: fabrics by category and picture page, colours
// by theme or custom plate entry and grid page, on both back ends.
#include "MaterialDatabase.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/materials/CDaoAddMat.h"
#include "draw/materials/CZokAddColor.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// What the dialogs hand the open scheme dialog while they stay open.
class RecordedScheme : public SchemeElements
{
public:
    // Keeps every call in order, repeats included, so a test can tell two clicks on the add button
    // from one.
    void AppendWorkingColour(COLORREF colour) override { colours << colour; }
    void AppendFabricRegion(const FillColorRegion &region) override { regions << region; }

    QList<COLORREF> colours;
    QList<FillColorRegion> regions;
};

// The helpers write catalogue rows straight into the database and the dialogs under test read them
// back, so rows must be in place before a dialog is created or a tree entry is selected.
class SchemeAddDialogsTest : public MaterialDatabase
{
protected:
    // Uses the key as the category number too and marks the row as MainMat, the kind the fabric
    // tree shows.
    void fabricCategory(const QString &mid, const QString &name, const QString &parent)
    {
        category(mid, mid, name, parent, QStringLiteral("MainMat"));
    }
    // Materials prefix00, prefix01, ... of the category, one picture each.
    void pictures(const QString &big, int count, const QString &prefix = QStringLiteral("M"))
    {
        // The index is padded to two digits, so text order equals numeric order up to 99.
        // Materials hang on the category by its name, not its key, and each picture row points to
        // its material through LID.
        for (int i = 0; i < count; ++i) {
            const QString mid = prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            material(mid, QStringLiteral("No-") + mid, QStringLiteral("Name ") + mid, big);
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40 % 360, 160, 220));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // The result is stored as the picture bytes of the material, in a lossless format.
            image.save(&buffer, "PNG");
            run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
                {QStringLiteral("P") + mid, mid, bytes});
        }
    }
    // The colour of row i: a spread over hue and lightness, so the grid shows its rows apart.
    static COLORREF rowColour(int i)
    {
        // The mask drops the alpha byte and leaves a 24-bit number. Hue wraps at 360 and the value
        // stays between 120 and 239, so row 10 has hue 10 and value 130. The tests only compare
        // these numbers, so the channel order doesn't matter here.
        return QColor::fromHsv(i * 37 % 360, 200, 120 + i * 13 % 120).rgb() & 0xFFFFFF;
    }
    // Rows "Row 1" ... of the owner, keyed owner-001 ... (or key-001 ...), colours rowColour(i).
    void colourRows(const QString &owner, int count, const QString &type = QStringLiteral("Color"),
                    const QString &key = QString())
    {
        // Counts from 1 and pads to three digits, so F1-002 sorts before F1-010 and key order is
        // row order. A second set for the same owner needs another key prefix, or its keys would
        // repeat those of the first.
        for (int i = 1; i <= count; ++i)
            run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cType, cName, cColorNo, iColor) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("%1-%2").arg(key.isEmpty() ? owner : key).arg(i, 3, 10, QLatin1Char('0')),
                 owner, type, QStringLiteral("Row %1").arg(i), QStringLiteral("N%1").arg(i),
                 int(rowColour(i))});
    }
    // Searches all levels for the exact text and returns null if there is none. Names should be
    // unique in a test, since only the first match is returned.
    static QTreeWidgetItem *item(QTreeWidget *tree, const QString &text)
    {
        const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Takes any range of button pointers, so it serves both the picture buttons and the colour
    // swatches. The dialog must be shown, because children of a hidden window count as invisible.
    template <typename Dialog> static int visible(const Dialog &dialog)
    {
        int count = 0;
        for (const auto *button : dialog)
            count += button->isVisible();
        return count;
    }
    // The cast is unchecked, so the id must belong to a push button.
    static QPushButton *button(QWidget &dialog, int id)
    {
        return static_cast<QPushButton *>(FindControl(&dialog, id));
    }

    // The dialogs are given its address. As a member of the fixture it outlives the dialogs, which
    // are local to the test bodies.
    RecordedScheme scheme;
};

TEST_P(SchemeAddDialogsTest, FabricCategoriesAreFoundByKeyWhateverTheBackEndsOrder)
{
    // Keys that a collating back end orders otherwise than their exact text ("B" < "a").
    fabricCategory(QStringLiteral("a"), QStringLiteral("Silk"), QString());
    // Inserted after the key a but expected before it: in exact text order the capital B comes
    // first, whereas a collating order or the order of insertion would put Silk on top.
    fabricCategory(QStringLiteral("B"), QStringLiteral("Wool"), QString());
    fabricCategory(QStringLiteral("a1"), QStringLiteral("Crepe"), QStringLiteral("a"));
    fabricCategory(QStringLiteral("C1"), QStringLiteral("Tweed"), QStringLiteral("B"));
    fabricCategory(QStringLiteral("C2"), QStringLiteral("Harris"), QStringLiteral("C1"));
    // Wool, Tweed and Harris fill the three levels the tree has, so this child of Harris is on a
    // fourth level and is left out.
    fabricCategory(QStringLiteral("C3"), QStringLiteral("Fourth"), QStringLiteral("C2"));
    // Its parent key has no row, so it must be dropped and not moved to the top level.
    fabricCategory(QStringLiteral("Z"), QStringLiteral("Orphan"), QStringLiteral("missing"));
    // Written without the MainMat kind, so it is not a fabric category and must not appear.
    category(QStringLiteral("H"), QStringLiteral("H"), QStringLiteral("Buttons"), QString());
    CDaoAddMat dialog(context, &scheme);
    dialog.Create();
    QTreeWidget *tree = dialog.m_wndTree;
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Wool")) << "key order, exact text";
    // Asserted first because the next line follows the pointer, which is null when the entry is
    // missing.
    ASSERT_TRUE(item(tree, QStringLiteral("Crepe")));
    EXPECT_EQ(item(tree, QStringLiteral("Crepe"))->parent()->text(0), QStringLiteral("Silk"));
    ASSERT_TRUE(item(tree, QStringLiteral("Harris")));
    EXPECT_EQ(item(tree, QStringLiteral("Harris"))->parent()->text(0), QStringLiteral("Tweed"));
    for (const char *missing : {"Fourth", "Orphan", "Buttons"})
        EXPECT_FALSE(item(tree, QString::fromUtf8(missing))) << missing;
}

// Eight pictures fill exactly one page and must not open an empty second one; the ninth makes two
// pages.
TEST_P(SchemeAddDialogsTest, FabricPicturesComeEightAPage)
{
    fabricCategory(QStringLiteral("T1"), QStringLiteral("Cotton"), QString());
    fabricCategory(QStringLiteral("T2"), QStringLiteral("Linen"), QString());
    pictures(QStringLiteral("Cotton"), 8);
    pictures(QStringLiteral("Linen"), 9, QStringLiteral("L"));
    CDaoAddMat dialog(context, &scheme);
    dialog.show();
    const struct
    {
        const char *category;
        int pictures, pages;
        bool down;
    } cases[] = {{"Cotton", 8, 1, false}, {"Linen", 9, 2, true}};
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.category);
        // Selecting the entry loads its first page at once, so the counts can be read on the next
        // line.
        dialog.m_wndTree->setCurrentItem(item(dialog.m_wndTree, QString::fromUtf8(expected.category)));
        EXPECT_EQ(dialog.m_nPictureCount, expected.pictures);
        EXPECT_EQ(dialog.m_nPageCount, expected.pages);
        EXPECT_EQ(visible(dialog.m_aButtons), 8);
        EXPECT_EQ(dialog.m_btnPageDown->isVisible(), expected.down);
        // Each newly selected category starts on its first page, so there is nothing to go back
        // to.
        EXPECT_FALSE(dialog.m_btnPageUp->isVisible());
    }
    dialog.m_btnPageDown->click();
    EXPECT_EQ(visible(dialog.m_aButtons), 1);
    EXPECT_FALSE(dialog.m_btnPageDown->isVisible());
    EXPECT_TRUE(dialog.m_btnPageUp->isVisible());
    // The list holds just the page on show: its first item is the ninth material, numbered 08
    // because the prefix count starts at 0.
    EXPECT_EQ(dialog.m_items.first().record.GetText(StruMatInfo::kMID), QStringLiteral("L08"));
}

TEST_P(SchemeAddDialogsTest, APickedFabricIsHandedWithoutItsPictureAfterAPageChange)
{
    fabricCategory(QStringLiteral("T1"), QStringLiteral("Cotton"), QString());
    pictures(QStringLiteral("Cotton"), 9);
    // Without a pick OK hands back no fill; a pick, a page change and OK the material alone.
    const struct
    {
        bool pick;
        int kind;
    } cases[] = {{false, 0}, {true, FillColorRegion::KindTexture}};
    // Each round uses a new dialog, so the pick of one can't reach the other.
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.pick);
        CDaoAddMat dialog(context, &scheme);
        int result = -1;
        WithModal<CDaoAddMat>([&] { result = dialog.DoModal(); },
                              [&](CDaoAddMat &shown) {
                                  shown.m_wndTree->setCurrentItem(shown.m_wndTree->topLevelItem(0));
                                  if (expected.pick) {
                                      // The third button stands for M02. Its picture is loaded
                                      // with the pick, which makes the empty picture after OK a
                                      // real change.
                                      QTest::mouseClick(shown.m_aButtons[2], Qt::LeftButton);
                                      EXPECT_FALSE(shown.m_region.picture.isEmpty());
                                      // The second page shows only M08, so the result below proves
                                      // that the pick is kept apart from the buttons on show.
                                      shown.m_btnPageDown->click();
                                  }
                                  button(shown, CDaoAddMat::OkButton)->click();
                              });
        // OK ends with the same result whether or not something was picked; the caller has to look
        // at the fill kind, which is 0 without a pick.
        EXPECT_EQ(result, CDaoAddMat::ResultOk);
        EXPECT_EQ(dialog.m_region.fillKind, expected.kind);
        EXPECT_TRUE(dialog.m_region.picture.isEmpty());
        EXPECT_EQ(dialog.m_region.matInfo.GetText(StruMatInfo::kMID),
                  expected.pick ? QStringLiteral("M02") : QString());
    }
}

TEST_P(SchemeAddDialogsTest, AddHandsEachPickedFabricToTheSchemeAndStaysOpen)
{
    fabricCategory(QStringLiteral("T1"), QStringLiteral("Cotton"), QString());
    pictures(QStringLiteral("Cotton"), 3);
    CDaoAddMat dialog(context, &scheme);
    dialog.show();
    dialog.m_wndTree->setCurrentItem(dialog.m_wndTree->topLevelItem(0));
    QPushButton *add = button(dialog, CDaoAddMat::AddButton);
    // Clicked before any pick, when it must hand over nothing.
    add->click();
    EXPECT_TRUE(scheme.regions.isEmpty()) << "nothing picked";
    QTest::mouseClick(dialog.m_aButtons[1], Qt::LeftButton);
    // Two clicks on the same pick give two regions, as the pick stays in force after it is handed
    // over.
    add->click();
    add->click();
    ASSERT_EQ(scheme.regions.size(), 2);
    for (const FillColorRegion &region : std::as_const(scheme.regions)) {
        EXPECT_EQ(region.fillKind, FillColorRegion::KindTexture);
        EXPECT_EQ(region.stateWord, 1);
        // The add button hands over the picture too, unlike OK in the test before.
        EXPECT_FALSE(region.picture.isEmpty());
        EXPECT_EQ(region.matInfo.GetText(3), QStringLiteral("No-M01"));
    }
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(context.temporaryRegions.size(), 2) << "the drawing keeps each one aside";
    EXPECT_EQ(context.temporaryRegions[1].matInfo.GetText(3), QStringLiteral("No-M01"));
    // Without a scheme dialog behind it the button does nothing.
    CDaoAddMat alone(context, nullptr);
    alone.show();
    alone.m_wndTree->setCurrentItem(alone.m_wndTree->topLevelItem(0));
    // A fabric is picked here, so only the null scheme keeps the button from acting. Both lists
    // must stay at two.
    QTest::mouseClick(alone.m_aButtons[0], Qt::LeftButton);
    button(alone, CDaoAddMat::AddButton)->click();
    EXPECT_EQ(scheme.regions.size(), 2);
    EXPECT_EQ(context.temporaryRegions.size(), 2);
    Screenshot(dialog, "draw-add-fabric");
}

TEST_P(SchemeAddDialogsTest, ThemeColoursArePagedAHundredAtATimeInKeyOrder)
{
    run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Spring', 'Rain'), "
                       "('F2', 'Spring', 'Sun')"));
    // 250 rows give pages of 100, 100 and 50, and so the positions 0 to 2.
    colourRows(QStringLiteral("F1"), 250);
    // Exactly one full page, which must leave the page bar at a maximum of 0.
    colourRows(QStringLiteral("F2"), 100);
    // Only the theme's colour rows count; its materials do not.
    colourRows(QStringLiteral("F1"), 5, QStringLiteral("Material"), QStringLiteral("A"));
    // The library colour has the number and colour value of Row 1 and points to its series by key,
    // so the tool tip can show the series name.
    run(QStringLiteral("INSERT INTO JqNormalType (MID, cTypeName) VALUES ('S1', 'Series')"));
    run(QStringLiteral(
            "INSERT INTO JqBasicColor (MID, iSerialNo, cColorNo, cColorEN, iColType, cNewPantoneNo, "
            "cPantoneSeriesMID) VALUES ('B1', 1, 'N1', 'Red', ?, '18-1', 'S1')"),
        {int(rowColour(1))});
    CZokAddColor dialog(context, &scheme);
    dialog.show();
    QTreeWidget *tree = dialog.m_wndTree;
    // Both themes have the type Spring, so they share one top entry.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_EQ(visible(dialog.m_aSwatches), 0) << "a theme type shows nothing";
    const struct
    {
        const char *theme;
        int position, shown;
        QString first, last;
        // If the five material rows counted, their A keys would sort before the F1 keys, the first
        // page would end at Row 95 and the last would show 55.
        int maximum;
    } cases[] = {{"Rain", 0, 100, QStringLiteral("Row 1"), QStringLiteral("Row 100"), 2},
                 {"Rain", 2, 50, QStringLiteral("Row 201"), QStringLiteral("Row 250"), 2},
                 {"Sun", 0, 100, QStringLiteral("Row 1"), QStringLiteral("Row 100"), 0}};
    for (const auto &expected : cases) {
        SCOPED_TRACE(std::string(expected.theme) + " " + std::to_string(expected.position));
        tree->setCurrentItem(item(tree, QString::fromUtf8(expected.theme)));
        // The position is set after the selection, because the range depends on the theme. Going
        // from Rain at 2 to Sun also checks that the range shrinks.
        dialog.m_pPageBar->setValue(expected.position);
        EXPECT_EQ(dialog.m_pPageBar->maximum(), expected.maximum);
        EXPECT_EQ(visible(dialog.m_aSwatches), expected.shown);
        ASSERT_EQ(dialog.m_rows.size(), expected.shown);
        EXPECT_EQ(dialog.m_rows.first().name, expected.first);
        EXPECT_EQ(dialog.m_rows.last().name, expected.last);
        // The swatches are filled from the front, so the last one in use has the index shown - 1.
        EXPECT_FALSE(dialog.m_aSwatches[size_t(expected.shown - 1)]->isHidden());
    }
    // The loop ended on Sun, whose Row 1 has the same number and colour as that of Rain, so the
    // library row is found for it too.
    EXPECT_TRUE(dialog.m_aSwatches[0]->toolTip().contains(QStringLiteral("Pantone色系名称: Series")));
    Screenshot(dialog, "draw-add-colour");
}

TEST_P(SchemeAddDialogsTest, CustomEntriesShowTheirRowsOfEveryKindAndPlatesNone)
{
    // A null and an empty LID both make a top entry, and entries of both makers are shown. Reds
    // and Blues hang below them and own the colour rows.
    run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cName, cMaker) VALUES ('C1', NULL, 'Mine', "
                       "'U1'), ('C2', '', 'Theirs', 'U2'), ('E1', 'C1', 'Reds', 'U1'), ('E2', 'C2', 'Blues', "
                       "'U2')"));
    // Rows of the kind Material count under a custom entry, though a theme leaves them out.
    colourRows(QStringLiteral("E1"), 3, QStringLiteral("Material"));
    colourRows(QStringLiteral("E2"), 2);
    // The entry's colour with red 255 and no library row.
    run(QStringLiteral("UPDATE FashionThemePlate SET iColor = 255 WHERE MID = 'E2-001'"));
    CZokAddColor dialog(context, &scheme);
    dialog.show();
    static_cast<QRadioButton *>(FindControl(&dialog, CZokAddColor::CustomRadio))->click();
    QTreeWidget *tree = dialog.m_wndTree;
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const struct
    {
        const char *node;
        int shown;
    } cases[] = {{"Mine", 0}, {"Reds", 3}, {"Theirs", 0}, {"Blues", 2}};
    // Reds comes before Theirs, so the three swatches must be cleared again by an entry without
    // rows. Blues is last because the tool tip below is read from its first swatch.
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.node);
        tree->setCurrentItem(item(tree, QString::fromUtf8(expected.node)));
        EXPECT_EQ(visible(dialog.m_aSwatches), expected.shown);
    }
    const QString tip = dialog.m_aSwatches[0]->toolTip();
    // The stored 255 is read with red in the lowest byte, which gives (255,0,0).
    EXPECT_TRUE(tip.endsWith(QStringLiteral("\r\nRGB值: (255,0,0)"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("新Pantone色号: \r\n"))) << "no library row: empty";
}

TEST_P(SchemeAddDialogsTest, AddAndOkHandTheChosenColourOnlyWhileItIsShown)
{
    run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Spring', 'Rain')"));
    colourRows(QStringLiteral("F1"), 4);
    // OK before any colour is shown hands nothing back.
    {
        CZokAddColor dialog(context, &scheme);
        int result = -1;
        WithModal<CZokAddColor>([&] { result = dialog.DoModal(); },
                                [&](CZokAddColor &shown) {
                                    // With no colour chosen the add button hands over nothing, and
                                    // OK then ends the dialog like a cancel.
                                    button(shown, CZokAddColor::AddButton)->click();
                                    button(shown, CZokAddColor::OkButton)->click();
                                });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(scheme.colours.isEmpty());
    }
    CZokAddColor dialog(context, &scheme);
    int result = -1;
    WithModal<CZokAddColor>([&] { result = dialog.DoModal(); },
                            [&](CZokAddColor &shown) {
                                // Clicking swatch k picks Row k + 1. Each of the first three is
                                // handed over by the add button, so the order of the list is the
                                // order of the clicks.
                                shown.m_wndTree->setCurrentItem(
                                    item(shown.m_wndTree, QStringLiteral("Rain")));
                                for (int k = 0; k < 3; ++k) {
                                    QTest::mouseClick(shown.m_aSwatches[size_t(k)], Qt::LeftButton);
                                    button(shown, CZokAddColor::AddButton)->click();
                                }
                                // The fourth colour is picked but not added: OK returns it in
                                // m_crResult, and the scheme's list stays at three.
                                QTest::mouseClick(shown.m_aSwatches[3], Qt::LeftButton);
                                button(shown, CZokAddColor::OkButton)->click();
                            });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(scheme.colours, (QList<COLORREF>{rowColour(1), rowColour(2), rowColour(3)}));
    EXPECT_EQ(dialog.m_crResult, rowColour(4));
    // Each added colour is kept aside in the drawing as a plain fill in use with its texts.
    ASSERT_EQ(context.temporaryRegions.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const FillColorRegion &region = context.temporaryRegions[k];
        EXPECT_EQ(region.fillColor, rowColour(k + 1));
        EXPECT_EQ(region.fillKind, FillColorRegion::KindColour);
        EXPECT_EQ(region.stateWord, 1);
        EXPECT_EQ(region.colorName, QStringLiteral("Row %1").arg(k + 1));
        EXPECT_EQ(region.colorNo, QStringLiteral("N%1").arg(k + 1));
        // This test writes no library colours, so there is no Pantone number to find.
        EXPECT_TRUE(region.pantoneNo.isEmpty());
        EXPECT_EQ(region.transparency, 1.0);
        EXPECT_EQ(region.textureScale, 1.0);
    }
}

} // namespace

// Runs every TEST_P of this fixture on the back ends; a new test in the class needs no entry of
// its own.
QELVO_BACKEND_TESTS(SchemeAddDialogsTest);
