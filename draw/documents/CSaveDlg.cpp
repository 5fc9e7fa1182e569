/*
 * Collects a drawing's name, template number, category and note, and stores the active document
 * with them. OnInitDialog loads the boxes from the document's row if it has one, and OnAssignTask
 * can rebind the document to a task row first. OnSave checks the input, then runs SaveToRecord and
 * MarkTemplateSheet in one transaction; SaveToRecord inserts when the document has no key and
 * updates otherwise. The text members and the controls are kept in step by UpdateData, which must
 * run before either side is read. The database steps share theApp.m_dataSet and report failure
 * through its m_bError.
 */
#include "CSaveDlg.h"

#include "CAppointTaskDlg.h"
#include "FirstRowValue.h"
#include "StoredThumbnail.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/ElementPictures.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/PlainFileName.h"
#include "platform/ado/ScopedTransaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name becomes a folder below File/TempFile/: no separators, no parent step.
const char *const UnsafeNameText = "文件名不能包含 \"/\"、\"\\\" 或 \"..\"";
const char *const LongNameText = "文件名不能超过 %1 个字符";

// The row's picture and thumbnail, as the other drawing saves store them.
const DrawingPictureNames RowPictures = {QStringLiteral("daoSave.emf"), QStringLiteral("daoSave.jpg"),
                                         ElementPng, QStringLiteral("sldaoSave.jpg"), 128};

QString Extension()
{
    return QLatin1String(CSketchloomApp::DrawingExtension);
}

// What a failed save puts back: the document stays bound as it was.
struct DocumentBinding
{
    // Rolling back the transaction undoes rows, not members, so the fields are copied here while
    // they still describe the old binding.
    explicit DocumentBinding(const CSketchloomDoc &document)
        : key(document.m_strMID), state(document.m_strPaperState), maker(document.m_strMaker),
          fileName(document.m_strFileName), lastLogTime(document.m_strLastLogTime),
          lastLog(document.m_lastLogTime)
    {
    }
    void restore(CSketchloomDoc &document) const
    {
        document.m_strMID = key;
        document.m_strPaperState = state;
        document.m_strMaker = maker;
        document.m_strFileName = fileName;
        document.m_strLastLogTime = lastLogTime;
        document.m_lastLogTime = lastLog;
    }
    QString key, state, maker, fileName, lastLogTime;
    QDateTime lastLog;
};

} // namespace

CSaveDlg::CSaveDlg()
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_editName(new QLineEdit(this)),
      m_editTemplate(new QLineEdit(this)), m_comboSort(new QComboBox(this)), m_editNote(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("保存"));
    // Editable, so the user can type a category that none of his drawings has yet.
    m_comboSort->setEditable(true);
    SetControlId(m_editName, 1184);
    SetControlId(m_editTemplate, 1186);
    SetControlId(m_comboSort, 1381);
    SetControlId(m_editNote, 1054);
    auto *grid = new QGridLayout;
    const struct
    {
        int id;
        const char *text;
        QWidget *box;
    } rows[] = {{1030, "文件名：", m_editName},
                {1031, "样板号：", m_editTemplate},
                {1155, "分  类：", m_comboSort},
                {1399, "备  注：", m_editNote}};
    for (const auto &row : rows) {
        auto *label = new QLabel(QString::fromUtf8(row.text), this);
        SetControlId(label, row.id);
        // An empty grid already counts one row, so the first label goes into row 1. The count is
        // then 2, and the box follows into 2 - 1 = 1, beside its label.
        grid->addWidget(label, grid->rowCount(), 0);
        grid->addWidget(row.box, grid->rowCount() - 1, 1);
    }
    auto *assign = new QPushButton(QStringLiteral("指定任务"), this);
    SetControlId(assign, 1042);
    auto *save = new QPushButton(QStringLiteral("保存(&S)"), this);
    SetControlId(save, 1188);
    save->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    SetControlId(cancel, 1189);
    connect(assign, &QPushButton::clicked, this, &CSaveDlg::OnAssignTask);
    connect(save, &QPushButton::clicked, this, &CSaveDlg::OnSave);
    connect(cancel, &QPushButton::clicked, this, &CSaveDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(assign);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttons);
    setMinimumWidth(360);
}

