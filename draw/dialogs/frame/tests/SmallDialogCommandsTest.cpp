/*
 * Opens the dialogs behind the application's command table and its DXF mode callback, and answers
 * them from a step queued just before each call, since the calls return only once their modal
 * dialog is closed.
 */
#include "SmallDialogCommands.h"
#include "CDxfSetDlg.h"
#include "CSysSettingDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the step on the modal dialog once it shows.
void onModal(std::function<void(QWidget &)> step)
{
    // The timer fires inside the dialog's own event loop. With no modal widget the step is
    // skipped.
    QTimer::singleShot(0, [step] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            step(*dialog);
    });
}

void press(QWidget &dialog, int id)
{
    qobject_cast<QAbstractButton *>(FindControl(&dialog, id))->click();
}

TEST(SmallDialogCommands, SystemSettingsCommandAndDxfModeOpenTheirDialogs)
{
    RegisterDrawStrings();
    CSketchloomApp app;
    InstallSmallDialogCommands(app);
    // Asserted first, as value() for an absent number would yield an empty entry to call.
    ASSERT_TRUE(app.m_dialogCommands.contains(33028));
    QString shown;
    onModal([&](QWidget &dialog) {
        shown = QString::fromLatin1(dialog.metaObject()->className());
        // Ends the modal loop; otherwise the command below would not return.
        qobject_cast<QDialog *>(&dialog)->reject();
    });
    app.m_dialogCommands.value(33028)();
    EXPECT_EQ(shown, QStringLiteral("CSysSettingDlg"));

    // Cancelling gives mode 0 even with 1506 ticked.
    const struct
    {
        int radio;
        int button;
        int mode;
    } cases[] = {{1506, CDxfSetDlg::ResultOk, 1},
                 {1505, CDxfSetDlg::ResultOk, 0},
                 {1506, CDxfSetDlg::ResultCancel, 0}};
    for (const auto &c : cases) {
        onModal([&](QWidget &dialog) {
            qobject_cast<QRadioButton *>(FindControl(&dialog, c.radio))->setChecked(true);
            press(dialog, c.button);
        });
        EXPECT_EQ(app.m_chooseDxfMode(), c.mode) << c.radio << " " << c.button;
    }
}

} // namespace
