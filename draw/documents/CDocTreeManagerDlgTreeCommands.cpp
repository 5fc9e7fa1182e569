// The tree's commands: renaming a style or template sheet in place and deleting it with its
// drawing rows.
#include "CDocPictureBox.h"
#include "CDocTreeManagerDlg.h"
#include "StatementBatch.h"

#include "draw/dialogs/MenuPresenter.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Lets callers pass a braced list such as {text, node->key}. The values must stand in the order of
// the statement's question marks.
SqlParameters DocTreeManagerDlgTreeCommandsValues(const QVariantList &values)
{
    return SqlParameters(values);
}

// The table and column of a level's number, and the text that says a number is taken.
struct NumberColumn
{
    // Table and column names cannot be bound as SQL parameters, so they are put into the statement
    // text from these constants, while the typed number is bound as a value.
    const char *table;
    const char *column;
    int takenText;
};

constexpr NumberColumn StyleNumber{"JqBasicStyle", "cCompStyleNo", IDS_STYLE_NUMBER_TAKEN};
constexpr NumberColumn SheetNumber{"JqTemplete", "cTempleteNo", IDS_SHEET_NUMBER_TAKEN};

} // namespace

// The menu acts on the current item, not on the one under the pointer. With no current item it
// still appears, and the rename and delete handlers test for that themselves.
void CDocTreeManagerDlg::OnTreeRClick(const QPoint &screenPos)
{
    // Renaming and deleting are for styles and sheets; a drawing saved on its own has neither.
    const DocTreeNode *node = NodeOf(m_tree->currentItem());
    if (node && node->level != DocTreeNode::StyleLevel && node->level != DocTreeNode::SheetLevel)
        return;
    RunCommand(TrackLanguageMenu(TreeMenu, 0, screenPos, this));
}

// Only starts the editor in the tree. The typed text comes back through the label delegate set up
// in BuildWindow, which queues the call to OnEndLabelEdit.
void CDocTreeManagerDlg::OnRenameNode()
{
    if (QTreeWidgetItem *item = m_tree->currentItem())
        m_tree->editItem(item);
}

