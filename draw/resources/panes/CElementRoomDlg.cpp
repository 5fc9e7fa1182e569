/*
 * Runs a panel that is in one of two modes, pictures or graphics, which share one tree, one scroll
 * bar and the same box positions. In picture mode the tree holds categories from the data set,
 * m_pictures holds the list being shown, and box k shows the entry at scroll value plus k. In
 * graphics mode the tree and scroll bar serve m_shelf, which places its part previews over the
 * boxes. Mode changes go through RebuildForMode, which compares m_nMode with m_nPrevMode and does
 * nothing when they are equal. Menu choices end in OnCommand, and a clicked picture becomes the
 * pending element of the active drawing's layer.
 */
#include "CElementRoomDlg.h"

#include "PictureHandOver.h"
#include "ThemePictureCells.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/resources/CAddBigTypeDlg.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/family/CZqElementRoomView.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

using namespace ElementRoomRecords;

namespace {

constexpr int kPopupPicture = 614;
constexpr int kPopupTitle = 61491;
constexpr int kPopupCaption = 61601;
constexpr int kAddMainFirst = 61917;
constexpr int kChooseRecordFirst = 61918;
constexpr int kDeleteProcessQuestion = 62019;
constexpr int kEmptyTip = 62030;
constexpr int kProcessNameTip = 62029;
constexpr int kLocalFileTip = 62224;
constexpr int kAddMainCaption = 62073;
constexpr int kAddMainLabel = 62045;
constexpr int kAddSubCaption = 62072;
constexpr int kAddSubLabel = 62044;
constexpr int kAddLocalTitle = 62028;
constexpr int kElementRoomTool = 13;

void RegisterTexts()
{
    // The static initialiser runs once per process, so further panels do not add the table again.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable({
            {kPopupTitle, QStringLiteral("提示")},
            {kPopupCaption, QStringLiteral("信息提示")},
            {kAddMainFirst, QStringLiteral("请先增加大类再添加小类")},
            {kChooseRecordFirst, QStringLiteral("请先选择一条记录!")},
            {kDeleteProcessQuestion, QStringLiteral("确定删除工艺?")},
            {kEmptyTip, QStringLiteral("空")},
            {kProcessNameTip, QStringLiteral("工艺名称: ")},
            {kLocalFileTip, QStringLiteral("本地文件")},
            {kAddMainCaption, QStringLiteral("增加大类")},
            {kAddMainLabel, QStringLiteral("大类名称:")},
            {kAddSubCaption, QStringLiteral("增加小类")},
            {kAddSubLabel, QStringLiteral("小类名称:")},
            {kAddLocalTitle, QStringLiteral("新增本地图片:")},
            {61539, QStringLiteral("新配件名称")},
            {62027, QStringLiteral("分组为空，无法建立附件，现在添加分组信息?")},
        });
        return true;
    }();
    Q_UNUSED(registered);
}

// The open-file filter by the remembered picture extension.
QString LocalPictureFilter(const QString &extension)
{
    // The extension is remembered as the file spelled it, so "JPG" has to be lowered before it
    // matches. The remembered type goes first in the list because the file dialog starts with its
    // first filter; any other value, "jpeg" included, starts with all files.
    const QString remembered = extension.toLower();
    if (remembered == QLatin1String("jpg"))
        return QStringLiteral("jpeg file(*.jpg) (*.jpg);;bitmap file(*.bmp) (*.bmp);;All Files (*.*) (*)");
    if (remembered == QLatin1String("bmp"))
        return QStringLiteral("bitmap file(*.bmp) (*.bmp);;jpeg file(*.jpg) (*.jpg);;All Files (*.*) (*)");
    return QStringLiteral("All Files (*.*) (*);;bitmap file(*.bmp) (*.bmp);;jpeg file(*.jpg) (*.jpg)");
}

} // namespace

