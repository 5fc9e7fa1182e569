/*
 * Checks two models that sit on top of a flat list: one turns stored codes into words and adds
 * calculated columns, the other folds the rows into one level of groups. Both get a small
 * in-memory list whose columns are known by field name, so no database is needed. The tests
 * compare what each model gives with the list below it, by role in the first case and by row
 * mapping in the second.
 */
#include "BrowseGroupModel.h"
#include "BrowseTableModel.h"
#include "GridColumns.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A flat list with named columns, as ClientDataSetModel gives it.
std::unique_ptr<QStandardItemModel> listOf(const QStringList &fields, const QList<QVariantList> &rows)
{
    // Each row needs at least as many values as there are fields, since the cells are read by
    // position. The field names go under NameRole, apart from any caption.
    auto model = std::make_unique<QStandardItemModel>(int(rows.size()), int(fields.size()));
    for (int column = 0; column < fields.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, fields.at(column), GridColumns::NameRole);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < fields.size(); ++column)
            model->setData(model->index(row, column), rows.at(row).at(column), Qt::EditRole);
    return model;
}

TEST(BrowseTableModelTest, FlagCellsAndCalculatedColumnsByFileType)
{
    // The file types are in mixed case on purpose: "GRADING" and "Pattern" must be recognised
    // whatever their letters. The list's cConfirmState and the calculated cConfirmState_ differ
    // only by the underscore.
    const auto list = listOf({u"cFileName"_s, u"cFileType_"_s, u"bPrinted"_s, u"cConfirmState"_s},
                             {{u"a.pla"_s, u"layout"_s, 0, u"1"_s},
                              {u"b.prj"_s, u"Pattern"_s, 0, u"2"_s},
                              {u"c.prj"_s, u"GRADING"_s, 1, QVariant()},
                              {u"d.dxf"_s, u"Graph"_s, 1, u"1"_s}});
    BrowseTableModel model(BrowseTableModel::Calculated::FileColumns);
    model.setSourceModel(list.get());
    // Four columns of the list plus the five calculated ones read below: CuttingTable_,
    // PatternFileLst_, GradingFile_, OutputPrint and cConfirmState_.
    ASSERT_EQ(model.columnCount(), 9);
    // Reads the display role, that is the words; the lambda named stored further down reads the
    // edit role, that is the codes.
    const auto cell = [&](int row, const QString &name) {
        return model.index(row, model.columnOf(name)).data();
    };
    EXPECT_EQ(cell(0, u"bPrinted"_s).toString(), u"否"_s);
    EXPECT_EQ(cell(2, u"bPrinted"_s).toString(), u"是"_s);
    EXPECT_EQ(cell(0, u"cFileName"_s).toString(), u"a.pla"_s) << "other cells unchanged";

    struct BrowseModelsCase
    {
        int row;
        QVariant cutting, patterns, grading, print, confirm;
    };
    const QVariant null;
    // The type decides which cells are filled. Row 0, a layout, has the confirm state "1" in the
    // list and still gets null, and so does row 3, a Graph that is printed and has a state. Rows 1
    // and 2 differ in bPrinted, 0 giving NotPrint and 1 giving Print. The code PatternFileLst has
    // no trailing underscore, unlike its column.
    const QList<BrowseModelsCase> cases{
        {0, u"CuttingTable_"_s, u"PatternFileLst"_s, null, null, null},
        {1, null, null, u"GradingFile"_s, u"NotPrint"_s, u"2"_s},
        {2, null, null, u"GradingFile"_s, u"Print"_s, u"0"_s}, // a null state reads as "0"
        {3, null, null, null, null, null},
    };
    for (const BrowseModelsCase &c : cases) {
        const auto stored = [&](const QString &name) {
            return model.index(c.row, model.columnOf(name)).data(Qt::EditRole);
        };
        EXPECT_EQ(stored(u"CuttingTable_"_s), c.cutting) << c.row;
        EXPECT_EQ(stored(u"PatternFileLst_"_s), c.patterns) << c.row;
        EXPECT_EQ(stored(u"GradingFile_"_s), c.grading) << c.row;
        EXPECT_EQ(stored(u"OutputPrint"_s), c.print) << c.row;
        // The list shows words, never the stored codes.
        const auto shown = [](const QVariant &code, const QString &word) {
            // A cell without a code must stay null, not become an empty text.
            return code.isNull() ? QVariant() : QVariant(word);
        };
        EXPECT_EQ(cell(c.row, u"CuttingTable_"_s), shown(c.cutting, u"床次管理"_s)) << c.row;
        EXPECT_EQ(cell(c.row, u"PatternFileLst_"_s), shown(c.patterns, u"版型排料辅助"_s)) << c.row;
        EXPECT_EQ(cell(c.row, u"GradingFile_"_s), shown(c.grading, u"放码"_s)) << c.row;
        EXPECT_EQ(cell(c.row, u"OutputPrint"_s),
                  shown(c.print, c.print.toString() == u"Print"_s ? u"打印"_s : u"不打印"_s))
            << c.row;
        // Text and nullness are checked separately, because a null value and an empty string both
        // read as "" through toString().
        const QModelIndex state = model.index(c.row, model.columnOf(u"cConfirmState_"_s));
        EXPECT_EQ(state.data(Qt::EditRole).toString(), c.confirm.toString()) << c.row;
        EXPECT_EQ(state.data(Qt::EditRole).isNull(), c.confirm.isNull()) << c.row;
        // Code "2" has a word of its own; the "0" that row 2 gets for its missing state reads as
        // not confirmed.
        EXPECT_EQ(state.data().toString(), c.confirm.isNull()               ? QString()
                                           : c.confirm.toString() == u"2"_s ? u"CAD文件异样"_s
                                                                            : u"未确认"_s)
            << c.row;
        EXPECT_EQ(state.data().isNull(), c.confirm.isNull()) << c.row;
    }
    // Calculated columns come after those of the list, so index 5 is the second of them.
    EXPECT_EQ(model.headerData(5, Qt::Horizontal, GridColumns::NameRole).toString(), u"PatternFileLst_"_s);

    for (const auto &[name, flag] : {std::pair{u"bviewed"_s, true}, std::pair{u"IsSelect"_s, true},
                                     std::pair{u"cFileName"_s, false}, std::pair{u"bogus"_s, false}})
        EXPECT_EQ(BrowseTableModel::isFlagField(name), flag) << name.toStdString();

    BrowseTableModel plain(BrowseTableModel::Calculated::None);
    plain.setSourceModel(list.get());
    EXPECT_EQ(plain.columnCount(), 4) << "only the file list has calculated columns";
}

