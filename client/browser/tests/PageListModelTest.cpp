// The page selector's items made on demand: their texts, a count of any size taken at once
// and the selector's own clear().
#include "PageListModel.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(PageListModel, EveryPageReadsItsNumberOverTheCount)
{
    // A count of 0 and a negative one both have to leave an empty list; 50000 shows that a large
    // count needs no items made beforehand.
    const struct
    {
        int pageCount;
        int rows;
        QString first;
        QString last;
    } cases[] = {
        {0, 0, {}, {}},
        {-3, 0, {}, {}},
        {1, 1, QStringLiteral("1/1"), QStringLiteral("1/1")},
        {12, 12, QStringLiteral("1/12"), QStringLiteral("12/12")},
        {50000, 50000, QStringLiteral("1/50000"), QStringLiteral("50000/50000")},
    };
    for (const auto &c : cases) {
        PageListModel pages;
        pages.setPageCount(c.pageCount);
        EXPECT_EQ(pages.rowCount(), c.rows) << c.pageCount;
        EXPECT_EQ(pages.data(pages.index(0)).toString(), c.first) << c.pageCount;
        // For an empty list this asks for index(-1), which is invalid; its data reads as an empty
        // string and so equals the empty text expected in the table.
        EXPECT_EQ(pages.data(pages.index(c.rows - 1)).toString(), c.last) << c.pageCount;
        EXPECT_FALSE(pages.data(pages.index(c.rows)).isValid()) << c.pageCount;
        EXPECT_FALSE(pages.data(pages.index(0), Qt::DecorationRole).isValid()) << c.pageCount;
    }
}

TEST(PageListModel, TheSelectorShowsChoosesAndClearsTheItems)
{
    QComboBox selector;
    PageListModel *pages = PageListModel::install(selector);
    pages->setPageCount(40);
    selector.setCurrentIndex(39);
    EXPECT_EQ(selector.count(), 40);
    EXPECT_EQ(selector.currentText(), QStringLiteral("40/40"));
    EXPECT_EQ(selector.itemText(6), QStringLiteral("7/40"));

    // A part of the list can't be taken out, neither the first ten rows nor the last 35, because
    // each text is derived from the count. QComboBox::clear() removes the whole range, which the
    // model does accept.
    EXPECT_FALSE(pages->removeRows(0, 10));
    EXPECT_FALSE(pages->removeRows(5, 35));
    EXPECT_EQ(selector.count(), 40);

    selector.clear();
    EXPECT_EQ(selector.count(), 0);
    EXPECT_EQ(selector.currentIndex(), -1);
    // Clearing doesn't detach the model: the selector follows the next count.
    pages->setPageCount(3);
    EXPECT_EQ(selector.count(), 3);
}
