/*
 * Drives the folder dialog over a temporary tree holding one nested folder and one file, and
 * checks which folder ends up in the string whose address the dialog was given. Modal runs are
 * steered by a timer queued before DoModal, while the navigation test shows the dialog without
 * blocking and sends it real mouse and key events. Expected and shown paths are compared as text,
 * so the fixture builds them in one cleaned form.
 */
#include "CFolderDialog.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString nameBox(const CFolderDialog &dialog)
{
    // The box must exist and be a line edit, since the cast result is used unchecked.
    return qobject_cast<QLineEdit *>(FindControl(&dialog, CFolderDialog::FileNameBox))->text();
}

// Runs the dialog and presses the button of that number once it is shown; step runs first.
int runAndPress(CFolderDialog &dialog, int button, const std::function<void()> &step = {})
{
    // DoModal blocks, so the press is queued beforehand and runs from the dialog's own event loop.
    // With the dialog as context object, the call is dropped if the dialog is gone by then.
    QTimer::singleShot(0, &dialog, [&dialog, button, step] {
        if (step)
            step();
        qobject_cast<QPushButton *>(FindControl(&dialog, button))->click();
    });
    return dialog.DoModal();
}

class FolderDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("款式/图片")));
        // Opening for writing is enough to create the empty file; the QFile closes it when SetUp
        // returns.
        QFile file(root.filePath(QStringLiteral("款式/a.qod")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString folder(const QString &name = QString()) const
    {
        // An empty name means the root itself. Cleaning takes out doubled or trailing slashes that
        // would make equal folders differ as text.
        return QDir::cleanPath(name.isEmpty() ? root.path() : root.filePath(name));
    }

    QTemporaryDir root;
};

TEST_F(FolderDialog, ControlsAndTexts)
{
    QString chosen;
    CFolderDialog dialog(&chosen);
    dialog.show();
    // The plain numbers pin the control ids themselves, the last two being the standard OK and
    // Cancel ids.
    for (int id : {1136, 1089, 1120, 1090, 1148, 1, 2})
        EXPECT_TRUE(FindControl(&dialog, id)) << id;
    EXPECT_FALSE(FindControl(&dialog, CFolderDialog::FileTypeCombo)->isVisible());
    EXPECT_FALSE(FindControl(&dialog, CFolderDialog::FileTypeLabel)->isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose folder"));
    EXPECT_EQ(qobject_cast<QLabel *>(FindControl(&dialog, CFolderDialog::FileNameLabel))->text(),
              QStringLiteral("选择了："));
    EXPECT_EQ(qobject_cast<QPushButton *>(FindControl(&dialog, CFolderDialog::ConfirmButton))->text(),
              QStringLiteral("无悔"));
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("*.qod")});
}

TEST_F(FolderDialog, ConfirmGivesTheShownFolderAndCancelLeavesTheText)
{
    struct Case
    {
        const char *opened;
        const char *entered;
        const char *selected;
        int button;
        int result;
        const char *chosen;
    };
    // A null entered or selected skips that step, whereas an empty path stands for the root. In
    // the second row a file is selected inside the entered folder, and the result is still the
    // folder, not the file. A null chosen expects the text to stay untouched.
    const Case cases[] = {
        {"", nullptr, nullptr, CFolderDialog::ConfirmButton, IDOK, ""},
        {"", "款式", "款式/a.qod", CFolderDialog::ConfirmButton, IDOK, "款式"},
        {"款式", "款式/图片", nullptr, CFolderDialog::ConfirmButton, IDOK, "款式/图片"},
        {"款式", nullptr, "款式/a.qod", CFolderDialog::CancelButton, IDCANCEL, nullptr},
    };
    for (const Case &c : cases) {
        // The starting text differs from any path, so a write on cancel would show.
        QString chosen = QStringLiteral("unchanged");
        CFolderDialog dialog(&chosen);
        dialog.setDirectory(folder(QString::fromUtf8(c.opened)));
        const int result = runAndPress(dialog, c.button, [&] {
            if (c.entered)
                dialog.setDirectory(folder(QString::fromUtf8(c.entered)));
            if (c.selected)
                dialog.selectFile(folder(QString::fromUtf8(c.selected)));
        });
        EXPECT_EQ(result, c.result) << c.opened;
        EXPECT_EQ(chosen, c.chosen ? folder(QString::fromUtf8(c.chosen)) : QStringLiteral("unchanged"))
            << c.opened << " " << (c.entered ? c.entered : "");
    }
}

TEST_F(FolderDialog, NameBoxShowsTheWholeFolderEntered)
{
    QString chosen;
    CFolderDialog dialog(&chosen);
    dialog.setDirectory(folder());
    dialog.resize(700, 420);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(nameBox(dialog), folder());
    auto *list = qobject_cast<QAbstractItemView *>(FindControl(&dialog, CFolderDialog::FileList));
    ASSERT_TRUE(list);
    const QString styles = folder(QStringLiteral("款式"));
    QModelIndex index;
    // QFileSystemModel reads folders in the background, so the row may be missing or not laid out
    // at first; clicking before its rectangle is valid would miss it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto *model = qobject_cast<const QFileSystemModel *>(list->model());
        index = model ? model->index(styles) : QModelIndex();
        return index.isValid() && list->visualRect(index).isValid();
    }));
    // The click selects the row and gives its position to the list, then Return enters that
    // folder.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return nameBox(dialog) == styles; }));
    ASSERT_EQ(nameBox(dialog), styles);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/folder-dialog.png"));
    // No DoModal runs here, so the outcome is read from result() after the click.
    qobject_cast<QPushButton *>(FindControl(&dialog, CFolderDialog::ConfirmButton))->click();
    EXPECT_EQ(chosen, styles);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
