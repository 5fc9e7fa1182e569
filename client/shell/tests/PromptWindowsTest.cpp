#include "FormLanguage.h"
#include "InformationPrompt.h"
#include "NeighbourWindows.h"
#include "NoticeSettings.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "THintFrm.h"
#include "TInformationFrm.h"
#include "TNotificationDefineFrm.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class PromptWindowsTest : public RecordsTest
{
};

TEST_P(PromptWindowsTest, OnlyAQuestionAnsweredWithOkIsTrue)
{
    struct PromptWindowsCase
    {
        quint8 icon;
        const char *button;
        bool result;
    };
    const PromptWindowsCase cases[] = {
        {0, "cxButton1", false}, {1, "cxButton1", false}, {2, "cxButton1", true}, {2, "cxButton2", false}};
    for (const PromptWindowsCase &c : cases) {
        SCOPED_TRACE(int(c.icon));
        bool cancelVisible = true;
        AnswerNextDialog([&](QWidget *dialog) {
            cancelVisible = dialog->findChild<QPushButton *>(QStringLiteral("cxButton2"))->isVisible();
            PressButton(dialog, QString::fromLatin1(c.button));
        });
        EXPECT_EQ(ShowInformationPrompt(QStringLiteral("text"), c.icon, QStringLiteral("head"), 0), c.result);
        EXPECT_EQ(cancelVisible, c.icon == 2);
    }
    // An error icon hides the buttons: only Esc closes the window.
    bool panelVisible = true;
    AnswerNextDialog([&](QWidget *dialog) {
        panelVisible = dialog->findChild<QWidget *>(QStringLiteral("cxGroupBox2"))->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ShowInformationPrompt(QStringLiteral("text"), 3, QString(), 0));
    EXPECT_FALSE(panelVisible);
}

TEST_P(PromptWindowsTest, AddingBasedOnTheSheetOrDirectly)
{
    AnswerNextDialog([](QWidget *dialog) {
        EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("cxButton1"))->text(),
                  QStringLiteral("基于板单新增(&O)"));
        EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("cxButton2"))->width(), 105);
        PressButton(dialog, QStringLiteral("cxButton1"));
    });
    EXPECT_EQ(ShowInformation(QStringLiteral("head"), QStringLiteral("text")), 1);
    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, QStringLiteral("cxButton2")); });
    EXPECT_EQ(ShowInformation(QStringLiteral("head"), QStringLiteral("text")), 0);
    AnswerNextDialog([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(RunUserOperation([] { ShowInformation(QStringLiteral("head"), QStringLiteral("text")); }));
}

TEST_P(PromptWindowsTest, QuickOperationPageOffersTheTenHotWordsAndAPlaceholder)
{
    for (int i = 0; i < 12; ++i) {
        insertRow(QStringLiteral("TBX_File_Slave"),
                  {{QStringLiteral("MID"), QStringLiteral("F%1").arg(i)},
                   {QStringLiteral("cType"), QStringLiteral("Pattern")},
                   {QStringLiteral("cBakMemo"), QStringLiteral("memo %1").arg(i % 11)}});
    }
    insertRow(QStringLiteral("TBX_File_Slave"),
              {{QStringLiteral("MID"), QStringLiteral("D")},
               {QStringLiteral("cType"), QStringLiteral("Draw")},
               {QStringLiteral("cBakMemo"), QStringLiteral("drawing memo")}});
    TInformationFrm prompt(FormLanguage{});
    prompt.setPromptKind(TInformationFrm::QuickOperationPage);
    prompt.setIconKind(2);
    prompt.setText(QStringLiteral("/work/files/A.prj"));
    prompt.show();
    EXPECT_EQ(prompt.hotWords().size(), 10);
    EXPECT_FALSE(prompt.hotWords().contains(QStringLiteral("drawing memo")));
    EXPECT_EQ(prompt.quickFileLabel->text(), QStringLiteral("文件：A.prj"));
    EXPECT_EQ(prompt.quickFileLabel->toolTip(), QStringLiteral("/work/files/A.prj"));
    EXPECT_EQ(prompt.cxButton1->text(), QStringLiteral("备份文件(&O)"));
    EXPECT_EQ(prompt.remark(), prompt.placeholder());

    prompt.remarkMemo->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(prompt.remark().isEmpty()) << "entering the memo takes the placeholder away";
    prompt.hotWordEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(prompt.remark(), prompt.placeholder()) << "an empty memo gets it back";

    emit prompt.hotWordGrid->itemDoubleClicked(prompt.hotWordGrid->item(0));
    EXPECT_EQ(prompt.remark(), prompt.hotWords().first());
    EXPECT_EQ(prompt.hotWordEdit->text(), prompt.hotWords().first());
}

TEST_P(PromptWindowsTest, SampleMakerAndDescriptionAreRequired)
{
    Neighbours().pickUser = [](QWidget *, const QString &, const QString &) {
        return QStringLiteral("Maker Two");
    };
    TInformationFrm prompt(FormLanguage{});
    prompt.setPromptKind(TInformationFrm::SampleConfirmPage);
    prompt.setIconKind(2);
    prompt.SampleMakerRequired = 1;
    prompt.show();
    EXPECT_EQ(prompt.sampleMaker(), QStringLiteral("u1"));
    prompt.makerEdit->clear();
    prompt.cxButton1->click();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("请确定车板师傅")});
    EXPECT_TRUE(prompt.isVisible());
    prompt.makerButton->click();
    EXPECT_EQ(prompt.sampleMaker(), QStringLiteral("Maker Two"));
    prompt.cxButton1->click();
    EXPECT_EQ(boxTexts().last(), QStringLiteral("请输入描述信息"));
    prompt.descriptionMemo->setPlainText(QStringLiteral("done"));
    prompt.cxButton1->click();
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

