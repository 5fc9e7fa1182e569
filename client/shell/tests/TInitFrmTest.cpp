#include "TInitFrm.h"
#include "FilePathExtCount.h"
#include "RecordingBoxPresenter.h"
#include "ShellSchema.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class TInitFrmTest : public BackendTest
{
protected:
    TInitFrmTest() : sysMgr(program.path()) { sysMgr.messageDisplay().setBoxPresenter(boxes); }
    void setUpDatabase() override { createSchema(ShellSchemaText()); }
    int count(const QString &where) { return FilePathExtCount(connection(), where); }
    QTemporaryDir program;
    TSysMgr sysMgr;
    RecordingBoxPresenter boxes;
};

TEST_P(TInitFrmTest, NothingTickedIsRefusedAndTheWizardStaysOpen)
{
    TInitFrm wizard(connection(), sysMgr, u"ann"_s);
    wizard.show();
    QTest::mouseClick(wizard.saveButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].second.trimmed(), u"尚未选择要启用的文件类型,请选择并指定关联的程序"_s);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(count(u"1 = 1"_s), 0);
}

TEST_P(TInitFrmTest, TickedEntriesAreRegisteredWithTheirPrograms)
{
    TInitFrm wizard(connection(), sysMgr, u"ann"_s);
    EXPECT_FALSE(wizard.entryBox(12)->isEnabled());
    wizard.show();
    for (int entry : {0, 4, 5})
        QTest::mouseClick(wizard.entryBox(entry), Qt::LeftButton, {}, QPoint(4, 4));
    wizard.programLabel(4)->setText(u"/opt/a/pattern"_s);
    wizard.programLabel(5)->setText(u"/opt/b/marker"_s);
    QTest::mouseClick(wizard.saveButton(), Qt::LeftButton);

    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(count(u"iType = 0 AND cName = '.prj' AND cFileType = 'Pattern'"_s), 1);
    EXPECT_EQ(count(u"iType = 0 AND cName = '.dsm' AND cFileType = 'Layout'"_s), 1);
    EXPECT_EQ(count(u"iType = 4 AND cLogUser = 'ann'"_s), 2);
    EXPECT_EQ(ReadExePath(program.path(), u".dsm"_s), u"/opt/b/marker"_s);
    EXPECT_TRUE(ReadExePath(program.path(), u".prj"_s).isEmpty());
    EXPECT_EQ(sysMgr.ExclusionList, (QStringList{u"/opt/a/"_s, u"/opt/b/"_s}));
}

TEST_P(TInitFrmTest, OpensShowingEveryEntryWithoutScrolling)
{
    TInitFrm wizard(connection(), sysMgr, u"ann"_s);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    const auto *scroll = wizard.findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(wizard.frameGeometry().height(), wizard.screen()->availableGeometry().height());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    if (wizard.height() < wizard.screen()->availableGeometry().height()) {
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    const QRect viewport = scroll->viewport()->rect();
    const QList<QPushButton *> assign = scroll->widget()->findChildren<QPushButton *>();
    ASSERT_EQ(assign.size(), TInitFrm::EntryCount);
    EXPECT_TRUE(viewport.contains(assign.last()->geometry()));
    wizard.programLabel(0)->setText(u"/usr/local/bin/pattern-maker-with-a-long-name"_s);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
}

TEST_P(TInitFrmTest, LeavingWithoutChoosingRegistersNothing)
{
    for (const bool byKey : {false, true}) {
        TInitFrm wizard(connection(), sysMgr, u"ann"_s);
        wizard.show();
        QTest::mouseClick(wizard.entryBox(0), Qt::LeftButton, {}, QPoint(4, 4));
        if (byKey)
            QTest::keyClick(&wizard, Qt::Key_Escape);
        else
            for (QPushButton *button : wizard.findChildren<QPushButton *>())
                if (button->text() == u"取 消(&C)"_s)
                    QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(wizard.result(), QDialog::Rejected) << byKey;
        EXPECT_FALSE(wizard.isVisible()) << byKey;
    }
    EXPECT_EQ(count(u"1 = 1"_s), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

QELVO_BACKEND_TESTS(TInitFrmTest);

} // namespace
