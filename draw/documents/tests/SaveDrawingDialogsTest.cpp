// The save dialogs of a new plain drawing and of a matching picture against both back ends:
// the rows they write, their refusals and their failures.
#include "DocumentFrameFixture.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CAppointTaskDlg.h"
#include "draw/documents/CSaveDlg.h"
#include "draw/documents/CSaveMatchPicDlg.h"
#include "draw/documents/ProgramSaveDialogs.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

class SaveDrawingDialogsTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        theApp.m_pSaveDialogs = &m_saveDialogs;
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('STYLE-A', 'KS-A'), "
                           "('STYLE-B', 'KS-B')"));
        run(QStringLiteral("INSERT INTO JqTemplete (MID, cTempleteNo, cSize, cType, StyLid) VALUES "
                           "('SHEET-T', 'YB-7', 'M', '0', 'STYLE-A')"));
        // The user's task, one in progress, another user's task and two named drawings.
        AddTask(QStringLiteral("TASK-1"), QStringLiteral("0"), QLatin1String(User));
        AddTask(QStringLiteral("TASK-2"), QStringLiteral("1"), QLatin1String(User));
        AddTask(QStringLiteral("TASK-3"), QStringLiteral("0"), QStringLiteral("other"));
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cType, cFileName, cMaker, cSort) VALUES "
                "('OWN', 'Draw', 'dup.qod', ?, '外套'), ('OTHER', 'Draw', 'theirs.qod', 'other', '裤子')"),
            {QLatin1String(User)});
        run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileType, LID, cFileName) VALUES "
                           "('PS-A', 'Draw', 'ProductStyle', 'STYLE-A', 'a.qod'), "
                           "('PS-B', 'Draw', 'ProductStyle', 'STYLE-B', 'b.qod')"));
    }

    void TearDown() override
    {
        theApp.m_pSaveDialogs = nullptr;
        DocumentFrameFixture::TearDown();
    }

    void AddTask(const QString &mid, const QString &state, const QString &maker)
    {
        run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cPaperState, cMaker, cTempletNo, LID) VALUES "
                           "(?, 'Draw', ?, ?, 'YB-7', 'SHEET-T')"),
            {mid, state, maker});
    }

    // A new edited plain drawing, its working file written.
    CSketchloomDoc &NewEditedDrawing()
    {
        theApp.NewDrawing();
        CSketchloomDoc &document = Active();
        Edit(document, 2);
        document.Layer().WaitSnapshotWrites();
        return document;
    }

    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int Rows(const QString &condition, const QVariantList &values = {})
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE ") + condition, values)
            .toInt();
    }

    QVariant Column(const QString &column, const QString &mid)
    {
        return value(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(column), mid);
    }

    // Refuses every new row of the table whose column is not null.
    void RefuseInserts(const QString &table, const QString &column)
    {
        if (provider() == qelvo::ado::Provider::SQLite)
            run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.%2 IS NOT NULL "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(table, column));
        else
            ASSERT_TRUE(m_sales.executeScript(
                QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT refuse CHECK (%2 IS NULL) NOT VALID")
                    .arg(table, column)));
    }

    static QDateTime StoredTime(const QVariant &stored)
    {
        const QDateTime time = stored.toDateTime();
        return time.isValid() ? time
                              : QDateTime::fromString(stored.toString(), QStringLiteral("yyyy-M-d H:m:s"));
    }

    // The task dialog as a user answers it: the first listed row clicked, then OK.
    void PickFirstTask(QStringList &listed)
    {
        QTimer::singleShot(0, [&listed] {
            auto *tasks = qobject_cast<CAppointTaskDlg *>(QApplication::activeModalWidget());
            if (!tasks)
                return;
            QTableWidget *list = tasks->taskList();
            for (int row = 0; row < list->rowCount(); ++row)
                listed.append(list->item(row, 0)->text());
            if (list->rowCount())
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(0, 1)).center());
            static_cast<QPushButton *>(FindControl(tasks, IDOK))->click();
        });
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts.append(box.text);
        return texts;
    }

    ProgramSaveDialogs m_saveDialogs;
};

