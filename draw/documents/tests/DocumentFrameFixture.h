/*
 * Gives each test a loaded and shown main frame, reached through the global theApp. Setup runs the
 * database part first, then creates the scope, then the frame, and leaves theApp holding raw
 * pointers into this object. TearDown clears those pointers and destroys the parts in the opposite
 * order, ending with the base fixture.
 */
#pragma once
// DocumentFixture with a shown main frame and the program's document dialogs installed.
#include "DocumentFixture.h"
#include "FrameScope.h"

#include "draw/documents/ProgramDocumentDialogs.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/GlobalHelpers.h"

#include <QMdiArea>

class DocumentFrameFixture : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        m_scope = std::make_unique<FrameScope>();
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->LoadFrame());
        theApp.m_pMainWnd = m_frame.get();
        theApp.m_pDocumentDialogs = &m_dialogs;
        theApp.m_bFirstFileNewDone = 0;
        theApp.m_bDocManagerCancelled = 0;
        m_frame->show();
    }

    void TearDown() override
    {
        // theApp outlives the test, so its raw pointers and the record strings are cleared before
        // the frame they belong with is destroyed.
        theApp.m_pMainWnd = nullptr;
        theApp.m_pDocumentDialogs = nullptr;
        theApp.m_strRecordKey.clear();
        theApp.m_strTableName.clear();
        m_frame.reset();
        m_scope.reset();
        DocumentFixture::TearDown();
    }

    int DocumentCount() const { return int(m_frame->mdiArea()->subWindowList().size()); }
    CSketchloomDoc &Active() const { return *AfxGetActiveDoc(); }
    QString Messages() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts.append(box.text);
        return texts.join(QLatin1Char('|'));
    }

    ProgramDocumentDialogs m_dialogs;
    std::unique_ptr<FrameScope> m_scope;
    std::unique_ptr<CMainFrame> m_frame;
};
