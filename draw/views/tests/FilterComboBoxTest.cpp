/*
 * Drives a combo box by keys, list calls and loss of focus, and compares its rows, its edit field
 * and its item records afterwards. The mode decides what typing does: Filter narrows the rows to
 * the matches, AutoComplete fills in the rest of an entry, and Plain leaves the text as typed
 * until focus is lost. The records outlast the narrowing, so rows and records are checked apart.
 * The cases that type or open the list use a fixture that waits for an active window, then gives
 * the box the focus.
 */
#include "CFilterComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the rows the box offers at the moment, in their order. Items hidden by the filter are
// missing here although Items() still holds them.
QStringList Entries(const QComboBox &box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// Cotton, cord and Silk in a shown box of that mode and match kind.
struct ComboFixture
{
    explicit ComboFixture(int mode, int matchKind = 0, bool dropDownList = false) : box(nullptr, dropDownList)
    {
        box.m_nMode = mode;
        box.m_nMatchKind = matchKind;
        for (const char *text : {"Cotton", "cord", "Silk"})
            box.AddString(QString::fromLatin1(text));
        box.resize(160, 26);
        box.show();
        box.activateWindow();
        // Widget focus takes effect only in an active window, so the wait comes before setFocus.
        // The check is an EXPECT because an ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
    }
    ~ComboFixture() { box.hidePopup(); }
    // Needs an editable box: a drop-down list has no line edit, and lineEdit() is then null.
    void Type(const QString &text) { QTest::keyClicks(box.lineEdit(), text); }
    bool ListOpen() const { return box.view()->isVisible(); }

    CFilterComboBox box;
};

TEST(FilterComboBox, ItemRecords)
{
    CFilterComboBox box;
    // AddString returns the index of the new entry, so the first two calls give 0 and 1.
    EXPECT_EQ(box.AddString(QStringLiteral("Cotton")), 0);
    EXPECT_EQ(box.AddString(QStringLiteral("cord")), 1);
    // Adding entries selects none and leaves the edit field empty.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.lineEdit()->text(), QString());
    ASSERT_EQ(box.Items().size(), 2u);
    EXPECT_EQ(box.Items()[1]->m_strText, QStringLiteral("cord"));
    EXPECT_EQ(box.Items()[1]->m_bShown, 1);
    // -1 is the data value of an entry for which none was given.
    EXPECT_EQ(box.Items()[1]->m_nData, -1);
    box.SetCurSel(1);
    EXPECT_EQ(box.CurrentText(), QStringLiteral("cord"));
    // An invalid index leaves the current text.
    box.SetCurSel(5);
    EXPECT_EQ(box.CurrentText(), QStringLiteral("cord"));
    // A reset empties the records and the rows together, and also the current text, which was
    // still "cord".
    box.ResetContent();
    EXPECT_TRUE(box.Items().empty());
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.CurrentText(), QString());
    EXPECT_EQ(box.lineEdit()->text(), QString());
}

// Match kind 0 compares the start of an entry and kind 1 any place in it, both without regard to
// case. So "il" finds nothing under kind 0 but finds Silk under kind 1. When nothing matches, all
// rows come back and the list closes, so the user is never left with an empty list.
TEST(FilterComboBox, FilterModeNarrowsTheList)
{
    const struct
    {
        int matchKind;
        const char *typed;
        QStringList entries;
        bool open;
    } cases[] = {
        {0, "co", {"Cotton", "cord"}, true},
        {0, "CO", {"Cotton", "cord"}, true},
        {0, "cot", {"Cotton"}, true},
        {0, "il", {"Cotton", "cord", "Silk"}, false},
        {0, "x", {"Cotton", "cord", "Silk"}, false},
        {1, "il", {"Silk"}, true},
        {1, "o", {"Cotton", "cord"}, true},
    };
    for (const auto &c : cases) {
        ComboFixture f(CFilterComboBox::Filter, c.matchKind);
        f.Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Entries(f.box), c.entries) << c.typed;
        EXPECT_EQ(f.ListOpen(), c.open) << c.typed;
        EXPECT_EQ(f.box.lineEdit()->text(), QString::fromLatin1(c.typed));
        // Filtering takes away rows, not records.
        EXPECT_EQ(f.box.Items().size(), 3u);
    }
}