bool CSaveDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Comes before the row is loaded, because it ends by clearing the combo text, which
    // LockFilledBoxes then sets to the stored category.
    FillSortList();
    CSketchloomDoc *document = AfxGetActiveDoc();
    // Without a stored row there is no value to protect, so name and template number are open for
    // typing.
    if (!document || document->m_strMID.isEmpty() || !theApp.m_dataSet.m_pConnection) {
        m_editName->setReadOnly(false);
        m_editTemplate->setReadOnly(false);
        return true;
    }
    const QString key = document->m_strMID;
    m_strSort = FirstRowValue(QStringLiteral("SELECT cSort FROM TBX_File WHERE MID = ?"),
                              QStringLiteral("cSort"), key);
    m_strNote = FirstRowValue(QStringLiteral("SELECT cDescription FROM TBX_File WHERE MID = ?"),
                              QStringLiteral("cDescription"), key);
    m_strFileName = GetStoredFileName(FirstRowValue(
        QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"), QStringLiteral("cFileName"), key));
    m_strTempletNo = theApp.m_dataSet.GetFileTempletNo(key);
    LockFilledBoxes();
    return true;
}

void CSaveDlg::UpdateData(bool save)
{
    if (save) {
        m_strFileName = m_editName->text();
        m_strTempletNo = m_editTemplate->text();
        m_strSort = m_comboSort->currentText();
        m_strNote = m_editNote->text();
        return;
    }
    m_editName->setText(m_strFileName);
    m_editTemplate->setText(m_strTempletNo);
    m_comboSort->setCurrentText(m_strSort);
    m_editNote->setText(m_strNote);
}

void CSaveDlg::FillSortList()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    m_comboSort->clear();
    if (!data.m_pConnection ||
        !data.ExecSql(
            QStringLiteral("SELECT DISTINCT cSort FROM TBX_File WHERE cMaker = ? AND cSort IS NOT NULL "
                           "AND cSort <> '' ORDER BY cSort"),
            SqlParameters(QVariantList{theApp.m_strUserCode})))
        return;
    // Reads the categories from the shared data set, which must not run another statement until
    // the walk is over.
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
        m_comboSort->addItem(data.GetFieldValue(QStringLiteral("cSort")));
    data.Close();
    // Adding the first item to an empty combo box selects it. Without this the first category
    // would be stored although the user chose none.
    m_comboSort->setCurrentText(QString());
}

QString CSaveDlg::GetStoredFileName(const QString &stored)
{
    // Cuts the last four characters without looking at them: "coat.qod" has 8, so left(4) gives
    // "coat". For a name shorter than four, qMax gives 0 and the result is empty; QString::left
    // with a negative count would return the whole name.
    return stored.left(qMax(0, int(stored.size()) - 4));
}

void CSaveDlg::LockFilledBoxes()
{
    // A value that is already known is shown but locked, while an empty one can still be typed.
    // The members decide this, so they must be set before the call.
    m_editTemplate->setReadOnly(!m_strTempletNo.isEmpty());
    m_editName->setReadOnly(!m_strFileName.isEmpty());
    UpdateData(false);
    for (QLineEdit *box : {m_editTemplate, m_editName})
        box->setCursorPosition(int(box->text().size()));
}

