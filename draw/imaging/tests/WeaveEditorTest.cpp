/*
 * Drives the weave diagram dialog through its own controls and through mouse events sent to the
 * dialog, then reads the grid, the saved picture and the dialog's width. A woven diagram has cells
 * that are marked or empty, and Ctrl-drags fill or clear blocks of them; a knitted one stores the
 * number of a stitch symbol in the pressed cell. Switching between the two clears the grid and
 * changes the dialog's width. Cells are 14 pixels square, which most of the expected sizes come
 * from.
 */
#include "draw/imaging/CDaoCreateStructDlg.h"
#include "draw/imaging/StitchSymbols.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CStitchSymbolButton.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WeaveEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is passed with a closing slash; the picture is later expected below it, in a
        // subfolder.
        dialog = std::make_unique<CDaoCreateStructDlg>(folder.path() + QLatin1Char('/'));
        dialog->Create();
    }
    QWidget *control(int id) const { return FindControl(dialog.get(), id); }
    void click(int id) const { static_cast<QPushButton *>(control(id))->click(); }
    // Takes text rather than numbers, so that a test can also enter something that is no count.
    // The button applies both fields together.
    void counts(const QString &columns, const QString &rows) const
    {
        static_cast<QLineEdit *>(control(CDaoCreateStructDlg::ColumnsEdit))->setText(columns);
        static_cast<QLineEdit *>(control(CDaoCreateStructDlg::RowsEdit))->setText(rows);
        click(CDaoCreateStructDlg::ResizeButton);
    }
    void fabric(int index) const
    {
        auto *combo = static_cast<QComboBox *>(control(CDaoCreateStructDlg::FabricCombo));
        combo->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which QComboBox keeps for a choice by
        // the user, so it is emitted by hand.
        emit combo->activated(index);
    }
    // The centre of a cell in dialog coordinates.
    QPoint cell(int row, int column) const
    {
        return dialog->m_grid.rect().topLeft() +
               QPoint(column * WeaveDiagram::CellSize + 7, row * WeaveDiagram::CellSize + 7);
    }
    // The event is delivered before the call returns, so a test can read the grid straight after.
    // The button is the one that caused the event, the held ones are those still down afterwards.
    void send(QEvent::Type type, const QPoint &point, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QMouseEvent event(type, point, dialog->mapToGlobal(point), button, held, modifiers);
        QApplication::sendEvent(dialog.get(), &event);
    }
    void press(const QPoint &point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        send(QEvent::MouseButtonPress, point, button, button, modifiers);
        send(QEvent::MouseButtonRelease, point, button, Qt::NoButton, modifiers);
    }
    void drag(const QPoint &from, const QPoint &to, Qt::MouseButton button) const
    {
        send(QEvent::MouseButtonPress, from, button, button, Qt::ControlModifier);
        // A move is caused by no button, so only the held state tells which one is dragging.
        send(QEvent::MouseMove, to, Qt::NoButton, button, Qt::ControlModifier);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton, Qt::ControlModifier);
    }
    // Counts each cell that is not 0, so it serves woven marks and knitted symbol numbers alike.
    int marked() const
    {
        int count = 0;
        for (int row = 0; row < dialog->m_grid.rows(); ++row)
            for (int column = 0; column < dialog->m_grid.columns(); ++column)
                count += dialog->m_grid.cell(row, column) != 0;
        return count;
    }

    QTemporaryDir folder;
    MessageBoxRecorder boxes;
    // Declared last and so destroyed first, while the folder and the recorder still exist.
    std::unique_ptr<CDaoCreateStructDlg> dialog;
};

TEST_F(WeaveEditorTest, TheGridIsCentredInItsFrameAndSavedAtItsSize)
{
    const QRect frame = control(CDaoCreateStructDlg::GridFrame)->geometry();
    // The starting grid is 10 by 10 cells, 140 pixels each way, and the saved picture has the same
    // size.
    EXPECT_EQ(dialog->m_grid.rect(), QRect(frame.left() + (frame.width() - 140) / 2,
                                           frame.top() + (frame.height() - 140) / 2, 140, 140));
    click(CDaoCreateStructDlg::CreateButton);
    EXPECT_EQ(dialog->m_strSavedPath, folder.filePath(QStringLiteral("geili/bbb.jpg")));
    EXPECT_EQ(QImage(dialog->m_strSavedPath).size(), QSize(140, 140));

    counts(QStringLiteral("20"), QStringLiteral("5"));
    EXPECT_EQ(dialog->m_grid.rect().size(), QSize(280, 70));
    // Counts outside 1..200 or no number: refused, the grid cleared with the counts it had.
    press(cell(0, 0));
    // The cell marked above shows that a refusal clears the grid, and the column field has to go
    // back to the 20 still in force.
    for (const char *refused : {"0", "201", "-3", "x"}) {
        SCOPED_TRACE(refused);
        boxes.clear();
        counts(QLatin1String(refused), QStringLiteral("5"));
        EXPECT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(dialog->m_nColumns, 20);
        EXPECT_EQ(dialog->m_grid.rect().size(), QSize(280, 70));
        EXPECT_EQ(static_cast<QLineEdit *>(control(CDaoCreateStructDlg::ColumnsEdit))->text(),
                  QStringLiteral("20"));
    }
    EXPECT_EQ(marked(), 0);
}

