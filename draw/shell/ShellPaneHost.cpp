/*
 * Carries out what the panes and bars ask of the main frame and the open documents. Requests come
 * in two kinds: some act on whichever document is active at that moment, the others take an index
 * into the application's list of open documents. Indexed calls go through Document, which turns an
 * index outside the list into null, so they fall back to a harmless result rather than fail. An
 * index is a position and not a lasting identity; IndexOf finds the current one for a document.
 */
#include "ShellPaneHost.h"

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/colours/CWorkRoomDlg.h"
#include "draw/colours/ColourContext.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/resources/LabelBoundaryTool.h"
#include "draw/resources/panes/ActiveToolViewRefresh.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "kernel/CZqBase.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMouseEvent>

QWidget *ShellPaneHost::MainWindow() const
{
    return &m_frame;
}

void ShellPaneHost::ShowTablePanes(int group)
{
    m_frame.ShowTablePanes(group);
}

void ShellPaneHost::RefreshInformationPanes()
{
    m_frame.RefreshInformationPanes();
}

CQoBaseView *ShellPaneHost::ActiveToolView() const
{
    // Null covers two cases: no tool view is active, or the active one is not a CQoBaseView.
    return qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
}

bool ShellPaneHost::SwitchActiveToolView(const QString &viewClass)
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document && document->SwitchToolView(viewClass);
}

std::optional<ActiveDrawingFacts> ShellPaneHost::ActiveDrawing() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document)
        return std::nullopt;
    ActiveDrawingFacts facts;
    facts.layer = document->GetViewLayer();
    facts.type = document->m_nDocType;
    facts.recordKey = document->m_strMID;
    facts.templateKey = document->m_strTempletMID;
    facts.designTaskKey = document->m_strDesignTaskMID;
    facts.styleNo = document->m_strStyleNo;
    facts.colourNo = document->m_strColorNo;
    facts.themePlateKey = document->m_strBoardKey;
    return facts;
}

CZqLayer *ShellPaneHost::ActiveLayer() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? document->GetViewLayer() : nullptr;
}

CZqLayer *ShellPaneHost::LastOpenLayerOfType(int type) const
{
    CZqLayer *layer = nullptr;
    // The loop does not stop at the first match, so the latest position in the list wins. With
    // types 1, 2, 1 and a request for type 1, the layer of index 2 is returned. That is list order
    // and says nothing about which drawing is active.
    for (int index = 0; index < DrawingCount(); ++index)
        if (const OpenDrawing drawing = Drawing(index); drawing.type == type && drawing.layer)
            layer = drawing.layer;
    return layer;
}

CSQLDataSetBase *ShellPaneHost::PaneDataSet() const
{
    return &theApp.m_dataSet;
}

// The leading :: reaches the free function of the same name. Without it the name would resolve to
// this member, which takes no argument, and the call would not compile.
void ShellPaneHost::RefreshActiveToolView()
{
    ::RefreshActiveToolView(*this);
}

void ShellPaneHost::ZoomActiveToolView(const CZqPoint &from, const CZqPoint &to)
{
    if (CQoBaseView *view = ActiveToolView()) {
        view->GetViewRectTool().ZoomToRect(from, to);
        view->update();
    }
}

LabelBoundaryTool *ShellPaneHost::SwitchToLabelBoundaryTool()
{
    if (!AfxGetActiveDoc())
        return nullptr;
    m_frame.SwitchTool(CMainFrame::LabelBoundaryTool);
    auto *view = dynamic_cast<CQoTableToolView *>(ActiveToolView());
    // The switch may not have led to the wanted view, so the class name is checked before the
    // member is fetched. A null result therefore does not mean that the tool stayed as it was.
    if (!view || ViewRegistry::ClassName(view) != QLatin1String("CZqLabelBoundView"))
        return nullptr;
    return view->MemberAs<LabelBoundaryTool>(QStringLiteral("E"));
}

void ShellPaneHost::SwitchToElementRoomTool()
{
    if (!AfxGetActiveDoc())
        return;
    m_frame.SwitchTool(CMainFrame::ElementRoomTool);
    m_frame.ClearToolHighlight(2);
}

void ShellPaneHost::SetToolTreeHighlight(int item)
{
    m_frame.SetToolTreeItem(item);
}

void ShellPaneHost::ArmColourFill(COLORREF colour)
{
    if (AfxGetActiveDoc())
        m_frame.Colours().ArmBasicFill({colour, {}, {}, {}});
}

void ShellPaneHost::ArmMaterialFill(const StruMatInfo &material, const QByteArray &picture)
{
    if (!AfxGetActiveDoc())
        return;
    CWorkRoomBar *bar = m_frame.workRoomBar();
    // The fill starts from the values now set in the work room; without that bar, default values
    // are used.
    const TextureValues values = bar ? bar->workRoom().FillValues() : TextureValues{};
    // The material, its picture and the values are handed over first, and the fabric edit is
    // started after that.
    m_frame.Colours().StartTextureFill({material, picture, values});
    m_frame.StartFabricEdit();
}

