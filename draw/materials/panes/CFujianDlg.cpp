/*
 * Runs a panel that shows the parts of a selected group in previews and hands a clicked part to a
 * drawing tool. The group list, the previews and the changes to groups are left to m_shelf, which
 * works on the tree and scroll bar made here. Menu choices go through OnCommand, which passes
 * DataSet() to the shelf, while the tools are reached through Host(). SetContext supplies both
 * services, and until then DataSet() is null and Host() yields an empty stand-by host. With the
 * pen box ticked, ActivatePartTool has to run before PickPart, because it records the curve that
 * the part is joined to.
 */
#include "CFujianDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/materials/MaterialContext.h"
#include "draw/resources/tools/CZqPartSaveTool.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/resources/tools/PartSaveHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/family/FigurePenPartHandOver.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

constexpr int kNoGroupQuestion = 62020;
const char kFigurePenView[] = "CZqTuXingPenView";

// The static local makes the lambda run once per program, however many panels are constructed.
void RegisterTexts()
{
    static const bool registered = [] {
        StringResources::instance().addLibraryTable({
            {61674, QStringLiteral("部件库")},
            {kNoGroupQuestion, QStringLiteral("分组为空，无法建立附件，现在添加分组信息?")},
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

void CFujianDlg::RegisterMenus()
{
    MenuResources::registerMenu(GroupMenu, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("Part"));
        SetCommandId(popup->addAction(QStringLiteral("增加附件组")), AddGroupCommand);
        SetCommandId(popup->addAction(QStringLiteral("增加附件")), AddPartCommand);
        SetCommandId(popup->addAction(QStringLiteral("删除附件组")), DeleteGroupCommand);
    });
    MenuResources::registerMenu(PartMenu, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("deletepart"));
        SetCommandId(popup->addAction(QStringLiteral("删除附件")), DeletePartCommand);
    });
}

// m_shelf receives references to the tree and the scroll bar, so both have to stay declared before
// it in the class, since members are initialised in declaration order. Its last argument is a
// lambda and not a host, because the host arrives later through SetContext and has to be looked up
// at each use.
CFujianDlg::CFujianDlg(CQoViewHost &host, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host), m_pScroll(new QScrollBar(Qt::Vertical, this)),
      m_pPenBox(new QCheckBox(QStringLiteral("配合图形笔功能"), this)), m_pTree(new QTreeWidget(this)),
      m_shelf(1, *m_pTree, *m_pScroll, host, [this]() -> PaneHost & { return Host(); })
{
    RegisterTexts();
    RegisterMenus();
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);
    resize(DialogUnitsX(100), DialogUnitsY(495));
    for (int k = 0; k < PartGroupShelf::PreviewCount; ++k) {
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        SetControlId(frame, FrameIds[size_t(k)]);
        // Frames are 43 units high at a step of 45, which leaves a gap of 2. The fifth one starts
        // at 2 + 45 * 4 = 182 and ends at 225, level with the end of the scroll bar (2 + 223).
        frame->setGeometry(DialogUnitsX(2), DialogUnitsY(2 + 45 * k), DialogUnitsX(83), DialogUnitsY(43));
        m_frames[size_t(k)] = frame;
    }
    SetControlId(m_pScroll, ScrollBarId);
    m_pScroll->setGeometry(DialogUnitsX(87), DialogUnitsY(2), DialogUnitsX(10), DialogUnitsY(223));
    m_pScroll->setRange(0, 0);
    m_pScroll->setPageStep(1);
    SetControlId(m_pPenBox, PenBoxId);
    m_pPenBox->setGeometry(DialogUnitsX(2), DialogUnitsY(229), DialogUnitsX(95), DialogUnitsY(12));
    SetControlId(m_pTree, TreeId);
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(false);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pTree->setGeometry(DialogUnitsX(2), DialogUnitsY(244), DialogUnitsX(95), DialogUnitsY(249));
    connect(m_pScroll, &QScrollBar::valueChanged, this, &CFujianDlg::OnScroll);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { m_shelf.OnGroupSelected(); });
    connect(m_pTree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { OnTreeMenu(m_pTree->viewport()->mapToGlobal(at)); });
}