void CElementRoomDlg::RegisterMenus()
{
    // The ids set on the actions are the values OnCommand switches on. A new action needs a case
    // there too, otherwise OnCommand returns false and the choice has no effect.
    MenuResources::registerMenu(CategoryMenu, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("ELEMENTROOM"));
        SetCommandId(popup->addAction(QStringLiteral("增加大类")), CommandAddMain);
        SetCommandId(popup->addAction(QStringLiteral("增加小类")), CommandAddSub);
        SetCommandId(popup->addAction(QStringLiteral("删除大类")), CommandDeleteMain);
        SetCommandId(popup->addAction(QStringLiteral("删除小类")), CommandDeleteSub);
        SetCommandId(popup->addAction(QStringLiteral("增加图饰工艺")), CommandAddDecor);
        SetCommandId(popup->addAction(QStringLiteral("增加本地图片")), CommandAddLocal);
    });
    MenuResources::registerMenu(PictureMenu, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("工艺"));
        SetCommandId(popup->addAction(QStringLiteral("删除工艺")), CommandDeleteProcess);
    });
    MenuResources::registerMenu(GroupMenu, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("图形"));
        SetCommandId(popup->addAction(QStringLiteral("增加图形组")), CommandAddGroup);
        SetCommandId(popup->addAction(QStringLiteral("增加图形")), CommandAddGraphic);
        SetCommandId(popup->addAction(QStringLiteral("删除图形组")), CommandDeleteGroup);
    });
    MenuResources::registerMenu(GraphicMenu, [](QMenu &menu) {
        QMenu *popup = menu.addMenu(QStringLiteral("删除图形"));
        SetCommandId(popup->addAction(QStringLiteral("删除图形")), CommandDeleteGraphic);
    });
}

// m_shelf takes references to the tree and the scroll bar by dereferencing their pointers. Members
// are initialised in the order the class declares them, so both pointers must be declared before
// m_shelf.
CElementRoomDlg::CElementRoomDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host), m_panes(panes), m_pSearch(new QLineEdit(this)),
      m_pSearchButton(new QPushButton(QStringLiteral("查询"), this)),
      m_pPicturesButton(new QPushButton(QStringLiteral("图像"), this)),
      m_pGraphicsButton(new QPushButton(QStringLiteral("图形"), this)),
      m_pScroll(new QScrollBar(Qt::Vertical, this)), m_pTree(new QTreeWidget(this)),
      m_shelf(2, *m_pTree, *m_pScroll, host, [this]() -> PaneHost & { return m_panes; })
{
    RegisterTexts();
    RegisterMenus();
    SetControlId(m_pSearch, SearchEditId);
    SetControlId(m_pSearchButton, SearchButtonId);
    SetControlId(m_pPicturesButton, PicturesButtonId);
    SetControlId(m_pGraphicsButton, GraphicsButtonId);
    SetControlId(m_pScroll, ScrollBarId);
    SetControlId(m_pTree, TreeId);
    m_pSearchButton->setAutoDefault(false);
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    resize(DialogUnitsX(100), DialogUnitsY(495));
    m_pSearch->setGeometry(DialogUnitsX(2), DialogUnitsY(2), DialogUnitsX(62), DialogUnitsY(13));
    m_pSearchButton->setGeometry(DialogUnitsX(66), DialogUnitsY(2), DialogUnitsX(32), DialogUnitsY(13));
    m_pGraphicsButton->setGeometry(DialogUnitsX(2), DialogUnitsY(17), DialogUnitsX(40), DialogUnitsY(13));
    m_pPicturesButton->setGeometry(DialogUnitsX(44), DialogUnitsY(17), DialogUnitsX(40), DialogUnitsY(13));
    for (int k = 0; k < BoxCount; ++k) {
        auto *box = new ElementPictureBox(this);
        SetControlId(box, BoxIds[size_t(k)]);
        // Tops lie 45 units apart and a box is 43 high: box 0 covers 32 to 75 and box 1 starts at
        // 77, leaving a gap of 2. The scroll bar below runs from 32 to 255, which is where a fifth
        // box ends (32 + 180 + 43).
        box->setGeometry(DialogUnitsX(2), DialogUnitsY(32 + 45 * k), DialogUnitsX(83), DialogUnitsY(43));
        box->installEventFilter(this);
        m_boxes[size_t(k)] = box;
    }
    m_pScroll->setGeometry(DialogUnitsX(87), DialogUnitsY(32), DialogUnitsX(10), DialogUnitsY(223));
    m_pTree->setGeometry(DialogUnitsX(2), DialogUnitsY(300), DialogUnitsX(93), DialogUnitsY(184));
    m_pScroll->setRange(0, 0);
    m_pScroll->setPageStep(1);
    m_pTree->installEventFilter(this);
    m_pSearch->installEventFilter(this);
    // Right releases anywhere in the panel open the graphics menu.
    installEventFilter(this);
    connect(m_pSearchButton, &QPushButton::clicked, this, &CElementRoomDlg::OnSearch);
    connect(m_pPicturesButton, &QPushButton::clicked, this, [this] { OnModeButton(PicturesMode); });
    connect(m_pGraphicsButton, &QPushButton::clicked, this, [this] { OnModeButton(GraphicsMode); });
    connect(m_pScroll, &QScrollBar::valueChanged, this, &CElementRoomDlg::OnScrollStep);
    // This reacts to a current item set by code as well as by the user, so methods that rebuild
    // the tree block its signals and load the pictures themselves.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_nMode == PicturesMode) {
            ActivateElementRoomTool();
            LoadCategoryPictures();
        } else {
            m_shelf.OnGroupSelected();
        }
    });
    connect(m_pTree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { OnTreeMenu(m_pTree->viewport()->mapToGlobal(at)); });
}