// Checks that the number is free, writes it to the database and only then changes the item and its
// node, so the tree does not run ahead of what is stored.
void CDocTreeManagerDlg::OnEndLabelEdit(QTreeWidgetItem *item, const QString &text)
{
    DocTreeNode *node = NodeOf(item);
    if (!node || text.isEmpty() || text == node->text)
        return;
    if (node->level != DocTreeNode::StyleLevel && node->level != DocTreeNode::SheetLevel)
        return;
    // The level picks the table, the column and the message together. The count below leaves out
    // the node's own row by MID: renaming A100 to A200 while another row holds A200 counts 1 and
    // stops with the message.
    const NumberColumn &number = node->level == DocTreeNode::StyleLevel ? StyleNumber : SheetNumber;
    const QString table = QString::fromLatin1(number.table);
    const QString column = QString::fromLatin1(number.column);
    CSQLDataSetBase &data = theApp.m_dataSet;
    // Drawings and sheets are found by these numbers, so one number names one row.
    const int taken = data.GetDBRecordNum(
        QStringLiteral("SELECT COUNT(*) AS num FROM %1 WHERE %2 = ? AND MID <> ?").arg(table, column),
        DocTreeManagerDlgTreeCommandsValues({text, node->key}));
    // A failed count says nothing about whether the number is free, so no update is tried.
    if (data.m_bError)
        return;
    if (taken > 0) {
        QString message = AfxStrToUniCodeStr(number.takenText);
        message.replace(QLatin1String("%s"), text);
        AfxShowMessageBox(AfxStrToUniCodeStr(IDS_NOTICE_CAPTION), message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    data.ExecSql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE MID = ?").arg(table, column),
                 DocTreeManagerDlgTreeCommandsValues({text, node->key}));
    // The update failed, so the label goes back to the old number, which the node still holds.
    if (data.m_bError) {
        item->setText(0, node->text);
        return;
    }
    data.Close();
    item->setText(0, text);
    // The next edit compares its text with node->text, so this must follow the stored number; code
    // takes the same value.
    node->text = text;
    node->code = text;
}

// Asks for the delete right and then for confirmation, builds one list of statements for the
// node's level, runs it as a batch and resets the view.
void CDocTreeManagerDlg::OnDeleteNode()
{
    const DocTreeNode *node = NodeOf(m_tree->currentItem());
    if (!node)
        return;
    if (!theApp.m_rights.m_bDelete) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("没有删除权限，不能删除!"),
                          MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("确定删除么?"), MB_YESNO | MB_ICONQUESTION) ==
        IDNO)
        return;
    // For the statements with a single question mark. The stamp queries over drawings name the key
    // twice and pass their own two values.
    const SqlParameters key = DocTreeManagerDlgTreeCommandsValues({node->key});
    QList<BatchStatement> statements;
    // Drawings open on the deleted rows are refused when they save, told that the rows are gone.
    const auto raiseStamps = [](const QString &kind, const QString &keysQuery, const QVariantList &values) {
        return RaiseStampsStatement(theApp.m_dataSet, kind, theApp.m_strUserName, keysQuery, values);
    };
    if (node->level == DocTreeNode::StyleLevel) {
        // Order matters. The stamp statements select the rows by key and so must come before the
        // deletes. Colour schemes are found through their product-style drawings and go before
        // them; the style's own row goes last.
        statements = {
            raiseStamps(
                QStringLiteral("TBX_File"),
                QStringLiteral("SELECT MID AS RecordKey FROM TBX_File WHERE cType = 'Draw' AND (cFileType = "
                               "'ProductStyle' AND LID = ? OR cFileType = 'Color' AND LID IN (SELECT MID "
                               "FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'ProductStyle' AND "
                               "LID = ?))"),
                {node->key, node->key}),
            raiseStamps(QStringLiteral("JqTemplete"),
                        QStringLiteral("SELECT MID AS RecordKey FROM JqTemplete WHERE StyLid = ?"),
                        {node->key}),
            {QStringLiteral(
                 "DELETE FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'Color' AND LID IN (SELECT "
                 "MID FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'ProductStyle' AND LID = ?)"),
             key},
            {QStringLiteral(
                 "DELETE FROM TBX_File WHERE LID = ? AND cType = 'Draw' AND cFileType = 'ProductStyle'"),
             key},
            {QStringLiteral("DELETE FROM JqTemplete WHERE StyLid = ?"), key},
            {QStringLiteral("DELETE FROM JqBasicStyle WHERE MID = ?"), key},
        };
    } else if (node->level == DocTreeNode::SheetLevel) {
        // The match map is emptied before the page is shown again, so the page is not filled from
        // the old entries.
        m_matchMap.clear();
        ReleaseMatchPictures();
        ShowMatchPage();
        // The same order as for a style: stamps first, then the sub-drawings, which are found
        // through the work-up drawing's row, then the sheet's own drawings, then the sheet.
        statements = {
            raiseStamps(
                QStringLiteral("TBX_File"),
                QStringLiteral("SELECT MID AS RecordKey FROM TBX_File WHERE cType = 'Draw' AND (LID = ? AND "
                               "cFileType IN ('Spec', 'WorkUp', 'Procedure') OR cFileType = 'Workup_sub' "
                               "AND LID IN (SELECT MID FROM TBX_File WHERE cType = 'Draw' AND cFileType = "
                               "'WorkUp' AND LID = ?))"),
                {node->key, node->key}),
            raiseStamps(QStringLiteral("JqTemplete"),
                        QStringLiteral("SELECT MID AS RecordKey FROM JqTemplete WHERE MID = ?"), {node->key}),
            {QStringLiteral(
                 "DELETE FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'Workup_sub' AND LID IN "
                 "(SELECT MID FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'WorkUp' AND LID = ?)"),
             key},
            {QStringLiteral("DELETE FROM TBX_File WHERE LID = ? AND cType = 'Draw' AND cFileType IN ('Spec', "
                            "'WorkUp', 'Procedure')"),
             key},
            {QStringLiteral("DELETE FROM JqTemplete WHERE MID = ?"), key},
        };
    }
    // A node of another level leaves the list empty, so no statement runs, though the boxes and
    // the tree are still reset below.
    if (!statements.isEmpty())
        RunStatementBatch(theApp.m_dataSet, statements);
    // Cleared before ResetView sets the colour bar to 0, since a change of the bar's value calls
    // ShowColorPage. The node is not used from here on, because ResetView refills the tree.
    m_colorMap.clear();
    ClearBoxes();
    ResetView();
}

// Forgets the files behind the boxes and shows the empty picture in each. The match map goes first
// because moving the match bar calls ShowMatchPage.
void CDocTreeManagerDlg::ClearBoxes()
{
    m_matchMap.clear();
    SetBar(m_matchBar, 0);
    // Boxes are numbered from 1 and the arrays from 0, so box 1 uses entry 0. The key, the owner
    // key and the stream of a box are dropped together, leaving no old file behind an empty
    // picture.
    for (int box = 1; box <= BoxCount; ++box) {
        m_fileKeys[box - 1].clear();
        m_ownerKeys[box - 1].clear();
        ReleaseStream(box);
        Box(box)->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
    }
}