TEST_P(SaveDrawingDialogsTest, ANewDrawingIsStoredAsItsOwnRowWithPictureAndExtension)
{
    CSketchloomDoc &document = NewEditedDrawing();
    CSaveDlg dialog;
    dialog.m_strDrawingPath = document.WorkingFilePath();
    dialog.Create();
    EXPECT_EQ(dialog.sortBox()->count(), 1) << "the user's own categories only";
    EXPECT_EQ(dialog.sortBox()->itemText(0), QStringLiteral("外套"));
    dialog.nameBox()->setText(QStringLiteral(" coat"));
    dialog.templateBox()->setText(QStringLiteral("T-1"));
    dialog.sortBox()->setCurrentText(QStringLiteral("外套"));
    dialog.noteBox()->setText(QStringLiteral("remark"));
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(dialog.OnSave()) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_TRUE(Texts().isEmpty());

    const QString key = document.Layer().GetFileKey();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(key)
                    .hasMatch())
        << key.toStdString();
    EXPECT_EQ(document.m_strMID, key);
    EXPECT_EQ(document.m_strPaperState, QStringLiteral("1"));
    EXPECT_EQ(document.m_strFileName, QStringLiteral(" coat.qod"));
    const struct
    {
        const char *column;
        QString expected;
    } columns[] = {{"cMaker", QLatin1String(User)},
                   {"cPaperState", QStringLiteral("1")},
                   {"cFileName", QStringLiteral(" coat.qod")},
                   {"cSort", QStringLiteral("外套")},
                   {"cBranchCode", QStringLiteral("{BRANCH}")},
                   {"cDescription", QStringLiteral("remark")},
                   {"cTempletNo", QStringLiteral("T-1")},
                   {"cType", QStringLiteral("Draw")},
                   {"cFileExt", QStringLiteral(".qod")},
                   {"cModifyMan", QLatin1String(User)}};
    for (const auto &column : columns)
        EXPECT_EQ(Column(QLatin1String(column.column), key).toString(), column.expected) << column.column;
    for (const char *empty : {"cBasicSize", "iCutPieceNum", "LID", "tIssuancetime"})
        EXPECT_TRUE(Column(QLatin1String(empty), key).isNull()) << empty;
    for (const char *picture : {"iImage", "iMinPicture"})
        EXPECT_FALSE(QImage::fromData(Column(QLatin1String(picture), key).toByteArray()).isNull()) << picture;
    EXPECT_TRUE(Column(QStringLiteral("iStyleImage"), key).isNull());
    EXPECT_EQ(Column(QStringLiteral("iFile"), key).toByteArray(), FileBytes(dialog.m_strDrawingPath));
    EXPECT_LE(qAbs(StoredTime(Column(QStringLiteral("tMakeDate"), key)).secsTo(now)), 1);
    EXPECT_EQ(LogRows(key), 1);
}