CElementRoomDlg::~CElementRoomDlg()
{
    // The destructor body runs before the members and the child widgets are destroyed, so the
    // shelf, tree and scroll bar still exist at this point.
    LeaveGraphicsMode();
}

bool CElementRoomDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    // The two modes are set unequal on purpose: with equal values the first RebuildForMode would
    // return at once and the graphics mode would never be entered.
    m_nMode = GraphicsMode;
    m_nPrevMode = PicturesMode;
    // The mode buttons stay in their row under the search, the only way into the picture mode.
    AnchorControl(m_pTree, 1, 9);
    return true;
}

// Keeps the bar's width and moves it to the right edge, then stretches the boxes up to it. QRect
// edges are inclusive: in a panel 300 wide, a bar of 20 gets right 299 and left 280, and the boxes
// end at 279. The shelf's preview k receives the same rectangle as box k, so both modes fill the
// same space.
void CElementRoomDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    QRect bar = m_pScroll->geometry();
    bar.moveRight(width() - 1);
    m_pScroll->setGeometry(bar);
    for (int k = 0; k < BoxCount; ++k) {
        QRect box = m_boxes[size_t(k)]->geometry();
        box.setRight(bar.left() - 1);
        m_boxes[size_t(k)]->setGeometry(box);
        m_shelf.PlacePreview(k, box);
    }
}

CSQLDataSetBase *CElementRoomDlg::DataSet() const
{
    return ConnectedDataSet(m_host);
}

// Does its work on the first call and returns at once after that. The flag is cleared last, once
// the panel is built.
void CElementRoomDlg::InitFirstShow()
{
    if (!m_bFirstShow)
        return;
    Create();
    RebuildForMode();
    m_bFirstShow = false;
}

void CElementRoomDlg::OnModeButton(int mode)
{
    // Pressing the button of the mode already active makes both values equal, so RebuildForMode
    // leaves the panel as it is.
    m_nPrevMode = m_nMode;
    m_nMode = mode;
    RebuildForMode();
}

// Switches the shared controls to m_nMode, provided it differs from m_nPrevMode. A caller that
// wants the present mode rebuilt must first set m_nPrevMode to the other one, as OnDeleteCategory
// does.
void CElementRoomDlg::RebuildForMode()
{
    if (m_nMode == m_nPrevMode)
        return;
    if (m_nMode == PicturesMode) {
        // The graphics mode is left before the tree is cleared, because both modes fill the same
        // tree.
        LeaveGraphicsMode();
        m_pTree->clear();
        for (ElementPictureBox *box : m_boxes)
            box->ShowPlaceholder();
        m_pScroll->setRange(0, 0);
        m_pScroll->setValue(0);
        BuildCategoryTree();
    } else {
        m_pictures.clear();
        EnterGraphicsMode();
    }
    // Marks the switch as done, so a repeated call does not rebuild again.
    m_nPrevMode = m_nMode;
}