TEST(BrowseGroupModelTest, OneLevelOfGroupsInValueOrderWithRowsInListOrder)
{
    // The groups are not in value order here: ccweek comes first in the list, yet aatoday must be
    // the first group. The rows of a group are also apart, k1 and k3 in rows 0 and 2.
    const auto list = listOf({u"MID"_s, u"cGroup1"_s}, {{u"k1"_s, u"ccweek"_s},
                                                        {u"k2"_s, u"aatoday"_s},
                                                        {u"k3"_s, u"ccweek"_s},
                                                        {u"k4"_s, u"aatoday"_s},
                                                        {u"k5"_s, u"ddmore"_s}});
    BrowseGroupModel groups;
    groups.setSourceModel(list.get());
    EXPECT_EQ(groups.rowCount(), 5) << "flat without a group column";
    // Without groups a row has the same number in both models.
    EXPECT_EQ(groups.sourceRow(groups.index(3, 0)), 3);

    groups.setGroupColumn(1);
    ASSERT_EQ(groups.rowCount(), 3);
    EXPECT_EQ(groups.index(0, 0).data().toString(), u"aatoday (2)"_s);
    EXPECT_EQ(groups.index(1, 0).data().toString(), u"ccweek (2)"_s);
    EXPECT_EQ(groups.index(2, 0).data().toString(), u"ddmore (1)"_s);
    const QModelIndex week = groups.index(1, 0);
    ASSERT_EQ(groups.rowCount(week), 2);
    EXPECT_EQ(groups.index(0, 0, week).data().toString(), u"k1"_s);
    EXPECT_EQ(groups.index(1, 0, week).data().toString(), u"k3"_s);
    EXPECT_EQ(groups.sourceRow(week), -1) << "a group row has no list row";
    // Goes from list row to shown row and back. Row 2 (k3), for example, is the second child of
    // ccweek and must lead back to 2; a valid parent proves that it sits inside a group.
    for (int row = 0; row < 5; ++row) {
        const QModelIndex shown = groups.mapFromSource(list->index(row, 0));
        EXPECT_EQ(groups.sourceRow(shown), row);
        EXPECT_EQ(groups.parent(shown).isValid(), true);
    }

    // Moves k5 from ddmore to aatoday, which then counts three rows, while the emptied ddmore
    // group goes away. The index week was taken before this change and is not used after it.
    list->setData(list->index(4, 1), u"aatoday"_s);
    EXPECT_EQ(groups.rowCount(), 2) << "a changed group value regroups";
    EXPECT_EQ(groups.index(0, 0).data().toString(), u"aatoday (3)"_s);
    // A column of -1 turns grouping off and gives the flat list back.
    groups.setGroupColumn(-1);
    EXPECT_EQ(groups.rowCount(), 5);
}

} // namespace