void CSaveDlg::OnAssignTask()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document)
        return;
    // Takes over what the user has typed so far, since LockFilledBoxes writes the members back
    // into the controls even when the task dialog was cancelled.
    UpdateData(true);
    CAppointTaskDlg tasks(theApp);
    if (tasks.DoModal() == IDOK) {
        m_strTempletNo = tasks.m_strTempletNo;
        m_strTaskMID = tasks.m_strTaskMID;
        if (!m_strTaskMID.isEmpty()) {
            CSQLDataSetBase &data = theApp.m_dataSet;
            // The task row's LID is the key of its template sheet, which the size query below
            // needs.
            if (data.ExecSql(
                    QStringLiteral("SELECT LID, cTempletNo FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
                    SqlParameters(QVariantList{m_strTaskMID}))) {
                document->m_strTempletMID = data.GetFieldValue(QStringLiteral("LID"));
                document->m_strSheetNo = data.GetFieldValue(QStringLiteral("cTempletNo"));
            }
        }
        // Without a template sheet the size is empty, and the document then keeps the size it has.
        m_strSize = document->m_strTempletMID.isEmpty()
                        ? QString()
                        : FirstRowValue(QStringLiteral("SELECT cSize FROM JqTemplete WHERE MID = ?"),
                                        QStringLiteral("cSize"), document->m_strTempletMID);
        // The template number doubles as the file name, so a task that has one locks both boxes
        // below.
        m_strFileName = m_strTempletNo;
    }
    LockFilledBoxes();
    // With the key set, SaveToRecord updates the task's row instead of inserting a new one. OnSave
    // copies the binding after this point, so a failed save returns to the task row, not to the
    // binding before the pick.
    if (!m_strTaskMID.isEmpty()) {
        document->m_strMID = m_strTaskMID;
        document->m_strPaperState = document->GetDBPaperState();
    }
    if (!m_strSize.isEmpty())
        document->m_strSize = m_strSize;
    UpdateData(false);
}