TEST_P(SaveDrawingDialogsTest, NamesAreRefusedBeforeAnythingIsWritten)
{
    const QString unsafe = QStringLiteral("文件名不能包含 \"/\"、\"\\\" 或 \"..\"");
    const struct
    {
        const char *templateNo;
        const char *name;
        int answer;
        QString text;
        bool stored;
    } cases[] = {
        {"", "no-sheet", IDNO, AfxStrToUniCodeStr(IDS_TEMPLATE_EMPTY_ASK), false},
        {"", "asked", IDYES, AfxStrToUniCodeStr(IDS_TEMPLATE_EMPTY_ASK), true},
        {"T", "   ", IDOK, AfxStrToUniCodeStr(IDS_FILE_NAME_EMPTY), false},
        {"T", "dup", IDOK, AfxStrToUniCodeStr(IDS_FILE_NAME_TAKEN), false},
        {"T", "theirs", IDOK, QString(), true},
        {"T", "a/b", IDOK, unsafe, false},
        {"T", "a\\b", IDOK, unsafe, false},
        {"T", "..", IDOK, unsafe, false},
        {"T", "1234567890123456789012345678901234567890123456789012345678901234", IDOK, QString(), true},
        {"T", "12345678901234567890123456789012345678901234567890123456789012345", IDOK,
         QStringLiteral("文件名不能超过 64 个字符"), false},
    };
    for (const auto &c : cases) {
        CSketchloomDoc &document = NewEditedDrawing();
        boxes.clear();
        boxes.setAnswer(c.answer);
        const int before = Rows(QStringLiteral("1 = 1"));
        CSaveDlg dialog;
        dialog.m_strDrawingPath = document.WorkingFilePath();
        dialog.Create();
        dialog.templateBox()->setText(QLatin1String(c.templateNo));
        dialog.nameBox()->setText(QString::fromUtf8(c.name));
        EXPECT_EQ(dialog.OnSave(), c.stored) << c.name;
        EXPECT_EQ(Texts(), c.text.isEmpty() ? QStringList() : QStringList{c.text}) << c.name;
        if (c.answer != IDOK) {
            EXPECT_EQ(boxes.boxes().value(0).type & 0xF, unsigned(MB_YESNO)) << c.name;
        }
        EXPECT_EQ(Rows(QStringLiteral("1 = 1")), before + (c.stored ? 1 : 0)) << c.name;
        EXPECT_EQ(document.m_strMID.isEmpty(), !c.stored) << c.name;
    }

    // Typed past the limit, the name stays whole in the box until the save refuses it.
    CSaveDlg dialog;
    dialog.Create();
    dialog.nameBox()->setFocus();
    const QString typed = QString(70, QLatin1Char('n'));
    QTest::keyClicks(dialog.nameBox(), typed);
    EXPECT_EQ(dialog.nameBox()->text(), typed);
}

TEST_P(SaveDrawingDialogsTest, ADrawingStoredIntoATaskTakesOverTheTaskRow)
{
    CSketchloomDoc &document = NewEditedDrawing();
    const int before = Rows(QStringLiteral("1 = 1"));
    {
        CSaveDlg dialog;
        dialog.m_strDrawingPath = document.WorkingFilePath();
        dialog.Create();
        QStringList listed;
        PickFirstTask(listed);
        dialog.OnAssignTask();
        EXPECT_EQ(listed, QStringList{QStringLiteral("TASK-1")});
        EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("YB-7"));
        EXPECT_EQ(dialog.templateBox()->text(), QStringLiteral("YB-7"));
        EXPECT_TRUE(dialog.nameBox()->isReadOnly());
        EXPECT_TRUE(dialog.templateBox()->isReadOnly());
        EXPECT_EQ(document.m_strMID, QStringLiteral("TASK-1"));
        EXPECT_EQ(document.m_strPaperState, QStringLiteral("0"));
        EXPECT_EQ(document.m_strTempletMID, QStringLiteral("SHEET-T"));
        EXPECT_EQ(document.m_strSize, QStringLiteral("M"));
        dialog.sortBox()->setCurrentText(QStringLiteral("外套"));
        dialog.noteBox()->setText(QStringLiteral("备注"));
        ASSERT_TRUE(dialog.OnSave()) << Texts().join(QLatin1Char('|')).toStdString();
    }
    const QString key = document.Layer().GetFileKey();
    EXPECT_EQ(document.m_strMID, key);
    EXPECT_EQ(Rows(QStringLiteral("1 = 1")), before) << "no second row";
    EXPECT_EQ(Rows(QStringLiteral("MID = 'TASK-1'")), 0);
    EXPECT_EQ(Column(QStringLiteral("cFileName"), key).toString(), QStringLiteral("YB-7.qod"));
    EXPECT_EQ(Column(QStringLiteral("cBasicSize"), key).toString(), QStringLiteral("M"));
    EXPECT_EQ(Column(QStringLiteral("cPaperState"), key).toString(), QStringLiteral("1"));
    EXPECT_EQ(Column(QStringLiteral("iFile"), key).toByteArray(), FileBytes(document.WorkingFilePath()));
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cType FROM JqTemplete WHERE MID = 'SHEET-T'")).toString(),
              QStringLiteral("1"));

    CSaveDlg reopened;
    reopened.Create();
    EXPECT_EQ(reopened.nameBox()->text(), QStringLiteral("YB-7"));
    EXPECT_EQ(reopened.templateBox()->text(), QStringLiteral("YB-7"));
    EXPECT_EQ(reopened.sortBox()->currentText(), QStringLiteral("外套"));
    EXPECT_EQ(reopened.noteBox()->text(), QStringLiteral("备注"));
    EXPECT_TRUE(reopened.nameBox()->isReadOnly());
    EXPECT_TRUE(reopened.templateBox()->isReadOnly());
}

