// The commands of the document manager's picture boxes: the box menus, opening, deleting, a
// new colour scheme, and the matching strip's open, remove and add.
#include "CDocPictureBox.h"
#include "CDocTreeManagerDlg.h"
#include "CStyleNoQueryDlg.h"
#include "FirstRowValue.h"
#include "OpenDocuments.h"
#include "RelatedDrawingRows.h"
#include "StatementBatch.h"

#include "draw/colours/CSelectStyleColorDlg.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DocumentFrames.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QTreeWidget>

namespace {

constexpr int PopupPicture = 174;

SqlParameters DocTreeManagerDlgBoxCommandsKey(const QString &key)
{
    return SqlParameters(QVariantList{key});
}

void Say(const char *text)
{
    AfxShowMessageBox(AfxGetAppTitle(), QString::fromUtf8(text), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CDocTreeManagerDlg::BoxMenu CDocTreeManagerDlg::BoxMenuOf(int box) const
{
    if (box < 1 || box > BoxCount || FileKey(box).isEmpty())
        return {};
    if (box == 1)
        return {FileMenu, {CommandOpen, CommandOpenAll, CommandDelete, CommandNewColorScheme}};
    if (box < FirstColorBox)
        return {FileMenu, {CommandOpen, CommandDelete, CommandMatchPicture}};
    if (box < FirstMatchBox)
        return {FileMenu, {CommandOpen, CommandOpenAll, CommandDelete}};
    return {MatchMenu, {CommandOpenMatch, CommandDeleteMatch}};
}

void CDocTreeManagerDlg::ShowBoxMenu(const QPoint &screenPos)
{
    for (int box = 1; box <= BoxCount; ++box) {
        const CDocPictureBox *widget = Box(box);
        const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (!widget->isVisible() || !area.contains(screenPos) || FileKey(box).isEmpty())
            continue;
        m_nClickedBox = box;
        const BoxMenu menu = BoxMenuOf(box);
        RunCommand(TrackLanguageMenuItems(menu.number, 0, menu.commands, screenPos, this));
        return;
    }
}

void CDocTreeManagerDlg::RunCommand(int command)
{
    switch (command) {
    case CommandOpen:
        OnOpenFile();
        break;
    case CommandOpenAll:
        OnOpenAll();
        break;
    case CommandDelete:
        OnDeleteFile();
        break;
    case CommandMatchPicture:
        OnMatchEffectPicture();
        break;
    case CommandNewColorScheme:
        OnNewColorScheme();
        break;
    case CommandOpenMatch:
        OnOpenMatchFile();
        break;
    case CommandDeleteMatch:
        OnDeleteMatch();
        break;
    case CommandRenameNode:
        OnRenameNode();
        break;
    case CommandDeleteNode:
        OnDeleteNode();
        break;
    default:
        break;
    }
}

void CDocTreeManagerDlg::OnOpenFile()
{
    const int box = m_nClickedBox;
    if (box < 1 || box >= FirstMatchBox || FileKey(box).isEmpty())
        return;
    const QString key = FileKey(box);
    const QString ownerKey = OwnerKey(box);
    switch (box) {
    case 1:
        OpenProductStyle(key, ownerKey);
        break;
    case 2:
        OpenSpecDrawing(key, ownerKey);
        break;
    case 3:
        OpenWorkUpDrawing(key, ownerKey);
        break;
    case 4:
        OpenProcedureDrawing(key, ownerKey);
        break;
    default:
        OpenColorScheme(key, ownerKey, true);
        break;
    }
    done(ResultOpened);
}

void CDocTreeManagerDlg::OnOpenAll()
{
    const int box = m_nClickedBox;
    if (box < 1 || box > BoxCount || FileKey(box).isEmpty())
        return;
    const QString key = FileKey(box);
    const QString ownerKey = OwnerKey(box);
    CloseOpenDocuments(false);
    done(ResultOpened);
    if (box == 1) {
        OpenProductStyleSet(key, ownerKey, QString());
    } else if (box >= FirstColorBox && box < FirstMatchBox) {
        const QString productStyleKey = FirstRowValue(
            QStringLiteral("SELECT LID FROM TBX_File WHERE MID = ?"), QStringLiteral("LID"), key);
        if (productStyleKey.isEmpty())
            return;
        const DrawingRows schemes = CollectDrawingRows(
            QStringLiteral("SELECT MID, LID FROM TBX_File WHERE LID = ? AND cFileType = 'Color'"),
            DocTreeManagerDlgBoxCommandsKey(productStyleKey));
        for (const auto &scheme : schemes)
            OpenColorScheme(scheme.first, QString(), true);
    }
}

bool CDocTreeManagerDlg::IsFileAudited(const QString &key)
{
    return !FirstRowValue(QStringLiteral("SELECT cAuditMan FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
                          QStringLiteral("cAuditMan"), key)
                .isEmpty();
}

bool CDocTreeManagerDlg::IsFileMaker(const QString &key)
{
    // The save dialog stores the user's code as the maker, the task submission the name.
    const QString maker =
        FirstRowValue(QStringLiteral("SELECT cMaker FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
                      QStringLiteral("cMaker"), key);
    return !maker.isEmpty() && (maker.compare(theApp.m_strUserCode, Qt::CaseInsensitive) == 0 ||
                                maker.compare(theApp.m_strUserName, Qt::CaseInsensitive) == 0);
}

bool CDocTreeManagerDlg::MayDeleteFile(const QString &key, bool makerless)
{
    if (IsFileAudited(key)) {
        Say("文件已审核，不能删除!");
        return false;
    }
    const bool noMaker =
        makerless && FirstRowValue(QStringLiteral("SELECT cMaker FROM TBX_File WHERE MID = ?"),
                                   QStringLiteral("cMaker"), key)
                         .isEmpty();
    if (!noMaker && !IsFileMaker(key)) {
        Say("不是当前用户，不能删除!");
        return false;
    }
    return true;
}

CDocTreeManagerDlg::StyleColorRow CDocTreeManagerDlg::FindStyleColorRow(const QString &schemeKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    StyleColorRow row;
    if (!data.ExecSql(QStringLiteral("SELECT LID, cColorNo FROM TBX_File WHERE MID = ?"),
                      DocTreeManagerDlgBoxCommandsKey(schemeKey))) {
        data.Close();
        AfxSourcerMessageBox(IDS_NO_STYLE_COLOR_ROW, MB_OK, 0);
        return row;
    }
    const QString productStyleKey = data.GetFieldValue(QStringLiteral("LID"));
    row.colorNo = data.GetFieldValue(QStringLiteral("cColorNo"));
    if (!data.ExecSql(QStringLiteral("SELECT LID FROM TBX_File WHERE MID = ?"),
                      DocTreeManagerDlgBoxCommandsKey(productStyleKey))) {
        data.Close();
        AfxSourcerMessageBox(IDS_NO_STYLE_DRAWING_ROW, MB_OK, 0);
        return row;
    }
    row.styleKey = data.GetFieldValue(QStringLiteral("LID"));
    row.found = true;
    data.Close();
    return row;
}

void CDocTreeManagerDlg::OnDeleteFile()
{
    if (AfxSourcerMessageBox(IDS_ASK_DELETE_FILE, MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
        return;
    const int box = m_nClickedBox;
    if (box < 1 || box >= FirstMatchBox || FileKey(box).isEmpty())
        return;
    const QString key = FileKey(box);
    if (!MayDeleteFile(key, false))
        return;
    QList<BatchStatement> statements;
    if (box >= FirstColorBox) {
        const StyleColorRow color = FindStyleColorRow(key);
        if (color.found)
            statements.append({QStringLiteral("DELETE FROM JqStyleColor WHERE LID = ? AND cColorNo = ?"),
                               SqlParameters(QVariantList{color.styleKey, color.colorNo})});
    }
    // A drawing open on the file is refused when it saves, told that the file is gone.
    statements.append(
        RaiseStampsStatement(theApp.m_dataSet, QStringLiteral("TBX_File"), theApp.m_strUserName,
                             QStringLiteral("SELECT MID AS RecordKey FROM TBX_File WHERE MID = ?"), {key}));
    statements.append(
        {QStringLiteral("DELETE FROM TBX_File WHERE MID = ?"), DocTreeManagerDlgBoxCommandsKey(key)});
    if (box == 1) {
        // The style's design task plans one drawing less; none left is no count.
        statements.append(
            {QStringLiteral("UPDATE MarketAnalysis SET iStartNum = CASE WHEN COALESCE(iStartNum, "
                            "0) > 0 THEN iStartNum - 1 ELSE NULL END WHERE MID IN (SELECT "
                            "cDesignTaskMID FROM JqBasicStyle WHERE MID = ?)"),
             DocTreeManagerDlgBoxCommandsKey(OwnerKey(box))});
    }
    const bool deleted = RunStatementBatch(theApp.m_dataSet, statements);
    // The boxes show what is stored now, so a deleted drawing can no longer be opened.
    OnTreeSelChanged();
    if (deleted)
        theApp.ShowPopupMessage(PopupPicture, AfxStrToUniCodeStr(IDS_POPUP_TITLE),
                                AfxStrToUniCodeStr(IDS_FILE_DELETED),
                                AfxStrToUniCodeStr(IDS_FILE_DELETE_CAPTION), 0, 0, 0, 0, 0);
}

void CDocTreeManagerDlg::OnNewColorScheme()
{
    const QString key = FileKey(1);
    if (key.isEmpty() || !theApp.m_pMainWnd)
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(QStringLiteral("SELECT cFileName, LID FROM TBX_File WHERE MID = ?"),
                 DocTreeManagerDlgBoxCommandsKey(key));
    const QString fileName = data.GetFieldValue(QStringLiteral("cFileName"));
    const QString styleKey = data.GetFieldValue(QStringLiteral("LID"));
    data.Close();
    CSelectStyleColorDlg dialog(theApp.m_pMainWnd->Colours());
    dialog.m_strProductStyleMID = key;
    dialog.m_strStyleFileName = fileName;
    dialog.m_strStyleMID = styleKey;
    dialog.m_strDesignTaskMID =
        FirstRowValue(QStringLiteral("SELECT cDesignTaskMID FROM JqBasicStyle WHERE MID = ?"),
                      QStringLiteral("cDesignTaskMID"), styleKey);
    if (dialog.DoModal() == CSelectStyleColorDlg::ResultAdded)
        done(ResultOpened);
}

void CDocTreeManagerDlg::OnOpenMatchFile()
{
    const int box = m_nClickedBox;
    if (box >= FirstMatchBox && box <= BoxCount && !FileKey(box).isEmpty())
        OpenMatchDrawing(FileKey(box), OwnerKey(box));
    done(ResultOpened);
}

const DocTreeNode *CDocTreeManagerDlg::SelectedNode()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("Selected no node!"), MB_OK);
        return nullptr;
    }
    const DocTreeNode *node = NodeOf(item);
    if (!node || node->key.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("error!"), MB_OK);
        return nullptr;
    }
    return node;
}

void CDocTreeManagerDlg::OnDeleteMatch()
{
    const DocTreeNode *node = SelectedNode();
    if (!node || node->level != DocTreeNode::StyleLevel)
        return;
    const int box = m_nClickedBox;
    const QString match = box >= FirstMatchBox && box <= BoxCount ? FileKey(box) : QString();
    if (match.isEmpty() || AfxSourcerMessageBox(IDS_ASK_DELETE_MATCH, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
        return;
    // Matching pictures stored before they carried a maker may be removed by anyone.
    if (!MayDeleteFile(match, true))
        return;
    RunStatementBatch(
        theApp.m_dataSet,
        {RaiseStampsStatement(theApp.m_dataSet, QStringLiteral("TBX_File"), theApp.m_strUserName,
                              QStringLiteral("SELECT MID AS RecordKey FROM TBX_File WHERE MID = ?"), {match}),
         {QStringLiteral("DELETE FROM TBX_File WHERE MID = ?"), DocTreeManagerDlgBoxCommandsKey(match)},
         {QStringLiteral("DELETE FROM QoStyleByStyle WHERE cMatchFileMID = ?"),
          DocTreeManagerDlgBoxCommandsKey(match)}});
    LoadMatchList(node->key, true);
}

void CDocTreeManagerDlg::OnAddMatch()
{
    const DocTreeNode *node = SelectedNode();
    if (!node || node->level != DocTreeNode::StyleLevel)
        return;
    CStyleNoQueryDlg query(theApp);
    if (query.DoModal() == CStyleNoQueryDlg::ResultChosen)
        LoadMatchList(node->key, true);
}
