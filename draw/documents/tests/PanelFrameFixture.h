/*
 * Gives each test a shown main frame over the test database and takes it down again in the
 * opposite order. theApp receives the document dialogs before the frame is built, because the file
 * panel is made along with the frame; the accessors then reach panel, pane and windows through it.
 * Tests make drawings through theApp, set their type and keys by hand, and close them by way of
 * the list of open documents.
 */
#pragma once
// A real main frame with the program's document dialogs installed before it is made, so its
// file-panel pane holds the file panel, on both back ends.
#include "DocumentFixture.h"
#include "FrameScope.h"

#include "draw/documents/CFilePanelBar.h"
#include "draw/documents/ProgramDocumentDialogs.h"
#include "draw/shell/CChildFrame.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/FramePanes.h"
#include "draw/shell/GlobalHelpers.h"

#include <QDockWidget>
#include <QImage>
#include <QMdiArea>

class PanelFrameFixture : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        m_scope = std::make_unique<FrameScope>();
        theApp.m_pDocumentDialogs = &m_dialogs;
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->LoadFrame());
        theApp.m_pMainWnd = m_frame.get();
        m_frame->resize(1100, 760);
        m_frame->show();
    }

    void TearDown() override
    {
        // theApp lets go of the frame and the dialogs before the frame is destroyed, so nothing
        // can reach a dying window through it. The scope outlives the frame, and the base comes
        // last.
        theApp.m_pMainWnd = nullptr;
        theApp.m_pDocumentDialogs = nullptr;
        m_frame.reset();
        m_scope.reset();
        DocumentFixture::TearDown();
    }

    CFilePanelBar &Bar() const { return *CFilePanelBar::OfMainFrame(); }
    CFilePanelDlg &Panel() const { return Bar().Panel(); }
    QDockWidget &Pane() const { return *m_frame->framePanes().pane(FramePanes::FilePanelBar); }
    int DocumentCount() const { return int(m_frame->mdiArea()->subWindowList().size()); }

    // A new drawing of the type bound to a record key, with its owner keys.
    CSketchloomDoc *Drawing(int type, const QString &mid, const QString &sheet = {},
                            const QString &style = {})
    {
        CSketchloomDoc *document = theApp.NewDrawing();
        document->m_nDocType = type;
        document->m_strMID = mid;
        document->m_strTempletMID = sheet;
        document->m_strStyleMID = style;
        return document;
    }

    static void Close(CSketchloomDoc *document)
    {
        // The document closes first because its frame is still asked for afterwards.
        document->OnCloseDocument();
        delete document->frame();
    }

    static void CloseAll()
    {
        // Ends because Close() takes the document off this list; the last entry is read anew on
        // each turn.
        while (!theApp.m_openDocuments.isEmpty())
            Close(theApp.m_openDocuments.constLast());
    }

    static QByteArray Png(int width, int height, Qt::GlobalColor colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    ProgramDocumentDialogs m_dialogs;
    std::unique_ptr<FrameScope> m_scope;
    std::unique_ptr<CMainFrame> m_frame;
};
