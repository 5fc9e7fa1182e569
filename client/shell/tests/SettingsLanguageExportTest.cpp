#include "ClientStart.h"
#include "GuideHabitsPage.h"
#include "MainFrmToolBar.h"
#include "MainWindowTest.h"
#include "TDataModule2.h"
#include "TGuideFrm.h"
#include "TMainFrm.h"
#include "TMsnForm.h"
#include "ToastRegistry.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// "生成语言文件" pressed in the settings centre that the main window's tool bar opens.
class SettingsLanguageExportTest : public MainWindowTest
{
};

TEST_P(SettingsLanguageExportTest, WritesEveryFileAndTheClientStaysOpen)
{
    QTemporaryDir language;
    data().LanguageFolder = language.path() + u"/language_Helper/CH_CN/"_s;
    const QString catalog = data().DBName;
    ASSERT_FALSE(catalog.isEmpty());
    addFileType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    const auto window = makeWindow();
    ClientStart::wireNeighbourWindows(*window);
    window->show();

    bool pressed = false;
    bool centreOpenAfterExport = false;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *centre = qobject_cast<TGuideFrm *>(dialog);
            ASSERT_TRUE(centre);
            // A failed step below still ends the modal run.
            const auto closed = qScopeGuard([centre] {
                if (centre->isVisible())
                    centre->done(QDialog::Rejected);
            });
            ASSERT_TRUE(centre->showPage(TGuideFrm::Habits));
            auto *button = centre->findChild<QPushButton *>(u"btn_WriteLanguage"_s);
            ASSERT_TRUE(button);
            ASSERT_TRUE(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            pressed = true;
            centreOpenAfterExport = centre->isVisible();
            // Closing the centre asks for a new login: No keeps this one.
            AnswerNextDialog(
                [](QWidget *box) { qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click(); },
                "QMessageBox");
            centre->reject();
        },
        "TGuideFrm");
    window->controls().dxBarButton17->trigger();

    ASSERT_TRUE(pressed);
    EXPECT_TRUE(centreOpenAfterExport);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(MainFrm(), window.get());
    EXPECT_EQ(data().DBName, catalog);
    EXPECT_FALSE(data().bWriteLanguage);

    const struct
    {
        const char *form;
        const char *section;
        const char *key;
        const char *text;
    } files[] = {
        {"TSysMgr", "Confirmation", "Ary_Txt45", "操作完成"},
        {"TGuideFrm", "ConTrol", "btn_WriteLanguage", "生成语言文件"},
        {"TDetailFrm", "Confirmation", "Ary_Txt0", "版型开发"},
        {"TMainFrm", "FormCaption", "TMainFrm", nullptr},
    };
    for (const auto &file : files) {
        SCOPED_TRACE(file.form);
        const IniFile ini(data().formLanguage().filePath(QString::fromLatin1(file.form)));
        ASSERT_TRUE(ini.exists());
        if (file.text) {
            EXPECT_EQ(ini.readString(QString::fromLatin1(file.section), QString::fromLatin1(file.key)),
                      QString::fromUtf8(file.text));
        }
    }
    const QList<QWidget *> toasts = ToastRegistry::instance().toasts();
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(qobject_cast<TMsnForm *>(toasts.last())->message(), u"操作完成"_s);
}

QELVO_BACKEND_TESTS(SettingsLanguageExportTest);

} // namespace
