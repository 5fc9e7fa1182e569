/*
 * Checks the Pantone card: paging, marking, searching, binding colours to series, and the menus of
 * tree and swatches. Tests write colour and series rows, open the card on them, work its controls
 * and compare both the card and the tables. What the card opens is answered by the test: a
 * ClassRunner function can take the place of the series dialog, AnsweringMenu picks the menu
 * command and boxes records the messages.
 */
#include "ColourDatabase.h"

#include "draw/colours/CPantoneCardDlg.h"
#include "draw/colours/CPantoneSeriesDlg.h"
#include "draw/colours/LibraryColour.h"
#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class PantoneCardTest : public ColourDatabase
{
protected:
    // n made-up card colours "P-001" ... with RGB texts of their own.
    void demoCard(int n, const QString &system = QString())
    {
        // Keys and Pantone numbers are padded to three digits, so text order is number order:
        // P-002 before P-010. cColorNo is not padded, which the search test relies on. The blue
        // part, 255 - i * 5, falls with i and stays in range up to i = 51. An empty system is
        // stored as NULL.
        for (int i = 1; i <= n; ++i)
            run(QStringLiteral(
                    "INSERT INTO JqBasicColor (MID, cColorNo, cColorEN, cNewPantoneNo, cRGB, cColorSystem) "
                    "VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("N-%1").arg(i),
                 QStringLiteral("Demo %1").arg(i), QStringLiteral("P-%1").arg(i, 3, 10, QLatin1Char('0')),
                 QStringLiteral("%1,%2,%3").arg(i * 61 % 256).arg((i * 31 + 80) % 256).arg(255 - i * 5),
                 system.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(system)});
    }
    void open()
    {
        card = std::make_unique<CPantoneCardDlg>(context);
        card->Create();
    }
    // The cast is unchecked, so the id must be that of a push button. On a disabled button click()
    // does nothing.
    void press(int id) { static_cast<QPushButton *>(FindControl(card.get(), id))->click(); }
    QString pageLabel() const
    {
        return static_cast<QLabel *>(FindControl(card.get(), CPantoneCardDlg::PageLabel))->text();
    }
    bool enabled(int id) const { return FindControl(card.get(), id)->isEnabled(); }
    // isHidden() tells the swatch's own state. isVisible() would be false for every swatch in the
    // tests that never show the card.
    int shownSwatches() const
    {
        int shown = 0;
        for (int k = 0; k < CPantoneCardDlg::PageSize; ++k)
            shown += card->Swatch(k)->isHidden() ? 0 : 1;
        return shown;
    }
    // Clicking toggles: a second call for the same swatch takes the mark off.
    void mark(int k) { QTest::mouseClick(card->Swatch(k), Qt::LeftButton); }
    QTreeWidgetItem *node(const QString &name) const
    {
        QTreeWidgetItem *root = card->Tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == name)
                return root->child(i);
        return nullptr;
    }
    QString system(const QString &mid)
    {
        return scalar(QStringLiteral("SELECT cColorSystem FROM JqBasicColor WHERE MID = ?"), {mid})
            .toString();
    }
    QVariant seriesKey(const QString &mid)
    {
        return scalar(QStringLiteral("SELECT cPantoneSeriesMID FROM JqBasicColor WHERE MID = ?"), {mid});
    }
    // The runner function is shared by the whole program and would answer the series dialog of a
    // later test. The card goes while the fixture it was opened on is still set up.
    void TearDown() override
    {
        ClassRunner<CPantoneSeriesDlg>::Set({});
        card.reset();
        ColourDatabase::TearDown();
    }

    std::unique_ptr<CPantoneCardDlg> card;
};