void CElementRoomDlg::BuildCategoryTree()
{
    CSQLDataSetBase *data = DataSet();
    if (!data)
        return;
    // Without the blocker, setCurrentItem below would run the selection handler, which also
    // switches the drawing tool. Building the tree should load pictures but leave the tool alone,
    // hence the direct call to LoadCategoryPictures.
    const QSignalBlocker quiet(m_pTree);
    m_pTree->clear();
    for (const CategoryNode &node : BuildTree(ReadCategories(*data))) {
        auto *root = new QTreeWidgetItem(m_pTree, {node.row.name});
        // The row's key travels in the item's user data; SelectedKey reads it back for the
        // queries, and the visible text is never used to find a row.
        root->setData(0, Qt::UserRole, node.row.key);
        for (const CategoryRow &child : node.children)
            (new QTreeWidgetItem(root, {child.name}))->setData(0, Qt::UserRole, child.key);
    }
    // The remembered box referred to the previous list, so it must not serve a later delete.
    m_nMenuBox = -1;
    if (m_pTree->topLevelItemCount() > 0) {
        m_pTree->setCurrentItem(m_pTree->topLevelItem(0));
        LoadCategoryPictures();
    }
}

QTreeWidgetItem *CElementRoomDlg::SelectedNode() const
{
    return m_pTree->currentItem();
}

QString CElementRoomDlg::SelectedKey() const
{
    QTreeWidgetItem *node = SelectedNode();
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

void CElementRoomDlg::LoadCategoryPictures()
{
    const QString key = SelectedKey();
    CSQLDataSetBase *data = DataSet();
    // With no selection, no key or no data set, the boxes keep what they show.
    if (key.isEmpty() || !data)
        return;
    ShowPictures(CategoryPictures(*data, key));
}

void CElementRoomDlg::OnSearch()
{
    CSQLDataSetBase *data = DataSet();
    if (!data)
        return;
    const QList<ElementPicture> found = SearchPictures(*data, m_pSearch->text());
    // Search results replace the category's list in picture mode. In graphics mode they are stored
    // without painting, since the scroll bar then belongs to the shelf's parts.
    if (m_nMode == PicturesMode)
        ShowPictures(found);
    else
        m_pictures = found;
}

void CElementRoomDlg::ShowPictures(const QList<ElementPicture> &pictures)
{
    m_pictures = pictures;
    // Changing the range or the value could call OnScrollStep, while setting 0 on a bar already at
    // 0 signals nothing. Blocking the signals and painting explicitly gives one repaint in both
    // cases.
    const QSignalBlocker quiet(m_pScroll);
    // The maximum is the number of pictures that do not fit. With BoxCount + 3 pictures it is 3,
    // and at value 3 the last picture sits in the last box; with BoxCount or fewer it is 0 and the
    // bar cannot move.
    m_pScroll->setRange(0, std::max(0, int(m_pictures.size()) - BoxCount));
    m_pScroll->setValue(0);
    PaintBoxes();
    SetupPictureTips();
}

void CElementRoomDlg::PaintBoxes()
{
    if (m_nMode != PicturesMode)
        return;
    for (int k = 0; k < BoxCount; ++k) {
        // This mapping from box to list index is repeated in SetupPictureTips, PutPictureIntoLayer
        // and OnDeleteProcess. They must agree, or a click would act on a different picture from
        // the one shown.
        const int i = m_pScroll->value() + k;
        if (i < m_pictures.size())
            m_boxes[size_t(k)]->ShowPicture(m_pictures[i].picture);
        else
            m_boxes[size_t(k)]->ShowPlaceholder();
    }
}

void CElementRoomDlg::SetupPictureTips()
{
    for (int k = 0; k < BoxCount; ++k) {
        const int i = m_pScroll->value() + k;
        QString tip = StringResources::instance().text(kEmptyTip);
        if (i < m_pictures.size()) {
            // An entry with an empty name is labelled as a local file; otherwise its name follows
            // the prefix. Boxes past the end of the list get the empty tip.
            const QString &name = m_pictures[i].name;
            tip = StringResources::instance().text(kProcessNameTip) +
                  (name.isEmpty() ? StringResources::instance().text(kLocalFileTip) : name);
        }
        m_boxes[size_t(k)]->setToolTip(tip);
    }
}

// One scroll bar serves both modes, so the mode decides whether the boxes or the shelf's previews
// are refreshed.
void CElementRoomDlg::OnScrollStep(int)
{
    if (m_nMode == PicturesMode) {
        SetupPictureTips();
        PaintBoxes();
    } else {
        m_shelf.ShowGroupParts();
        m_shelf.UpdatePartTips();
    }
}

void CElementRoomDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message != CQoPartPreviewView::WheelMessage) {
        CResizableDialog::OnControlNotify(message, wParam, lParam);
        return;
    }
    // The low 16 bits of wParam are read as a signed wheel movement: -120 gives step 1, towards
    // later entries, and 120 gives -1. Setting the bar's value is enough to refresh, since
    // valueChanged leads to OnScrollStep; at either end the value stays the same and nothing is
    // repainted.
    const int step = short(wParam) < 0 ? 1 : -1;
    m_pScroll->setValue(std::clamp(m_pScroll->value() + step, m_pScroll->minimum(), m_pScroll->maximum()));
}

