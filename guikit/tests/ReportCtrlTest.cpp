// The report list: columns from the heading text, the hidden key column, cells, the first
// selected row and deletes.
#include "CReportCtrl.h"

#include <QHeaderView>
#include <gtest/gtest.h>

TEST(CReportCtrl, HeadingTextSetsOrRefusesTheColumns)
{
    struct ReportCtrlCase
    {
        const char *headings;
        bool accepted;
        int columns;
    };
    const ReportCtrlCase cases[] = {
        {"编码,60;部位,100;键,0;", true, 3},
        {"a,10;b,20", true, 2},
        {"a,10;,20;", false, 0},
        {"a,10;b;", false, 0},
        {"a,10;b,x;", false, 0},
        {"a,10;b,-1;", false, 0},
        {"", true, 0},
    };
    for (const ReportCtrlCase &c : cases) {
        CReportCtrl report;
        EXPECT_EQ(report.SetColumnHeader(QString::fromUtf8(c.headings)), c.accepted) << c.headings;
        EXPECT_EQ(report.columnCount(), c.accepted ? c.columns : 1) << c.headings;
    }
    CReportCtrl report;
    ASSERT_TRUE(report.SetColumnHeader(QStringLiteral("编码,60;部位,100;键,0;")));
    EXPECT_EQ(report.headerItem()->text(1), QStringLiteral("部位"));
    EXPECT_EQ(report.columnWidth(1), 100);
    EXPECT_FALSE(report.isColumnHidden(1));
    EXPECT_TRUE(report.isColumnHidden(2));
    report.InsertItem({QStringLiteral("1"), QStringLiteral("袖长"), QStringLiteral("K1")});
    ASSERT_TRUE(report.SetColumnHeader(QStringLiteral("x,5;")));
    EXPECT_EQ(report.GetItemCount(), 0) << "new columns start without rows";
    EXPECT_FALSE(report.isColumnHidden(0));
}

TEST(CReportCtrl, CellsSelectionAndDeletes)
{
    CReportCtrl report;
    ASSERT_TRUE(report.SetColumnHeader(QStringLiteral("a,10;b,10;key,0;")));
    EXPECT_EQ(report.GetFirstSelectedItem(), -1);
    EXPECT_EQ(report.InsertItem({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("K1")}), 0);
    EXPECT_EQ(report.InsertItem({QStringLiteral("2")}), 1);
    EXPECT_EQ(report.InsertItem({QStringLiteral("3"), QStringLiteral("z"), QStringLiteral("K3")}), 2);
    EXPECT_EQ(report.GetItemText(0, 2), QStringLiteral("K1"));
    EXPECT_EQ(report.GetItemText(1, 1), QString()) << "a missing text is empty";
    EXPECT_EQ(report.GetItemText(3, 0), QString());
    EXPECT_EQ(report.GetItemText(0, 3), QString());
    EXPECT_EQ(report.GetItemText(-1, 0), QString());

    report.topLevelItem(2)->setSelected(true);
    report.topLevelItem(1)->setSelected(true);
    EXPECT_EQ(report.GetFirstSelectedItem(), 1) << "list order, not selection order";

    EXPECT_FALSE(report.DeleteItem(3));
    EXPECT_TRUE(report.DeleteItem(1));
    EXPECT_EQ(report.GetItemCount(), 2);
    EXPECT_EQ(report.GetItemText(1, 2), QStringLiteral("K3"));
    EXPECT_EQ(report.GetFirstSelectedItem(), 1);
    report.DeleteAllItems();
    EXPECT_EQ(report.GetItemCount(), 0);
    EXPECT_EQ(report.columnCount(), 3) << "rows go, columns stay";
}
