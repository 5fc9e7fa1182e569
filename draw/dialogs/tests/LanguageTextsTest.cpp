/*
 * Tests how texts from a language file replace those of dialogs and menus, and which texts must
 * stay. A parameterized fixture sets the shared LanguageFile to one of two files, so the same
 * expectations run against both. The dialog tests compare control texts after Create, and the menu
 * tests build one small menu and translate it with two different kinds of keys. A last test points
 * to a folder that does not exist and expects the built-in texts.
 */
#include "CBCGPBaseLanguageDlg.h"
#include "CLanguageMenu.h"
#include "ControlId.h"
#include "MenuResources.h"
#include "MenuTranslation.h"

#include "libs/sqldb/CIniFile.h"
#include "libs/sqldb/LanguageFile.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString DataFolder = QStringLiteral(QELVO_TEST_DATA "/");

class ColourPanelDlg : public CBCGPBaseLanguageDlg
{
public:
    // The texts given here stand for the template's own, so each check can tell a replaced text
    // from a kept one.
    ColourPanelDlg() : CBCGPBaseLanguageDlg(453)
    {
        setWindowTitle(QStringLiteral("template caption"));
        ok = numbered<QPushButton>(1001, QStringLiteral("OK"));
        emptyValue = numbered<QLabel>(1002, QStringLiteral("kept"));
        longValue = numbered<QLabel>(1003, QStringLiteral("long"));
        emptyEdit = numbered<QLineEdit>(1004, QString());
        auto *group = new QGroupBox(QStringLiteral("group"), this);
        nested = new QLabel(QStringLiteral("nested"), group);
        // Shares number 1001 with the OK button but sits inside a group, so the test shows that
        // nested controls are reached and that one number can serve two controls.
        SetControlId(nested, 1001);
        unnumbered = new QLabel(QStringLiteral("no number"), this);
        // Two labels with the same number; the second test changes the first one's text to see its
        // effect on both.
        firstStatic = numbered<QLabel>(65535, QStringLiteral("static one"));
        secondStatic = numbered<QLabel>(65535, QStringLiteral("static two"));
    }

    template <typename Widget> Widget *numbered(int id, const QString &text)
    {
        auto *widget = new Widget(this);
        widget->setText(text);
        SetControlId(widget, id);
        return widget;
    }

    QPushButton *ok;
    QLabel *emptyValue;
    QLabel *longValue;
    QLineEdit *emptyEdit;
    QLabel *nested;
    QLabel *unnumbered;
    QLabel *firstStatic;
    QLabel *secondStatic;
};

class LanguageTexts : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override { LanguageFile::instance().set(DataFolder, GetParam()); }
    // LanguageFile is one shared instance, so it is reset here to keep the setting from reaching
    // later tests.
    void TearDown() override { LanguageFile::instance().set(QString(), QString()); }
};

TEST_P(LanguageTexts, DialogCaptionAndNumberedControls)
{
    ColourPanelDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("颜色面板"));
    EXPECT_EQ(dialog.ok->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.nested->text(), QStringLiteral("确定"));
    // A numbered control can also keep its text, as 1002 does here.
    EXPECT_EQ(dialog.emptyValue->text(), QStringLiteral("kept"));
    // Compares all 259 characters, so a text cut short or one character longer fails.
    EXPECT_EQ(dialog.longValue->text(), QString(259, QChar(0x957F)));
    EXPECT_EQ(dialog.emptyEdit->text(), QString());
    EXPECT_EQ(dialog.unnumbered->text(), QStringLiteral("no number"));
    EXPECT_EQ(dialog.firstStatic->text(), QStringLiteral("说明"));
    EXPECT_EQ(dialog.secondStatic->text(), QStringLiteral("说明"));
}

TEST_P(LanguageTexts, SharedNumberWithAnEmptyFirstTextStays)
{
    ColourPanelDlg dialog;
    // Has to come before Create, which does the translating. With the first label empty, the
    // second one with the same number keeps its text as well.
    dialog.firstStatic->setText(QString());
    dialog.Create();
    EXPECT_EQ(dialog.firstStatic->text(), QString());
    EXPECT_EQ(dialog.secondStatic->text(), QStringLiteral("static two"));
}

