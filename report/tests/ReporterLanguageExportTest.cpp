// The language export started from the printing window's menu.
#include "ReportDatabase.h"
#include "ReportLoginFrm.h"
#include "ReporterMain.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class ReporterLanguageExportTest : public ReportDatabase
{
protected:
    int startByHand(const std::function<void(TMainFrm &)> &use)
    {
        ReporterEnvironment environment;
        environment.programFolder = program.path();
        environment.boxes = &boxes;
        environment.prompts = &prompts;
        environment.protectionFolder = keys.path();
        environment.runLogin = [](TLoginFrm &login) {
            login.show();
            login.cxTextEdit1->setText(u"admin"_s);
            login.cxTextEdit2->setText(QLatin1String(AdminPassword));
            QTest::mouseClick(login.cxButton1, Qt::LeftButton);
            return login.result();
        };
        environment.runMainLoop = [&](TMainFrm &window) {
            window.show();
            use(window);
        };
        return ReporterMain({}, environment);
    }
};

TEST_P(ReporterLanguageExportTest, TheMenuWritesOneFilePerWindowOverTheOldOnesAndEnds)
{
    const QString folder = program.filePath(u"language_Reporter/CH_CN"_s);
    QDir().mkpath(folder);
    IniFile(QDir(folder).filePath(u"TMainFrm.ini"_s))
        .writeString(u"FormCaption"_s, u"TMainFrm"_s, u"Printing"_s);
    bool visibleAfterMenu = true;
    EXPECT_EQ(startByHand([&](TMainFrm &window) {
                  EXPECT_EQ(window.windowTitle(), u"Printing"_s);
                  window.moreButton->menu()->actions().at(1)->trigger();
                  visibleAfterMenu = window.isVisible();
              }),
              0);
    EXPECT_FALSE(visibleAfterMenu);
    EXPECT_EQ(prompts.questions, QStringList{TMainFrm::builtInMessages().at(6)});
    QStringList files = QDir(folder).entryList({u"*.ini"_s}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{u"TAboutBox.ini"_s, u"TLoginFrm.ini"_s, u"TMainFrm.ini"_s,
                                  u"TMsnForm.ini"_s, u"TReportManager.ini"_s, u"TSysMgr.ini"_s}));
    const IniFile main(QDir(folder).filePath(u"TMainFrm.ini"_s));
    EXPECT_EQ(main.readString(u"FormCaption"_s, u"TMainFrm"_s), u"报表打印"_s);
    EXPECT_EQ(main.readString(u"Confirmation"_s, u"Ary_Txt6"_s), TMainFrm::builtInMessages().at(6));
    EXPECT_EQ(IniFile(QDir(folder).filePath(u"TSysMgr.ini"_s)).readString(u"Confirmation"_s, u"Ary_Txt10"_s),
              u"请先配置数据库连接"_s);
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

TEST_P(ReporterLanguageExportTest, CancellingTheQuestionKeepsTheWindow)
{
    prompts.answer = false;
    bool visible = false;
    startByHand([&](TMainFrm &window) {
        window.languageExportItem->trigger();
        visible = window.isVisible();
        window.close();
    });
    EXPECT_TRUE(visible);
    EXPECT_FALSE(QFileInfo::exists(program.filePath(u"language_Reporter/CH_CN/TAboutBox.ini"_s)));
}

QELVO_BACKEND_TESTS(ReporterLanguageExportTest);

} // namespace
