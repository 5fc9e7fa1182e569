/*
 * Checks the calls that add, list and edit key words in TBX_KeyWords, where a row holds a group, a
 * key word and its maker. The set-up fills the table through AddKeyWord itself, so the other tests
 * rest on that call working. The listing tests compare the items of real Qt widgets with the order
 * in which the rows were added, and the failure tests drop the connection or pass an unusable
 * column name and then look at the boxes shown.
 */
#include "SqlDbFixture.h"

#include <QComboBox>
#include <QListWidget>

namespace {

class KeyWordOperations : public SqlDbFixture
{
protected:
    // Gives six rows: three of Collar, two of Pocket and one of Cuff. Several expected counts and
    // orders below depend on exactly these rows and their sequence.
    void fill() override
    {
        // Added in an order that is not the alphabetical one.
        db.AddKeyWord(QStringLiteral("Collar"), QStringLiteral("stand"), QStringLiteral("ann"));
        db.AddKeyWord(QStringLiteral("Collar"), QStringLiteral("notch"), QStringLiteral("bob"));
        db.AddKeyWord(QStringLiteral("Collar"), QStringLiteral("band"), QStringLiteral("ann"));
        db.AddKeyWord(QStringLiteral("Pocket"), QStringLiteral("patch"), QStringLiteral("bob"));
        db.AddKeyWord(QStringLiteral("Pocket"), QStringLiteral("welt"), QString());
        // Leaves SubName NULL, which the list box test needs for its empty item.
        run(QStringLiteral("INSERT INTO TBX_KeyWords (GroupName, cMaker) VALUES ('Cuff', 'ann')"));
    }
    // Takes the texts in the order shown, so that a comparison also checks the sequence.
    static QStringList items(const QListWidget &list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text();
        return out;
    }
    static QStringList items(const QComboBox &combo)
    {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i)
            out << combo.itemText(i);
        return out;
    }
};