TEST_P(PantoneCardTest, PagesFortySwatchesAtATime)
{
    struct Case
    {
        int colours;
        const char *label;
        int shown;
        bool next;
    };
    // No colours still make page 1 of 1, 40 fill a page exactly, and 41 need a second. The 41 case
    // stays last because the checks after the loop go on with its card.
    const Case cases[] = {{0, "1/1", 0, false}, {40, "1/1", 40, false}, {41, "1/2", 40, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colours);
        run(QStringLiteral("DELETE FROM JqBasicColor"));
        demoCard(c.colours);
        open();
        EXPECT_EQ(pageLabel(), QString::fromUtf8(c.label));
        EXPECT_EQ(shownSwatches(), c.shown);
        EXPECT_FALSE(enabled(CPantoneCardDlg::PrevButton));
        EXPECT_EQ(enabled(CPantoneCardDlg::NextButton), c.next);
    }
    // The 41st colour alone on page 2, in Pantone number order.
    card->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card.get()));
    mark(9);
    SaveScreenshot(*card, "draw-pantone-card");
    EXPECT_EQ(card->Swatch(0)->m_strNewPantoneNo, QStringLiteral("P-001"));
    EXPECT_EQ(card->Swatch(39)->m_strNewPantoneNo, QStringLiteral("P-040"));
    press(CPantoneCardDlg::NextButton);
    EXPECT_EQ(pageLabel(), QStringLiteral("2/2"));
    EXPECT_EQ(shownSwatches(), 1);
    EXPECT_EQ(card->Swatch(0)->m_strMID, QStringLiteral("C041"));
    // For i = 41: 2501 % 256 = 197, (1271 + 80) % 256 = 71 and 255 - 205 = 50.
    EXPECT_EQ(card->Swatch(0)->m_crPatch, 197u | 71u << 8 | 50u << 16);
    EXPECT_TRUE(enabled(CPantoneCardDlg::PrevButton));
    EXPECT_FALSE(enabled(CPantoneCardDlg::NextButton));
    EXPECT_TRUE(card->Swatch(0)->toolTip().contains(QStringLiteral("颜色英文名:Demo 41")));
    SaveScreenshot(*card, "draw-pantone-card-last-page");
}

TEST_P(PantoneCardTest, MarksSurvivePagesAndTheSearchFindsNumbersAnywhere)
{
    demoCard(45);
    open();
    mark(3);
    press(CPantoneCardDlg::NextButton);
    // Swatch 0 of page 2 is C041. Its patch colour 0x3247C5 is below the 0xEBCCF4 of C004, so it
    // leads the selection although it was marked last.
    mark(0);
    press(CPantoneCardDlg::PrevButton);
    EXPECT_EQ(card->Swatch(3)->m_nMark, 1);
    EXPECT_EQ(card->Swatch(4)->m_nMark, 0);
    // In ascending patch colour.
    EXPECT_EQ(card->SelectedColours(), (QStringList{"C041", "C004"}));

    // An empty search does nothing; a search forgets the marks and finds "N-4" in N-4 and N-40 ...
    press(CPantoneCardDlg::SearchButton);
    EXPECT_EQ(card->ColourCount(), 45);
    static_cast<QLineEdit *>(FindControl(card.get(), CPantoneCardDlg::SearchEdit))
        ->setText(QStringLiteral("-4"));
    press(CPantoneCardDlg::SearchButton);
    // N-4 and N-40 to N-45 make seven. The padded P-004 and P-040 do not contain "-4".
    EXPECT_EQ(card->ColourCount(), 7);
    EXPECT_TRUE(card->SelectedColours().isEmpty());
    EXPECT_EQ(shownSwatches(), 7);

    mark(1);
    press(CPantoneCardDlg::ClearButton);
    EXPECT_EQ(card->Swatch(1)->m_nMark, 0);
    EXPECT_TRUE(card->SelectedColours().isEmpty());
}

TEST_P(PantoneCardTest, PatchColoursFromRgbTexts)
{
    struct Case
    {
        const char *rgb;
        COLORREF patch;
    };
    // Red, green and blue are filled from the lowest byte up. The third part takes the rest of the
    // text without its comma, so "3,4" gives 34. 300 keeps its low byte, 300 - 256 = 44. A missing
    // part or one without digits counts as 0.
    const Case cases[] = {
        {"255,128,0", 0x0080FF},  {"1,2,3,4", 1 | 2 << 8 | 34 << 16}, {"300,0,0", 44}, {"", 0}, {"red", 0},
        {"10, 20", 10 | 20 << 8},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CPantoneSwatch::PatchColourOf(QString::fromUtf8(c.rgb)), c.patch) << c.rgb;
}

