/*
 * Runs a two-band table header inside a shown table view and reads it back as one hidden flag per
 * column and as band rectangles. A column shows when neither its band nor its own state hides it,
 * and the tests change both sides in turn to prove that they are kept apart. Model, view and
 * header are new for each test, while the steps within a test build on one another.
 */
#include "BandedHeaderView.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Six columns: band 0 over 0-1, band 1 over 2-4, column 5 outside every band.
class BandedHeaderViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setColumnCount(6);
        model.setRowCount(2);
        // The view is the parent and deletes the header, so the fixture keeps a plain pointer. The
        // model is set before the bands are added, so the six sections already exist by then.
        header = new BandedHeaderView(&view);
        view.setHorizontalHeader(header);
        view.setModel(&model);
        header->addBand(u"材料"_s, {0, 1});
        header->addBand(u"S"_s, {2, 3, 4});
        view.resize(600, 200);
        view.show();
    }
    std::vector<bool> hidden() const
    {
        std::vector<bool> states;
        for (int column = 0; column < model.columnCount(); ++column)
            states.push_back(header->isSectionHidden(column));
        return states;
    }

    // Declared before the view, so it is destroyed after the view that uses it.
    QStandardItemModel model;
    QTableView view;
    BandedHeaderView *header = nullptr;
};

TEST_F(BandedHeaderViewTest, BandsAndOwnStatesDecideWhichColumnsShow)
{
    struct Step
    {
        const char *what;
        std::function<void(BandedHeaderView &)> change;
        std::vector<bool> hidden;
    };
    // Each row expects the sum of all changes so far, so the order of the rows matters and a new
    // step shifts the expectations of those below it.
    const Step steps[] = {
        {"all shown", [](BandedHeaderView &) {}, {false, false, false, false, false, false}},
        {"band hidden",
         [](BandedHeaderView &h) { h.setBandVisible(1, false); },
         {false, false, true, true, true, false}},
        {"own hide inside a hidden band",
         [](BandedHeaderView &h) { h.setColumnShown(3, false); },
         {false, false, true, true, true, false}},
        {"band shown keeps the own hide",
         [](BandedHeaderView &h) { h.setBandVisible(1, true); },
         {false, false, false, true, false, false}},
        {"column moved into the hidden first band",
         [](BandedHeaderView &h) {
             // Column 2 was showing under band 1 and goes hidden with band 0. Column 3 stays
             // hidden by its own state, and column 4 still shows because band 1 is visible.
             h.setBandVisible(0, false);
             h.setBandColumns(0, {0, 1, 2});
         },
         {true, true, true, true, false, false}},
        {"column outside the bands hides on its own",
         [](BandedHeaderView &h) { h.setColumnShown(5, false); },
         {true, true, true, true, false, true}},
    };
    for (const Step &step : steps) {
        step.change(*header);
        EXPECT_EQ(hidden(), step.hidden) << step.what;
    }
    // A column belongs to one band at most: giving 2 to band 0 took it from band 1, which keeps 3
    // and 4. Column 5 has no band and reports -1.
    EXPECT_EQ(header->bandOfColumn(2), 0);
    EXPECT_EQ(header->bandColumns(1), (QList<int>{3, 4}));
    EXPECT_EQ(header->bandOfColumn(5), -1);
}

TEST_F(BandedHeaderViewTest, TheBandSpansItsShownColumnsAndVanishesWhenNothingShows)
{
    // The band is as wide as its shown columns: 40 + 50 + 40 = 130, and 50 + 40 = 90 once column 2
    // is hidden.
    header->resizeSection(2, 40);
    header->resizeSection(3, 50);
    header->resizeSection(4, 40);
    const QRect band = header->bandRect(1);
    EXPECT_EQ(band.left(), header->sectionViewportPosition(2));
    EXPECT_EQ(band.width(), 130);
    EXPECT_GT(band.height(), 0);
    EXPECT_GT(header->sizeHint().height(), band.height()) << "room for the columns' own captions";

    header->setColumnShown(2, false);
    EXPECT_EQ(header->bandRect(1).width(), 90);
    header->setBandVisible(1, false);
    EXPECT_TRUE(header->bandRect(1).isEmpty());
    // The band itself is visible again here, but column 2 is still hidden on its own, so hiding 3
    // and 4 leaves it no width.
    header->setBandVisible(1, true);
    for (int column : {3, 4})
        header->setColumnShown(column, false);
    EXPECT_TRUE(header->bandRect(1).isEmpty());
    EXPECT_TRUE(header->bandRect(7).isEmpty()) << "no such band";
}

TEST_F(BandedHeaderViewTest, HiddenStatesSurviveAResetOfTheModel)
{
    header->setBandVisible(1, false);
    header->setColumnShown(0, false);
    // Clearing drops all sections and the next line makes six new ones, so the states must come
    // from the header's own record: column 0 by itself, 2 to 4 through band 1.
    model.clear();
    model.setColumnCount(6);
    EXPECT_EQ(hidden(), (std::vector<bool>{true, false, true, true, true, false}));
}

} // namespace
