/*
 * Gives the drawing views access to the main frame, its panels and zoom controls, the
 * application's settings and the open documents. Most calls look up their target and act at once,
 * and a target that does not exist yields null, a default or no action. Switches requested through
 * PanAt, SwitchTool, StartEffectFillOn and ActivateToolByClassName are queued on the main frame
 * instead, so they run after the calling view has returned to the event loop. The document setters
 * work on the document passed in, not on the active one.
 */
#include "ShellViewHost.h"

#include "ProgramTools.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"

#include "CChildFrame.h"
#include "CPreviewStripDlg.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "CTreeToolMiniFrame.h"
#include "InputBarSetups.h"

#include "draw/colours/CWorkRoomDlg.h"
#include "draw/dialogs/panes/CNavigationViewDlg.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/imaging/CEffectFillDlg.h"
#include "draw/resources/CLabelInfoDlg.h"
#include "draw/resources/CSizeTableInfoDlg.h"
#include "draw/tools/lines/CLineStylesDlg.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZqLinearFillView.h"
#include "draw/views/family/EffectFillSettings.h"
#include "draw/views/tools/CZqMoveTool.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// "效果填充": the command the effect fill runs under.
constexpr int kEffectFillCommand = 33078;

// These ids are matched against the "elementId" property of the frame's child widgets, so they
// must agree with the values set where the widgets are made.
constexpr int ZoomBoxId = 32875;
constexpr int ZoomSliderId = 32771;
constexpr int ZoomPaneId = 32772;

// Searches the whole child tree and returns the first widget of the given type with this id. A
// widget without the property reads as 0, so 0 cannot serve as an id.
template <class Element> Element *FrameElement(const CMainFrame &frame, int id)
{
    for (Element *element : frame.findChildren<Element *>())
        if (element->property("elementId").toInt() == id)
            return element;
    return nullptr;
}

} // namespace

COLORREF ShellViewHost::BackgroundColor() const
{
    return theApp.m_settings.BKGClr;
}

void ShellViewHost::PanAt(const QString &viewClass, int x, int y)
{
    // The lambda copies its values because the caller's reference may be gone when it runs. Naming
    // the frame as context object drops the call if the frame is destroyed first.
    QMetaObject::invokeMethod(
        &m_frame,
        [viewClass, x, y] {
            // Looked up when the queued call runs, not when it was made: another document may be
            // active by then, or none.
            CSketchloomDoc *document = AfxGetActiveDoc();
            if (!document || !document->SwitchToolView(QStringLiteral("CZqMoveView")))
                return;
            // The tool can be fetched only after the switch, since the active view is a different
            // one from then on. It receives the point and the name of the view class that was
            // passed in.
            auto *view = qobject_cast<CQoTableToolView *>(AfxGetActiveToolView());
            if (auto *pan = view ? view->MemberAs<CZqMoveTool>(QStringLiteral("E")) : nullptr) {
                pan->SetScrollTarget(x, y);
                pan->SetTargetName(viewClass);
            }
        },
        Qt::QueuedConnection);
}

void ShellViewHost::SwitchTool(int tool)
{
    // The lambda uses this object when it runs, so the host must still exist at that time; the
    // context object guards the frame alone.
    QMetaObject::invokeMethod(
        &m_frame, [this, tool] { m_frame.SwitchTool(tool); }, Qt::QueuedConnection);
}

CWorkRoomDlg *ShellViewHost::WorkPanel() const
{
    return m_frame.workRoomBar() ? &m_frame.workRoomBar()->workRoom() : nullptr;
}

std::optional<CQoViewHost::TexturePanelValues> ShellViewHost::ReadTexturePanel() const
{
    const CWorkRoomDlg *panel = WorkPanel();
    if (!panel)
        return std::nullopt;
    // These are the slider positions, whereas ShellPaneHost takes FillValues from the same panel
    // when it arms a material fill. The two should not be swapped without checking what the panel
    // returns for each.
    const TextureValues positions = panel->SliderPositions();
    return TexturePanelValues{positions.transparency, positions.scale, positions.rotation, positions.offsetX,
                              positions.offsetY};
}

void ShellViewHost::EnableTexturePanel(bool on)
{
    if (CWorkRoomDlg *panel = WorkPanel())
        panel->EnableFillControls(on);
}

void ShellViewHost::SetTexturePanel(const TexturePanelValues &values)
{
    if (CWorkRoomDlg *panel = WorkPanel())
        panel->SetFillValues(values.transparency, values.scale, values.rotation, values.offsetX,
                             values.offsetY);
}

