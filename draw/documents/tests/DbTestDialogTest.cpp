// The database test dialog: the statement text as lines, and a box that takes only digits.
#include "CDbTestDlg.h"
#include "DocumentDialogCommands.h"

#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/shell/CSketchloomApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

TEST(DbTestDialog, ShowsTheGivenTextWithItsLines)
{
    // A dialog given no text has to come up with an empty box.
    CDbTestDlg empty;
    empty.Create();
    EXPECT_TRUE(empty.m_strText.isEmpty());
    EXPECT_TRUE(empty.textBox()->toPlainText().isEmpty());

    CDbTestDlg dialog;
    // Two "\r\n" pairs make three blocks, and each block is compared without its line ending. The
    // letters also show that the digit rule for typing does not touch a text set by the program.
    dialog.m_strText = QStringLiteral("SELECT LID FROM FashionThemePlate\r\nWHERE MID = ?\r\n-- 7");
    dialog.Create();
    QPlainTextEdit *box = dialog.textBox();
    ASSERT_EQ(box->blockCount(), 3);
    EXPECT_EQ(box->document()->findBlockByNumber(0).text(),
              QStringLiteral("SELECT LID FROM FashionThemePlate"));
    EXPECT_EQ(box->document()->findBlockByNumber(1).text(), QStringLiteral("WHERE MID = ?"));
    EXPECT_EQ(box->document()->findBlockByNumber(2).text(), QStringLiteral("-- 7"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据库测试"));

    dialog.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-db-test.png")));
}

TEST(DbTestDialog, TheProgramsStatementOpenerShowsTheTextInIt)
{
    // As the program's start installs it: the material plate shows a key without row this way.
    InstallDocumentDialogCommands(theApp);
    // Stops here when nothing was installed, since the call below needs a target.
    ASSERT_TRUE(theApp.m_showStatement);
    QString shown;
    // The opener returns only when the dialog ends, so the second function reads the box while it
    // is open and then has to end it.
    WithModalDialog<CDbTestDlg>(
        [] {
            theApp.m_showStatement(QStringLiteral("SELECT LID FROM FashionThemePlate WHERE MID = 'GONE'"),
                                   nullptr);
        },
        [&](CDbTestDlg &dialog) {
            shown = dialog.textBox()->toPlainText();
            dialog.EndDialog(CDbTestDlg::ResultCancel);
        });
    EXPECT_EQ(shown, QStringLiteral("SELECT LID FROM FashionThemePlate WHERE MID = 'GONE'"));
}

TEST(DbTestDialog, TheKeyboardEntersOnlyDigitsAndNewLines)
{
    struct DbTestDialogCase
    {
        const char *typed;
        const char *kept;
    };
    // Characters are filtered one by one: "a1b2" loses its letters and keeps "12", and is not
    // refused whole.
    const DbTestDialogCase cases[] = {{"12", "12"}, {"a1b2", "12"}, {"x y-=", ""}, {"3 4", "34"}};
    for (const DbTestDialogCase &entry : cases) {
        // A new dialog for each case keeps the digits of the last one out of the comparison.
        CDbTestDlg dialog;
        dialog.Create();
        dialog.show();
        QTest::keyClicks(dialog.textBox(), QString::fromUtf8(entry.typed));
        EXPECT_EQ(dialog.textBox()->toPlainText(), QString::fromUtf8(entry.kept)) << entry.typed;
    }

    CDbTestDlg dialog;
    dialog.Create();
    dialog.show();
    // The event has key code 0 and carries only text, so the box must judge the text and not the
    // key.
    QKeyEvent letter(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("汉"));
    QCoreApplication::sendEvent(dialog.textBox(), &letter);
    EXPECT_TRUE(dialog.textBox()->toPlainText().isEmpty());
    QTest::keyClicks(dialog.textBox(), QStringLiteral("1"));
    // Return has to add a line and leave the dialog open.
    QTest::keyClick(dialog.textBox(), Qt::Key_Return);
    QTest::keyClicks(dialog.textBox(), QStringLiteral("2"));
    EXPECT_EQ(dialog.textBox()->toPlainText(), QStringLiteral("1\n2"));
    EXPECT_TRUE(dialog.isVisible());
    // Editing keys pass too: Backspace removes the "2" and leaves the line break.
    QTest::keyClick(dialog.textBox(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.textBox()->toPlainText(), QStringLiteral("1\n"));
}
