#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TNewTaskFrm.h"
#include "TSysMgr.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

class NewFileDialogTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::pair<const char *, const char *> types[] = {
            {".prj", "Pattern"}, {".grd", "Grading"}, {".pla", "Layout"}, {".doc", "Graph"}};
        for (const auto &[name, type] : types)
            insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{T%1}"_s.arg(QLatin1String(name + 1))},
                                         {u"iType"_s, 0},
                                         {u"cName"_s, QLatin1String(name)},
                                         {u"cFileType"_s, QLatin1String(type)}});
    }
    void addFile(const QString &mid, const QVariantMap &extra)
    {
        QVariantMap row{
            {u"MID"_s, mid},          {u"cFileName"_s, mid + u".prj"_s}, {u"cFileExt"_s, u".prj"_s},
            {u"cType"_s, u"Outer"_s}, {u"cConfirmState"_s, u"1"_s},      {u"cMaker"_s, u"u1"_s}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    NewFileValues values(const QString &extension, const QString &name)
    {
        NewFileValues v;
        v.extension = extension;
        v.name = name;
        v.filePath = u"/work/"_s + name + extension;
        v.folderLabel = u"/work/"_s;
        return v;
    }
};

TEST_P(NewFileDialogTest, OkRefusesWhatAPatternFileLacks)
{
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{OWN}"_s},
                              {u"cFileName"_s, u"taken.prj"_s},
                              {u"cFileExt"_s, u".prj"_s},
                              {u"cType"_s, u"Outer"_s},
                              {u"cMaker"_s, u"u1"_s}});
    struct Case
    {
        QString name, sheetNo, styleNo, warning;
    };
    TNewTaskFrm probe(data(), *std::make_unique<NewFileValues>(), {});
    const Case cases[] = {
        {u"  "_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(0)},
        {u"a/b"_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(1)},
        {u"a\\b"_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(1)},
        {u"coat"_s, u" "_s, u"ST"_s, u"当前文件为打版文件类型,须关联板单信息,其板单号不能为空"_s},
        {u"coat"_s, u"S"_s, u""_s, u"当前文件为打版文件类型,须关联板单信息,其款号不能为空"_s},
        {u"taken"_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(5)},
    };
    for (const Case &c : cases) {
        NewFileValues v = values(u".prj"_s, c.name);
        v.sheetNo = c.sheetNo;
        v.styleNo = c.styleNo;
        TNewTaskFrm dialog(data(), v, {});
        dialog.show();
        EXPECT_FALSE(RunUserOperation([&] { dialog.cxButton1Click(); })) << c.name.toStdString();
        EXPECT_EQ(boxTexts().constLast(), c.warning) << c.name.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(count(u"JqTemplete"_s), 0);
}

TEST_P(NewFileDialogTest, ASecondPatternFileForASheetIsRefusedAndMakesNoSheet)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s}, {u"cTempleteNo"_s, u"T-1"_s}});
    addFile(u"first"_s, {{u"LID"_s, u"{S1}"_s}});
    NewFileValues v = values(u".prj"_s, u"second"_s);
    v.sheetNo = u"T-1"_s;
    v.styleNo = u"ST-1"_s;
    TNewTaskFrm dialog(data(), v, {});
    dialog.show();
    EXPECT_FALSE(RunUserOperation([&] { dialog.cxButton1Click(); }));
    EXPECT_EQ(boxTexts().constLast(),
              u"\r\n系统设置限定:同一板单对应一个打版文件\r\n已存在关联该板单【T-1】的打版文件"_s);
    EXPECT_EQ(count(u"JqTemplete"_s), 1);

    // A new sheet number makes its sheet with the typed style number.
    NewFileValues fresh = values(u".prj"_s, u"third"_s);
    fresh.sheetNo = u"T-2"_s;
    fresh.styleNo = u"ST-2"_s;
    TNewTaskFrm next(data(), fresh, {});
    next.show();
    ASSERT_TRUE(RunUserOperation([&] { next.cxButton1Click(); }));
    EXPECT_EQ(next.result(), QDialog::Accepted);
    EXPECT_EQ(value(u"SELECT cCompStyleNo FROM JqTemplete WHERE cTempleteNo = 'T-2'"_s).toString(),
              u"ST-2"_s);
    EXPECT_EQ(next.sheetKey(), value(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = 'T-2'"_s).toString());
    EXPECT_EQ(fresh.sheetNo, u"T-2"_s);
}

TEST_P(NewFileDialogTest, AMarkerAfterADownloadPreselectsTheDownloadedFiles)
{
    addFile(u"{P1}"_s, {{u"cTempletNo"_s, u"T-1"_s}, {u"cStyleNo"_s, u"ST-1"_s}});
    addFile(u"{P2}"_s, {{u"cTempletNo"_s, u"T-2"_s}, {u"cStyleNo"_s, u"ST-2"_s}});
    addFile(u"{P3}"_s, {{u"cConfirmState"_s, u"0"_s}});
    addFile(u"{G1}"_s, {{u"cFileExt"_s, u".grd"_s}, {u"cConfirmState"_s, u"0"_s}});
    addFile(u"{OLD}"_s, {});
    NewFileValues v = values(u".pla"_s, u"marker"_s);
    TNewTaskFrm dialog(data(), v, {{u"{P1}"_s, u"{G1}"_s}, {u"{P1}"_s, u"{P2}"_s, u"{P3}"_s, u"{G1}"_s}});
    dialog.show();
    QTreeWidget *files = dialog.patternFiles();
    QStringList shown;
    QStringList ticked;
    for (int i = 0; i < files->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = files->topLevelItem(i);
        if (!row->isHidden())
            shown << row->data(0, Qt::UserRole).toString();
        if (row->checkState(0) == Qt::Checked)
            ticked << row->data(0, Qt::UserRole).toString();
    }
    shown.sort();
    ticked.sort();
    EXPECT_EQ(shown, (QStringList{u"{G1}"_s, u"{P1}"_s}));
    EXPECT_EQ(ticked, shown);
    EXPECT_EQ(files->topLevelItemCount(), 3); // {P3} is not confirmed, {OLD} was not downloaded
    EXPECT_EQ(dialog.sheetNumberBox()->text(), u"T-1"_s);
    EXPECT_TRUE(dialog.reassignBox()->isVisible());
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(dialog.grab().save(folder + u"/new-file-registration-"_s + backend + u".png"_s));
    dialog.reassignBox()->click();
    int visible = 0;
    for (int i = 0; i < files->topLevelItemCount(); ++i)
        visible += files->topLevelItem(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(visible, 3);
    ASSERT_TRUE(RunUserOperation([&] { dialog.cxButton1Click(); }));
    QStringList bound = v.tickedPatternFiles;
    bound.sort();
    EXPECT_EQ(bound, (QStringList{u"{G1}"_s, u"{P1}"_s}));
    EXPECT_TRUE(v.patternListShown);
}

TEST_P(NewFileDialogTest, OnlyOkClosesAndTheNameRefusesSeparatorsAndDots)
{
    NewFileValues v = values(u".doc"_s, u"plan"_s);
    TNewTaskFrm dialog(data(), v, {});
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_F4, Qt::AltModifier);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    dialog.fileNameBox()->setFocus();
    dialog.fileNameBox()->end(false);
    QTest::keyClicks(dialog.fileNameBox(), u"a.b/c\\d{e}f"_s);
    EXPECT_EQ(dialog.fileNameBox()->text(), u"planabcdef"_s);
}

QELVO_BACKEND_TESTS(NewFileDialogTest);

} // namespace
