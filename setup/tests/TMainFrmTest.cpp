#include "SetupMainFrm.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Recorded
{
    QStringList warnings;
    QList<QUrl> links;
    int questions = 0;
    bool answer = false;
};

void record(TMainFrm &window, Recorded &recorded)
{
    window.setWarningBox([&](QWidget *, const QString &text) { recorded.warnings.append(text); });
    window.setLinkOpener([&](const QUrl &link) { recorded.links.append(link); });
    window.setConfirmation([&](QWidget *, const QString &question) {
        ++recorded.questions;
        EXPECT_EQ(question, QStringLiteral("\r\n确定要退出安装程序?"));
        return recorded.answer;
    });
}

void installFixture(const char *name)
{
    const QString target = AppPaths::inProgramFolder(QStringLiteral("Distribute.dat"));
    QFile::remove(target);
    if (name) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QELVO_TEST_DATA "/") + QLatin1String(name), target));
    }
}

QPushButton *buttonOf(TMainFrm &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

TEST(TMainFrm, PanelsSetTheHeights)
{
    installFixture("Distribute.dat");
    TMainFrm window;
    Recorded recorded;
    record(window, recorded);
    window.FormCreate();
    window.show();
    EXPECT_EQ(window.width(), 344);
    EXPECT_EQ(window.frameGeometry().height(), 255);
    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("cxTextEdit1"))->text(),
              QStringLiteral("87654321"));
    EXPECT_EQ(window.findChild<QPlainTextEdit *>(QStringLiteral("cxMemo1"))->toPlainText(),
              QStringLiteral("青禾用户交流群\n欢迎加入"));
    EXPECT_EQ(window.QQGroupDesc(), QStringLiteral("青禾用户交流群\r\n欢迎加入"));
    EXPECT_FALSE(window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());

    const struct
    {
        const char *button;
        int height;
        const char *visible;
    } steps[] = {
        {"btnCard", 455, "Image2"}, {"btnQQGroup", 388, "cxGroupBox1"}, {"btnQQ", 280, "cxGroupBox2"}};
    for (const auto &step : steps) {
        QTest::mouseClick(buttonOf(window, step.button), Qt::LeftButton);
        EXPECT_EQ(window.frameGeometry().height(), step.height) << step.button;
        for (const char *panel : {"Image2", "cxGroupBox1", "cxGroupBox2"})
            EXPECT_EQ(window.findChild<QWidget *>(QLatin1String(panel))->isVisible(),
                      qstrcmp(panel, step.visible) == 0)
                << step.button << " " << panel;
        if (qstrcmp(step.button, "btnCard") == 0) {
            EXPECT_TRUE(window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/setup-card.png")));
        }
    }
    EXPECT_EQ(recorded.links, QList<QUrl>{QUrl(QStringLiteral("tencent://message/?uin=12345678"))});
    QTest::mouseClick(buttonOf(window, "btnQQGroup"), Qt::LeftButton);
    EXPECT_TRUE(window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/setup-group.png")));
    EXPECT_TRUE(recorded.warnings.isEmpty());

    recorded.answer = false;
    QTest::mouseClick(buttonOf(window, "btnExit"), Qt::LeftButton);
    EXPECT_EQ(recorded.questions, 1);
    EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window";
    recorded.answer = true;
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST(TMainFrm, TheLinkOpensOnlyForANumber)
{
    const struct
    {
        const char *number;
        bool opens;
    } cases[] = {
        {"12345", true},        {"123456789012345", true},      {"1234", false}, {"1234567890123456", false},
        {"12345 &calc", false}, {"javascript:alert(1)", false}, {"", false},     {"１２３４５", false}};
    for (const auto &c : cases)
        EXPECT_EQ(TMainFrm::chatLink(QString::fromUtf8(c.number)).isEmpty(), !c.opens) << c.number;
}

TEST(TMainFrm, AFaultyFileIsReportedAndTheWindowOpens)
{
    installFixture("Distribute-nonhex.dat");
    TMainFrm window;
    Recorded recorded;
    record(window, recorded);
    window.FormCreate();
    EXPECT_EQ(recorded.warnings, QStringList{QStringLiteral("'ZZ12' is not a valid integer value")});
    EXPECT_EQ(window.QQ(), QStringLiteral("12345678"));
    EXPECT_TRUE(window.QQGroup().isEmpty());
    // The other fields are read all the same.
    EXPECT_FALSE(window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    QTest::mouseClick(buttonOf(window, "btnQQ"), Qt::LeftButton);
    EXPECT_EQ(recorded.links.size(), 1);

    installFixture(nullptr);
    TMainFrm empty;
    record(empty, recorded);
    empty.FormCreate();
    EXPECT_TRUE(empty.QQ().isEmpty());
    QTest::mouseClick(buttonOf(empty, "btnQQ"), Qt::LeftButton);
    EXPECT_EQ(recorded.links.size(), 1) << "no number, no link";
}

// A bad text that only the login window reads costs the launcher nothing.
TEST(TMainFrm, AFieldTheLauncherDoesNotReadIsNoReason)
{
    installFixture("Distribute-badnotice.dat");
    TMainFrm window;
    Recorded recorded;
    record(window, recorded);
    window.FormCreate();
    EXPECT_TRUE(recorded.warnings.isEmpty());
    EXPECT_EQ(window.QQ(), QStringLiteral("12345678"));
    EXPECT_EQ(window.QQGroup(), QStringLiteral("87654321"));
    EXPECT_FALSE(window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    installFixture(nullptr);
}

TEST(TMainFrm, InstallersAreStartedOrMissed)
{
    const QString folder = AppPaths::inProgramFolder(QStringLiteral("MSDE"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = folder + QStringLiteral("/started");
    QFile::remove(marker);
    QFile script(folder + QStringLiteral("/setup"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TMainFrm window;
    Recorded recorded;
    record(window, recorded);
    window.FormCreate();
    QTest::mouseClick(buttonOf(window, "cxButton1"), Qt::LeftButton);
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QTest::qWait(20);
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), QByteArray("0\n")) << "no arguments";
    EXPECT_TRUE(recorded.warnings.isEmpty());

    QTest::mouseClick(buttonOf(window, "cxButton2"), Qt::LeftButton);
    ASSERT_EQ(recorded.warnings.size(), 1);
    EXPECT_TRUE(recorded.warnings.first().contains(QStringLiteral("Brisk/setup")));
}
