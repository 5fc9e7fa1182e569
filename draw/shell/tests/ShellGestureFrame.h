// The frame the tool libraries' visibility cases run in (draw/views/tests/GestureFrame.h).
#pragma once

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"
#include "ToolViewChecks.h"

#include "draw/views/tests/GestureFrame.h"

#include <utility>

// The program's frame as the tool libraries' gestures see it, over the drawing each opens.
class ShellGestureFrame : public GestureFrame
{
public:
    // Only a reference is kept, so the frame must outlive this object.
    explicit ShellGestureFrame(CMainFrame &frame) : m_frame(frame) {}

    CZqLayer *NewDrawing() override
    {
        // A failed call also clears the earlier document, so SwitchToolView then returns false
        // instead of working on the previous drawing.
        m_document = theApp.NewDrawing();
        return m_document ? &m_document->Layer() : nullptr;
    }
    bool SwitchToolView(const QString &viewClass) override
    {
        return m_document && m_document->SwitchToolView(viewClass);
    }
    CQoTableToolView *ShownTableView(const QString &viewClass) override
    {
        // The leading :: picks the free function; without it the method would call itself without
        // end.
        return ::ShownTableView(viewClass);
    }
    QWidget *ActiveToolView() override { return AfxGetActiveToolView(); }
    CZhiNengInPutDlg &InputBar() override { return *m_frame.inputBar(); }
    CQoViewHost &ViewHost() override { return m_frame.viewHost(); }
    void StartPlainFill(COLORREF colour) override { m_frame.Colours().StartPlainFill(colour); }
    void StartLinearFill() override { m_frame.StartLinearFill(); }
    void StartTextureFill() override { m_frame.StartTextureFill(); }
    void StartSewMark() override { m_frame.StartSewMark(); }
    void AnswerSewLineTypes(std::function<int(SewLineChoices &)> answer) override
    {
        // The answer is stored in the application, not here, so it can be called after this object
        // is gone; whatever it captures by reference must live as long.
        theApp.m_chooseSewLineTypes = std::move(answer);
    }

    CSketchloomDoc *Document() const { return m_document; }

private:
    CMainFrame &m_frame;
    // Null until NewDrawing succeeds.
    CSketchloomDoc *m_document = nullptr;
};
