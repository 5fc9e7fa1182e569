/*
 * Checks the dialog that offers a style the library colours it lacks, from filling the grid
 * through searching and ticking to the scheme drawings made on OK. The fixture writes library and
 * style colours into the test database, opens the dialog over it and reads the grid back as short
 * strings. Outcomes are read from the dialog, from the context it was given and from the recorded
 * message boxes. Keys are set before Create, and ticks go through the grid's own items.
 */
#include "ColourDatabase.h"

#include "draw/colours/CSelectStyleColorDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class StyleColourSelectionTest : public ColourDatabase
{
protected:
    // Style S owns C2 out of C1 to C3, which leaves C1 and C3 to offer; OTHER owns C1, which
    // leaves C2 and C3.
    void setUpDatabase() override
    {
        ColourDatabase::setUpDatabase();
        for (int n = 1; n <= 3; ++n)
            libraryColour(QStringLiteral("L%1").arg(n), QStringLiteral("C%1").arg(n),
                          QStringLiteral("Colour %1").arg(n), 0x10 * n, {}, n);
        styleColour(QStringLiteral("S"), QStringLiteral("C2"));
        // Built from the type alone, the variant is null and stands for SQL NULL. A NOT IN over
        // numbers that include NULL matches no row, so a query written that way would leave the
        // grid empty.
        styleColour(QStringLiteral("S"), QVariant(QMetaType(QMetaType::QString)));
        styleColour(QStringLiteral("OTHER"), QStringLiteral("C1"));
    }
    void styleColour(const QString &style, const QVariant &number)
    {
        run(QStringLiteral("INSERT INTO JqStyleColor (MID, LID, cColorNo) VALUES (?, ?, ?)"),
            {QStringLiteral("SC%1").arg(++m_styleColours), style, number});
    }
    std::unique_ptr<CSelectStyleColorDlg> dialog()
    {
        auto dlg = std::make_unique<CSelectStyleColorDlg>(context);
        dlg->m_strProductStyleMID = QStringLiteral("K");
        dlg->m_strStyleFileName = QStringLiteral("Task");
        dlg->m_strStyleMID = QStringLiteral("S");
        dlg->m_strDesignTaskMID = QStringLiteral("D");
        dlg->Create();
        dlg->show();
        return dlg;
    }
    // Column 1 holds the colour number and column 5 the tick box: a ticked C1 reads "C1*", an
    // unticked one "C1".
    static QStringList listed(const CSelectStyleColorDlg &dlg)
    {
        QStringList numbers;
        for (int row = 0; row < dlg.m_pGrid->rowCount(); ++row)
            numbers << dlg.m_pGrid->item(row, 1)->text() +
                           (dlg.m_pGrid->item(row, 5)->checkState() == Qt::Checked ? QStringLiteral("*")
                                                                                   : QString());
        return numbers;
    }
    // A number that is not in the grid at the moment changes nothing and reports nothing, so list
    // it before ticking.
    static void tick(CSelectStyleColorDlg &dlg, const QString &number, bool on)
    {
        for (int row = 0; row < dlg.m_pGrid->rowCount(); ++row) {
            if (dlg.m_pGrid->item(row, 1)->text() == number)
                dlg.m_pGrid->item(row, 5)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // setText replaces the whole text and emits textChanged but not textEdited.
    static void type(QLineEdit *box, const QString &text) { box->setText(text); }

    int m_styleColours = 0;
};

TEST_P(StyleColourSelectionTest, TheColoursTheStyleLacksAreListedAndSearchedByOneBox)
{
    auto dlg = dialog();
    EXPECT_EQ(listed(*dlg), (QStringList{QStringLiteral("C1"), QStringLiteral("C3")}))
        << "a style colour without a number hides nothing";
    // Red sits in the lowest byte of the stored colour, so 0x10 becomes (16, 0, 0).
    EXPECT_EQ(dlg->m_pGrid->item(0, 4)->background().color(), QColor(0x10, 0, 0));
    EXPECT_EQ(dlg->m_pGrid->item(0, 2)->text(), QStringLiteral("C1色"));
    const struct
    {
        QLineEdit *box;
        const char *text;
        QStringList numbers;
    } searches[] = {
        {dlg->m_pNumberFilter, "1", {QStringLiteral("C1")}},
        {dlg->m_pChineseFilter, "3色", {QStringLiteral("C3")}}, // the number box is ignored
        {dlg->m_pEnglishFilter, "colour", {QStringLiteral("C1"), QStringLiteral("C3")}},
        {dlg->m_pNumberFilter, "%", {}},  // taken literally
        {dlg->m_pNumberFilter, "C2", {}}, // the style's own
    };
    // The test clears no box between rounds: "3色" is typed after the number box was given "1" and
    // must still find C3.
    for (const auto &search : searches) {
        type(search.box, QString::fromUtf8(search.text));
        EXPECT_EQ(listed(*dlg), search.numbers) << search.text;
    }
}

TEST_P(StyleColourSelectionTest, TicksFollowTheColoursAcrossSearches)
{
    auto dlg = dialog();
    tick(*dlg, QStringLiteral("C3"), true);
    tick(*dlg, QStringLiteral("C1"), true);
    // C3 leaves the grid while ticked, so its tick has to be restored from outside the grid's
    // items when the next search lists it again.
    type(dlg->m_pNumberFilter, QStringLiteral("1"));
    EXPECT_EQ(listed(*dlg), QStringList{QStringLiteral("C1*")});
    type(dlg->m_pNumberFilter, QStringLiteral("C"));
    EXPECT_EQ(listed(*dlg), (QStringList{QStringLiteral("C1*"), QStringLiteral("C3*")}));
    tick(*dlg, QStringLiteral("C3"), false);
    ASSERT_EQ(dlg->m_pickedColours.size(), 1);
    EXPECT_EQ(dlg->m_pickedColours[0].colorNo, QStringLiteral("C1"));
    EXPECT_EQ(dlg->m_pickedColours[0].colType, 0x10);
}

TEST_P(StyleColourSelectionTest, OkMakesOneSchemeDrawingPerTickedColourInTickingOrder)
{
    auto dlg = dialog();
    tick(*dlg, QStringLiteral("C3"), true);
    tick(*dlg, QStringLiteral("C1"), true);
    // findChild without a name returns the first push button it finds, so this relies on OK being
    // that one.
    QTest::mouseClick(dlg->findChild<QPushButton *>(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), CSelectStyleColorDlg::ResultAdded);
    ASSERT_EQ(context.schemeDocuments.size(), 2);
    const SchemeDocument &first = context.schemeDocuments[0];
    // C3 was ticked first, so it gets number 1 and the suffix (1) although the grid lists C1
    // before it.
    EXPECT_EQ(first.folderName, QStringLiteral("C3色(1)"));
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.colour.colType, 0x30);
    EXPECT_EQ(first.source.recordKey, QStringLiteral("K"));
    EXPECT_EQ(first.source.fileName, QStringLiteral("Task"));
    EXPECT_TRUE(first.colours.isEmpty());
    EXPECT_EQ(context.schemeDocuments[1].folderName, QStringLiteral("C1色(2)"));
    // Two drawings are added but the thumbnails are rebuilt once.
    EXPECT_EQ(context.calls, QStringList{QStringLiteral("rebuild thumbs")});
}

TEST_P(StyleColourSelectionTest, WithoutKeysTheActiveDrawingsAreTakenAndAnUnsavedTaskStaysOpen)
{
    context.source.styleKey = QStringLiteral("OTHER");
    auto dlg = std::make_unique<CSelectStyleColorDlg>(context);
    dlg->Create();
    dlg->show();
    EXPECT_EQ(listed(*dlg), (QStringList{QStringLiteral("C2"), QStringLiteral("C3")})) << "the active style";
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), CSelectStyleColorDlg::ResultAdded) << "none ticked: ends";
    EXPECT_TRUE(context.schemeDocuments.isEmpty());

    // The new source carries a style key and no task, which is the unsaved case; the dialog opens
    // and lists as usual, and only OK with a ticked colour is refused.
    context.source = SchemeSource{};
    context.source.styleKey = QStringLiteral("S");
    auto unsaved = std::make_unique<CSelectStyleColorDlg>(context);
    unsaved->Create();
    unsaved->show();
    tick(*unsaved, QStringLiteral("C1"), true);
    unsaved->setResult(0);
    unsaved->OnOK();
    EXPECT_TRUE(context.schemeDocuments.isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("款式任务没有保存"));
    EXPECT_TRUE(unsaved->isVisible()) << "the dialog stays open";
}

} // namespace

QELVO_BACKEND_TESTS(StyleColourSelectionTest);
