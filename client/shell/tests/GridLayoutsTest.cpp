#include "GridLayouts.h"
#include "FormLanguage.h"
#include "GridColumns.h"
#include "GridFilterHeader.h"
#include "GridFilterModel.h"
#include "GridHooks.h"
#include "ManualTimerClock.h"
#include "RecordingBoxPresenter.h"
#include "TMsnForm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// A form with one grid over a model whose columns carry names.
struct GridForm
{
    explicit GridForm(const QStringList &columns)
    {
        form.setObjectName(u"FileFrm"_s);
        grid = new QTableView(&form);
        grid->setObjectName(u"tvFiles"_s);
        grid->setHorizontalHeader(new GridFilterHeader(grid));
        model.setColumnCount(int(columns.size()));
        for (int i = 0; i < columns.size(); ++i) {
            model.setHeaderData(i, Qt::Horizontal, columns[i], GridColumns::NameRole);
            model.setHeaderData(i, Qt::Horizontal, columns[i]);
        }
        const QList<QList<QVariant>> rows = {{u"Coat-ABC"_s, 12}, {u"abc shirt"_s, 3}, {u"Trousers"_s, 12}};
        for (const auto &row : rows) {
            QList<QStandardItem *> items;
            for (int i = 0; i < columns.size(); ++i) {
                auto *item = new QStandardItem;
                item->setData(i < row.size() ? row[i] : QVariant(u"x"_s), Qt::EditRole);
                items.append(item);
            }
            model.appendRow(items);
        }
        filter.setSourceModel(&model);
        grid->setModel(&filter);
    }

    QHeaderView *header() const { return grid->horizontalHeader(); }

    QWidget form;
    QTableView *grid;
    QStandardItemModel model;
    GridFilterModel filter;
};

class GridFixture : public ::testing::Test
{
protected:
    GridFixture() : sysMgr(program.path())
    {
        // The tests count their own toasts only.
        ToastRegistry::instance().closeAll();
        sysMgr.SetLanguageArr();
        sysMgr.messageDisplay().setBoxPresenter(boxes);
        sysMgr.messageDisplay().setClock(clock);
    }
    ~GridFixture() override { ToastRegistry::instance().closeAll(); }

    QTemporaryDir program;
    RecordingBoxPresenter boxes;
    ManualTimerClock clock;
    TSysMgr sysMgr;
};

TEST_F(GridFixture, StoredLayoutComesBackForTheSameUserOnly)
{
    const GridLayouts anna(program.path(), u"anna"_s, sysMgr.GridLayoutMessages());
    const GridLayouts ben(program.path(), u"ben"_s, sysMgr.GridLayoutMessages());
    {
        GridForm saved({u"cFileName"_s, u"iSerial"_s, u"cMaker"_s});
        saved.header()->resizeSection(0, 222);
        saved.header()->moveSection(2, 0);
        saved.header()->setSectionHidden(1, true);
        ASSERT_TRUE(anna.DoStore(&saved.form, saved.grid));
        EXPECT_EQ(anna.filePath(&saved.form, saved.grid),
                  program.path() + u"/Layout/anna/FileFrmtvFiles.ini"_s);
    }
    EXPECT_EQ(ToastRegistry::instance().toasts().size(), 1);
    EXPECT_EQ(qobject_cast<TMsnForm *>(ToastRegistry::instance().toasts().first())->message(), u"操作完成"_s);

    GridForm restored({u"cFileName"_s, u"iSerial"_s, u"cMaker"_s});
    anna.DoRestore(&restored.form, restored.grid);
    EXPECT_EQ(restored.header()->sectionSize(0), 222);
    EXPECT_EQ(restored.header()->visualIndex(2), 0);
    EXPECT_TRUE(restored.header()->isSectionHidden(1));

    GridForm other({u"cFileName"_s, u"iSerial"_s, u"cMaker"_s});
    const int designed = other.header()->sectionSize(0);
    ben.DoRestore(&other.form, other.grid);
    EXPECT_EQ(other.header()->sectionSize(0), designed);
    EXPECT_EQ(other.header()->visualIndex(2), 2);
}

TEST_F(GridFixture, RemovedColumnLosesItsSectionHeaderAndTheRestIsRestored)
{
    const GridLayouts layouts(program.path(), u"anna"_s, sysMgr.GridLayoutMessages());
    {
        GridForm saved({u"cFileName"_s, u"cOld"_s, u"cMaker"_s});
        saved.header()->resizeSection(2, 171);
        layouts.DoStore(&saved.form, saved.grid);
    }
    GridForm now({u"cFileName"_s, u"cMaker"_s});
    const QString path = layouts.filePath(&now.form, now.grid);
    {
        QFile bands(path);
        ASSERT_TRUE(bands.open(QIODevice::Append));
        bands.write("[FileFrm.tvFiles/Band0: TcxGridBand]\nWidth=80\n");
    }
    layouts.DoRestore(&now.form, now.grid);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(content.contains(u"/cOld: Column]"_s));
    EXPECT_TRUE(content.contains(u"[FileFrm.tvFiles/cMaker: Column]"_s));
    EXPECT_TRUE(content.contains(u"[Main]"_s));
    EXPECT_TRUE(content.contains(u"[FileFrm.tvFiles: QTableView]"_s));
    EXPECT_TRUE(content.contains(u"[FileFrm.tvFiles/Band0: TcxGridBand]\nWidth=80"_s));
    EXPECT_EQ(now.header()->sectionSize(1), 171);
}