// Takes a point in panel coordinates. The comparisons are strict, so the border pixels do not
// count: for a box with left 4 and right 100, x from 5 to 99 is a hit. Gaps and borders give -1.
int CElementRoomDlg::BoxAt(const QPoint &panelPoint) const
{
    for (int k = 0; k < BoxCount; ++k) {
        const QRect box = m_boxes[size_t(k)]->geometry();
        if (panelPoint.x() > box.left() && panelPoint.x() < box.right() && panelPoint.y() > box.top() &&
            panelPoint.y() < box.bottom())
            return k;
    }
    return -1;
}

bool CElementRoomDlg::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // In graphics mode a right release on a watched widget opens the graphic menu and is consumed.
    // The tree is left out because its own context menu signal leads to OnTreeMenu.
    if (event->type() == QEvent::MouseButtonRelease && m_nMode == GraphicsMode &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && watched != m_pTree) {
        if (const int command = TrackLanguageMenu(
                GraphicMenu, 0, static_cast<QMouseEvent *>(event)->globalPosition().toPoint(), this))
            OnCommand(command);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && widget &&
        std::find(m_boxes.begin(), m_boxes.end(), widget) != m_boxes.end()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Qt sends the release to the box where the button was pressed, even when the cursor has
        // moved off it. Mapping the position to the panel finds the box actually under the cursor;
        // a result of -1 lets the event pass on.
        const int k = BoxAt(widget->mapTo(this, mouse->position().toPoint()));
        if (m_nMode == PicturesMode && k >= 0) {
            if (mouse->button() == Qt::LeftButton) {
                // The element is stored before the tool is switched. If the element room view is
                // already active, placing begins within this call; with another tool active, the
                // picture waits in the layer as the pending element.
                PutPictureIntoLayer(k);
                ActivateElementRoomTool();
            } else if (mouse->button() == Qt::RightButton) {
                // Must be set before the menu runs, because OnDeleteProcess, reached through
                // OnCommand, takes the box from here.
                m_nMenuBox = k;
                if (const int command =
                        TrackLanguageMenu(PictureMenu, 0, mouse->globalPosition().toPoint(), this))
                    OnCommand(command);
            }
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && m_nMode == PicturesMode && SelectedNode()) {
        // The Delete key acts on the tree alone, through the commands' question.
        if (watched == m_pTree && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            // An item without a parent is a main category. The flag has to match the item's level,
            // since OnDeleteCategory ignores a mismatch. Returning true keeps the key from the
            // tree itself.
            OnDeleteCategory(SelectedNode()->parent() == nullptr);
            return true;
        }
        LoadCategoryPictures();
    }
    return CResizableDialog::eventFilter(watched, event);
}

