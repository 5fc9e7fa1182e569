#include "OpenDocuments.h"
#include "PictureElement.h"

#include "draw/shell/CChildFrame.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DocumentFrames.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QPointer>

bool CloseDocument(CSketchloomDoc *document)
{
    CMainFrame *frame = theApp.m_pMainWnd;
    if (!frame || !IsOpenDocument(document) || !document->SaveModified())
        return false;
    QPointer<CChildFrame> window = document->frame();
    document->OnCloseDocument();
    frame->ForgetDocument(document);
    if (window)
        delete window.data();
    else
        delete document;
    return true;
}

bool CloseOpenDocuments(bool onlyTyped)
{
    CMainFrame *frame = theApp.m_pMainWnd;
    if (!frame)
        return false;
    const QList<CSketchloomDoc *> documents = theApp.m_openDocuments;
    for (auto it = documents.crbegin(); it != documents.crend(); ++it) {
        if (IsOpenDocument(*it) && !(onlyTyped && (*it)->m_nDocType == 0))
            CloseDocument(*it);
    }
    frame->m_pKernelDoc = nullptr;
    frame->m_pActiveDoc = nullptr;
    return true;
}

void AddRecordPictureElement(const QString &recordKey)
{
    if (recordKey.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("the mid which is picked up from brisk is empty!"),
                          MB_OK);
        return;
    }
    CSQLDataSetBase &data = theApp.m_dataSet;
    const SqlParameters key(QVariantList{recordKey});
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ? AND iFile IS "
                                            "NULL AND iImage IS NOT NULL"),
                             key))
        return;
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || document->Layer().GetCurveApt().GetSize() >= 1)
        return;
    std::unique_ptr<MemoryStream> stream;
    data.ReadDBIStreamFile(stream, QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = ?"),
                           QStringLiteral("iImage"), key);
    if (!stream)
        return;
    // The picture is the record's own content: it leaves the drawing unmodified.
    const bool modified = document->IsModified();
    if (AddPictureElement(document->Layer(), stream->data()))
        document->SetModifiedFlag(modified);
}