TEST_F(GridFixture, FolderThatCannotBeMadeShowsTheLayoutError)
{
    QFile blocker(program.path() + u"/Layout"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const GridLayouts layouts(program.path(), u"anna"_s, sysMgr.GridLayoutMessages());
    GridForm grid({u"cFileName"_s});
    EXPECT_FALSE(layouts.DoStore(&grid.form, grid.grid));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].second, u"\n创建存储目录失败,无法保存布局"_s);
}

TEST_F(GridFixture, FilterRowValuesMatchAnywhereInTextColumns)
{
    GridLayouts layouts(program.path(), u"anna"_s, sysMgr.GridLayoutMessages());
    GridHooks hooks(layouts, sysMgr.Text(64), sysMgr.Text(65));
    GridForm grid({u"cFileName"_s, u"iQty"_s});
    hooks.attach(&grid.form, grid.grid);
    EXPECT_EQ(hooks.saveLayoutAction()->text(), u"保存表格布局"_s);
    EXPECT_EQ(hooks.showFilterRowAction()->text(), u"显示过滤行"_s);

    QTest::mouseClick(grid.grid->viewport(), Qt::LeftButton);
    ASSERT_EQ(hooks.AGrid(), grid.grid);
    hooks.showFilterRowAction()->trigger();
    auto *header = static_cast<GridFilterHeader *>(grid.header());
    ASSERT_TRUE(header->isFilterRowVisible());

    QLineEdit *nameEdit = header->filterEdit(0);
    ASSERT_NE(nameEdit, nullptr);
    QTest::keyClicks(nameEdit, u"abc"_s);
    EXPECT_EQ(nameEdit->text(), u"%abc"_s);
    EXPECT_EQ(grid.filter.rowCount(), 2);

    QLineEdit *qtyEdit = header->filterEdit(1);
    QTest::keyClicks(qtyEdit, u"12"_s);
    EXPECT_EQ(qtyEdit->text(), u"12"_s);
    EXPECT_EQ(grid.filter.rowCount(), 1);

    nameEdit->clear();
    QTest::keyClicks(nameEdit, u"%shirt"_s);
    EXPECT_EQ(nameEdit->text(), u"%shirt"_s);

    hooks.showFilterRowAction()->trigger();
    EXPECT_FALSE(header->isFilterRowVisible());
    EXPECT_EQ(grid.filter.rowCount(), 3);
}

TEST(GridFilterModel, LikeMatchingOfTextAndExactNumbers)
{
    QStandardItemModel model(0, 2);
    model.appendRow({new QStandardItem(u"Coat_01"_s), new QStandardItem(u"5"_s)});
    model.appendRow({new QStandardItem(u"CoatX01"_s), new QStandardItem(u"50"_s)});
    model.setHeaderData(1, Qt::Horizontal, false, GridColumns::IsTextRole);
    GridFilterModel filter;
    filter.setSourceModel(&model);
    struct GridLayoutsCase
    {
        int column;
        QString value;
        int rows;
    };
    const GridLayoutsCase cases[] = {{0, u"coat"_s, 2}, {0, u"%01"_s, 2}, {0, u"coat_0"_s, 2},
                                     {0, u"oat"_s, 0},  {1, u"5"_s, 1},   {0, u"%"_s, 2}};
    for (const GridLayoutsCase &c : cases) {
        filter.clearFilters();
        filter.setColumnFilter(c.column, c.value);
        EXPECT_EQ(filter.rowCount(), c.rows) << c.value.toStdString();
    }
}

TEST_F(GridFixture, CreatingAFormRestoresItsGridsThroughTheLanguageRoutine)
{
    GridLayouts layouts(program.path(), u"anna"_s, sysMgr.GridLayoutMessages());
    GridHooks hooks(layouts, sysMgr.Text(64), sysMgr.Text(65));
    {
        GridForm saved({u"cFileName"_s, u"iQty"_s});
        saved.header()->resizeSection(1, 144);
        layouts.DoStore(&saved.form, saved.grid);
    }
    FormLanguage language(program.path(), false);
    language.setGridHook([&hooks](QWidget *form, QTableView *grid) { hooks.attach(form, grid); });
    GridForm created({u"cFileName"_s, u"iQty"_s});
    language.CreateFormEvent(&created.form);
    EXPECT_EQ(created.header()->sectionSize(1), 144);
    EXPECT_EQ(created.header()->contextMenuPolicy(), Qt::CustomContextMenu);
}

} // namespace