CSketchloomDoc *ShellPaneHost::Document(int index) const
{
    const QList<CSketchloomDoc *> &documents = theApp.m_openDocuments;
    // Negative and too large indexes both give null: with 3 documents, 0 to 2 are valid. The
    // indexed methods rely on this check instead of repeating it.
    return index >= 0 && index < documents.size() ? documents[index] : nullptr;
}

int ShellPaneHost::DrawingCount() const
{
    return int(theApp.m_openDocuments.size());
}

OpenDrawing ShellPaneHost::Drawing(int index) const
{
    OpenDrawing drawing;
    CSketchloomDoc *document = Document(index);
    // An invalid index yields a default OpenDrawing, so callers should look at its document before
    // using the rest.
    if (!document)
        return drawing;
    drawing.document = document;
    drawing.title = document->GetTitle();
    drawing.storedMark = document->m_bStoredMark;
    drawing.paperState = document->GetPaperState();
    drawing.type = document->m_nDocType;
    // This is the document's own layer, taken by address, whereas ActiveDrawing and ActiveLayer
    // use GetViewLayer, whose result is a pointer that may be null.
    drawing.layer = &document->Layer();
    // The colour is filled in just when the document says it has one; otherwise the field keeps
    // its default and m_nColorType is not consulted.
    if (document->m_bHasColor)
        drawing.colour = COLORREF(document->m_nColorType);
    // The frame holds one widget, so the list gets at most one view. It stays empty while the
    // plain CSketchloomView is showing, which is how callers can tell that no tool view is open.
    if (CChildFrame *frame = document->frame())
        if (auto *view = qobject_cast<CQoBaseView *>(frame->widget()))
            if (ViewRegistry::ClassName(view) != QLatin1String("CSketchloomView"))
                drawing.toolViews.append(view);
    return drawing;
}

int ShellPaneHost::IndexOf(const CQoViewDocument *document) const
{
    // Documents are compared by address as their common base, and the argument is never
    // dereferenced. A document that is not in the list gives -1.
    for (int i = 0; i < DrawingCount(); ++i)
        if (static_cast<const CQoViewDocument *>(theApp.m_openDocuments[i]) == document)
            return i;
    return -1;
}

void ShellPaneHost::ActivateDrawing(int index)
{
    CSketchloomDoc *document = Document(index);
    if (!document || !document->frame())
        return;
    // Painting is held back while the subwindow changes and is done in one go afterwards. The two
    // calls must stay paired, with no return between them, or the drawing area would stay frozen.
    SetDrawingAreaRedraw(false);
    m_frame.mdiArea()->setActiveSubWindow(document->frame());
    SetDrawingAreaRedraw(true);
    // The mark line colour belongs to the drawing, so activating one copies its colour to both
    // shared places: the kernel's static value and the application setting. Changing one without
    // the other would leave them out of step.
    CZqBase::m_crDaoJMX = document->Layer().GetMarkLineColor();
    theApp.m_settings.JMColorSet = CZqBase::m_crDaoJMX;
}

void ShellPaneHost::ShowDrawingMaximised(int index)
{
    CSketchloomDoc *document = Document(index);
    if (!document || !document->frame())
        return;
    CChildFrame *frame = document->frame();
    frame->ActivateFrame();
    if (QWidget *view = frame->widget()) {
        // The view receives a made-up right button press at its origin, with no matching release.
        // sendEvent delivers it before returning, which is why the event can live on the stack; a
        // posted event could not.
        QMouseEvent cancel(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::RightButton, Qt::RightButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(view, &cancel);
    }
    frame->updateGeometry();
    frame->update();
}

bool ShellPaneHost::SaveModified(int index)
{
    CSketchloomDoc *document = Document(index);
    // An index without a document counts as agreement, so a missing drawing does not hold up a
    // caller that is closing drawings.
    return !document || document->SaveModified();
}

void ShellPaneHost::CloseDrawing(int index)
{
    CSketchloomDoc *document = Document(index);
    if (!document)
        return;
    // The order matters: the document closes first, the main frame then drops its references, and
    // the frame is deleted last. The document pointer is used in all three steps, so
    // OnCloseDocument must not destroy the document. Deleting a null frame has no effect.
    document->OnCloseDocument();
    m_frame.ForgetDocument(document);
    delete document->frame();
}

void ShellPaneHost::SetDrawingAreaRedraw(bool on)
{
    DrawingArea *area = m_frame.mdiArea();
    // This is a switch and not a counter: one call with true enables painting again, however many
    // calls with false came before.
    area->setUpdatesEnabled(on);
    if (on)
        area->repaint();
}