QList<EffectBrush> ShellViewHost::OpenEffectBrushes() const
{
    QList<EffectBrush> brushes;
    // Two palettes can each own an effect fill dialog: the one in the tree tool bar and the
    // preview strip. A hidden dialog does not count, so the result holds 0 to 2 brushes, the tool
    // bar's first.
    ToolCellsDlg *const palettes[] = {m_frame.treeToolBar() ? m_frame.treeToolBar()->palette() : nullptr,
                                      m_frame.previewStrip()};
    for (ToolCellsDlg *palette : palettes) {
        const CEffectFillDlg *dialog = palette ? palette->actions().effectFill() : nullptr;
        if (dialog && dialog->isVisible())
            brushes << dialog->Brush();
    }
    return brushes;
}

int ShellViewHost::FabricMoveStep() const
{
    return theApp.m_settings.nMatMove;
}

int ShellViewHost::TextSize() const
{
    return theApp.m_settings.TextSizeSet;
}

void ShellViewHost::StartEffectFillOn(int region)
{
    QMetaObject::invokeMethod(
        &m_frame,
        [this, region] {
            // The command is recorded before the fill starts. The region comes last, because the
            // effect tool is taken from the view that is active after StartLinearFill. If that
            // view is not a linear fill view, the command stays set but no region is opened for
            // editing.
            m_frame.m_nCurrentToolCmd = kEffectFillCommand;
            m_frame.StartLinearFill();
            if (auto *view = qobject_cast<CZqLinearFillView *>(AfxGetActiveToolView()))
                if (EffectFillSettings *tool = view->GetEffectTool())
                    tool->EditRegion(region);
        },
        Qt::QueuedConnection);
}

void ShellViewHost::ActivateToolByClassName(const QString &viewClass)
{
    QMetaObject::invokeMethod(
        &m_frame,
        [viewClass] {
            if (CSketchloomDoc *document = AfxGetActiveDoc())
                document->SwitchToolView(viewClass);
        },
        Qt::QueuedConnection);
}

int ShellViewHost::CurrentFillValue() const
{
    return static_cast<int>(theApp.m_crCurrentFill);
}

QString ShellViewHost::ProgramFolder() const
{
    return theApp.m_strProgramFolder;
}

QWidget *ShellViewHost::MainFramePanel(const QString &className) const
{
    // Compares the exact runtime class name, so a panel of a derived class is not found under its
    // base's name. The first match in the child tree is returned, even when it is hidden.
    for (QWidget *panel : m_frame.findChildren<QWidget *>())
        if (QLatin1String(panel->metaObject()->className()) == className)
            return panel;
    return nullptr;
}

void ShellViewHost::RefreshLabelInfoPanel()
{
    if (auto *panel = qobject_cast<CLabelInfoDlg *>(MainFramePanel(QStringLiteral("CLabelInfoDlg"))))
        panel->RefreshList();
}

void ShellViewHost::RefreshSpecInfoPanel()
{
    if (auto *panel = qobject_cast<CSpecInfoDlg *>(MainFramePanel(QStringLiteral("CSpecInfoDlg"))))
        panel->RefreshList();
}

int ShellViewHost::CurrentFillKind() const
{
    return theApp.m_nCurrentFillMode;
}

int ShellViewHost::LengthUnit() const
{
    return theApp.m_nLengthUnit;
}

QString ShellViewHost::NotchLength() const
{
    return theApp.m_settings.NotchLength;
}

int ShellViewHost::NotchLineProperty() const
{
    return theApp.m_settings.NotchLineProperty;
}

void ShellViewHost::SetMarkLineColor(COLORREF colour)
{
    // Changes the setting alone; the kernel's static mark line colour, which ActivateDrawing also
    // sets, is left as it is.
    theApp.m_settings.JMColorSet = colour;
}

void ShellViewHost::ShowPopupMessage(int picture, const QString &title, const QString &message,
                                     const QString &caption)
{
    theApp.ShowPopupMessage(picture, title, message, caption, 0, 0, 0, 0, 0);
}

QComboBox *ShellViewHost::ZoomBox() const
{
    return FrameElement<QComboBox>(m_frame, ZoomBoxId);
}

QSlider *ShellViewHost::ZoomSlider() const
{
    return FrameElement<QSlider>(m_frame, ZoomSliderId);
}

QLabel *ShellViewHost::ZoomPane() const
{
    return FrameElement<QLabel>(m_frame, ZoomPaneId);
}

QString ShellViewHost::ZoomBoxText() const
{
    QComboBox *box = ZoomBox();
    return box ? box->currentText() : QString();
}

