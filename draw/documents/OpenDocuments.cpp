#include "OpenDocuments.h"

#include "draw/shell/CChildFrame.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QImage>
#include <QMdiArea>
#include <QPointer>

bool CloseOpenDocuments(bool onlyTyped)
{
    CMainFrame *frame = theApp.m_pMainWnd;
    if (!frame)
        return false;
    const QList<CSketchloomDoc *> documents = theApp.m_openDocuments;
    for (auto it = documents.crbegin(); it != documents.crend(); ++it) {
        CSketchloomDoc *document = *it;
        if (!theApp.m_openDocuments.contains(document) || (onlyTyped && document->m_nDocType == 0))
            continue;
        if (!document->SaveModified())
            continue;
        QPointer<CChildFrame> window = document->frame();
        document->OnCloseDocument();
        if (frame->m_pKernelDoc == document)
            frame->m_pKernelDoc = nullptr;
        if (frame->m_pActiveDoc == document)
            frame->m_pActiveDoc = nullptr;
        if (window)
            delete window.data();
        else
            delete document;
    }
    frame->m_pKernelDoc = nullptr;
    frame->m_pActiveDoc = nullptr;
    return true;
}

bool ActivateDocumentFrames(CSketchloomDoc *document)
{
    CMainFrame *frame = theApp.m_pMainWnd;
    if (!document || !frame || !document->frame())
        return true;
    QMdiArea *area = frame->mdiArea();
    area->setUpdatesEnabled(false);
    area->setActiveSubWindow(document->frame());
    area->setUpdatesEnabled(true);
    area->viewport()->repaint();
    frame->repaint();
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
    const QImage picture = QImage::fromData(stream->data());
    if (picture.isNull())
        return;
    DaoElementRegion element;
    element.bounds.SetStartPt(CZqPoint(0, 0, 0));
    element.bounds.SetEndPt(CZqPoint(picture.width(), picture.height(), 0));
    element.picture = stream->data();
    // The picture is the record's own content: it leaves the drawing unmodified.
    const bool modified = document->IsModified();
    document->Layer().AddDaoElement(element);
    document->SetModifiedFlag(modified);
}