TEST_F(WeaveEditorTest, ClicksAndCtrlDragsMarkAndClearWovenCells)
{
    press(cell(1, 1));
    EXPECT_EQ(dialog->m_grid.cell(1, 1), WeaveDiagram::Marked);
    press(cell(1, 1), Qt::RightButton);
    EXPECT_EQ(dialog->m_grid.cell(1, 1), 0);
    // The right and bottom edges belong to no cell.
    const QRect grid = dialog->m_grid.rect();
    // Left plus width is the first pixel past the grid, since QRect::right() is one less.
    press(QPoint(grid.left() + grid.width(), grid.top() + 7));
    press(QPoint(grid.left() + 7, grid.top() + grid.height()));
    EXPECT_EQ(marked(), 0);

    // Both end cells belong to the block whichever way it is dragged: rows 1 to 3 by columns 1 to
    // 4 make 12. Dragging upwards marks nothing, and a single column from row 2 to 6 makes 5.
    const struct
    {
        const char *name;
        QPoint from, to;
        int marked;
    } drags[] = {
        {"down and right", cell(1, 1), cell(3, 4), 12},
        {"back up", cell(3, 4), cell(1, 1), 0},
        {"straight down", cell(2, 5), cell(6, 5), 5},
    };
    for (const auto &d : drags) {
        SCOPED_TRACE(d.name);
        // Starts each drag on an empty grid, so the count is its own. The last drag's five cells
        // stay for the right drag below, which takes two of them and leaves 3.
        dialog->m_grid.Clear();
        drag(d.from, d.to, Qt::LeftButton);
        EXPECT_EQ(marked(), d.marked);
        EXPECT_FALSE(dialog->m_bFilling);
    }
    // A right Ctrl-drag clears the block.
    drag(cell(3, 5), cell(4, 5), Qt::RightButton);
    EXPECT_EQ(marked(), 3);
    EXPECT_EQ(dialog->m_grid.cell(3, 5), 0);
    EXPECT_EQ(dialog->m_grid.cell(2, 5), WeaveDiagram::Marked);
}

TEST_F(WeaveEditorTest, KnittedCellsTakeTheChosenSymbolCutAtThePicturesEdge)
{
    // While woven the dialog ends at the divider, and the wider knitted form shows what lies
    // beyond it.
    const int woven = dialog->width();
    EXPECT_EQ(woven, control(CDaoCreateStructDlg::Divider)->geometry().left());
    EXPECT_FALSE(control(CDaoCreateStructDlg::WeaveCombo)->isEnabled());
    // Marks a cell so that the count of 0 after the switch proves the grid was cleared.
    press(cell(0, 0));
    fabric(1);
    const int knitted = dialog->width();
    EXPECT_GT(knitted, woven);
    EXPECT_TRUE(control(CDaoCreateStructDlg::WeaveCombo)->isEnabled());
    EXPECT_EQ(marked(), 0);

    // "CROSS 3x3 Left" is 84 pixels wide: set in the last column it reaches past the grid.
    auto *symbol = dialog->m_symbolButtons.at(6);
    EXPECT_EQ(symbol->m_strCaption, QStringLiteral("CROSS 3x3 Left"));
    QTest::mouseClick(symbol, Qt::LeftButton);
    EXPECT_EQ(dialog->m_nCurrentSymbol, 6);
    EXPECT_TRUE(symbol->m_bSelected);
    EXPECT_FALSE(dialog->m_symbolButtons.first()->m_bSelected);
    press(cell(2, 9));
    // The grid holds the symbol's number, not its index among the buttons: 838 + 6 = 844.
    EXPECT_EQ(dialog->m_grid.cell(2, 9), 844);
    // A Ctrl-drag of a knitted diagram sets the one cell under the press.
    drag(cell(5, 0), cell(6, 2), Qt::LeftButton);
    // One cell from the press in the last column and one from the drag. A symbol counts once,
    // however many cells its picture covers.
    EXPECT_EQ(marked(), 2);
    const QImage picture = dialog->m_grid.Picture(true);
    // The last column starts at 126, so 14 of the symbol's 84 pixels fit, and the picture is not
    // widened for the rest.
    EXPECT_EQ(picture.size(), QSize(140, 140));
    EXPECT_EQ(StitchSymbols::Picture(844).width(), 84);
    // The symbol's border runs along the top of its cell up to the picture's edge.
    EXPECT_EQ(picture.pixelColor(139, 2 * 14).rgb(), QColor(Qt::black).rgb());

    dialog->show();
    // Lets the shown dialog paint before it is grabbed.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-weave-editor.png"));

    // Woven and knitted again: cleared each time, back at the first knitted width.
    fabric(0);
    EXPECT_EQ(dialog->width(), woven);
    EXPECT_EQ(marked(), 0);
    fabric(1);
    EXPECT_EQ(dialog->width(), knitted);
}

TEST(StitchSymbolsTest, EverySymbolIsFourteenHighAtItsTablesWidth)
{
    // One width for each number from 838 on, so the table has to grow with Count or the loop reads
    // past its end. Not every width is a multiple of 14: 111 and 139 fall one short.
    const int widths[] = {14, 14, 28, 28, 56, 56, 84, 84, 111, 111, 139, 139, 42, 42, 42, 42};
    for (int index = 0; index < StitchSymbols::Count; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(StitchSymbols::Picture(838 + index).size(), QSize(widths[index], 14));
    }
    // The numbers on either side of the range give a null picture instead of a neighbour's.
    EXPECT_TRUE(StitchSymbols::Picture(837).isNull());
    EXPECT_TRUE(StitchSymbols::Picture(854).isNull());
}

} // namespace