TEST_P(LanguageTexts, TranslatedOncePerWindow)
{
    ColourPanelDlg dialog;
    dialog.Create();
    dialog.ok->setText(QStringLiteral("set in code"));
    // A second Create on the same window must not overwrite what code has set since the first.
    dialog.Create();
    EXPECT_EQ(dialog.ok->text(), QStringLiteral("set in code"));
}

// A menu: File (popup 0) holding New, a separator and Recent (popup 1), Edit (popup 2).
void buildMenu(QMenu &menu)
{
    QMenu *file = menu.addMenu(QStringLiteral("File"));
    SetCommandId(file->addAction(QStringLiteral("New")), 57600);
    file->addSeparator();
    QMenu *recent = file->addMenu(QStringLiteral("Recent"));
    // Both items carry command 32771 on purpose, to show what happens to a repeated number within
    // one popup.
    SetCommandId(recent->addAction(QStringLiteral("Twice")), 32771);
    SetCommandId(recent->addAction(QStringLiteral("Twice again")), 32771);
    menu.addMenu(QStringLiteral("Edit"));
}

QStringList texts(const QMenu &menu)
{
    const QList<QAction *> top = menu.actions();
    QMenu *file = top.at(0)->menu();
    // Index 2, because the separator takes index 1 among File's actions.
    QMenu *recent = file->actions().at(2)->menu();
    return {top.at(0)->text(),
            file->actions().at(0)->text(),
            recent->menuAction()->text(),
            recent->actions().at(0)->text(),
            recent->actions().at(1)->text(),
            top.at(1)->text()};
}

TEST_P(LanguageTexts, ContextMenusUseWalkKeys)
{
    MenuResources::registerMenu(651, buildMenu);
    CLanguageMenu menu;
    ASSERT_TRUE(menu.LoadMenu(651));
    // Of the two items with command 32771 only the first is translated. The W at the end of the
    // popup and New texts tells them from the texts the depth keys find in the next test.
    EXPECT_EQ(texts(menu.menu()),
              (QStringList{QStringLiteral("文件W"), QStringLiteral("新建W"), QStringLiteral("最近W"),
                           QStringLiteral("重复"), QStringLiteral("Twice again"), QStringLiteral("编辑W")}));
    // A second load starts its counters afresh.
    ASSERT_TRUE(menu.LoadMenu(651));
    // Edit is the last popup in the menu, so counters carried over from the first load would show
    // in its text.
    EXPECT_EQ(texts(menu.menu()).last(), QStringLiteral("编辑W"));
}

TEST_P(LanguageTexts, SharedMenuUsesDepthKeys)
{
    QMenu menu;
    buildMenu(menu);
    CIniFile file;
    file.SetPath(DataFolder);
    file.SetName(GetParam());
    // This test reads the file directly and not through LanguageFile, so it must be open before
    // the translation starts.
    ASSERT_TRUE(file.OpenIniFileForRead());
    MenuTranslation(file, QStringLiteral("129"), MenuTranslation::Keys::Depth).translate(menu.actions());
    // With these keys Recent gets another text than in the test above, and both items with the
    // repeated command keep their own.
    EXPECT_EQ(texts(menu),
              (QStringList{QStringLiteral("文件"), QStringLiteral("新建"), QStringLiteral("最近文件"),
                           QStringLiteral("Twice"), QStringLiteral("Twice again"), QStringLiteral("编辑")}));
}

// Runs each of the five parameterized tests once per file, ten runs in all, with the same expected
// texts for both.
INSTANTIATE_TEST_SUITE_P(Encodings, LanguageTexts,
                         ::testing::Values(QStringLiteral("LanguageGBK"), QStringLiteral("LanguageUTF16")));

TEST(LanguageTextsWithoutFile, EverythingStays)
{
    LanguageFile::instance().set(QStringLiteral("/nonexistent/"), QStringLiteral("LanguageCN"));
    ColourPanelDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("template caption"));
    EXPECT_EQ(dialog.ok->text(), QStringLiteral("OK"));
    MenuResources::registerMenu(651, buildMenu);
    CLanguageMenu menu;
    // False reports the missing translation, yet the menu itself has been built and keeps its own
    // texts, as the next check shows.
    EXPECT_FALSE(menu.LoadMenu(651));
    EXPECT_EQ(texts(menu.menu()).first(), QStringLiteral("File"));
    // This test does not use the fixture, so it has to reset the shared instance itself.
    LanguageFile::instance().set(QString(), QString());
}

} // namespace
