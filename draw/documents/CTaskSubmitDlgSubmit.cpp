// The submission: the checks, the rows of the new style in one transaction, then the document.
#include "CTaskSubmitDlg.h"

#include "StoredThumbnail.h"

#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/OperationTimeText.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/ScopedTransaction.h"

#include <QLineEdit>

namespace {

constexpr int StyleNoId = 1113;

// A number column's value: null for an empty text.
QVariant NumberOrNull(const QString &text)
{
    // A null QVariant of string type is bound as SQL NULL, while an empty string would be bound as
    // text. So "" gives NULL, but "0" stays "0" and remains a real price.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

bool Refuse(QWidget *field, int textId)
{
    // The result is always false, so that a check in OnSubmit can show the message, move the focus
    // and leave in one return statement.
    AfxSourcerMessageBox(textId, MB_OK, 0);
    field->setFocus();
    return false;
}

} // namespace

QStringList CTaskSubmitDlg::SplitSizes(const QString &sizes)
{
    // QString::split keeps empty parts by default, so "S,,L" gives "S", "" and "L".
    // InsertStyleSizes writes one row for each piece, the empty one included.
    return sizes.split(QLatin1Char(','));
}

bool CTaskSubmitDlg::OnSubmit()
{
    // StoreStyle and InsertStyleRow read the m_str members, so these must be brought up to date
    // from the controls first.
    UpdateData(true);
    auto *styleNoBox = static_cast<QLineEdit *>(control(StyleNoId));
    auto *styleNameBox = static_cast<QLineEdit *>(control(StyleNameId));
    const QString styleNo = styleNoBox->text();
    if (styleNo.isEmpty())
        return Refuse(styleNoBox, IDS_STYLE_NUMBER_EMPTY);
    if (styleNameBox->text().isEmpty())
        return Refuse(styleNameBox, IDS_STYLE_NAME_EMPTY);
    CSketchloomDoc *document = AfxGetActiveDoc();
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!document || !data.m_pConnection)
        return false;
    // Both keys are made before the transaction because they are needed twice: in the rows written
    // by StoreStyle and, after the commit, in the document.
    const QString styleKey = AfxGuidToString();
    const QString fileKey = AfxGuidToString();
    const QString storedName = AfxStrToUniCodeStr(IDS_STYLE_DRAWING_NAME) + styleNo + u')';
    // The wait comes before the transaction in which StoreStyle hands WorkingFilePath() to
    // DaoAddStyleToDB.
    document->Layer().WaitSnapshotWrites();
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        // The flag belongs to the application's shared data set. An error left by an earlier
        // statement must not count as a failure of this submission.
        data.m_bError = 0;
        const bool taken = data.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM JqBasicStyle WHERE cCompStyleNo = ?"),
            SqlParameters(QVariantList{styleNo}));
        // After a failed query the value of taken says nothing about the number, so the error is
        // tested first.
        if (data.m_bError)
            return false;
        if (taken) {
            AfxShowMessageBox(
                AfxStrToUniCodeStr(IDS_NOTICE_CAPTION),
                AfxStrToUniCodeStr(IDS_STYLE_NUMBER_TAKEN).replace(QStringLiteral("%s"), styleNo),
                MB_OK | MB_ICONEXCLAMATION);
            styleNoBox->setFocus();
            return false;
        }
        return StoreStyle(*document, styleNo, styleKey, fileKey, storedName);
    });
    if (!stored)
        return false;
    // The drawing and the style have separate keys: m_strMID and m_strStyleTaskMID take the key of
    // the file row, m_strStyleMID that of the style row. Swapping them would bind the document to
    // the wrong table's row.
    document->m_strStyleNo = styleNo;
    document->m_strMID = fileKey;
    document->m_strStyleTaskMID = fileKey;
    document->SetChangedFlag();
    document->m_strStyleFileName = storedName;
    document->m_strStyleMID = styleKey;
    document->m_strFileName = AfxStrToUniCodeStr(IDS_STYLE_DRAWING_FILE) + styleNo + QStringLiteral(".qod");
    // The steps after this use the document and theApp, not the dialog's controls.
    EndDialog(ResultSubmitted);
    theApp.ShowPopupMessage(ProgramPictures::PopupSuccess, AfxStrToUniCodeStr(IDS_POPUP_TITLE),
                            AfxStrToUniCodeStr(IDS_SAVE_DONE), AfxStrToUniCodeStr(IDS_POPUP_CAPTION), 0, 0, 0,
                            0, 0);
    document->ClearTitleModified();
    MarkStoredAndRepaintThumbnail(document);
    return true;
}

bool CTaskSubmitDlg::StoreStyle(CSketchloomDoc &document, const QString &styleNo, const QString &styleKey,
                                const QString &fileKey, const QString &storedName)
{
    // The style row goes in first, and the picture, colour and size steps then use its key. Each
    // step stops at the first failure, and the false returned here makes OnSubmit's transaction
    // drop the rows already written.
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString userName = data.DaoGetUserNameWCode(theApp.m_strUserCode);
    if (data.m_bError || !InsertStyleRow(document, styleKey, userName, localTimeText()))
        return false;
    const QString branch = QLatin1String(CSketchloomDoc::NewRowBranchCode);
    data.DaoAddStyleToDB(fileKey, styleKey, m_strPicturePath, m_strThumbPath, document.WorkingFilePath(),
                         QStringLiteral("Draw"), QStringLiteral("ProductStyle"), storedName, branch, userName,
                         QString(), QString(), styleNo, QStringLiteral(".qod"), QString());
    if (data.m_bError)
        return false;
    // The picture row gets a fresh key that is not kept, since no later step refers to it;
    // styleKey is what ties it to the style.
    data.DaoAddToJqErpPitur(AfxGuidToString(), styleKey, m_strPicturePath, m_strThumbPath, branch,
                            QStringLiteral("Plate"));
    if (data.m_bError || !document.SaveColorMatching(styleKey))
        return false;
    // A drawing without a design task has no count to raise. COALESCE matters for a first
    // submission: NULL + 1 would stay NULL in SQL, whereas this gives 1.
    if (!document.m_strDesignTaskMID.isEmpty()) {
        data.ExecSql(
            QStringLiteral("UPDATE MarketAnalysis SET iStartNum = COALESCE(iStartNum, 0) + 1 WHERE MID = ?"),
            SqlParameters(QVariantList{document.m_strDesignTaskMID}));
        if (data.m_bError)
            return false;
    }
    return InsertStyleSizes(styleKey);
}