bool CSaveDlg::OnSave()
{
    UpdateData(true);
    // A missing template number is allowed once the user answers Yes.
    if (m_strTempletNo.isEmpty() &&
        AfxSourcerMessageBox(IDS_TEMPLATE_EMPTY_ASK, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
        return false;
    const QString trimmed = m_strFileName.trimmed();
    if (trimmed.isEmpty()) {
        AfxSourcerMessageBox(IDS_FILE_NAME_EMPTY, MB_OK, 0);
        return false;
    }
    // Counts the name as typed, without the extension that SaveToRecord appends: 64 characters
    // pass, 65 are refused.
    if (m_strFileName.size() > NameLength) {
        AfxShowMessageBox(AfxGetAppTitle(), QString::fromUtf8(LongNameText).arg(NameLength),
                          MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!IsPlainFileName(trimmed)) {
        AfxShowMessageBox(AfxGetAppTitle(), QString::fromUtf8(UnsafeNameText), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CSketchloomDoc *document = AfxGetActiveDoc();
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!document || !data.m_pConnection)
        return false;
    // Has to be copied before the transaction, because SaveToRecord rebinds the document while the
    // transaction is still open.
    const DocumentBinding before(*document);
    // MarkTemplateSheet reads the row through the key that SaveToRecord has just bound, so it must
    // run second; it is skipped when the first step fails.
    if (!ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write,
                                [&] { return SaveToRecord(*document) && MarkTemplateSheet(*document); })) {
        before.restore(*document);
        return false;
    }
    EndDialog(IDOK);
    MarkStoredAndRepaintThumbnail(document);
    return true;
}

bool CSaveDlg::SaveToRecord(CSketchloomDoc &document)
{
    UpdateData(true);
    const QString fileName = m_strFileName + Extension();
    CSQLDataSetBase &data = theApp.m_dataSet;
    const int groups = int(document.Layer().GetGroupApt().GetSize());
    // After either store the layer's file key serves as the row's MID: MarkDrawingExtension looks
    // the row up by it, and it becomes the document's m_strMID. The old m_strMID is needed until
    // then to find the row to update.
    const QString key = document.Layer().GetFileKey();
    const DrawingPictures pictures =
        ElementPictures::Make(document.Layer(), theApp.m_settings.BKGClr, RowPictures);
    if (document.m_strMID.isEmpty()) {
        // The name is tested for a new row alone; an update would otherwise meet its own row under
        // the same name.
        if (FileNameExists(fileName)) {
            AfxSourcerMessageBox(IDS_FILE_NAME_TAKEN, MB_OK, 0);
            return false;
        }
        // A yes or no answer cannot show that the query failed, so the error flag is read before
        // anything is inserted.
        if (data.m_bError)
            return false;
        data.NewStreamQofFileToDB(m_strDrawingPath, pictures.picture, pictures.thumbnail, QString(),
                                  theApp.m_strUserCode, m_strSort, QString(), fileName, m_strSize, 0, groups,
                                  0, 0, 0, theApp.m_strBranchCode, m_strNote, m_strTempletNo, key, QString(),
                                  QStringLiteral("Draw"), theApp.m_strUserCode, QStringLiteral("1"));
        if (data.m_bError || !MarkDrawingExtension(key))
            return false;
        SetDocumentSaved(document, key);
        document.AddEditLog(QStringLiteral("4"), QString(), 0);
        // The log entry belongs to the save: an error flag raised by then makes the method fail
        // and the binding go back.
        return !data.m_bError;
    }
    const SqlParameters row(QVariantList{document.m_strMID});
    // The row may have gone since the document was bound to it. Testing first gives that case its
    // own message.
    const bool exists =
        data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ?"), row);
    if (data.m_bError)
        return false;
    if (!exists) {
        AfxSourcerMessageBox(IDS_NO_SUCH_RECORD, MB_OK, 0);
        return false;
    }
    const int stored = data.UpDataIsTaskQofFile(
        QStringLiteral(
            "SELECT MID, cPaperState, cMaker, cSort, tIssuancetime, cBasicSize, iSizeNum, iCutPieceNum, "
            "iFittingsNum, iCutPieceNumAll, iFittingsNumAll, cTempletNo, cFileName, cDescription, cUnit, "
            "cType, tModifyDate, cModifyMan, iFile, iImage, iMinPicture, iStyleImage FROM TBX_File "
            "WHERE MID = ?"),
        m_strDrawingPath, pictures.picture, pictures.thumbnail, QString(), QString(), m_strSort, QString(),
        m_strSize, 0, groups, 0, 0, 0, m_strNote, m_strTempletNo, fileName, key, QString(),
        QStringLiteral("Draw"), theApp.m_strUserCode, QStringLiteral("1"), row);
    // A zero result counts as a failure even when no error flag was raised, so the document is not
    // marked as saved without a stored row.
    if (!stored || data.m_bError || !MarkDrawingExtension(key))
        return false;
    SetDocumentSaved(document, key);
    document.AddEditLog(QStringLiteral("2"), QString(), 0);
    return !data.m_bError;
}

bool CSaveDlg::MarkDrawingExtension(const QString &key)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    // Neither store call takes the extension as a value of its own, so it is written here in a
    // second step, inside the same transaction.
    data.UpDataDBFieldVal(QStringLiteral("SELECT MID, cFileExt FROM TBX_File WHERE MID = ?"),
                          QStringLiteral("cFileExt"), Extension(), SqlParameters(QVariantList{key}));
    return !data.m_bError;
}

bool CSaveDlg::FileNameExists(const QString &fileName)
{
    // Compares with the stored name as it stands, so callers pass exactly what they will store:
    // this dialog with the extension, the matching picture dialog without. Names held by other
    // users do not count. The caller must read m_bError afterwards, because the answer alone does
    // not show a failed query.
    return theApp.m_dataSet.DBIsHaveRecord(
        QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE cFileName = ? AND cMaker = ?"),
        SqlParameters(QVariantList{fileName, theApp.m_strUserCode}));
}

void CSaveDlg::SetDocumentSaved(CSketchloomDoc &document, const QString &key)
{
    // Runs before the commit, so whatever bound field is set here must also be in DocumentBinding,
    // as key, maker and file name are. A field missing there would keep its new value after a
    // failed save.
    document.m_strMID = key;
    document.SetChangedFlag();
    document.m_strMaker = theApp.m_strUserCode;
    document.m_strFileName = m_strFileName + Extension();
}

bool CSaveDlg::MarkTemplateSheet(CSketchloomDoc &document)
{
    if (document.m_strMID.isEmpty())
        return true;
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString sheet = FirstRowValue(QStringLiteral("SELECT LID FROM TBX_File WHERE MID = ?"),
                                        QStringLiteral("LID"), document.m_strMID);
    // An empty sheet key can mean a drawing without a sheet or a failed query, and the flag tells
    // them apart. Without a sheet there is nothing to mark and the save goes on.
    if (data.m_bError)
        return false;
    if (!sheet.isEmpty())
        data.UpDataDBFieldVal(QStringLiteral("SELECT MID, cType FROM JqTemplete WHERE MID = ?"),
                              QStringLiteral("cType"), QStringLiteral("1"),
                              SqlParameters(QVariantList{sheet}));
    return !data.m_bError;
}