TEST(FilterComboBox, ClosingTheListBringsTheHiddenItemsBack)
{
    ComboFixture f(CFilterComboBox::Filter);
    f.Type(QStringLiteral("s"));
    EXPECT_EQ(Entries(f.box), QStringList{QStringLiteral("Silk")});
    f.box.hidePopup();
    // The hidden items are put back behind the matches, so the order is no longer the one they
    // were added in. An index kept from before the filtering may name another entry.
    EXPECT_EQ(Entries(f.box), (QStringList{"Silk", "Cotton", "cord"}));
    for (const auto &item : f.box.Items())
        EXPECT_EQ(item->m_bShown, 1);
    // Typing on in the open list goes into the edit field.
    f.box.lineEdit()->clear();
    f.Type(QStringLiteral("c"));
    ASSERT_TRUE(f.ListOpen());
    // These keys go to the list and not to the edit field, and the box has to pass them on. After
    // "cot" the filter also drops cord, which "c" had kept.
    QTest::keyClick(f.box.view(), Qt::Key_O);
    QTest::keyClick(f.box.view(), Qt::Key_T);
    EXPECT_EQ(f.box.lineEdit()->text(), QStringLiteral("cot"));
    EXPECT_EQ(Entries(f.box), QStringList{QStringLiteral("Cotton")});
}