// Both shelf calls run while the tree, the scroll bar and the previews still exist; Qt deletes the
// child widgets later, in the base class destructor.
CFujianDlg::~CFujianDlg()
{
    m_shelf.Release();
    m_shelf.DropPreviews();
}

void CFujianDlg::SetContext(MaterialContext *materials, PaneHost *host)
{
    m_pMaterials = materials;
    m_pHost = host;
}

// The missing container files can be filled in just when the data set has a connection. Otherwise
// the shelf loads with a null data set, as it does in OnInitDialog.
void CFujianDlg::LoadGroups()
{
    CSQLDataSetBase *data = DataSet();
    if (data && data->m_pConnection)
        m_shelf.LoadAddingMissing(*data);
    else
        m_shelf.Load(nullptr);
}

// Returns a shared empty host before SetContext has supplied one, so callers can use the reference
// without a null test and have to check ActiveDrawing() or ActiveToolView() instead.
PaneHost &CFujianDlg::Host() const
{
    static PaneHost none;
    return m_pHost ? *m_pHost : none;
}

CSQLDataSetBase *CFujianDlg::DataSet() const
{
    return m_pMaterials ? &m_pMaterials->DataSet() : nullptr;
}

std::array<QRect, PartGroupShelf::PreviewCount> CFujianDlg::FrameRects() const
{
    std::array<QRect, PartGroupShelf::PreviewCount> rects;
    for (int k = 0; k < PartGroupShelf::PreviewCount; ++k)
        rects[size_t(k)] = m_frames[size_t(k)]->geometry();
    return rects;
}

bool CFujianDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    AnchorControl(m_pTree, 1, 9);
    // The previews are created over the frames' present rectangles and before the first load;
    // resizeEvent moves them along with the frames afterwards.
    m_shelf.CreatePreviews(*this, FrameRects(), this);
    // The groups are the container files of part_dir1; the rows they lack join them once the
    // program is connected (LoadGroups).
    m_shelf.Load(nullptr);
    return true;
}

void CFujianDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    // The bar stays at the right edge, the frames and their previews fill the width before it.
    QRect bar = m_pScroll->geometry();
    // QRect::right() is the last column inside the rectangle, so width() - 3 leaves two columns
    // free: in a panel 200 wide the bar ends at 197. The frames then end at bar.left() - 2, one
    // free column before the bar.
    bar.moveRight(width() - 3);
    m_pScroll->setGeometry(bar);
    for (int k = 0; k < PartGroupShelf::PreviewCount; ++k) {
        QRect frame = m_frames[size_t(k)]->geometry();
        frame.setRight(bar.left() - 2);
        m_frames[size_t(k)]->setGeometry(frame);
        m_shelf.PlacePreview(k, frame);
    }
    // Taking the left offset off twice gives the box the same margin on the right as on the left.
    m_pPenBox->resize(width() - 2 * m_pPenBox->x(), m_pPenBox->height());
}

// The position argument is not needed, as the shelf holds the scroll bar itself. The tips are
// renewed after the parts, because a scroll puts other parts into the same previews.
void CFujianDlg::OnScroll(int)
{
    m_shelf.ShowGroupParts();
    m_shelf.UpdatePartTips();
}

// The watched object is not looked at: the menu depends on where the button was released on the
// screen and on the highlighted preview. With nothing highlighted, or a release elsewhere, the
// event goes on to the base class.
bool CFujianDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        const int highlighted = m_shelf.HighlightedPosition();
        const QPoint screen = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (highlighted >= 0) {
            CQoPartPreviewView *preview = m_shelf.Preview(highlighted);
            // The border pixels are left out: a preview 100 pixels wide accepts x from 1 to 98.
            const QPoint inside = preview->mapFromGlobal(screen);
            // Strictly inside the highlighted preview's window.
            if (inside.x() > 0 && inside.y() > 0 && inside.x() < preview->width() - 1 &&
                inside.y() < preview->height() - 1) {
                if (const int command = TrackLanguageMenu(PartMenu, 0, screen, this))
                    OnCommand(command);
                // The release is consumed even if the menu was closed without a choice.
                return true;
            }
        }
    }
    return CResizableDialog::eventFilter(watched, event);
}