bool CTaskSubmitDlg::InsertStyleRow(CSketchloomDoc &document, const QString &styleKey,
                                    const QString &userName, const QString &now)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    // The task key decides where the values come from. With a task, the planning values are read
    // again from MarketAnalysis, and customer, brand and season come from the document; sizes,
    // collection, style number and style name come from the dialog either way.
    const QString taskKey = document.m_strDesignTaskMID;
    const QString customerName = static_cast<QLineEdit *>(control(1115))->text();
    const QString seriesName = static_cast<QLineEdit *>(control(1114))->text();
    // Without a task every value comes from the fields.
    QVariantList planning = {QString(),
                             m_strMaterial,
                             m_strColour,
                             NumberOrNull(m_strPriceFrom),
                             NumberOrNull(m_strPriceTo),
                             m_strCategory,
                             m_strSubCategory,
                             m_strDesigner,
                             m_strTheme,
                             m_strStyle};
    QString customer = customerName, brand = m_strBrand, season = m_strSeason;
    QString series = seriesName;
    if (!taskKey.isEmpty()) {
        const bool found = data.ExecSql(
            QStringLiteral("SELECT cCustomerNo, cMaterialTypeB, cColor, iPriceA, iPriceB, cStyleA, cStyleB, "
                           "cDesigner, cTheme, cSculpt FROM MarketAnalysis WHERE MID = ?"),
            SqlParameters(QVariantList{taskKey}));
        if (data.m_bError)
            return false;
        // ExecSql returning false with no error flag means that the query ran but the task row was
        // not there. The user is told, and the submission is given up.
        if (!found) {
            AfxSourcerMessageBox(IDS_NO_SUCH_RECORD, MB_OK, 0);
            return false;
        }
        // The order here must match both the planning list above and the last ten columns of the
        // INSERT, from cCustStyleNo to cStyle. The names differ between the tables: cCustomerNo
        // lands in cCustStyleNo and cSculpt in cStyle.
        const QStringList columns = {QStringLiteral("cCustomerNo"), QStringLiteral("cMaterialTypeB"),
                                     QStringLiteral("cColor"),      QStringLiteral("iPriceA"),
                                     QStringLiteral("iPriceB"),     QStringLiteral("cStyleA"),
                                     QStringLiteral("cStyleB"),     QStringLiteral("cDesigner"),
                                     QStringLiteral("cTheme"),      QStringLiteral("cSculpt")};
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString value = data.GetFieldValue(columns[i]);
            // Positions 3 and 4 are iPriceA and iPriceB. An empty price becomes NULL, while an
            // empty text column stays an empty string.
            planning[i] = i == 3 || i == 4 ? NumberOrNull(value) : QVariant(value);
        }
        // The result is closed because the same data set runs the INSERT below.
        data.Close();
        customer = document.m_strTaskCustomer;
        brand = document.m_strTaskBrand;
        season = document.m_strTaskSeason;
        series = m_strSeriesName;
    }
    // The 27 columns take 26 bound values, as cType is the literal 'Normal': 12 markers before it
    // and 14 after. The list supplies 16 values and planning the other 10. Adding a column means
    // changing the names, the markers and the values at the same position.
    data.ExecSql(
        QStringLiteral(
            "INSERT INTO JqBasicStyle (MID, cSizes, cCollection, cMaker, cModifyMan, tMakeDate, tModifyDate, "
            "cDesignTaskMID, cCustomer, cCustomerMID, cBrand, cSeason, cType, cBranchCode, cCompStyleNo, "
            "cStyleCHName, cSeriesName, cCustStyleNo, cMaterials, cColors, iPriceA, iPriceB, cStyleA, "
            "cStyleB, "
            "cDesigner, cTheme, cStyle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Normal', %1)")
            .arg(qelvo::ado::Placeholders(14)),
        SqlParameters(QVariantList{styleKey, m_strSizes, m_strCollection, userName, userName, now, now,
                                   taskKey, customer, document.m_strTaskCustomerMID, brand, season,
                                   QLatin1String(CSketchloomDoc::NewRowBranchCode),
                                   static_cast<QLineEdit *>(control(StyleNoId))->text(),
                                   static_cast<QLineEdit *>(control(StyleNameId))->text(), series} +
                      planning));
    return !data.m_bError;
}

bool CTaskSubmitDlg::InsertStyleSizes(const QString &styleKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    // "S,M,L" gives three rows with iSerialNo 0, 1 and 2, which records the order typed. An empty
    // size field still gives one row, with an empty cSize and iSerialNo 0.
    const QStringList sizes = SplitSizes(m_strSizes);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        data.ExecSql(QStringLiteral("INSERT INTO JqStyleSize (LID, cSize, iSerialNo) VALUES (?, ?, ?)"),
                     SqlParameters(QVariantList{styleKey, sizes[i], int(i)}));
        // A failure part of the way through ends the loop; sizes already inserted go with the
        // rollback.
        if (data.m_bError)
            return false;
    }
    return true;
}
