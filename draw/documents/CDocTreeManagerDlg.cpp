#include "CDocTreeManagerDlg.h"

#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

struct FileTypeRow
{
    const char *fileType;
    int documentType;
};

const FileTypeRow FileTypes[] = {
    {"ProductStyle", 1}, {"Spec", 2},       {"WorkUp", 3}, {"Procedure", 4},
    {"Color", 5},        {"Workup_Sub", 9}, {"Match", 10},
};

} // namespace

int CDocTreeManagerDlg::DocumentTypeOfFileType(const QString &fileType)
{
    for (const FileTypeRow &row : FileTypes) {
        if (fileType.compare(QLatin1String(row.fileType), Qt::CaseInsensitive) == 0)
            return row.documentType;
    }
    return 0;
}

bool CDocTreeManagerDlg::OpenRecord(const QString &key, const QString &table, const QString &column,
                                    const QString &kind, const QString &templateKey)
{
    if (table == QLatin1String("FashionThemePlate")) {
        OpenThemePlateRecord(key, table, column, kind, templateKey);
        return true;
    }
    if (!table.isEmpty() && table.compare(QLatin1String("TBX_File"), Qt::CaseInsensitive) != 0)
        return false;
    CSQLDataSetBase &data = theApp.m_dataSet;
    const SqlParameters row(QVariantList{key});
    if (key.isEmpty() ||
        !data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ?"), row)) {
        AfxSourcerMessageBox(IDS_NO_SUCH_RECORD, MB_OK, 0);
        return false;
    }
    data.ExecSql(QStringLiteral("SELECT cFileType, cFileName, cPaperState FROM TBX_File WHERE MID = ?"), row);
    const QString fileType = data.GetFieldValue(QStringLiteral("cFileType"));
    const QString fileName = data.GetFieldValue(QStringLiteral("cFileName"));
    const QString paperState = data.GetFieldValue(QStringLiteral("cPaperState"));
    CSketchloomDoc *document = theApp.NewDrawing();
    if (!document)
        return false;
    document->m_nDocType = DocumentTypeOfFileType(fileType.isEmpty() ? kind : fileType);
    if (document->m_nDocType >= 2 && document->m_nDocType <= 4)
        document->m_strTempletMID = templateKey;
    document->m_strMID = key;
    document->AddToOpenRecords();
    if (document->LoadFromDB(key, fileName, paperState) && document->UpdateTitle())
        document->Layer().SetFileKey(key);
    return !document->m_strMID.isEmpty();
}

int CDocTreeManagerDlg::DoModal()
{
    theApp.m_bDocManagerCancelled = 1;
    theApp.m_bDocManagerClosed = 1;
    return IDCANCEL;
}
