// A saver killed at a random moment leaves no half-saved sheet: the header, the sheet's file
// rows and the new style are there together or not at all.
#include "SheetHeaderBoxes.h"
#include "SheetSession.h"
#include "SheetsTest.h"
#include "TSizeFrm.h"
#include "platform/ado/testing/SecondProcess.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const char *const MainVariable = "QELVO_KILLED_SAVER_MAIN";
const char *const PicturesVariable = "QELVO_KILLED_SAVER_PICTURES";

class SheetSaveKillTest : public SheetsTest
{
};

TEST_P(SheetSaveKillTest, ASaverKilledAnywhereLeavesNoHalfRecord)
{
    if (provider() != qelvo::ado::Provider::SQLite)
        GTEST_SKIP() << "the rounds run on the embedded back end";
    addSheet(u"{T}"_s, u"T-1"_s, u"KS-0"_s);
    for (const char *kind : {"Spec", "WorkUp"})
        insertRow(u"TBX_File"_s, {{u"MID"_s, QString::fromLatin1(kind)},
                                  {u"LID"_s, u"{T}"_s},
                                  {u"cType"_s, u"Draw"_s},
                                  {u"cFileType"_s, QString::fromLatin1(kind)},
                                  {u"cStyleNo"_s, u"KS-0"_s}});
    QProcessEnvironment values;
    values.insert(QLatin1String(MainVariable), database().connectionString(u"Brisk"_s).toString());
    values.insert(QLatin1String(PicturesVariable), database().connectionString(u"JQERPPICTUR"_s).toString());
    int saves = 0;
    for (int round = 0; round < 20; ++round) {
        // Killed somewhere within its first saves: any moment must leave whole records.
        const int afterMs = QRandomGenerator::global()->bounded(150);
        const qelvo::dbtest::SecondProcessRun run = qelvo::dbtest::KillSecondProcess(
            u"KilledSaver.DISABLED_SavesTheSheetUntilKilled"_s, values, u"saving"_s, afterMs);
        ASSERT_TRUE(run.output.contains(u"saving"_s)) << run.output.toStdString();
        const QString style = value(u"SELECT cCompStyleNo FROM JqTemplete WHERE MID = '{T}'"_s).toString();
        EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{T}' AND cStyleNo <> ?"_s, {style}), 0)
            << round << " " << style.toStdString();
        EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{T}' AND cTempletNo = 'T-1'"_s), style == u"KS-0"_s ? 0 : 2)
            << round;
        EXPECT_EQ(count(u"JqBasicStyle"_s, u"cCompStyleNo = ?"_s, {style}), style == u"KS-0"_s ? 0 : 1)
            << round;
        saves = count(u"JqBasicStyle"_s);
    }
    EXPECT_GT(saves, 0) << "the saver got to save";
}

QELVO_BACKEND_TESTS(SheetSaveKillTest);

// The saver: u1 saves the sheet {T} again and again, each time under a new style number
// (a new style row each time), until it is killed.
TEST(KilledSaver, DISABLED_SavesTheSheetUntilKilled)
{
    SheetSession session;
    const QString failure = session.open(qelvo::dbtest::SecondProcessValue(MainVariable),
                                         qelvo::dbtest::SecondProcessValue(PicturesVariable), u"u1"_s);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    TSizeFrm editor(session.services());
    editor.SheetMID = u"{T}"_s;
    editor.show();
    QApplication::processEvents();
    const int first =
        session.data().ADOConnection1().scalar(u"SELECT COUNT(*) FROM JqBasicStyle"_s).toInt() + 1;
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int n = first;; ++n) {
        editor.command(u"tbEdit"_s)->trigger();
        QLineEdit *style = editor.LayoutControl_Helper()->box(u"cCompStyleNo"_s);
        style->selectAll();
        style->insert(u"KS-%1"_s.arg(n));
        editor.command(u"tbSave"_s)->trigger();
        QApplication::processEvents();
    }
}

} // namespace