// The six rows were written by fill(), so an empty box list here covers those calls as well.
TEST_P(KeyWordOperations, AddWritesGroupKeyWordAndMaker)
{
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords")).toInt(), 6);
    EXPECT_EQ(scalar(QStringLiteral("SELECT cMaker FROM TBX_KeyWords WHERE SubName = 'notch'")).toString(),
              QStringLiteral("bob"));
    // An empty maker is stored as NULL and not as an empty text.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT cMaker FROM TBX_KeyWords WHERE SubName = 'welt'")).isNull());
    // Nothing keeps a key word from being added twice.
    db.AddKeyWord(QStringLiteral("Collar"), QStringLiteral("stand"), QStringLiteral("ann"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords WHERE SubName = 'stand'")).toInt(), 2);
}

// The maker counts only when byMaker is 1. With 0 even "nobody" gets all three Collar words, with
// 1 "ann" gets stand and band but not bob's notch.
TEST_P(KeyWordOperations, ListBoxShowsAGroupInItsOrder)
{
    struct KeyWordOperationsCase
    {
        const char *group;
        int byMaker;
        const char *maker;
        QStringList expected;
    };
    const QList<KeyWordOperationsCase> cases = {
        {"Collar", 0, "", {"stand", "notch", "band"}},
        {"Collar", 0, "nobody", {"stand", "notch", "band"}},
        {"Collar", 1, "ann", {"stand", "band"}},
        {"Pocket", 1, "bob", {"patch"}},
        {"Cuff", 0, "", {""}}, // a NULL key word is an empty item
        {"Hem", 0, "", {}},
    };
    for (const KeyWordOperationsCase &c : cases) {
        QListWidget list;
        // Sorted items would read band, notch, stand, so the expected stand, notch, band shows
        // that the widget did not sort them.
        list.setSortingEnabled(true); // the selection's order is kept all the same
        // No expected list contains this item, so the call must empty the widget first, even for
        // Hem, which has no rows.
        list.addItem(QStringLiteral("stale"));
        db.ShowListBoxInfo(list, QString::fromLatin1(c.group), QStringLiteral("SubName"), c.byMaker,
                           QString::fromLatin1(c.maker));
        EXPECT_EQ(items(list), c.expected) << c.group << " " << c.maker;
        // The caller's sorting setting must be in force again after the call.
        EXPECT_TRUE(list.isSortingEnabled());
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(KeyWordOperations, ListBoxFailures)
{
    QListWidget list;
    // A column the table does not have: one empty item per row, each after its report.
    db.ShowListBoxInfo(list, QStringLiteral("Collar"), QStringLiteral("NoColumn"), 0, QString());
    EXPECT_EQ(items(list), QStringList({"", "", ""}));
    // Collar has three rows, and each failed read shows a box of its own.
    EXPECT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(db.m_bError, 1);

    // The connection goes while the list still holds its three empty items. They must survive, so
    // the list may be emptied only once the query has opened.
    boxes.clear();
    db.m_pConnection.reset();
    db.ShowListBoxInfo(list, QStringLiteral("Collar"), QStringLiteral("SubName"), 0, QString());
    EXPECT_EQ(items(list), QStringList({"", "", ""})); // kept
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Open")});
}

// Collar starts at the first row, Pocket at the fourth and Cuff at the sixth, which gives the
// order without a maker. With "ann" the two Collar rows, stand and band, make one item, followed
// by Cuff.
TEST_P(KeyWordOperations, ComboBoxOffersEachGroupOnce)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    // In the order of each group's first row.
    db.ShowGpName(combo, QStringLiteral("GroupName"), 0, QString());
    EXPECT_EQ(items(combo), QStringList({"Collar", "Pocket", "Cuff"}));
    db.ShowGpName(combo, QStringLiteral("GroupName"), 1, QStringLiteral("bob"));
    EXPECT_EQ(items(combo), QStringList({"Collar", "Pocket"}));
    db.ShowGpName(combo, QStringLiteral("GroupName"), 1, QStringLiteral("ann"));
    EXPECT_EQ(items(combo), QStringList({"Collar", "Cuff"}));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A column name is part of the statement and cannot be bound as a value. This one is refused
    // with a box, the combo keeps its two items from the call before, and the table still has its
    // six rows.
    db.ShowGpName(combo, QStringLiteral("GroupName; DROP TABLE TBX_KeyWords"), 0, QString());
    EXPECT_EQ(captions(), QStringList{QStringLiteral("ShowGpName")});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords")).toInt(), 6);
}

// Only the first row of the group changes: stand of Collar becomes mandarin of Neck. Collar is
// left with notch and band, hence the count of 2.
TEST_P(KeyWordOperations, EditChangesTheFirstKeyWordOfTheGroup)
{
    db.EditGPAndSubName(QStringLiteral("Collar"), QStringLiteral("Neck"), QStringLiteral("mandarin"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(db.IsOpen()); // not closed
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT GroupName FROM TBX_KeyWords WHERE SubName = 'mandarin'")).toString(),
        QStringLiteral("Neck"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords WHERE GroupName = 'Collar'")).toInt(),
              2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords WHERE SubName = 'stand'")).toInt(), 0);
    // An empty text keeps the column; a group without rows changes nothing.
    db.EditGPAndSubName(QStringLiteral("Neck"), QString(), QStringLiteral("funnel"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT GroupName FROM TBX_KeyWords WHERE SubName = 'funnel'")).toString(),
        QStringLiteral("Neck"));
    db.EditGPAndSubName(QStringLiteral("Hem"), QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords WHERE GroupName = 'x'")).toInt(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Both calls report under their own names. AddKeyWord adds its box after the one from Open, and
// for the edit only the last caption is checked.
TEST_P(KeyWordOperations, AddWithoutConnectionIsReported)
{
    db.m_pConnection.reset();
    db.AddKeyWord(QStringLiteral("Collar"), QStringLiteral("x"), QString());
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("AddKeyWord")}));
    db.EditGPAndSubName(QStringLiteral("Collar"), QStringLiteral("x"), QString());
    EXPECT_EQ(captions().last(), QStringLiteral("EditGPAndSubName"));
}

QELVO_BACKEND_TESTS(KeyWordOperations);

} // namespace
