/*
 * Opens the associated files window on sheet {T}, presses its buttons and checks the dialog
 * result, the message boxes, the files written and the log rows. SetUp inserts the four file rows,
 * open() puts the window on one of them, and the buttons then act on that current record. The
 * browser is replaced by the Neighbours() hooks, which the tests set and TearDown puts back.
 */
#include "ClientDataSet.h"
#include "NeighbourWindows.h"
#include "SheetsTest.h"
#include "TAssociatedFileFrm.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The associated files of sheet {T}: a pattern drawing, a work-up drawing with its picture,
// one without content and one whose stored name is a path.
class AssociatedFilesTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // The base SetUp can skip or fail without leaving this function, so the inserts have to be
        // held back by hand.
        if (IsSkipped() || HasFatalFailure())
            return;
        file(u"{Q}"_s, u"p.qod"_s, u".qod"_s, QByteArray("qod"));
        file(u"{P}"_s, u"w.prj"_s, u".prj"_s, QByteArray("prj"), QByteArray("emf"));
        // The null variant, unlike an empty byte array, is what makes this the file without
        // content.
        file(u"{E}"_s, u"e.dxf"_s, u".dxf"_s, QVariant());
        file(u"{X}"_s, u"../x.dxf"_s, u".dxf"_s, QByteArray("x"));
    }
    void TearDown() override
    {
        // The tests install lambdas that capture their local variables by reference. Replacing
        // them here keeps a later caller from reaching variables that are gone.
        Neighbours().browserPatternSwitch = [] { return 0; };
        Neighbours().pressBrowserSwitch = [] {};
        SheetsTest::TearDown();
    }
    void file(const QString &mid, const QString &name, const QString &extension, const QVariant &content,
              const QVariant &picture = QVariant())
    {
        insertRow(u"TBX_File"_s, {{u"MID"_s, mid},
                                  {u"LID"_s, u"{T}"_s},
                                  {u"cFileName"_s, name},
                                  {u"cFileExt"_s, extension},
                                  {u"cType"_s, u"WorkUp"_s},
                                  {u"cMaker"_s, u"u2"_s},
                                  {u"iFile"_s, content},
                                  {u"iImage"_s, picture}});
    }
    // Returns the window with its cursor on the row of the key. The check is an EXPECT because an
    // ASSERT can't be used in a function that returns a value.
    std::unique_ptr<TAssociatedFileFrm> open(const QString &key)
    {
        auto files = std::make_unique<TAssociatedFileFrm>(
            services(), u"SELECT * FROM TBX_File WHERE LID = ? ORDER BY MID"_s, QVariantList{u"{T}"_s});
        EXPECT_TRUE(files->Qry_File().locate({u"MID"_s}, {key}));
        return files;
    }
    QString viewFolder() { return QDir(data().options().programFolder).filePath(u"TempFolder/ViewFiles"_s); }
    QString lastBox() const
    {
        // With no box shown yet this gives a null string, so a comparison fails cleanly where
        // last() on an empty list would not be allowed.
        const QStringList texts = boxTexts();
        return texts.isEmpty() ? QString() : texts.last();
    }
};

TEST_P(AssociatedFilesTest, TheBrowserIsSentToAFileButNotToAPatternDrawing)
{
    auto drawing = open(u"{Q}"_s);
    PressButton(drawing.get(), u"btn_Locate"_s);
    EXPECT_EQ(lastBox(), u"系统只提供跳转至版型开发功能"_s);
    EXPECT_NE(drawing->result(), QDialog::Accepted);

    // Never reset between the cases, so the expected numbers are running totals: 0, 0, 1, 1. The
    // last case, state 0, is accepted without pressing the switch again.
    int switches = 0;
    Neighbours().pressBrowserSwitch = [&] { ++switches; };
    // State 2 refuses without a question, state 1 depends on the answer, and state 0 goes through
    // without asking.
    const struct
    {
        int state;
        QList<bool> answers;
        bool accepted;
        int switches;
    } cases[] = {{2, {}, false, 0}, {1, {false}, false, 0}, {1, {true}, true, 1}, {0, {}, true, 1}};
    for (const auto &c : cases) {
        // The lambda refers to the loop's c and is replaced on each pass, before c goes out of
        // scope.
        Neighbours().browserPatternSwitch = [&] { return c.state; };
        answers = c.answers;
        auto files = open(u"{P}"_s);
        PressButton(files.get(), u"btn_Locate"_s);
        EXPECT_EQ(files->result() == QDialog::Accepted, c.accepted) << c.state;
        EXPECT_EQ(switches, c.switches) << c.state;
        if (c.accepted) {
            EXPECT_EQ(files->chosenName(), u"w.prj"_s);
            EXPECT_EQ(files->chosenKey(), u"{P}"_s);
        }
    }
    // The boxes pile up over all the cases, so the text is looked for anywhere in the list and not
    // just at its end.
    EXPECT_TRUE(boxTexts().contains(u"您不具有查看版型开发的权限, 无法转到"_s));
}

TEST_P(AssociatedFilesTest, AViewedFileIsWrittenBesideItsPictureAndLogged)
{
    // A desktop opener that does nothing, first on PATH for this test.
    QTemporaryDir bin;
    QFile opener(QDir(bin.path()).filePath(u"xdg-open"_s));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 0\n");
    opener.close();
    // The shell has to read the script as well as run it, so the owner needs both permissions.
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front of the old PATH, so the stub is found before an installed xdg-open
    // while sh and other tools stay reachable.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    // Log rows are counted relative to this number, so rows written earlier don't matter.
    const int logged = count(u"QoLogManager"_s);
    auto files = open(u"{P}"_s);
    PressButton(files.get(), u"btn_View"_s);
    EXPECT_EQ(files->result(), QDialog::Accepted);
    QFile prj(QDir(viewFolder()).filePath(u"w.prj"_s));
    ASSERT_TRUE(prj.open(QIODevice::ReadOnly));
    EXPECT_EQ(prj.readAll(), QByteArray("prj"));
    // A viewed file comes from the database and must not be left executable for anyone.
    EXPECT_FALSE(prj.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // The picture takes the base name of the file with its own extension: w.prj gives w.emf.
    QFile emf(QDir(viewFolder()).filePath(u"w.emf"_s));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    EXPECT_EQ(emf.readAll(), QByteArray("emf"));
    EXPECT_EQ(count(u"QoLogManager"_s), logged + 1);

    // Without content: text 33, nothing logged. A stored path: text 3, nothing written.
    const struct
    {
        QString key;
        QString box;
    } refused[] = {{u"{E}"_s, SysMgr().Text(33)}, {u"{X}"_s, u"文件名称为空，无法继续操作"_s}};
    for (const auto &r : refused) {
        auto other = open(r.key);
        PressButton(other.get(), u"btn_View"_s);
        EXPECT_EQ(lastBox(), r.box);
        EXPECT_EQ(other->result(), QDialog::Accepted) << "the window closes in every case";
    }
    // Still one more than at the start: the view of {P} was logged and the two refusals were not.
    EXPECT_EQ(count(u"QoLogManager"_s), logged + 1);
    // Two places are checked: the name taken literally would land one folder up, in TempFolder,
    // and the name stripped of its path would land in ViewFiles itself.
    EXPECT_FALSE(QFile::exists(QDir(viewFolder()).filePath(u"../x.dxf"_s)));
    EXPECT_FALSE(QFile::exists(QDir(viewFolder()).filePath(u"x.dxf"_s)));
    qputenv("PATH", path);
}

QELVO_BACKEND_TESTS(AssociatedFilesTest);

} // namespace
