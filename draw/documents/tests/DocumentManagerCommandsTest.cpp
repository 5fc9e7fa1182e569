// The document manager's box and tree commands over stored styles, sheets, drawings (one of
// them audited, one of another user), colour schemes, matching pictures and a design task, on
// both back ends.
#include "DocumentFrameFixture.h"
#include "draw/dialogs/tests/PngPicture.h"

#include "draw/colours/CSelectStyleColorDlg.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/documents/CDocPictureBox.h"
#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/documents/CStyleNoQueryDlg.h"
#include "draw/documents/OpenDocuments.h"
#include "draw/shell/DrawStrings.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

using Dlg = CDocTreeManagerDlg;

// A drawing of one line: its extent is the rectangle of the two points.
QByteArray LineDrawing(double x1, double y1, double x2, double y2)
{
    // Both points go into one curve, so the layer's extent depends on nothing else. The effect
    // picture test relies on these exact rectangles.
    CZqLayer layer;
    CZqCurve curve;
    curve.Add(CZqPoint(x1, y1, 0), 1);
    curve.Add(CZqPoint(x2, y2, 0), 1);
    layer.AddCurve(curve);
    return layer.ToQodBytes();
}

// The rows form two chains. A style owns product-style drawings, which own colour schemes; a style
// also owns sheets, which own spec, work-up and procedure drawings. The tests count exact rows and
// box positions, so a row added here can shift the expectations of several of them.
class DocumentManagerCommandsTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        theApp.m_rights.m_bDelete = 1;
        // The two counts cover both outcomes when a product-style drawing is deleted: 3 drops to
        // 2, while 0 turns into null.
        run(QStringLiteral(
            "INSERT INTO MarketAnalysis (MID, iStartNum) VALUES ('TASK-1', 3), ('TASK-2', 0)"));
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo, cDesignTaskMID) VALUES "
                           "('STYLE-1', 'KS-100', 'TASK-1'), ('STYLE-2', 'KS-200', 'TASK-2')"));
        run(QStringLiteral("INSERT INTO JqTemplete (MID, cTempleteNo, StyLid) VALUES ('SHEET-1', 'YB-1', "
                           "'STYLE-1'), ('SHEET-2', 'YB-2', 'STYLE-1')"));
        AddFile(QStringLiteral("PS-1"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-1"),
                QStringLiteral("maker"), LineDrawing(0, 0, 40, 100));
        // The maker is spelled Admin while the delete test logs in as admin, so that delete goes
        // through only if the case of the letters is ignored.
        AddFile(QStringLiteral("PS-2"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-2"),
                QStringLiteral("Admin"));
        // LID names the product-style drawing PS-1, not the style. Finding the style of a scheme
        // therefore takes two steps: C-1 to PS-1, then PS-1 to STYLE-1.
        AddFile(QStringLiteral("C-1"), QStringLiteral("Color"), QStringLiteral("PS-1"),
                QStringLiteral("MAKER"));
        AddFile(QStringLiteral("C-2"), QStringLiteral("Color"), QStringLiteral("PS-1"),
                QStringLiteral("Maker Name"));
        run(QStringLiteral("UPDATE TBX_File SET cColorNo = 'R01' WHERE MID = 'C-1'"));
        run(QStringLiteral("UPDATE TBX_File SET cColorNo = 'G01' WHERE MID = 'C-2'"));
        // R01 belongs to both styles, so a delete that matched on the colour number alone would
        // also take the row of STYLE-2 and be noticed.
        run(QStringLiteral("INSERT INTO JqStyleColor (LID, cColorNo) VALUES ('STYLE-1', 'R01'), ('STYLE-1', "
                           "'G01'), ('STYLE-2', 'R01')"));
        AddFile(QStringLiteral("SP-1"), QStringLiteral("Spec"), QStringLiteral("SHEET-1"),
                QStringLiteral("maker"));
        // The maker of SP-1 is the current user, so the audit mark is the only reason left for
        // refusing its delete.
        run(QStringLiteral("UPDATE TBX_File SET cAuditMan = 'boss' WHERE MID = 'SP-1'"));
        AddFile(QStringLiteral("WU-1"), QStringLiteral("WorkUp"), QStringLiteral("SHEET-1"),
                QStringLiteral("other"));
        AddFile(QStringLiteral("PR-1"), QStringLiteral("Procedure"), QStringLiteral("SHEET-1"),
                QStringLiteral("maker"));
        // Owned by the work-up drawing and not by a sheet, so deleting SHEET-1 has to go one level
        // deeper to reach it.
        AddFile(QStringLiteral("SUB-1"), QStringLiteral("Workup_sub"), QStringLiteral("WU-1"),
                QStringLiteral("maker"));
        // A product-style row whose owner is a sheet. It fills box 1 when YB-1 is selected, yet it
        // has to survive the deletion of that sheet.
        AddFile(QStringLiteral("PS-S"), QStringLiteral("ProductStyle"), QStringLiteral("SHEET-1"),
                QStringLiteral("maker"));
        AddFile(QStringLiteral("SP-2"), QStringLiteral("Spec"), QStringLiteral("SHEET-2"),
                QStringLiteral("maker"));
        // Matching pictures of style 1: M-1 also combines style 2, M-2 is another user's, M-3
        // was stored without a maker.
        AddFile(QStringLiteral("M-1"), QStringLiteral("Match"), QStringLiteral("STYLE-1"),
                QStringLiteral("maker"), LineDrawing(0, 0, 20, 40));
        AddFile(QStringLiteral("M-2"), QStringLiteral("Match"), QStringLiteral("STYLE-1"),
                QStringLiteral("other"), LineDrawing(10, 10, 30, 50));
        AddFile(QStringLiteral("M-3"), QStringLiteral("Match"), QStringLiteral("STYLE-2"), QString());
        // M-1 has one link row for each style, so it shows in two strips. Deleting it has to
        // remove both rows, whichever style is selected at the time.
        run(QStringLiteral("INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID, cChildID) VALUES ('M-1', "
                           "'STYLE-1', 'PS-1'), ('M-1', 'STYLE-2', 'PS-2'), ('M-2', 'STYLE-1', 'PS-1'), "
                           "('M-3', 'STYLE-2', 'PS-2')"));
        // The manager is created after the rows are stored, and the wait makes sure its window is
        // on screen before a test sends mouse events to the boxes.
        m_manager.Create();
        m_manager.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_manager));
    }

    void TearDown() override
    {
        // The runners are set through static calls and so outlast a test, while the functions
        // given to them capture locals of the test by reference. Emptying them here also covers a
        // test that stops early at an ASSERT.
        CSelectStyleColorDlg::Runner::Set({});
        CStyleNoQueryDlg::Runner::Set({});
        // The manager is a member and is destroyed only after TearDown, later than the frame, so
        // it is hidden while the frame still exists.
        m_manager.hide();
        DocumentFrameFixture::TearDown();
    }

    // Stores one row of type Draw. The file name is the key in lower case, so PS-1 is named ps-1,
    // and an empty maker is stored as null, not as an empty string. Each row gets the same kind of
    // small picture.
    void AddFile(const QString &mid, const QString &kind, const QString &owner, const QString &maker,
                 const QByteArray &drawing = KernelDrawing(2))
    {
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cType, cFileType, LID, cFileName, cMaker, iFile, iImage) "
                "VALUES (?, 'Draw', ?, ?, ?, ?, ?, ?)"),
            {mid, kind, owner, mid.toLower(),
             maker.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : maker, drawing,
             PngPicture(40, 30, Qt::darkCyan)});
    }

    // Looks through all levels of the tree for the exact text and returns the first hit, or null.
    // The pointer is good only until the tree is refilled, so tests look the item up again after a
    // command.
    QTreeWidgetItem *Item(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found =
            m_manager.tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // A text that is not in the tree leaves no current item, because Item then returns null.
    void Select(const QString &text) { m_manager.tree()->setCurrentItem(Item(text)); }

    // A right click on the box, answered with the command; the menus asked for are recorded.
    void RightClick(int box, int command = 0)
    {
        // The answer is set before the press, since the menu is asked for and answered while the
        // click is being handled. The default 0 stands for choosing nothing.
        m_menu.answer = command;
        const QPoint centre = m_manager.Box(box)->rect().center();
        QTest::mousePress(m_manager.Box(box), Qt::RightButton, {}, centre);
        QTest::mouseRelease(m_manager.Box(box), Qt::RightButton, {}, centre);
    }

    // Table and condition are pasted into the statement as they are, so pass only fixed test text
    // or keys, with the quotes already in the condition.
    int Rows(const QString &table, const QString &condition)
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition), {})
            .toInt();
    }
    // Sorted by key, so two lists can be compared as a whole whatever order the back end stores
    // the rows in.
    QStringList FileKeys()
    {
        QStringList keys;
        QSqlQuery query(m_sales.database());
        query.exec(QStringLiteral("SELECT MID FROM TBX_File ORDER BY MID"));
        while (query.next())
            keys.append(query.value(0).toString());
        return keys;
    }
    // Who last raised the record's edit stamp; empty when it has none.
    QString StampedBy(const QString &kind, const QString &key)
    {
        return m_sales
            .scalar(QStringLiteral("SELECT cModifyMan FROM QoRecordVersion WHERE cKind = ? AND cKey = ?"),
                    QVariantList{kind, key})
            .toString();
    }
    // Returned as a QVariant so that a caller can tell a null count from a count of 0; toInt gives
    // 0 for both.
    QVariant StartNum(const QString &task)
    {
        return m_sales.scalar(QStringLiteral("SELECT iStartNum FROM MarketAnalysis WHERE MID = ?"),
                              QVariantList{task});
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts.append(box.text);
        return texts;
    }
    // Sorted, so the order of opening does not matter, and with duplicates kept: a product-style
    // drawing and its two schemes give 1, 5, 5.
    QList<int> OpenTypes() const
    {
        QList<int> types;
        for (const CSketchloomDoc *document : theApp.m_openDocuments)
            types.append(document->m_nDocType);
        std::sort(types.begin(), types.end());
        return types;
    }

    // Declared before the manager, so it is constructed first and destroyed last, and it exists
    // for as long as the manager does.
    AnsweringMenu m_menu;
    CDocTreeManagerDlg m_manager;
};

