/*
 * Tests the layout of a page with a heading, a line and a file list, and the filling of that list.
 * The geometry at 300 x 400 is the base; the page is then made wider and after that taller, so
 * each direction can be checked on its own.
 */
#include "CBackStagePageRecentFiles.h"
#include "ControlId.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

TEST(RecentFilesPage, WiderStretchesAllThreeTallerOnlyTheList)
{
    CBackStagePageRecentFiles page;
    page.Create();
    page.resize(300, 400);
    page.show();
    QWidget *heading = FindControl(&page, 1042);
    QWidget *line = FindControl(&page, 1043);
    QWidget *list = FindControl(&page, 1046);
    ASSERT_TRUE(heading && line && list);
    EXPECT_EQ(static_cast<QLabel *>(heading)->text(), QStringLiteral("Recent Files"));
    EXPECT_EQ(list, page.fileList());
    const QRect headingBefore = heading->geometry();
    const QRect lineBefore = line->geometry();
    const QRect listBefore = list->geometry();

    // The page grows by 500 - 300 = 200, and each of the three controls must gain just that width.
    page.resize(500, 400);
    EXPECT_EQ(heading->width(), headingBefore.width() + 200);
    EXPECT_EQ(line->width(), lineBefore.width() + 200);
    EXPECT_EQ(list->width(), listBefore.width() + 200);
    EXPECT_EQ(list->height(), listBefore.height());

    // The 200 extra rows must all go to the list, while heading and line keep their place and
    // height.
    page.resize(500, 600);
    EXPECT_EQ(heading->geometry().topLeft(), headingBefore.topLeft());
    EXPECT_EQ(heading->height(), headingBefore.height());
    EXPECT_EQ(line->geometry().top(), lineBefore.top());
    EXPECT_EQ(line->height(), lineBefore.height());
    EXPECT_EQ(list->geometry().top(), listBefore.top());
    EXPECT_EQ(list->height(), listBefore.height() + 200);

    // The names are not in alphabetical order, so a list that sorted them would fail the check on
    // item 0.
    page.SetFiles({QStringLiteral("/drawings/b.qod"), QStringLiteral("/drawings/a.qod")});
    ASSERT_EQ(page.fileList()->count(), 2);
    EXPECT_EQ(page.fileList()->item(0)->text(), QStringLiteral("/drawings/b.qod"));
}

} // namespace