void ShellViewHost::SetZoomBoxText(const QString &text)
{
    if (QComboBox *box = ZoomBox()) {
        // With its signals blocked, the box does not report this change to its listeners, so a
        // zoom shown by the program is not taken for a choice made by the user.
        const QSignalBlocker quiet(box);
        // An editable box can show any text. A fixed list can only select an existing entry, and a
        // text that matches none leaves the selection as it was.
        if (box->isEditable())
            box->lineEdit()->setText(text);
        else
            box->setCurrentText(text);
    }
}

int ShellViewHost::ZoomBoxIndex() const
{
    QComboBox *box = ZoomBox();
    // -1 means either that the box is missing or that nothing is selected in it.
    return box ? box->currentIndex() : -1;
}

void ShellViewHost::SetZoomBoxIndex(int index)
{
    if (QComboBox *box = ZoomBox()) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
}

int ShellViewHost::ZoomSliderPos() const
{
    QSlider *slider = ZoomSlider();
    // 0 is also a possible slider position, so this result does not prove that the slider is
    // missing.
    return slider ? slider->value() : 0;
}

void ShellViewHost::SetZoomSliderPos(int pos)
{
    if (QSlider *slider = ZoomSlider()) {
        const QSignalBlocker quiet(slider);
        // Qt limits the value to the slider's range, so the position read back can differ from the
        // one passed in.
        slider->setValue(pos);
    }
}

void ShellViewHost::SetZoomSliderStep(int step)
{
    if (QSlider *slider = ZoomSlider()) {
        // Both steps are given the same size, so arrow keys and clicks beside the handle move the
        // slider equally far.
        slider->setSingleStep(step);
        slider->setPageStep(step);
    }
}

void ShellViewHost::SetZoomPaneText(const QString &text)
{
    if (QLabel *pane = ZoomPane())
        pane->setText(text);
}

void ShellViewHost::FocusActiveToolView()
{
    if (QWidget *view = AfxGetActiveToolView())
        view->setFocus();
}

QString ShellViewHost::ActiveToolViewClassName() const
{
    QWidget *view = AfxGetActiveToolView();
    return view ? ViewRegistry::ClassName(view) : QString();
}

QList<QWidget *> ShellViewHost::ActiveDocumentViews() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || !document->frame() || !document->frame()->widget())
        return {};
    // One document has one frame with one widget, so the list holds one view or is empty.
    return {document->frame()->widget()};
}

void ShellViewHost::MarkDocument(CQoViewDocument *document)
{
    const QList<CSketchloomDoc *> &documents = theApp.m_openDocuments;
    for (qsizetype index = 0; index < documents.size(); ++index) {
        if (static_cast<CQoViewDocument *>(documents[index]) != document)
            continue;
        documents[index]->m_bStoredMark = 1;
        // The list position doubles as the thumbnail number, so the preview bar must keep its
        // thumbnails in the order of the open documents. The document is marked even when there is
        // no bar.
        if (CPreviewBar *bar = m_frame.previewBar())
            bar->previewPane().MarkThumb(int(index));
        return;
    }
}

CZhiNengInPutDlg *ShellViewHost::InputBar() const
{
    return m_frame.inputBar();
}

void ShellViewHost::HideInputBar()
{
    m_frame.SetupInputBar(InputBarSetups::HiddenKeepFlag);
}

void ShellViewHost::ShowStatusHint(const QString &text)
{
    if (CRibbonStatusBar *bar = m_frame.statusBarElements())
        bar->ShowHint(text);
}

QRect ShellViewHost::CoveredArea(const QWidget &view) const
{
    const CTreeToolMiniFrame *palette = m_frame.treeToolFrame();
    if (!palette || !palette->isVisible() || !view.isVisible())
        return QRect();
    // The palette is a window of its own, so its frame, title bar included, is given in screen
    // coordinates and must be mapped into the view. For an 800 by 600 view at screen point (100,
    // 100) and a palette of 200 by 300 at (50, 150), the mapped corner is (-50, 50). Clipping to
    // the view leaves 150 by 300 at (0, 50). Without overlap the result is empty.
    const QRect place = palette->frameGeometry();
    const QRect covered(view.mapFromGlobal(place.topLeft()), place.size());
    return covered.intersected(view.rect());
}

int ShellViewHost::StretchInputFlag() const
{
    return m_frame.m_nStretchInput;
}

void ShellViewHost::SetStretchInputFlag(int flag)
{
    m_frame.m_nStretchInput = flag;
}

COLORREF ShellViewHost::BaseColor() const
{
    return theApp.m_settings.BaseClr;
}

int ShellViewHost::AutoAddPoint() const
{
    return theApp.m_settings.LineAutoAddPt;
}