TEST_P(PantoneCardTest, BindsEveryMarkedColourAndKeepsSeriesWithColours)
{
    demoCard(3);
    // Gives two colours one patch colour, so a selection keyed by patch colour alone would lose
    // one of them.
    run(QStringLiteral("UPDATE JqBasicColor SET cRGB = '9,9,9' WHERE MID IN ('C001', 'C002')"));
    const QString root = GetPantoneRootMID(data, context.BranchCode());
    // Placed directly under the root, where node() looks; it does not search deeper levels.
    run(QStringLiteral("INSERT INTO JqNormalType (MID, PreMID, cTypeName) VALUES ('S1', ?, 'Spring')"),
        {root});
    open();
    mark(0);
    mark(1);
    // The series dialog's choice: the series "Spring".
    int asked = 0;
    ClassRunner<CPantoneSeriesDlg>::Set([&](CPantoneSeriesDlg &dialog) {
        ++asked;
        EXPECT_EQ(dialog.m_nMode, CPantoneSeriesDlg::ChooseSeries);
        dialog.m_strChosenMID = QStringLiteral("S1");
        dialog.m_strChosenName = QStringLiteral("Spring");
        return CPantoneSeriesDlg::ResultOk;
    });
    press(CPantoneCardDlg::BindButton);
    EXPECT_EQ(asked, 1);
    // Both colours of one patch colour are bound.
    EXPECT_EQ(seriesKey(QStringLiteral("C001")).toString(), QStringLiteral("S1"));
    EXPECT_EQ(seriesKey(QStringLiteral("C002")).toString(), QStringLiteral("S1"));
    EXPECT_TRUE(seriesKey(QStringLiteral("C003")).isNull());
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("绑定色系成功!"));
    // The visible page's marks stay remembered.
    EXPECT_EQ(card->SelectedColours(), (QStringList{"C001", "C002"}));

    // A typed name binds to no series and shows as a loose colour system.
    ClassRunner<CPantoneSeriesDlg>::Set([](CPantoneSeriesDlg &dialog) {
        dialog.m_strChosenName = QStringLiteral("Typed");
        return CPantoneSeriesDlg::ResultOk;
    });
    // Unmarking a remembered colour lets it go.
    mark(0);
    // Marks toggle, so C001 and C002 are now off and the next binding touches C003 alone.
    mark(1);
    mark(2);
    press(CPantoneCardDlg::BindButton);
    EXPECT_EQ(system(QStringLiteral("C001")), QStringLiteral("Spring"));
    EXPECT_TRUE(seriesKey(QStringLiteral("C003")).isNull());
    EXPECT_EQ(system(QStringLiteral("C003")), QStringLiteral("Typed"));
    ASSERT_NE(node(QStringLiteral("Typed")), nullptr);
    // The node's UserRole data is the series key, empty for a name that belongs to no series.
    EXPECT_TRUE(node(QStringLiteral("Typed"))->data(0, Qt::UserRole).toString().isEmpty());

    // Selecting a node filters by its colour system.
    card->Tree()->setCurrentItem(node(QStringLiteral("Typed")));
    EXPECT_EQ(card->ColourCount(), 1);
    card->Tree()->setCurrentItem(card->Tree()->topLevelItem(0));
    EXPECT_EQ(card->ColourCount(), 3);

    // Unbinding clears both columns.
    mark(2);
    // Since marks toggle, C003 must have come out of the tree selections unmarked for the click
    // above to pick it.
    press(CPantoneCardDlg::UnbindButton);
    EXPECT_TRUE(seriesKey(QStringLiteral("C003")).isNull());
    // Asks for IS NULL in the query, because toString() gives the same empty text for NULL and for
    // an empty string.
    EXPECT_EQ(scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM JqBasicColor WHERE MID = 'C003' AND cColorSystem IS NULL"))
                  .toInt(),
              1);

    // A series with bound colours is not deleted: the tree's menu 669, its delete command.
    run(QStringLiteral(
        "UPDATE JqBasicColor SET cPantoneSeriesMID = 'S1', cColorSystem = 'Spring' WHERE MID = 'C001'"));
    // An item under a collapsed parent has an empty visualItemRect(), and the right click below
    // needs a point inside the row.
    card->Tree()->topLevelItem(0)->setExpanded(true);
    AnsweringMenu presenter;
    presenter.answer = CPantoneCardDlg::DeleteSeriesCommand;
    boxes.setAnswer(IDYES);
    card->show();
    QTreeWidgetItem *spring = node(QStringLiteral("Spring"));
    ASSERT_NE(spring, nullptr);
    card->OnTreeRightClick(card->Tree()->visualItemRect(spring).center());
    EXPECT_EQ(presenter.shown, (QList<QPair<int, int>>{{CPantoneCardDlg::SeriesMenu, 0}}));
    EXPECT_EQ(card->Tree()->currentItem(), spring);
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("Spring存在绑定Pantone色，不能删除!"));
    EXPECT_EQ(count(QStringLiteral("JqNormalType"), QStringLiteral("MID = 'S1'")), 1);
    // Without bound colours it goes.
    run(QStringLiteral("UPDATE JqBasicColor SET cPantoneSeriesMID = NULL"));
    // Looked up again instead of reusing spring, which would dangle if the tree has been rebuilt
    // since.
    card->OnTreeRightClick(card->Tree()->visualItemRect(node(QStringLiteral("Spring"))).center());
    EXPECT_EQ(count(QStringLiteral("JqNormalType"), QStringLiteral("MID = 'S1'")), 0);
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("已删除色系"));
    // Its colour keeps the name, now a loose colour system.
    ASSERT_NE(node(QStringLiteral("Spring")), nullptr);
    EXPECT_TRUE(node(QStringLiteral("Spring"))->data(0, Qt::UserRole).toString().isEmpty());
}