TEST(FilterComboBox, AutoCompleteFillsTheTail)
{
    ComboFixture f(CFilterComboBox::AutoComplete);
    f.Type(QStringLiteral("Co"));
    EXPECT_EQ(f.box.lineEdit()->text(), QStringLiteral("Cotton"));
    // The completed part is selected so that the next key replaces it. The typed "Co" stays
    // outside the selection.
    EXPECT_EQ(f.box.lineEdit()->selectedText(), QStringLiteral("tton"));
    EXPECT_EQ(f.box.CurrentText(), QStringLiteral("Cotton"));
    EXPECT_EQ(f.box.currentIndex(), 0);
    // Backspace takes the tail away and completes nothing.
    QTest::keyClick(f.box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(f.box.lineEdit()->text(), QStringLiteral("Co"));
    // Were completion still allowed after Backspace, the tail would come straight back and could
    // not be deleted.
    EXPECT_EQ(f.box.m_bCompletionAllowed, 0);
    // The next letter completes again, case aside; a text without an entry stays as typed.
    f.Type(QStringLiteral("r"));
    // The "r" makes "Cor", which matches cord; the field takes the entry's own spelling, so the
    // typed capital is lost.
    EXPECT_EQ(f.box.lineEdit()->text(), QStringLiteral("cord"));
    EXPECT_EQ(f.box.lineEdit()->selectedText(), QStringLiteral("d"));
    f.box.lineEdit()->clear();
    f.Type(QStringLiteral("si"));
    EXPECT_EQ(f.box.lineEdit()->text(), QStringLiteral("Silk"));
    EXPECT_EQ(f.box.lineEdit()->selectedText(), QStringLiteral("lk"));
    f.box.lineEdit()->clear();
    f.Type(QStringLiteral("wo"));
    EXPECT_EQ(f.box.lineEdit()->text(), QStringLiteral("wo"));
    EXPECT_EQ(f.box.currentIndex(), -1);
    // The list itself never narrows in this mode.
    EXPECT_EQ(f.box.count(), 3);
}

// Only a text that equals a whole entry, case aside, is settled on: "SILK" becomes Silk, while
// "co" stays as typed with no selection. In Filter mode cord is at row 0 and not 1, because
// filtering left it alone in the list and the others were put back behind it.
TEST(FilterComboBox, LeavingSettlesOnTheWholeEntry)
{
    const struct
    {
        int mode;
        const char *typed;
        int selected;
        const char *text;
    } cases[] = {
        {CFilterComboBox::Filter, "cord", 0, "cord"},
        {CFilterComboBox::Plain, "cord", 1, "cord"},
        {CFilterComboBox::Plain, "SILK", 2, "Silk"},
        {CFilterComboBox::Plain, "co", -1, "co"},
    };
    for (const auto &c : cases) {
        ComboFixture f(c.mode);
        QLineEdit other;
        other.show();
        f.Type(QString::fromLatin1(c.typed));
        f.box.hidePopup();
        f.box.OnKillFocus();
        // From the table only the sign of the selected index counts; the row itself is looked up
        // by its text.
        EXPECT_EQ(f.box.currentIndex(), c.selected >= 0 ? f.box.findText(QString::fromLatin1(c.text)) : -1)
            << c.typed;
        EXPECT_EQ(f.box.CurrentText(), QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(f.box.lineEdit()->text(), QString::fromLatin1(c.text)) << c.typed;
    }
}

TEST(FilterComboBox, DropDownListNeverFilters)
{
    ComboFixture f(CFilterComboBox::Filter, 0, true);
    EXPECT_FALSE(f.box.isEditable());
    f.box.OnEditChange();
    // Without an edit field the keys go to the box itself.
    QTest::keyClicks(&f.box, QStringLiteral("co"));
    EXPECT_EQ(f.box.count(), 3);
    // Keyboard search in the open list finds whole entries only.
    f.box.showPopup();
    // Starting on Silk makes a wrong jump visible, since both Cotton and cord begin with "co".
    f.box.view()->setCurrentIndex(f.box.model()->index(2, 0));
    f.box.view()->keyboardSearch(QStringLiteral("co"));
    EXPECT_EQ(f.box.view()->currentIndex().row(), 2);
    // Keys that follow within the input interval are joined to one search text. The wait outlasts
    // it, so that "CORD" starts a new search.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    f.box.view()->keyboardSearch(QStringLiteral("CORD"));
    EXPECT_EQ(f.box.view()->currentIndex().row(), 1);
}

TEST(FilterComboBox, DropWidthFitsTheWidestEntry)
{
    for (const int fit : {0, 1}) {
        ComboFixture f(CFilterComboBox::Plain);
        const QString wide = QStringLiteral("Brushed cotton twill, heavy");
        f.box.AddString(wide);
        f.box.m_bFitDropWidth = fit;
        // The box is made narrower than the long entry, so a list that merely followed the box
        // would be too small for it.
        f.box.resize(60, 26);
        f.box.showPopup();
        const int text = f.box.fontMetrics().horizontalAdvance(wide);
        if (fit)
            EXPECT_GT(f.box.view()->width(), text);
        else
            EXPECT_LT(f.box.view()->minimumWidth(), text);
    }
}

TEST(FilterComboBox, SelectionFollowsAndClearsTheHighlight)
{
    ComboFixture f(CFilterComboBox::Plain);
    f.box.m_bHighlight = 1;
    f.box.m_bRedText = 1;
    // repaint() paints at once, so the palette is read after both flags have been taken into
    // account.
    f.box.lineEdit()->repaint();
    EXPECT_EQ(f.box.lineEdit()->palette().color(QPalette::Base), QColor(255, 180, 180));
    EXPECT_EQ(f.box.lineEdit()->palette().color(QPalette::Text), QColor(220, 0, 0));
    f.box.showPopup();
    QTest::keyClick(f.box.view(), Qt::Key_Down);
    QTest::keyClick(f.box.view(), Qt::Key_Return);
    // Choosing an entry from the list ends the highlight but not the red text, so the two flags
    // are independent.
    EXPECT_EQ(f.box.m_bHighlight, 0);
    EXPECT_EQ(f.box.CurrentText(), f.box.currentText());
    EXPECT_NE(f.box.lineEdit()->palette().color(QPalette::Base), QColor(255, 180, 180));
    EXPECT_EQ(f.box.lineEdit()->palette().color(QPalette::Text), QColor(220, 0, 0));
}

} // namespace