TEST_P(SaveDrawingDialogsTest, AFailedStoreWritesNothingAndKeepsTheDialogOpen)
{
    CSketchloomDoc &document = NewEditedDrawing();
    RefuseInserts(QStringLiteral("TBX_File"), QStringLiteral("cFileName"));
    const int before = Rows(QStringLiteral("1 = 1"));
    CSaveDlg dialog;
    dialog.m_strDrawingPath = document.WorkingFilePath();
    dialog.Create();
    dialog.show();
    dialog.templateBox()->setText(QStringLiteral("T"));
    dialog.nameBox()->setText(QStringLiteral("refused"));
    EXPECT_FALSE(dialog.OnSave());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(boxes.boxes().isEmpty()) << "the library shows the error";
    EXPECT_TRUE(document.m_strMID.isEmpty());
    EXPECT_TRUE(document.m_strFileName.isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("1 = 1")), before);
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM QoLogManager")).toInt(), 0);

    // A task row deleted after it was picked.
    boxes.clear();
    QStringList listed;
    PickFirstTask(listed);
    dialog.OnAssignTask();
    ASSERT_EQ(document.m_strMID, QStringLiteral("TASK-1"));
    run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'TASK-1'"));
    EXPECT_FALSE(dialog.OnSave());
    EXPECT_EQ(Texts(), QStringList{AfxStrToUniCodeStr(IDS_NO_SUCH_RECORD)});
    EXPECT_EQ(Rows(QStringLiteral("cFileName = 'YB-7.qod'")), 0);
    EXPECT_EQ(document.m_strMID, QStringLiteral("TASK-1"));
}

class MatchPictureTest : public SaveDrawingDialogsTest
{
protected:
    // A type-10 picture of the two product-style drawings.
    CSketchloomDoc &NewMatchPicture(const QMap<int, QString> &components, const QStringList &children)
    {
        CSketchloomDoc &document = NewEditedDrawing();
        document.m_nDocType = 10;
        document.m_strStyleMID = QStringLiteral("STYLE-A");
        document.m_mapMatch = components;
        document.m_matchKeys = children;
        return document;
    }

    // The dialog as the user answers it: the name typed, then OK.
    static void AnswerName(const QString &name)
    {
        QTimer::singleShot(0, [name] {
            auto *dialog = qobject_cast<CSaveMatchPicDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->nameBox()->setText(name);
            static_cast<QPushButton *>(FindControl(dialog, CSaveMatchPicDlg::ResultSaved))->click();
            if (dialog->isVisible())
                static_cast<QPushButton *>(FindControl(dialog, CSaveMatchPicDlg::ResultCancel))->click();
        });
    }

    QStringList Links(const QString &key)
    {
        QStringList owners;
        const std::unique_ptr<QSqlQuery> rows = m_sales.select(
            QStringLiteral(
                "SELECT cMainID, cChildID FROM QoStyleByStyle WHERE cMatchFileMID = ? ORDER BY cChildID"),
            QVariantList{key});
        while (rows && rows->next())
            owners.append(rows->value(0).toString() + QLatin1Char('/') + rows->value(1).toString());
        return owners;
    }
};