void CElementRoomDlg::PutPictureIntoLayer(int box)
{
    const int i = m_pScroll->value() + box;
    // A placeholder box past the end of the list, or an entry without picture data, places
    // nothing.
    if (i >= m_pictures.size() || m_pictures[i].picture.isEmpty())
        return;
    CQoBaseView *view = m_panes.ActiveToolView();
    const std::optional<ActiveDrawingFacts> drawing = m_panes.ActiveDrawing();
    if (!view || !drawing || !drawing->layer)
        return;
    // A fresh region replaces whatever was pending in the layer, so no texts of an earlier choice
    // carry over.
    DaoElementRegion pending;
    pending.picture = m_pictures[i].picture;
    pending.texts[0] = m_pictures[i].name;
    drawing->layer->GetPendingElement() = pending;
    if (auto *room = qobject_cast<CZqElementRoomView *>(view))
        room->BeginPlaceElement();
}

void CElementRoomDlg::ActivateElementRoomTool()
{
    m_panes.SwitchToElementRoomTool();
}

void CElementRoomDlg::OnTreeMenu(const QPoint &screen)
{
    if (m_nMode == GraphicsMode) {
        if (const int command = TrackLanguageMenu(GroupMenu, 0, screen, this))
            OnCommand(command);
        return;
    }
    // A selected sub-category takes no main category, one below a sub-category no sub-category.
    QList<int> commands = {CommandAddMain,   CommandAddSub,   CommandDeleteMain,
                           CommandDeleteSub, CommandAddDecor, CommandAddLocal};
    // A top-level selection, or none, keeps the full list. The commands check the selection
    // themselves: they show a message or do nothing when it does not suit them.
    if (QTreeWidgetItem *node = SelectedNode(); node && node->parent()) {
        commands.removeOne(CommandAddMain);
        if (node->parent()->parent())
            commands.removeOne(CommandAddSub);
    }
    if (const int command = TrackLanguageMenuItems(CategoryMenu, 0, commands, screen, this))
        OnCommand(command);
}

// Common target of the category, picture, group and graphic menus. The result tells whether the id
// was known, not whether the action changed anything.
bool CElementRoomDlg::OnCommand(int command)
{
    switch (command) {
    case CommandAddMain:
        OnAddCategory(true);
        return true;
    case CommandAddSub:
        OnAddCategory(false);
        return true;
    case CommandDeleteMain:
        OnDeleteCategory(true);
        return true;
    case CommandDeleteSub:
        OnDeleteCategory(false);
        return true;
    case CommandAddDecor:
        OnAddDecorProcess();
        return true;
    case CommandAddLocal:
        OnAddLocalPicture();
        return true;
    case CommandDeleteProcess:
        OnDeleteProcess();
        return true;
    case CommandAddGroup:
        AskAndAddGroup();
        return true;
    case CommandAddGraphic:
        OnAddGraphic();
        return true;
    case CommandDeleteGroup:
        m_shelf.DeleteSelectedGroup(DataSet());
        return true;
    case CommandDeleteGraphic:
        m_shelf.DeleteHighlightedPart(DataSet());
        return true;
    default:
        return false;
    }
}

// Takes the id of a registered text, not the text itself.
void CElementRoomDlg::ShowNoSelection(int text)
{
    const StringResources &texts = StringResources::instance();
    m_host.ShowPopupMessage(kPopupPicture, texts.text(kPopupTitle), texts.text(text),
                            texts.text(kPopupCaption));
}

void CElementRoomDlg::OnAddCategory(bool main)
{
    // A main category ignores the selection and gets an empty parent key. A sub-category goes
    // under the selected item, so without one there is nothing to attach it to and the user is
    // told to add a main category first.
    QTreeWidgetItem *parent = main ? nullptr : SelectedNode();
    if (!main && !parent) {
        ShowNoSelection(kAddMainFirst);
        return;
    }
    CSQLDataSetBase *data = DataSet();
    if (!data)
        return;
    CAddBigTypeDlg dialog(this);
    dialog.m_strCaption = StringResources::instance().text(main ? kAddMainCaption : kAddSubCaption);
    dialog.m_strLabel = StringResources::instance().text(main ? kAddMainLabel : kAddSubLabel);
    if (dialog.DoModal() != CAddBigTypeDlg::ResultOk)
        return;
    const QString parentKey = parent ? parent->data(0, Qt::UserRole).toString() : QString();
    // The row is written first because the tree item needs the key this returns. The item is then
    // added in place, without a rebuild, so the selection and the pictures on show stay as they
    // were.
    const QString key = AddCategory(*data, parentKey, dialog.m_strName);
    const QSignalBlocker quiet(m_pTree);
    auto *node = parent ? new QTreeWidgetItem(parent, {dialog.m_strName})
                        : new QTreeWidgetItem(m_pTree, {dialog.m_strName});
    node->setData(0, Qt::UserRole, key);
    if (parent)
        parent->setExpanded(true);
}

