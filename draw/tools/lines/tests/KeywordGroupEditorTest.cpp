// The keyword group editor's own window: its place, grid and cells, inserting below the focus
// row, deleting the focus row and the print button's command.
#include "LineToolsFixture.h"

#include "CAddKeyWordDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The editor keeps working against the host of the base fixture, which C++ constructs before the
// members of this struct. Its window comes from Create() in the constructor body, so grid and
// buttons are ready when a test starts.
struct EditorFixture : FamilyFixture
{
    EditorFixture() : FamilyFixture(false) { editor.Create(); }
    QStringList Words() const { return editor.Keywords(); }
    // The id must belong to a push button, since the result of the cast is used at once.
    void Press(int id) { qobject_cast<QPushButton *>(FindControl(&editor, id))->click(); }

    CAddKeyWordDlg editor{host, nullptr, 0};
};

} // namespace

TEST(KeywordGroupEditor, FiftyCentredRowsInAWindowAtTheLeft)
{
    EditorFixture fx;
    EXPECT_EQ(fx.editor.geometry(), QRect(0, 100, 170, 485));
    EXPECT_EQ(fx.editor.m_grid->rowCount(), 50);
    EXPECT_EQ(fx.editor.m_grid->columnWidth(0), 130);
    // item() gives null for a cell that never received an item, so checking the last row shows
    // that the grid is filled to its end.
    const QTableWidgetItem *cell = fx.editor.m_grid->item(49, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->background().color(), QColor(255, 255, 224));
    EXPECT_EQ(cell->textAlignment(), int(Qt::AlignCenter));
    EXPECT_TRUE(cell->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(fx.editor.m_grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    fx.editor.m_grid->item(0, 0)->setText(QStringLiteral("前片"));
    fx.editor.m_grid->item(1, 0)->setText(QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
    fx.editor.show();
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    // The folder has to exist first, because save() does not create it and would return false.
    QDir().mkpath(shots);
    EXPECT_TRUE(fx.editor.grab().save(shots + QStringLiteral("/keyword-group-editor.png")));
}

TEST(KeywordGroupEditor, InsertGoesBelowTheFocusRowAndDeleteTakesIt)
{
    // Row n starts with the word n. Focus 3 puts the empty row at 4 and moves word 4 to row 5.
    // Focus on the last row, 49, adds nothing, so there is no empty row to look for. Without a
    // focus the new row goes to the top and word 0 moves to row 1.
    const struct
    {
        int focus;
        int emptyAt;
        int rows;
    } cases[] = {{3, 4, 51}, {49, -1, 50}, {-1, 0, 51}};
    for (const auto &c : cases) {
        EditorFixture fx;
        for (int row = 0; row < 50; ++row)
            fx.editor.m_grid->item(row, 0)->setText(QString::number(row));
        if (c.focus >= 0)
            fx.editor.m_grid->setCurrentCell(c.focus, 0);
        fx.Press(1052);
        EXPECT_EQ(fx.editor.m_grid->rowCount(), c.rows) << c.focus;
        if (c.emptyAt >= 0) {
            EXPECT_TRUE(fx.Words().at(c.emptyAt).isEmpty()) << c.focus;
            EXPECT_EQ(fx.Words().at(c.emptyAt + 1), QString::number(c.emptyAt)) << c.focus;
        }
    }
    EditorFixture fx;
    fx.editor.m_grid->item(2, 0)->setText(QStringLiteral("gone"));
    fx.editor.m_grid->setCurrentCell(2, 0);
    fx.Press(3);
    EXPECT_EQ(fx.editor.m_grid->rowCount(), 49);
    EXPECT_FALSE(fx.Words().contains(QStringLiteral("gone")));
    // The focus stays at index 2, now the row that followed the deleted one.
    EXPECT_EQ(fx.editor.m_grid->currentRow(), 2);
}

TEST(KeywordGroupEditor, PrintGoesToTheProgramsPrintCommand)
{
    EditorFixture fx;
    fx.Press(57607);
    // The button's id is also the command the host receives; comparing the whole list rules out a
    // second command from the one press.
    EXPECT_EQ(fx.host.runFrameCommands, QList<int>{57607});
    EXPECT_FALSE(fx.editor.isVisible());
}