TEST_P(MatchPictureTest, TheMatchRowKeepsPictureThumbnailAndOneLinkPerComponent)
{
    const QStringList both{QStringLiteral("PS-A"), QStringLiteral("PS-B")};
    CSketchloomDoc &document = NewMatchPicture({{0, both[0]}, {1, both[1]}}, both);
    AnswerName(QStringLiteral("一号"));
    document.OnFileSave();
    ASSERT_FALSE(document.m_strMID.isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
    const QString key = document.m_strMID;
    EXPECT_EQ(document.Layer().GetFileKey(), key);
    EXPECT_EQ(PopupText(), AfxStrToUniCodeStr(IDS_STYLE_TASK_SAVED));
    EXPECT_EQ(Column(QStringLiteral("cFileType"), key).toString(), QStringLiteral("Match"));
    EXPECT_EQ(Column(QStringLiteral("cFileName"), key).toString(), QStringLiteral("搭配图一号"));
    EXPECT_EQ(Column(QStringLiteral("LID"), key).toString(), QStringLiteral("STYLE-A"));
    EXPECT_EQ(Column(QStringLiteral("cMaker"), key).toString(), QLatin1String(User));
    EXPECT_FALSE(Column(QStringLiteral("tMakeDate"), key).isNull());
    EXPECT_EQ(Column(QStringLiteral("iFile"), key).toByteArray(), FileBytes(document.WorkingFilePath()));
    const QByteArray picture = Column(QStringLiteral("iImage"), key).toByteArray();
    EXPECT_TRUE(picture.startsWith("\x89PNG\r\n\x1a\n"));
    const QByteArray thumbnail = Column(QStringLiteral("iMinPicture"), key).toByteArray();
    EXPECT_TRUE(thumbnail.startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(QImage::fromData(thumbnail).size(), QSize(128, 128));
    EXPECT_EQ(Links(key), (QStringList{QStringLiteral("STYLE-A/PS-A"), QStringLiteral("STYLE-B/PS-B")}));

    // Bound: the next save writes back into the row.
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(Rows(QStringLiteral("cFileType = 'Match'")), 1);
    EXPECT_EQ(Column(QStringLiteral("iFile"), key).toByteArray(), FileBytes(document.WorkingFilePath()));

    // The name check of the same user.
    CSketchloomDoc &again = NewMatchPicture({{0, both[0]}}, {both[0]});
    boxes.clear();
    AnswerName(QStringLiteral("一号"));
    again.OnFileSave();
    EXPECT_TRUE(again.m_strMID.isEmpty());
    EXPECT_EQ(Texts(), QStringList{AfxStrToUniCodeStr(IDS_FILE_NAME_TAKEN)});
    EXPECT_EQ(Rows(QStringLiteral("cFileType = 'Match'")), 1);
}

TEST_P(MatchPictureTest, LinksStopAtAMissingComponentAndNeedListsOfOneLength)
{
    const struct
    {
        const char *name;
        QMap<int, QString> components;
        QStringList children;
        QStringList links;
    } cases[] = {
        {"unequal", {{0, QStringLiteral("PS-A")}, {1, QStringLiteral("PS-B")}}, {QStringLiteral("PS-A")}, {}},
        {"gone",
         {{0, QStringLiteral("PS-A")}, {1, QStringLiteral("GONE")}, {2, QStringLiteral("PS-B")}},
         {QStringLiteral("PS-A"), QStringLiteral("GONE"), QStringLiteral("PS-B")},
         {QStringLiteral("STYLE-A/PS-A")}},
    };
    for (const auto &c : cases) {
        CSketchloomDoc &document = NewMatchPicture(c.components, c.children);
        AnswerName(QLatin1String(c.name));
        document.OnFileSave();
        ASSERT_FALSE(document.m_strMID.isEmpty()) << c.name;
        EXPECT_EQ(Links(document.m_strMID), c.links) << c.name;
    }
}

TEST_P(MatchPictureTest, AFailedLinkRollsTheRowBack)
{
    RefuseInserts(QStringLiteral("QoStyleByStyle"), QStringLiteral("cMainID"));
    CSketchloomDoc &document = NewMatchPicture({{0, QStringLiteral("PS-A")}}, {QStringLiteral("PS-A")});
    const QString layerKey = document.Layer().GetFileKey();
    AnswerName(QStringLiteral("refused"));
    document.OnFileSave();
    EXPECT_TRUE(document.m_strMID.isEmpty());
    EXPECT_EQ(document.Layer().GetFileKey(), layerKey);
    EXPECT_EQ(Rows(QStringLiteral("cFileType = 'Match'")), 0);
    EXPECT_FALSE(boxes.boxes().isEmpty());
}

} // namespace

QELVO_BACKEND_TESTS(SaveDrawingDialogsTest);
QELVO_BACKEND_TESTS(MatchPictureTest);