TEST_P(PantoneCardTest, TheTreeMenuMakesSeriesAndTheSwatchMenuEditsCustomNumbers)
{
    demoCard(2);
    open();
    card->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card.get()));
    AnsweringMenu presenter;
    // New series through the real series dialog.
    presenter.answer = CPantoneCardDlg::NewSeriesCommand;
    // No runner function is set yet, so the real dialog opens. The first function waits in it
    // while the second types the name and presses OK.
    WithModalDialog<CPantoneSeriesDlg>(
        [&] { card->OnTreeRightClick(card->Tree()->visualItemRect(card->Tree()->topLevelItem(0)).center()); },
        [](CPantoneSeriesDlg &dialog) {
            static_cast<QLineEdit *>(FindControl(&dialog, CPantoneSeriesDlg::InputEdit))
                ->setText(QStringLiteral("Autumn"));
            static_cast<QPushButton *>(FindControl(&dialog, CPantoneSeriesDlg::OkButton))->click();
        });
    EXPECT_NE(node(QStringLiteral("Autumn")), nullptr);
    // The root is neither renamed nor deleted.
    presenter.answer = CPantoneCardDlg::EditSeriesCommand;
    card->OnTreeRightClick(card->Tree()->visualItemRect(card->Tree()->topLevelItem(0)).center());
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("Don't do it!"));

    // A right click outside every swatch shows no menu; on a swatch menu 671.
    presenter.shown.clear();
    card->ShowSwatchMenu(QPoint(1, 1));
    EXPECT_TRUE(presenter.shown.isEmpty());
    presenter.answer = CPantoneCardDlg::CustomNoCommand;
    // This function types into the dialog and calls its OnOK(), so the dialog's own checking and
    // saving run; the earlier ones just set the chosen fields.
    ClassRunner<CPantoneSeriesDlg>::Set([](CPantoneSeriesDlg &dialog) {
        EXPECT_EQ(dialog.m_nMode, CPantoneSeriesDlg::CustomColourNo);
        EXPECT_EQ(dialog.m_strColourMID, QStringLiteral("C002"));
        static_cast<QLineEdit *>(FindControl(&dialog, CPantoneSeriesDlg::InputEdit))
            ->setText(QStringLiteral("My 2"));
        dialog.OnOK();
        return dialog.result();
    });
    // The menu takes a point in the card's coordinates, so the swatch's centre is mapped there
    // first.
    card->ShowSwatchMenu(card->Swatch(1)->mapTo(card.get(), card->Swatch(1)->rect().center()));
    EXPECT_EQ(presenter.shown, (QList<QPair<int, int>>{{CPantoneCardDlg::CustomNoMenu, 0}}));
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("自定义色号编辑成功!"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT cDIYPantoneColorNo FROM JqBasicColor WHERE MID = 'C002'")).toString(),
        QStringLiteral("My 2"));
    EXPECT_EQ(card->Swatch(1)->m_strDIYPantoneColorNo, QStringLiteral("My 2"));
}

QELVO_BACKEND_TESTS(PantoneCardTest);

} // namespace