CQoNavigatorWindow *ShellViewHost::NavigatorWindow() const
{
    CNavigationViewDlg *navigation = m_frame.navigationView();
    return navigation ? &navigation->navigator() : nullptr;
}

QPointer<QWidget> &ShellViewHost::TextInputWindow()
{
    // Returned by reference so that the caller can store a new window in it. The QPointer becomes
    // null by itself when that window is destroyed, so it needs testing before use.
    return theApp.m_textInputWindow;
}

ToolSettingsStore &ShellViewHost::SettingsStore()
{
    return theApp.m_toolSettings;
}

int ShellViewHost::ChooseSewLineTypes(SewLineChoices &lines)
{
    // The chooser is a callable that may be unset; the caller then sees the same result as a
    // cancelled choice and the lines stay unchanged.
    return theApp.m_chooseSewLineTypes ? theApp.m_chooseSewLineTypes(lines) : kSewLineTypeCancel;
}

std::optional<LineDefinition> ShellViewHost::LineStylesDefinition()
{
    CTreeToolBar *bar = m_frame.treeToolBar();
    // Looks in the tree tool bar's palette alone, not in the preview strip, and accepts a dialog
    // that is hidden.
    CLineStylesDlg *dialog = bar && bar->palette() ? bar->palette()->actions().lineStyles() : nullptr;
    if (!dialog)
        return std::nullopt;
    return dialog->GetLineDefinition();
}

void ShellViewHost::StartSewMark()
{
    // At once: the caller hands its values to the new view right after.
    m_frame.StartSewMark();
    // Called directly and not left to a later event, so the frame has dealt with the change before
    // the caller continues.
    m_frame.OnActiveFrameChanged();
}

void ShellViewHost::HighlightPaletteEntry(int entry)
{
    m_frame.SetToolTreeItem(entry);
}

CSQLDataSetBase *ShellViewHost::DataSet() const
{
    return &theApp.m_dataSet;
}

QString ShellViewHost::UserCode() const
{
    return theApp.m_strUserCode;
}

int ShellViewHost::IsGovernor() const
{
    return theApp.m_rights.m_bGovernor;
}

CQoBaseView *ShellViewHost::ActiveToolView() const
{
    return qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
}

CQoViewDocument *ShellViewHost::ActiveDocument() const
{
    return AfxGetActiveDoc();
}

namespace {

CSketchloomDoc *DrawingOf(CQoViewDocument *document)
{
    // Null passes through, and a document of another class also becomes null. The accessors below
    // rely on this: getters then return 0 or an empty string, and setters do nothing.
    return dynamic_cast<CSketchloomDoc *>(document);
}

} // namespace

int ShellViewHost::DocumentType(CQoViewDocument *document) const
{
    const CSketchloomDoc *drawing = DrawingOf(document);
    // 0 stands for a document that is not a drawing, but a drawing whose type is 0 gives the same
    // answer.
    return drawing ? drawing->m_nDocType : 0;
}

QString ShellViewHost::DocumentRecordKey(CQoViewDocument *document) const
{
    const CSketchloomDoc *drawing = DrawingOf(document);
    return drawing ? drawing->m_strMID : QString();
}

void ShellViewHost::SetDocumentType(CQoViewDocument *document, int type)
{
    if (CSketchloomDoc *drawing = DrawingOf(document))
        drawing->m_nDocType = type;
}

void ShellViewHost::SetDocumentRecordKey(CQoViewDocument *document, const QString &key)
{
    if (CSketchloomDoc *drawing = DrawingOf(document))
        drawing->m_strMID = key;
}

void ShellViewHost::SetDocumentParentKey(CQoViewDocument *document, const QString &key)
{
    if (CSketchloomDoc *drawing = DrawingOf(document))
        drawing->m_strSubSourceKey = key;
}

void ShellViewHost::SetDocumentTitle(CQoViewDocument *document, const QString &title)
{
    if (CSketchloomDoc *drawing = DrawingOf(document))
        drawing->SetTitle(title);
}

bool ShellViewHost::SetDocumentFolder(CQoViewDocument *document, const QString &name)
{
    CSketchloomDoc *drawing = DrawingOf(document);
    // False means either that the document is no drawing or that the move failed; the caller
    // cannot tell which.
    return drawing && drawing->MoveToFreshFolder(name);
}

CQoViewDocument *ShellViewHost::NewDrawing()
{
    return theApp.NewDrawing();
}

const ToolMakers *ShellViewHost::Tools() const
{
    return &ProgramToolViews().Makers();
}

void ShellViewHost::RunFrameCommand(int command)
{
    m_frame.commands().execute(command);
}

void ShellViewHost::RefreshInformationPanes()
{
    m_frame.RefreshInformationPanes();
}