QELVO_BACKEND_TESTS(PromptWindowsTest);

class NoticeSettingsTest : public ::testing::Test
{
protected:
    QString programFolder() const { return m_folder.path(); }
    IniFile settings() const { return IniFile(ClientSettingsFile::path(programFolder())); }
    QTemporaryDir m_folder;
};

TEST_F(NoticeSettingsTest, OneTickPerRowAndOnlyTicksAreWritten)
{
    IniFile file = settings();
    file.writeString(QStringLiteral("MessageNoticeType"), QStringLiteral("Issue"), QStringLiteral("1"));
    file.writeString(QStringLiteral("MessageNoticeType"), QStringLiteral("Audit"), QStringLiteral("4"));
    file.writeString(QStringLiteral("MessageNoticeType"), QStringLiteral("Gone"), QStringLiteral("2"));
    TNotificationDefineFrm dialog(programFolder(), FormLanguage{});
    QTableWidget *grid = dialog.cxGrid1TableView1;
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("版本变更通知"));
    EXPECT_EQ(grid->item(4, 0)->text(), QStringLiteral("自取设计/制版工作"));
    EXPECT_EQ(dialog.rows().at(0).choice, 1);
    EXPECT_EQ(dialog.rows().at(1).choice, 0) << "a stored 4 shows no tick";

    emit grid->cellClicked(0, 2);
    EXPECT_EQ(dialog.rows().at(0).choice, 2);
    EXPECT_EQ(grid->item(0, 1)->checkState(), Qt::Unchecked);
    emit grid->cellClicked(0, 2);
    EXPECT_EQ(dialog.rows().at(0).choice, 0) << "a ticked box clicked again is unticked";
    emit grid->cellClicked(2, 3);
    dialog.Btn_Ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings().keys(QStringLiteral("MessageNoticeType")), QStringList{QStringLiteral("Arrange")});
    EXPECT_EQ(NoticeSettings(programFolder()).choiceOf(QStringLiteral("Arrange")), 3);
    EXPECT_EQ(NoticeSettings::description(QStringLiteral("EditSort")),
              QStringLiteral("编辑电子文件进度版本"));
}

TEST_F(NoticeSettingsTest, OkWithoutTicksEmptiesTheSectionAndCancelWritesNothing)
{
    settings().writeString(QStringLiteral("MessageNoticeType"), QStringLiteral("Issue"), QStringLiteral("2"));
    {
        TNotificationDefineFrm dialog(programFolder(), FormLanguage{});
        emit dialog.cxGrid1TableView1->cellClicked(0, 1);
        dialog.Btn_Cancel->click();
    }
    EXPECT_EQ(NoticeSettings(programFolder()).choiceOf(QStringLiteral("Issue")), 2);
    TNotificationDefineFrm dialog(programFolder(), FormLanguage{});
    emit dialog.cxGrid1TableView1->cellClicked(0, 2);
    dialog.Btn_Ok->click();
    EXPECT_TRUE(settings().keys(QStringLiteral("MessageNoticeType")).isEmpty());
}

TEST(HintWindow, ShowsItsTextAndLeadsToSupportOrSettings)
{
    int settingsOpened = 0;
    int supportOpened = 0;
    const NeighbourWindows saved = Neighbours();
    Neighbours().openSettingsCentre = [&] { ++settingsOpened; };
    Neighbours().openSupportChat = [&] { ++supportOpened; };
    THintFrm hint{FormLanguage{}};
    hint.SetHintText(QStringLiteral("未指定打开该类型文件的程序"));
    EXPECT_EQ(hint.lblHintInfo->text(), QStringLiteral("未指定打开该类型文件的程序"));
    EXPECT_EQ(hint.size(), QSize(352, 120));
    hint.show();
    QTest::mouseClick(hint.cxLabel1, Qt::LeftButton);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(hint.result(), QDialog::Rejected);
    hint.show();
    QTest::mouseClick(hint.cxImage1, Qt::LeftButton);
    EXPECT_EQ(supportOpened, 1);
    Neighbours() = saved;
}

} // namespace
