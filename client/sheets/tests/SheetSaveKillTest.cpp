// A saver killed at a random moment leaves no half-saved sheet: the header, the sheet's file
// rows and the new style are there together or not at all, and so are all the sizes,
// colours and quantities of a colour-and-size save.
#include "BatchInsert.h"
#include "ColourSizeTab.h"
#include "SheetHeaderBoxes.h"
#include "SheetSession.h"
#include "SheetsTest.h"
#include "TSizeFrm.h"
#include "platform/ado/testing/SecondProcess.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const char *const MainVariable = "QELVO_KILLED_SAVER_MAIN";
const char *const PicturesVariable = "QELVO_KILLED_SAVER_PICTURES";

class SheetSaveKillTest : public SheetsTest
{
};

TEST_P(SheetSaveKillTest, ASaverKilledAnywhereLeavesNoHalfRecord)
{
    // Each saver (a lane) saves a sheet of its own, {T0}, {T1}, ...
    const qelvo::dbtest::KillRounds rounds{.storedMarker = u"saved"_s};
    const auto sheet = [](int lane) { return u"{T%1}"_s.arg(lane); };
    for (int lane = 0; lane < rounds.lanes; ++lane) {
        addSheet(sheet(lane), u"T-%1"_s.arg(lane), u"KS-0"_s);
        for (const char *kind : {"Spec", "WorkUp"})
            insertRow(u"TBX_File"_s, {{u"MID"_s, QString::fromLatin1(kind) + QString::number(lane)},
                                      {u"LID"_s, sheet(lane)},
                                      {u"cType"_s, u"Draw"_s},
                                      {u"cFileType"_s, QString::fromLatin1(kind)},
                                      {u"cStyleNo"_s, u"KS-0"_s}});
    }
    QProcessEnvironment values;
    values.insert(QLatin1String(MainVariable), database().connectionString(u"Brisk"_s).toString());
    values.insert(QLatin1String(PicturesVariable), database().connectionString(u"JQERPPICTUR"_s).toString());
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        u"KilledSaver.DISABLED_SavesTheSheetUntilKilled"_s, values, u"saving"_s, rounds, [&](int round) {
            for (int lane = 0; lane < rounds.lanes; ++lane) {
                const QString key = sheet(lane);
                const QString style =
                    value(u"SELECT cCompStyleNo FROM JqTemplete WHERE MID = ?"_s, {key}).toString();
                EXPECT_EQ(count(u"TBX_File"_s, u"LID = ? AND cStyleNo <> ?"_s, {key, style}), 0)
                    << round << " " << style.toStdString();
                EXPECT_EQ(count(u"TBX_File"_s, u"LID = ? AND cTempletNo = ?"_s, {key, u"T-%1"_s.arg(lane)}),
                          style == u"KS-0"_s ? 0 : 2)
                    << round;
                EXPECT_EQ(count(u"JqBasicStyle"_s, u"cCompStyleNo = ?"_s, {style}),
                          style == u"KS-0"_s ? 0 : 1)
                    << round;
            }
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_GT(count(u"JqBasicStyle"_s), 0) << "the savers got to save";
}

// The colours and sizes of a sheet of 100 sizes by 50 colours, saved again and again by a saver
// killed at a random moment: all of it stays, or all of the last save.
TEST_P(SheetSaveKillTest, AColourAndSizeSaverKilledAnywhereLeavesEverySizeAndQuantity)
{
    const qelvo::dbtest::KillRounds rounds{.withinMs = 400, .storedMarker = u"saved"_s};
    for (int lane = 0; lane < rounds.lanes; ++lane) {
        const QString sheet = u"{C%1}"_s.arg(lane);
        addSheet(sheet, u"C-%1"_s.arg(lane), u"CS-%1"_s.arg(lane));
        QList<QVariantList> sizes;
        QList<QVariantList> quantities;
        for (int size = 1; size <= 100; ++size) {
            sizes << QVariantList{sheet, size, u"Z%1"_s.arg(size)};
            for (int colour = 1; colour <= 50; ++colour)
                quantities << QVariantList{sheet,
                                           colour,
                                           u"C%1"_s.arg(colour),
                                           u"色%1"_s.arg(colour),
                                           u"Z%1"_s.arg(size),
                                           size * 100 + colour};
        }
        InsertRowsInBatches(connection(), u"JqStyleSize"_s, {u"LID"_s, u"iSerialNo"_s, u"cSize"_s}, sizes);
        InsertRowsInBatches(connection(), u"JqSize"_s,
                            {u"LID"_s, u"iSerialNo"_s, u"cColorNo"_s, u"cColor"_s, u"cSize"_s, u"fNum"_s},
                            quantities);
    }
    const QString sum = u"SELECT SUM(fNum) FROM JqSize WHERE LID = ?"_s;
    const double stored = value(sum, {u"{C0}"_s}).toDouble();
    QProcessEnvironment values;
    values.insert(QLatin1String(MainVariable), database().connectionString(u"Brisk"_s).toString());
    values.insert(QLatin1String(PicturesVariable), database().connectionString(u"JQERPPICTUR"_s).toString());
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        u"KilledSaver.DISABLED_SavesTheColoursAndSizesUntilKilled"_s, values, u"saving"_s, rounds,
        [&](int round) {
            for (int lane = 0; lane < rounds.lanes; ++lane) {
                const QString sheet = u"{C%1}"_s.arg(lane);
                EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = ?"_s, {sheet}), 100) << round;
                EXPECT_EQ(count(u"JqStyleColor"_s, u"LID = ?"_s, {sheet}) % 50, 0) << round;
                EXPECT_EQ(count(u"JqSize"_s, u"LID = ?"_s, {sheet}), 5000) << round;
                EXPECT_EQ(value(sum, {sheet}).toDouble(), stored) << round;
            }
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_GT(count(u"JqStyleColor"_s), 0) << "the savers got to save";
}

QELVO_BACKEND_TESTS(SheetSaveKillTest);

// A saver's run: u1 opens the editor on the sheet of its lane (the prefix and the lane number,
// "{T0}", "{C1}" ...) at that tab, then saves with save(editor, n) for n = 1, 2, ... until it
// is killed.
void SaveUntilKilled(const QString &sheetPrefix, int startTab,
                     const std::function<void(TSizeFrm &, int)> &save)
{
    SheetSession session;
    const QString failure = session.open(qelvo::dbtest::SecondProcessValue(MainVariable),
                                         qelvo::dbtest::SecondProcessValue(PicturesVariable), u"u1"_s);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    TSizeFrm editor(session.services());
    editor.SheetMID = sheetPrefix + QString::number(qelvo::dbtest::SecondProcessLane()) + u'}';
    editor.StartTab = startTab;
    editor.show();
    QApplication::processEvents();
    qelvo::dbtest::WriteMarker("saving");
    for (int n = 1;; ++n) {
        save(editor, n);
        QApplication::processEvents();
        qelvo::dbtest::WriteMarker("saved");
    }
}

// The saver of the sheet: each save under a new style number (a new style row each time).
TEST(KilledSaver, DISABLED_SavesTheSheetUntilKilled)
{
    const int lane = qelvo::dbtest::SecondProcessLane();
    int first = 0;
    SaveUntilKilled(u"{T"_s, 0, [&](TSizeFrm &editor, int n) {
        if (n == 1)
            first = editor.services()
                        .data.ADOConnection1()
                        .scalar(u"SELECT COUNT(*) FROM JqBasicStyle"_s)
                        .toInt();
        editor.command(u"tbEdit"_s)->trigger();
        QLineEdit *style = editor.LayoutControl_Helper()->box(u"cCompStyleNo"_s);
        style->selectAll();
        style->insert(u"KS%1-%2"_s.arg(lane).arg(first + n));
        editor.command(u"tbSave"_s)->trigger();
    });
}

// The saver of the colours and sizes.
TEST(KilledSaver, DISABLED_SavesTheColoursAndSizesUntilKilled)
{
    SaveUntilKilled(u"{C"_s, TSizeFrm::ColoursAndSizes, [](TSizeFrm &editor, int) {
        editor.colourSizes().command(u"tbSizeColor_Edit"_s)->trigger();
        editor.colourSizes().command(u"tbSizeColor_Save"_s)->trigger();
    });
}

} // namespace