void CFujianDlg::OnTreeMenu(const QPoint &screen)
{
    // The group commands need a selected group; without one only a new group is offered.
    const QList<int> commands = m_pTree->currentItem()
                                    ? QList<int>{AddGroupCommand, AddPartCommand, DeleteGroupCommand}
                                    : QList<int>{AddGroupCommand};
    if (const int command = TrackLanguageMenuItems(GroupMenu, 0, commands, screen, this))
        OnCommand(command);
}

bool CFujianDlg::OnCommand(int command)
{
    switch (command) {
    case AddGroupCommand:
        OnAddGroup();
        return true;
    case AddPartCommand:
        OnStartPartSave();
        return true;
    case DeleteGroupCommand:
        m_shelf.DeleteSelectedGroup(DataSet());
        return true;
    case DeletePartCommand:
        m_shelf.DeleteHighlightedPart(DataSet());
        return true;
    default:
        return false;
    }
}

// An empty name means that no group came out of the question, and then nothing is stored.
void CFujianDlg::OnAddGroup()
{
    const QString name = m_shelf.AskNewGroup(this);
    if (!name.isEmpty())
        m_shelf.StoreGroup(DataSet(), name);
}

void CFujianDlg::OnStartPartSave()
{
    // The tool's add-attachment dialog hands the saved part back to this panel.
    StartPartSaveTool(Host(), CZqPartSaveTool::AccessoryKind);
}

void CFujianDlg::AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name)
{
    // Without a selected group the part waits: Yes makes a group (its row comes with the first
    // store), and the part has to be saved again.
    if (!m_shelf.AddPart(part, name) &&
        AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(kNoGroupQuestion), MB_YESNO) ==
            IDYES)
        m_shelf.AskNewGroup(this);
}

void CFujianDlg::SaveCurrentGroup()
{
    m_shelf.SaveSelectedGroup(DataSet());
}

void CFujianDlg::ActivatePartTool()
{
    PaneHost &host = Host();
    if (!host.ActiveDrawing())
        return;
    if (!m_pPenBox->isChecked()) {
        m_shelf.ActivatePartLoadTool();
        return;
    }
    // The index is recorded before the tool view changes. PickPart hands over this stored value,
    // so a selection made after the pen was started does not alter the curve used; -1 stands for
    // no suitable curve.
    m_nSelectedElement = GetSelectedElementIndex();
    if (!host.SwitchActiveToolView(QLatin1String(kFigurePenView)))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("pen failed"), MB_OK);
    m_host.CloseTextInputWindow();
}

int CFujianDlg::GetSelectedElementIndex() const
{
    const std::optional<ActiveDrawingFacts> drawing = Host().ActiveDrawing();
    if (!drawing || !drawing->layer)
        return -1;
    ZqList<QOELEMENTINFO> &selected = drawing->layer->GetLInfoApt();
    if (selected.size() != 1 || selected[0].kind != ZQ_KIND_CURVE)
        return -1;
    return drawing->layer->GetIndex(selected[0]);
}

// Does nothing for a position without a part or when no tool view is active. The ticked box sends
// the part to the figure pen with the stored curve index, and that path leaves the last picked
// names unchanged.
void CFujianDlg::PickPart(int position)
{
    const PartGroupShelf::Pick pick = m_shelf.PartAt(position);
    CQoBaseView *view = Host().ActiveToolView();
    if (!pick.part || !view)
        return;
    if (m_pPenBox->isChecked()) {
        HandPartToFigurePen(m_nSelectedElement, *pick.part, view);
        return;
    }
    // Only the part-load view takes the part; the tool keeps a copy and counts its zoom steps
    // on the part's entry.
    PartHandOver handOver;
    handOver.part = pick.part;
    handOver.insertPos = pick.index;
    handOver.zoomSteps = pick.zoomSteps;
    // The last picked group and part are recorded after the tool has accepted the part, so a
    // refused hand-over keeps the earlier names.
    if (!HandPartToLoadTool(Host(), handOver))
        return;
    m_strLastGroup = pick.part->GetContainerName();
    m_strLastPart = pick.part->GetPartName();
}