TEST_P(DocumentManagerCommandsTest, EachBoxOffersItsCommandsAndAnEmptyBoxNoMenu)
{
    const QList<int> styleCommands{Dlg::CommandOpen, Dlg::CommandOpenAll, Dlg::CommandDelete,
                                   Dlg::CommandNewColorScheme};
    const QList<int> sheetCommands{Dlg::CommandOpen, Dlg::CommandDelete, Dlg::CommandMatchPicture};
    const QList<int> schemeCommands{Dlg::CommandOpen, Dlg::CommandOpenAll, Dlg::CommandDelete};
    const QList<int> matchCommands{Dlg::CommandOpenMatch, Dlg::CommandDeleteMatch};
    // With these rows box 1 holds the product-style drawing, 2 the spec, 3 the work-up, 4 the
    // procedure, 5 onwards the schemes and 9 onwards the matching pictures. KS-100 has two schemes
    // and two pictures, so 7 and 11 are the first empty boxes of their strips. Menu 0 means that
    // no menu is expected.
    const struct
    {
        const char *node;
        int box;
        int menu;
        QList<int> commands;
    } cases[] = {
        {"KS-100", 1, Dlg::FileMenu, styleCommands},
        {"KS-100", 2, 0, {}},
        {"KS-100", 5, Dlg::FileMenu, schemeCommands},
        {"KS-100", 6, Dlg::FileMenu, schemeCommands},
        {"KS-100", 7, 0, {}},
        {"KS-100", 9, Dlg::MatchMenu, matchCommands},
        {"KS-100", 10, Dlg::MatchMenu, matchCommands},
        {"KS-100", 11, 0, {}},
        {"YB-1", 1, Dlg::FileMenu, styleCommands},
        {"YB-1", 2, Dlg::FileMenu, sheetCommands},
        {"YB-1", 3, Dlg::FileMenu, sheetCommands},
        {"YB-1", 9, 0, {}},
        {"YB-2", 3, 0, {}},
    };
    for (const auto &c : cases) {
        Select(QString::fromUtf8(c.node));
        // The menu is checked twice: as computed by BoxMenuOf, and then as really shown by a right
        // click. The two must agree for each box.
        const Dlg::BoxMenu menu = m_manager.BoxMenuOf(c.box);
        EXPECT_EQ(menu.number, c.menu) << c.node << " box " << c.box;
        EXPECT_EQ(menu.commands, c.commands) << c.node << " box " << c.box;
        // The record is emptied for each case, so the size check below counts the menus of this
        // one click only.
        m_menu.shown.clear();
        m_menu.items.clear();
        RightClick(c.box);
        if (c.menu == 0) {
            EXPECT_TRUE(m_menu.shown.isEmpty()) << c.node << " box " << c.box;
            continue;
        }
        ASSERT_EQ(m_menu.shown.size(), 1) << c.node << " box " << c.box;
        EXPECT_EQ(m_menu.shown.first(), qMakePair(c.menu, 0));
        EXPECT_EQ(m_menu.items.first(), c.commands);
        EXPECT_EQ(m_manager.ClickedBox(), c.box);
    }
    // The process drawing's box is hidden: no menu although it holds a file.
    Select(QStringLiteral("YB-1"));
    EXPECT_EQ(m_manager.FileKey(4), QStringLiteral("PR-1"));
    m_menu.shown.clear();
    // A click cannot be sent to a hidden box, so the menu is asked for directly at a point inside
    // the place of box 4.
    m_manager.ShowBoxMenu(m_manager.Box(4)->mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(m_menu.shown.isEmpty());
}

TEST_P(DocumentManagerCommandsTest, OpenCommandsOpenTheirKindAndEndTheDialogWithFour)
{
    // The types tell the kinds apart: 1 product style, 2 spec, 3 work-up, 5 colour scheme, 10
    // matching picture. Open all on box 1 gives the drawing and both schemes, while on a scheme
    // box it gives only the schemes.
    const struct
    {
        const char *node;
        int box;
        int command;
        QList<int> types;
    } cases[] = {
        {"KS-100", 1, Dlg::CommandOpen, {1}},        {"YB-1", 2, Dlg::CommandOpen, {2}},
        {"YB-1", 3, Dlg::CommandOpen, {3}},          {"KS-100", 6, Dlg::CommandOpen, {5}},
        {"KS-100", 10, Dlg::CommandOpenMatch, {10}}, {"KS-100", 1, Dlg::CommandOpenAll, {1, 5, 5}},
        {"KS-100", 5, Dlg::CommandOpenAll, {5, 5}},
    };
    for (const auto &c : cases) {
        // Documents and result left by the previous case are cleared first. Otherwise OpenTypes
        // would count them, and an old ResultOpened would hide a command that never ended the
        // dialog.
        CloseOpenDocuments(false);
        m_manager.setResult(0);
        Select(QString::fromUtf8(c.node));
        // Read before the click, because the command ends the dialog and the key is needed
        // afterwards.
        const QString key = m_manager.FileKey(c.box);
        RightClick(c.box, c.command);
        EXPECT_EQ(m_manager.result(), Dlg::ResultOpened) << c.node << " box " << c.box;
        EXPECT_EQ(OpenTypes(), c.types) << c.node << " box " << c.box;
        EXPECT_TRUE(theApp.m_openRecordKeys.contains(key)) << c.node << " box " << c.box;
        // Ending a dialog hides it, so it is shown again for the click of the next case.
        m_manager.show();
    }
}

TEST_P(DocumentManagerCommandsTest, OpenAllOpensEverySchemeOnceAndRefusesOneThatStaysOpen)
{
    // The second scheme is open with a change whose save the user cancels: it stays open.
    Select(QStringLiteral("KS-100"));
    m_manager.OpenColorScheme(QStringLiteral("C-2"), QString(), false);
    Edit(Active());
    boxes.setAnswer(IDCANCEL);
    RightClick(5, Dlg::CommandOpenAll);
    // One of the two is C-1, newly opened, and the other is the C-2 that was open all along. A
    // second copy of C-2 would give three entries here and a key count of 2 below.
    EXPECT_EQ(OpenTypes(), (QList<int>{5, 5}));
    EXPECT_EQ(theApp.m_openRecordKeys.count(QStringLiteral("C-2")), 1);
    EXPECT_TRUE(theApp.m_openRecordKeys.contains(QStringLiteral("C-1")));
    EXPECT_TRUE(Texts().contains(AfxStrToUniCodeStr(IDS_ALREADY_OPEN)));
}

TEST_P(DocumentManagerCommandsTest, DeletesAreCheckedDoneTogetherAndShown)
{
    // The cases share their rows and run in this order on purpose. Both schemes of KS-100 go
    // before its product-style drawing, because their colour rows are traced to the style through
    // that drawing.
    const struct
    {
        const char *name;
        const char *user;
        const char *node;
        int box;
        const char *refusal;
    } cases[] = {
        {"audited", "maker", "YB-1", 2, "文件已审核，不能删除!"},
        {"another user's", "maker", "YB-1", 3, "不是当前用户，不能删除!"},
        {"maker Admin for admin", "admin", "KS-200", 1, nullptr},
        {"maker is the user's code", "maker", "KS-100", 5, nullptr},
        // The first scheme has gone: the second shows in the first box.
        {"maker is the user's name", "maker", "KS-100", 5, nullptr},
        {"the design task's count", "maker", "KS-100", 1, nullptr},
    };
    for (const auto &c : cases) {
        // The user changes from case to case, as the maker of the row is compared with the
        // logged-in user. The usual one is put back after the loop.
        theApp.m_strUserCode = QString::fromUtf8(c.user);
        Select(QString::fromUtf8(c.node));
        const QString key = m_manager.FileKey(c.box);
        boxes.clear();
        boxes.setAnswer(IDYES);
        // A popup left by an earlier case would pass for the success notice of this one, so it is
        // dropped before the click.
        theApp.m_pPopupWnd.reset();
        RightClick(c.box, Dlg::CommandDelete);
        // The question comes first, even for a file that is then refused: the first text is the
        // question and the second the reason.
        EXPECT_EQ(Texts().value(0), AfxStrToUniCodeStr(IDS_ASK_DELETE_FILE)) << c.name;
        if (c.refusal) {
            EXPECT_EQ(Texts().value(1), QString::fromUtf8(c.refusal)) << c.name;
            EXPECT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = '%1'").arg(key)), 1) << c.name;
            EXPECT_TRUE(PopupText().isEmpty()) << c.name;
            continue;
        }
        // A successful delete shows no box besides the question; it is reported through the popup
        // alone.
        EXPECT_EQ(Texts().size(), 1) << c.name;
        EXPECT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = '%1'").arg(key)), 0) << c.name;
        EXPECT_EQ(PopupText(), AfxStrToUniCodeStr(IDS_FILE_DELETED)) << c.name;
        EXPECT_NE(m_manager.FileKey(c.box), key) << c.name << ": the boxes show what is stored";
    }
    theApp.m_strUserCode = QLatin1String(User);
    // Each scheme took its colour row of the style with it; the other style's stays.
    EXPECT_EQ(Rows(QStringLiteral("JqStyleColor"), QStringLiteral("LID = 'STYLE-1'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("JqStyleColor"), QStringLiteral("LID = 'STYLE-2'")), 1);
    // 3 became 2; 0 became no count.
    EXPECT_EQ(StartNum(QStringLiteral("TASK-1")).toInt(), 2);
    EXPECT_TRUE(StartNum(QStringLiteral("TASK-2")).isNull());
}

TEST_P(DocumentManagerCommandsTest, EveryDeleteRaisesTheStampsOfTheRowsItDeletes)
{
    const QString user = theApp.m_strUserName;
    // A drawing open on a deleted row is refused by this stamp when it saves.
    Select(QStringLiteral("KS-100"));
    const QString scheme = m_manager.FileKey(5);
    boxes.setAnswer(IDYES);
    RightClick(5, Dlg::CommandDelete);
    ASSERT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = '%1'").arg(scheme)), 0);
    // The stamp is kept in a table of its own, so it can still be read after the file row has
    // gone. A later save depends on that.
    EXPECT_EQ(StampedBy(QStringLiteral("TBX_File"), scheme), user);
    Select(QStringLiteral("KS-100"));
    RightClick(9, Dlg::CommandDeleteMatch);
    ASSERT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = 'M-1'")), 0);
    EXPECT_EQ(StampedBy(QStringLiteral("TBX_File"), QStringLiteral("M-1")), user);

    // A sheet: its drawings, their sub-drawings and the sheet; a row it does not delete is not raised.
    Select(QStringLiteral("YB-1"));
    theApp.m_rights.m_bDelete = true;
    m_manager.OnDeleteNode();
    // SP-1, WU-1 and PR-1 name the sheet as their owner, while SUB-1 names WU-1, so this covers
    // both levels.
    for (const char *key : {"SP-1", "WU-1", "PR-1", "SUB-1"})
        EXPECT_EQ(StampedBy(QStringLiteral("TBX_File"), QLatin1String(key)), user) << key;
    EXPECT_EQ(StampedBy(QStringLiteral("JqTemplete"), QStringLiteral("SHEET-1")), user);
    EXPECT_TRUE(StampedBy(QStringLiteral("TBX_File"), QStringLiteral("PS-S")).isEmpty());
    EXPECT_TRUE(StampedBy(QStringLiteral("TBX_File"), QStringLiteral("SP-2")).isEmpty());

    // A style: its product-style drawings with their schemes, and its sheets.
    Select(QStringLiteral("KS-100"));
    m_manager.OnDeleteNode();
    // C-1 was already deleted through its box above, so C-2 is the scheme that only the deletion
    // of the style can have stamped.
    for (const char *key : {"PS-1", "C-2"})
        EXPECT_EQ(StampedBy(QStringLiteral("TBX_File"), QLatin1String(key)), user) << key;
    EXPECT_EQ(StampedBy(QStringLiteral("JqTemplete"), QStringLiteral("SHEET-2")), user);
}

TEST_P(DocumentManagerCommandsTest, AnOpenDrawingWhoseFileIsDeletedIsRefusedAndStoredAsNewOnYes)
{
    Select(QStringLiteral("KS-100"));
    // The key is kept because the row is about to go, and because it is what tells the later save
    // under a new key from a save under the old one.
    const QString scheme = m_manager.FileKey(5);
    m_manager.OpenColorScheme(scheme, QString(), false);
    CSketchloomDoc &document = Active();
    ASSERT_EQ(document.m_strMID, scheme);
    Edit(document, 2);
    // The manager must be visible again for the right click on its box.
    m_manager.show();
    Select(QStringLiteral("KS-100"));
    boxes.setAnswer(IDYES);
    RightClick(5, Dlg::CommandDelete);
    ASSERT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = '%1'").arg(scheme)), 0);

    // No: nothing is stored and the drawing stays changed, never told it was saved.
    boxes.clear();
    boxes.setAnswer(IDNO);
    theApp.m_pPopupWnd.reset();
    document.OnFileSave();
    ASSERT_EQ(Texts().size(), 1);
    // Only the fixed parts of the text are compared, the user's name at the front and the closing
    // words; what stands between them is not checked.
    EXPECT_TRUE(Texts().first().startsWith(QStringLiteral("该文件已被[%1]于[").arg(theApp.m_strUserName)) &&
                Texts().first().contains(QStringLiteral("删除,本次保存未写入。")))
        << Texts().first().toStdString();
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(PopupText().isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = '%1'").arg(scheme)), 0);

    // Yes: the scheme is stored as a new scheme row of its product style.
    boxes.setAnswer(IDYES);
    // This is the second save of the same document. It is possible because the refused one left
    // the drawing marked as changed.
    document.OnFileSave();
    EXPECT_FALSE(document.IsModified());
    EXPECT_NE(document.m_strMID, scheme);
    // The new row keeps the type Color and the owner PS-1, so it appears as a scheme of the same
    // product style, under another key.
    EXPECT_EQ(
        Rows(QStringLiteral("TBX_File"),
             QStringLiteral("MID = '%1' AND cFileType = 'Color' AND LID = 'PS-1'").arg(document.m_strMID)),
        1);
    CloseOpenDocuments(false);
}

TEST_P(DocumentManagerCommandsTest, AFailedDeleteDeletesNothing)
{
    Select(QStringLiteral("KS-100"));
    // The refusal hits only the deletion of the C-1 file row. The colour row and the stamp belong
    // to the same delete, so finding both as they were shows that the steps are undone as one.
    refuseWhen(QStringLiteral("refuse"), QStringLiteral("DELETE"), QStringLiteral("TBX_File"),
               QStringLiteral("OLD.MID = 'C-1'"));
    boxes.setAnswer(IDYES);
    RightClick(5, Dlg::CommandDelete);
    EXPECT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = 'C-1'")), 1);
    EXPECT_EQ(Rows(QStringLiteral("JqStyleColor"), QStringLiteral("LID = 'STYLE-1' AND cColorNo = 'R01'")), 1)
        << "the colour row came back";
    EXPECT_TRUE(PopupText().isEmpty());
    EXPECT_TRUE(StampedBy(QStringLiteral("TBX_File"), QStringLiteral("C-1")).isEmpty())
        << "the stamp came back";
    EXPECT_EQ(m_manager.FileKey(5), QStringLiteral("C-1"));
}

TEST_P(DocumentManagerCommandsTest, UntracedColourRowsAreShownAndTheSchemeGoesAllTheSame)
{
    Select(QStringLiteral("KS-100"));
    // The product-style drawing went after the strip was filled.
    run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'PS-1'"));
    boxes.setAnswer(IDYES);
    RightClick(5, Dlg::CommandDelete);
    EXPECT_TRUE(Texts().contains(AfxStrToUniCodeStr(IDS_NO_STYLE_DRAWING_ROW)));
    EXPECT_EQ(Rows(QStringLiteral("TBX_File"), QStringLiteral("MID = 'C-1'")), 0);
    // R01 and G01 both stay: the delete reports that it could not trace them and removes only the
    // file row.
    EXPECT_EQ(Rows(QStringLiteral("JqStyleColor"), QStringLiteral("LID = 'STYLE-1'")), 2);

    boxes.clear();
    // An unknown key gives a result with found unset and one message, which is not the one for a
    // missing product-style drawing.
    EXPECT_FALSE(m_manager.FindStyleColorRow(QStringLiteral("GONE")).found);
    EXPECT_EQ(Texts(), QStringList{AfxStrToUniCodeStr(IDS_NO_STYLE_COLOR_ROW)});
}

TEST_P(DocumentManagerCommandsTest, AMatchingEffectPictureHoldsTheDrawingsSideBySide)
{
    Select(QStringLiteral("KS-100"));
    m_manager.OnMatchEffectPicture();
    EXPECT_EQ(m_manager.result(), Dlg::ResultOpened);
    // The drawings are opened as sources and closed again. The new picture has never been stored,
    // so a document with a key would be a source left open.
    for (const CSketchloomDoc *document : theApp.m_openDocuments)
        EXPECT_TRUE(document->m_strMID.isEmpty()) << "the sources are closed";
    // Active dereferences the active document, so the test has to stop here if there is none.
    ASSERT_TRUE(AfxGetActiveDoc());
    CSketchloomDoc &picture = Active();
    EXPECT_EQ(picture.m_nDocType, 10);
    EXPECT_EQ(picture.GetTitle(), QStringLiteral("效果图(KS-100)"));
    ZqArray<CZqPartDatas> &parts = picture.Layer().GetPartApt();
    ASSERT_EQ(parts.GetSize(), 3);
    // (0,0)-(40,100); (0,0)-(20,40) moved by (40, 50 - 20 - 0); (10,10)-(30,50) moved by
    // (60 - 10, 50 - 20 - 10).
    const double expected[3][4] = {{0, 0, 40, 100}, {40, 30, 60, 70}, {60, 30, 80, 70}};
    for (int i = 0; i < 3; ++i) {
        const ZQRECT extent = parts[i].GetExternalRect();
        EXPECT_DOUBLE_EQ(extent.pt1.x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(extent.pt1.y, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(extent.pt2.x, expected[i][2]) << i;
        EXPECT_DOUBLE_EQ(extent.pt2.y, expected[i][3]) << i;
    }
    // Maps the index of each part to the key of the file it came from, in the order of the parts:
    // the product-style drawing first, then the matching pictures of the strip.
    EXPECT_EQ(picture.m_mapMatch,
              (QMap<int, QString>{
                  {0, QStringLiteral("PS-1")}, {1, QStringLiteral("M-1")}, {2, QStringLiteral("M-2")}}));
}

TEST_P(DocumentManagerCommandsTest, RemovingAMatchClearsItFromEveryStripOfItsStyles)
{
    const struct
    {
        const char *node;
        int box;
        const char *key;
        bool removed;
    } cases[] = {
        {"KS-100", 10, "M-2", false}, // another user's
        {"KS-100", 9, "M-1", true},
        {"KS-200", 9, "M-3", true}, // stored without a maker
    };
    for (const auto &c : cases) {
        Select(QString::fromUtf8(c.node));
        // For KS-200 this also shows that M-1 has left the strip of the other style: M-3 stands in
        // the first box there.
        ASSERT_EQ(m_manager.FileKey(c.box), QLatin1String(c.key));
        boxes.clear();
        boxes.setAnswer(IDYES);
        RightClick(c.box, Dlg::CommandDeleteMatch);
        EXPECT_EQ(Texts().value(0), AfxStrToUniCodeStr(IDS_ASK_DELETE_MATCH));
        const QString row = QStringLiteral("MID = '%1'").arg(QLatin1String(c.key));
        const QString links = QStringLiteral("cMatchFileMID = '%1'").arg(QLatin1String(c.key));
        EXPECT_EQ(Rows(QStringLiteral("TBX_File"), row), c.removed ? 0 : 1) << c.key;
        // Once the picture is removed no link row may be left, so both rows of M-1 must go; a
        // refused delete keeps its links.
        EXPECT_EQ(Rows(QStringLiteral("QoStyleByStyle"), links) > 0, !c.removed) << c.key;
        if (!c.removed) {
            EXPECT_EQ(Texts().value(1), QStringLiteral("不是当前用户，不能删除!"));
        }
    }
    Select(QStringLiteral("KS-100"));
    EXPECT_EQ(m_manager.FileKey(9), QStringLiteral("M-2"));
    EXPECT_TRUE(m_manager.FileKey(10).isEmpty());
    Select(QStringLiteral("KS-200"));
    EXPECT_TRUE(m_manager.FileKey(9).isEmpty());
}

TEST_P(DocumentManagerCommandsTest, TheColourAndQueryDialogsAnswerWithTheirResult)
{
    Select(QStringLiteral("KS-100"));
    QStringList given;
    // Captured by reference, so changing it between two clicks changes what the same runner
    // returns.
    int answer = CSelectStyleColorDlg::ResultCancel;
    CSelectStyleColorDlg::Runner::Set([&](CSelectStyleColorDlg &dialog) {
        given = {dialog.m_strProductStyleMID, dialog.m_strStyleFileName, dialog.m_strStyleMID,
                 dialog.m_strDesignTaskMID};
        return answer;
    });
    m_manager.setResult(0);
    RightClick(1, Dlg::CommandNewColorScheme);
    // The four values follow the chain of the clicked box: the drawing PS-1, its file name, its
    // style STYLE-1 and the design task of that style.
    EXPECT_EQ(given, (QStringList{QStringLiteral("PS-1"), QStringLiteral("ps-1"), QStringLiteral("STYLE-1"),
                                  QStringLiteral("TASK-1")}));
    // A cancelled colour dialog leaves the manager as it was; only ResultAdded below ends it with
    // ResultOpened.
    EXPECT_EQ(m_manager.result(), 0);
    answer = CSelectStyleColorDlg::ResultAdded;
    RightClick(1, Dlg::CommandNewColorScheme);
    EXPECT_EQ(m_manager.result(), Dlg::ResultOpened);

    // A query that links a further matching picture: the strip shows it after 1102.
    CStyleNoQueryDlg::Runner::Set([&](CStyleNoQueryDlg &dialog) {
        EXPECT_TRUE(dialog.m_strExcludeMID.isEmpty());
        run(QStringLiteral("INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID) VALUES ('M-3', 'STYLE-1')"));
        return CStyleNoQueryDlg::ResultChosen;
    });
    m_manager.OnAddMatch();
    // M-1 and M-2 already fill boxes 9 and 10, so the newly linked picture lands in 11 once the
    // strip is read again.
    EXPECT_EQ(m_manager.FileKey(11), QStringLiteral("M-3"));

    // Without a run in their place, closing them ends with 1103.
    CSelectStyleColorDlg::Runner::Set({});
    CStyleNoQueryDlg::Runner::Set({});
    // DoModal blocks, so the close is queued before the call and carried out by the event loop of
    // the dialog itself. It has to be queued anew for each dialog.
    const auto closeModal = [] {
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    };
    closeModal();
    EXPECT_EQ(CSelectStyleColorDlg(m_frame->Colours()).DoModal(), CSelectStyleColorDlg::ResultCancel);
    closeModal();
    EXPECT_EQ(CStyleNoQueryDlg(theApp).DoModal(), CStyleNoQueryDlg::ResultCancel);

    // With no node selected only the message may appear. The runner is empty by now, so a dialog
    // opened here would be a real one and wait for input.
    m_manager.tree()->setCurrentItem(nullptr);
    boxes.clear();
    m_manager.OnAddMatch();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Selected no node!")});
}

TEST_P(DocumentManagerCommandsTest, RenamingTakesANumberNotInUseAndTheLabelFollowsTheRow)
{
    // A statement that sets a style's number to the one it has fails, as does one to "LOCKED".
    refuseWhen(QStringLiteral("refuse"), QStringLiteral("UPDATE"), QStringLiteral("JqBasicStyle"),
               QStringLiteral("NEW.cCompStyleNo = OLD.cCompStyleNo OR NEW.cCompStyleNo = 'LOCKED'"));
    // A message of "*": the data set's error text.
    const struct
    {
        const char *name;
        const char *node;
        const char *text;
        const char *label;
        const char *stored;
        const char *message;
    } cases[] = {
        {"same text", "KS-100", "KS-100", "KS-100", "KS-100", nullptr},
        {"empty text", "KS-100", "", "KS-100", "KS-100", nullptr},
        {"level 1", "KS-100", "KS-101", "KS-101", "KS-101", nullptr},
        {"level 2", "YB-1", "YB-9", "YB-9", "YB-9", nullptr},
        {"duplicate style", "KS-101", "KS-200", "KS-101", "KS-101", "款号_KS-200_已存在,请重新输入!"},
        {"duplicate sheet", "YB-9", "YB-2", "YB-9", "YB-9", "样板号已存在!"},
        {"locked", "KS-101", "LOCKED", "KS-101", "KS-101", "*"},
        // The node took the new number, so the old one is a change again.
        {"renaming back", "KS-101", "KS-100", "KS-100", "KS-100", nullptr},
    };
    for (const auto &c : cases) {
        QTreeWidgetItem *item = Item(QString::fromUtf8(c.node));
        ASSERT_TRUE(item) << c.name;
        // Styles are top-level items and sheets are their children, so the parent decides which
        // table is read. The keys are fixed, as the cases rename only STYLE-1 and SHEET-1.
        const bool sheet = item->parent() != nullptr;
        boxes.clear();
        m_manager.OnEndLabelEdit(item, QString::fromUtf8(c.text));
        // After a refusal or an error the label must show the old number again, so that the tree
        // and the row agree.
        EXPECT_EQ(item->text(0), QLatin1String(c.label)) << c.name;
        const QString stored =
            m_sales
                .scalar(sheet ? QStringLiteral("SELECT cTempleteNo FROM JqTemplete WHERE MID = 'SHEET-1'")
                              : QStringLiteral("SELECT cCompStyleNo FROM JqBasicStyle WHERE MID = 'STYLE-1'"),
                        {})
                .toString();
        EXPECT_EQ(stored, QLatin1String(c.stored)) << c.name;
        ASSERT_EQ(boxes.boxes().size(), c.message ? 1 : 0) << c.name;
        if (c.message && QLatin1String(c.message) != QLatin1String("*")) {
            EXPECT_EQ(Texts().first(), QString::fromUtf8(c.message)) << c.name;
        }
    }

    // The tree's menu starts editing the selected item; the typed number goes to the row.
    m_manager.tree()->expandAll();
    Select(QStringLiteral("YB-2"));
    m_menu.answer = Dlg::CommandRenameNode;
    // The click lands on KS-200 while YB-2 is selected, to show that the menu works on the
    // selected item and that a right click does not move the selection.
    const QPoint point = m_manager.tree()->visualItemRect(Item(QStringLiteral("KS-200"))).center();
    QTest::mousePress(m_manager.tree()->viewport(), Qt::RightButton, {}, point);
    QTest::mouseRelease(m_manager.tree()->viewport(), Qt::RightButton, {}, point);
    ASSERT_FALSE(m_menu.shown.isEmpty());
    EXPECT_EQ(m_menu.shown.last(), qMakePair(int(Dlg::TreeMenu), 0));
    EXPECT_EQ(m_manager.tree()->currentItem(), Item(QStringLiteral("YB-2"))) << "the selection stays";
    // Qt places the editor of an item inside the viewport of the tree, so finding a line edit
    // there shows that editing has started.
    auto *editor = m_manager.tree()->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("YB-7"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits, then the dialog takes the text: two posted calls.
    for (int round = 0; round < 10 && !Item(QStringLiteral("YB-7")); ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cTempleteNo FROM JqTemplete WHERE MID = 'SHEET-2'"), {})
                  .toString(),
              QStringLiteral("YB-7"));
    EXPECT_TRUE(Item(QStringLiteral("YB-7")));
}

TEST_P(DocumentManagerCommandsTest, DeletingANodeRemovesExactlyItsRowsOrNothing)
{
    const QStringList all = FileKeys();
    // Returns the starting list less the given keys. Comparing whole lists catches a row too many
    // as well as a row too few.
    const auto without = [&all](const QStringList &gone) {
        QStringList kept = all;
        for (const QString &key : gone)
            kept.removeAll(key);
        return kept;
    };
    const struct
    {
        const char *name;
        const char *node;
        bool right;
        bool failing;
        QStringList files;
        int sheets;
        int styles;
    } cases[] = {
        {"without the right", "YB-1", false, false, all, 2, 2},
        {"a failing sheet", "YB-1", true, true, all, 2, 2},
        // The sheet's own drawings and the work-up drawing's sub-drawing; a product-style row
        // keyed to the sheet stays.
        {"a sheet", "YB-1", true, false,
         without({QStringLiteral("SP-1"), QStringLiteral("WU-1"), QStringLiteral("PR-1"),
                  QStringLiteral("SUB-1")}),
         1, 2},
        // The style's drawing and its schemes; the spec drawing of its other sheet stays.
        {"a style", "KS-100", true, false,
         without({QStringLiteral("SP-1"), QStringLiteral("WU-1"), QStringLiteral("PR-1"),
                  QStringLiteral("SUB-1"), QStringLiteral("PS-1"), QStringLiteral("C-1"),
                  QStringLiteral("C-2")}),
         0, 1},
    };
    for (const auto &c : cases) {
        // The filter is set again for each case. It matches KS-100 but not KS-200, so after the
        // last case a tree still filtered would have no items, where the one remaining style is
        // expected.
        m_manager.searchBox()->setText(QStringLiteral("KS-1"));
        m_manager.OnSearch();
        Select(QString::fromUtf8(c.node));
        theApp.m_rights.m_bDelete = c.right;
        // The sheet row is the one refused, so seeing the whole file list afterwards means that no
        // drawing was lost to the failed delete.
        if (c.failing)
            refuseWhen(QStringLiteral("refuse"), QStringLiteral("DELETE"), QStringLiteral("JqTemplete"),
                       QStringLiteral("OLD.MID = 'SHEET-1'"));
        boxes.clear();
        boxes.setAnswer(IDYES);
        m_manager.OnDeleteNode();
        EXPECT_EQ(FileKeys(), c.files) << c.name;
        EXPECT_EQ(Rows(QStringLiteral("JqTemplete"), QStringLiteral("1 = 1")), c.sheets) << c.name;
        EXPECT_EQ(Rows(QStringLiteral("JqBasicStyle"), QStringLiteral("1 = 1")), c.styles) << c.name;
        if (!c.right) {
            EXPECT_EQ(Texts(), QStringList{QStringLiteral("没有删除权限，不能删除!")}) << c.name;
            continue;
        }
        EXPECT_EQ(Texts().value(0), QStringLiteral("确定删除么?")) << c.name;
        // The tree is refilled without the filter and no box keeps a deleted drawing.
        EXPECT_EQ(m_manager.tree()->topLevelItemCount(), c.styles) << c.name;
        // This holds for the failing case too: the tree is refilled and the boxes are emptied even
        // when nothing was deleted.
        for (int box = 1; box <= Dlg::BoxCount; ++box)
            EXPECT_TRUE(m_manager.FileKey(box).isEmpty()) << c.name << " box " << box;
        // The next case deletes the same sheet, so the refusal has to be lifted first.
        if (c.failing)
            dropRefusal(QStringLiteral("refuse"), QStringLiteral("JqTemplete"));
    }
    // Deleting a style node leaves the colour rows alone, so all three from the setup are still
    // there. Only deleting a scheme through its box removes its row.
    EXPECT_EQ(Rows(QStringLiteral("JqStyleColor"), QStringLiteral("1 = 1")), 3);
}

} // namespace

// TEST_P only defines the tests; they run once the fixture is instantiated with its parameters, so
// a new fixture class needs a line like this of its own.
QELVO_BACKEND_TESTS(DocumentManagerCommandsTest);