void CElementRoomDlg::OnDeleteCategory(bool main)
{
    QTreeWidgetItem *node = SelectedNode();
    const QString key = SelectedKey();
    CSQLDataSetBase *data = DataSet();
    // The command must fit the item's level: deleting a main category while a sub-category is
    // selected ends here, before any question is asked.
    if (!node || key.isEmpty() || !data || (node->parent() == nullptr) != main)
        return;
    const QString question = main ? QStringLiteral("是否删除大类？") : QStringLiteral("是否删除小类？");
    if (AfxShowMessageBox(AfxGetAppTitle(), question, MB_YESNO) != IDYES)
        return;
    if (main)
        DeleteMainCategory(*data, key);
    else
        DeleteSubCategory(*data, key);
    // RebuildForMode resets the scroll bar, which can trigger a repaint from m_pictures. Emptying
    // the list first keeps the boxes on placeholders, also when no category is left to load.
    m_pictures.clear();
    // Pretending to come from the graphics mode gets past the equality check and forces a full
    // rebuild. LeaveGraphicsMode therefore also runs when the panel was in picture mode already.
    // Afterwards the first main category is selected, not a neighbour of the deleted one.
    m_nPrevMode = GraphicsMode;
    RebuildForMode();
}

void CElementRoomDlg::OnAddLocalPicture()
{
    const QString key = SelectedKey();
    if (!SelectedNode()) {
        ShowNoSelection(kChooseRecordFirst);
        return;
    }
    const QString filter = LocalPictureFilter(m_strPictureExtension);
    const QString title = StringResources::instance().text(kAddLocalTitle);
    // A chooser set from outside takes the place of the file dialog; an empty path from either
    // counts as a cancel.
    const QString path =
        m_chooser ? m_chooser(filter, this) : QFileDialog::getOpenFileName(this, title, QString(), filter);
    if (!path.isEmpty() && !key.isEmpty()) {
        if (CSQLDataSetBase *data = DataSet()) {
            AddLocalPicture(*data, key, path);
            LoadCategoryPictures();
        }
    }
    // Remembered for the next call's filter: "photo.JPG" stores "JPG", which LocalPictureFilter
    // lowers. A cancel yields an empty suffix and keeps the earlier choice.
    const QString extension = QFileInfo(path).suffix();
    if (!extension.isEmpty())
        m_strPictureExtension = extension;
}

void CElementRoomDlg::OnAddDecorProcess()
{
    // The switch has to come first, because the active tool view is asked for right after it. If
    // that view is not an element room view, the method ends without a message.
    ActivateElementRoomTool();
    auto *room = qobject_cast<CZqElementRoomView *>(m_panes.ActiveToolView());
    if (!room)
        return;
    room->SetSaveMode(1);
    // The selected category's key is handed to the view here, so a later change of the tree
    // selection does not by itself alter it.
    if (SelectedNode())
        room->m_strElementCategory = SelectedKey();
    else
        ShowNoSelection(kChooseRecordFirst);
}

void CElementRoomDlg::OnDeleteProcess()
{
    if (AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(kDeleteProcessQuestion),
                          MB_YESNO) != IDYES)
        return;
    // The box noted at the right click plus the scroll value gives the entry: box 1 at scroll
    // value 2 means picture 3. The bounds are checked below because the menu also opens over a
    // placeholder box, where no entry exists.
    const int i = m_nMenuBox + m_pScroll->value();
    CSQLDataSetBase *data = DataSet();
    if (m_nMenuBox < 0 || m_nMenuBox >= BoxCount || i >= m_pictures.size() || !data)
        return;
    DeleteElement(*data, m_pictures[i].key);
    // Reads the selected category again and returns to the top of its list, even if the deleted
    // picture was shown by a search.
    LoadCategoryPictures();
}
