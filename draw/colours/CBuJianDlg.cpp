/*
 * Runs a pane that shows the colours of a plate as two grids of swatches, main colours above and
 * second colours below, with a tree to pick the plate from. A source button sets m_source and
 * refills the tree; a selection there sets the owner, and CountMembers and then ListBoth bring its
 * colours to the screen. The scroll bars count pages, so the page size, which follows from the
 * pane's size, must be known before ranges or lists are worked out. A click on a swatch arms a
 * fill through m_context, without which the data and fill actions do nothing.
 */
#include "CBuJianDlg.h"

#include "CPantoneCardDlg.h"
#include "CPlateColorDlg.h"
#include "ColourContext.h"
#include "ColourTexts.h"
#include "PlateMemberTip.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CSplitterCtrl.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/imaging/CHslColor.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tree items of the custom source keep their database key under this role, categories and plates
// alike; whether an item has a parent tells the two apart.
constexpr int kPlateKey = Qt::UserRole;
// Holds a position in m_themeMids counted from 1, so that 0 can mean no theme.
constexpr int kThemeNumber = Qt::UserRole + 1;
constexpr int kScrollWidth = 16;
constexpr int kSplitterHeight = 3;
// The swatch's data fields: name (three), colour number (two), Pantone number, member key.
constexpr int kInfoName = 0;
constexpr int kInfoColorNo = 3;
constexpr int kInfoPantone = 5;
constexpr int kInfoKey = 6;
// The tool palette's current entry after a swatch click.
constexpr int kSwatchTreeItem = 60;

void RegisterPlateMenu()
{
    // The static is set up on the first call only, so further panes do not register the menu
    // again.
    static const bool registered = [] {
        MenuResources::registerMenu(CBuJianDlg::PlateMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("色板"));
            SetCommandId(popup->addAction(QStringLiteral("增加大类")), CBuJianDlg::AddCategoryCommand);
            SetCommandId(popup->addAction(QStringLiteral("增加小类")), CBuJianDlg::AddPlateCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除大类")), CBuJianDlg::DeleteCategoryCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除小类")), CBuJianDlg::DeletePlateCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

QString SwatchTip(const PlateMember &member)
{
    CHslColor hsl(member.colour);
    QStringList parts = PlateMemberTipLines(member);
    parts << QStringLiteral("色度:%1").arg(hsl.HueOn240())
          << QStringLiteral("饱和:%1").arg(hsl.SaturationOn240())
          << QStringLiteral("亮度:%1").arg(hsl.LightnessOn240()) << RgbValueText(member.colour);
    return parts.join(QLatin1Char('\n'));
}

} // namespace

CBuJianDlg::GridShape CBuJianDlg::ShapeOf(QSize client)
{
    // At least one column and one row, so that a client smaller than a cell still gives a page
    // size to divide by.
    GridShape shape{std::max(1, client.width() / CellSize), std::max(1, client.height() / CellSize)};
    // A grid has a fixed stock of swatches, so rows are given up until a page fits. With a
    // capacity of 100, a client of 12 by 10 cells would go from 120 over 108 to 96 swatches,
    // leaving 8 rows.
    while (shape.PageSize() > GridCapacity)
        --shape.rows;
    return shape;
}

// Pages count from 0. With 20 to a page, 45 members give (45 + 19) / 20 - 1 = 2 and 40 members
// give 1. No members give -1, which the callers raise to 0.
int CBuJianDlg::LastPage(int members, int pageSize)
{
    return (members + pageSize - 1) / pageSize - 1;
}

CBuJianDlg::CBuJianDlg(QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_grids(new QWidget(this)), m_splitter(new CSplitterCtrl(this)),
      m_themeRadio(Numbered(new QRadioButton(QStringLiteral("主题色板"), this), ThemeRadio)),
      m_customRadio(Numbered(new QRadioButton(QStringLiteral("自定义"), this), CustomRadio)),
      m_currentRadio(Numbered(new QRadioButton(QStringLiteral("当前主题"), this), CurrentThemeRadio)),
      m_treeCaption(Numbered(new QLabel(QStringLiteral("主题名称:      "), this), TreeCaption)),
      m_sync(Numbered(new QPushButton(this), SyncButton)), m_tree(Numbered(new QTreeWidget(this), PlateTree)),
      m_brush(Numbered(new QComboBox(this), BrushCombo))
{
    RegisterPlateMenu();
    // The filter watches the resizing of the grid area, which also happens when the layout moves
    // space between the widgets.
    m_grids->installEventFilter(this);
    for (int grid = 0; grid < 2; ++grid) {
        m_frames[size_t(grid)] = Numbered(new QFrame(m_grids), grid == 0 ? MainFrameId : SecondFrameId);
        m_frames[size_t(grid)]->setFrameShape(QFrame::Box);
        m_scroll[size_t(grid)] =
            Numbered(new QScrollBar(Qt::Vertical, m_grids), grid == 0 ? MainScrollId : SecondScrollId);
        // The bar's value is a page. The number of the first member shown is kept beside it,
        // because that still means something after a resize has changed the page size.
        connect(m_scroll[size_t(grid)], &QScrollBar::valueChanged, this, [this, grid](int page) {
            m_firstShown[size_t(grid)] = page * PageSize(grid);
            ListSwatches(grid);
        });
    }
    // All swatches are made once and reused. The first GridCapacity of them belong to the main
    // grid, the rest to the second, and their control ids run on in the same order.
    for (int index = 0; index < 2 * GridCapacity; ++index) {
        // The pane's own children over the grid frames, so their clicks reach the pane.
        auto *swatch = new CColorButton(this, FirstSwatchId + index);
        swatch->m_bMenuAllowed = false;
        // Hidden until ListSwatches has a member to show in it.
        swatch->hide();
        m_swatches[size_t(index)] = swatch;
    }
    // PlaceGrids works in the coordinates of m_grids, so the splitter has to be its child.
    m_splitter->setParent(m_grids);
    for (int which = 0; which < 2; ++which) {
        auto *brushColour = new CColorButton(this, which == 0 ? BrushCentreColour : BrushEdgeColour);
        brushColour->m_bMenuAllowed = false;
        brushColour->setToolTip(QString::fromUtf8(which == 0 ? "画刷中心色:" : "画刷边缘色:"));
        brushColour->hide();
        m_brushColours[size_t(which)] = brushColour;
    }

    // Texts, ids and the connections below go together by position, so a new button must be added
    // at the same place in each.
    const char *const memberTexts[5] = {"主色", "辅色", "增", "修", "删"};
    const int memberIds[5] = {AddMainColoursButton, AddSecondColoursButton, AddButton, EditButton,
                              DeleteButton};
    auto *members = new QHBoxLayout;
    members->setSpacing(2);
    for (int button = 0; button < 5; ++button) {
        m_memberButtons[size_t(button)] =
            Numbered(new QPushButton(QString::fromUtf8(memberTexts[button]), this), memberIds[button]);
        m_memberButtons[size_t(button)]->setMinimumWidth(24);
        members->addWidget(m_memberButtons[size_t(button)]);
    }
    m_memberButtons[0]->setToolTip(QStringLiteral("从PANTONE色卡添加主色"));
    m_memberButtons[1]->setToolTip(QStringLiteral("从PANTONE色卡添加辅色"));
    connect(m_memberButtons[0], &QPushButton::clicked, this, [this] { AddLibraryColours(true); });
    connect(m_memberButtons[1], &QPushButton::clicked, this, [this] { AddLibraryColours(false); });
    connect(m_memberButtons[2], &QPushButton::clicked, this, &CBuJianDlg::OnAddMember);
    connect(m_memberButtons[3], &QPushButton::clicked, this, &CBuJianDlg::OnEditMember);
    connect(m_memberButtons[4], &QPushButton::clicked, this, &CBuJianDlg::OnDeleteMember);

    // The brush list and the brush colours stay hidden, the list at its first entry, so a
    // swatch click arms the plain fill.
    for (const char *mode : {"纯色画刷", "线性画刷", "钻石画刷", "放射画刷"})
        m_brush->addItem(QString::fromUtf8(mode));
    m_brush->setCurrentIndex(0);
    m_brush->hide();
    // Connected after the entries are in and the first is chosen, so setting up the list does not
    // run the handler.
    connect(m_brush, &QComboBox::currentIndexChanged, this, &CBuJianDlg::OnBrushModeChanged);

    // clicked comes from the user and not from setChecked, so the handlers can check their own
    // button without being called again.
    connect(m_themeRadio, &QRadioButton::clicked, this, &CBuJianDlg::OnThemeSource);
    connect(m_customRadio, &QRadioButton::clicked, this, &CBuJianDlg::OnCustomSource);
    connect(m_currentRadio, &QRadioButton::clicked, this, &CBuJianDlg::OnCurrentThemeSource);
    connect(m_sync, &QPushButton::clicked, this, &CBuJianDlg::OnSyncToggle);
    m_sync->setFixedWidth(24);
    m_sync->setCheckable(true);
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { OnTreeSelChanged(); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &CBuJianDlg::OnTreeRightClick);

    auto *sources = new QVBoxLayout;
    sources->setSpacing(1);
    for (QWidget *radio : std::initializer_list<QWidget *>{m_themeRadio, m_customRadio, m_currentRadio})
        sources->addWidget(radio);
    auto *caption = new QHBoxLayout;
    caption->addWidget(m_treeCaption, 1);
    caption->addWidget(m_sync);
    // The swatches, the brush list and the brush colours are not in this layout; LayoutSwatches
    // gives the swatches their places.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    m_grids->setMinimumHeight(8 * CellSize);
    column->addWidget(m_grids, 3);
    column->addLayout(members);
    column->addLayout(sources);
    column->addLayout(caption);
    column->addWidget(m_tree, 2);
    // The buttons change a plate of the user's own, so they stay hidden until one is selected in
    // the tree.
    SetMemberButtons(false);
    resize(180, 640);
}

bool CBuJianDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    setMinimumSize(PaneWidth, 0);
    m_splitter->Create(QRect(0, 0, 10, kSplitterHeight), m_grids, SplitterId);
    PlaceGrids();
    return true;
}

bool CBuJianDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grids && event->type() == QEvent::Resize)
        PlaceGrids();
    // The event is only observed, so it still goes on to the base class and to the widget.
    return CResizableDialog::eventFilter(watched, event);
}

void CBuJianDlg::PlaceGrids()
{
    const int width = m_grids->width();
    const int height = m_grids->height();
    // A negative height means that none has been set, and one that no longer fits is given up too:
    // both start again at half. A height of 403 gives 200 for the main grid, 3 for the splitter
    // and 200 for the second.
    if (m_nMainHeight < 0 || m_nMainHeight > height - kSplitterHeight)
        m_nMainHeight = std::max(0, (height - kSplitterHeight) / 2);
    const int secondTop = m_nMainHeight + kSplitterHeight;
    const int frameWidth = std::max(0, width - kScrollWidth);
    m_frames[0]->setGeometry(0, 0, frameWidth, m_nMainHeight);
    m_scroll[0]->setGeometry(frameWidth, 0, kScrollWidth, m_nMainHeight);
    m_splitter->setGeometry(0, m_nMainHeight, width, kSplitterHeight);
    m_splitter->show();
    m_frames[1]->setGeometry(0, secondTop, frameWidth, std::max(0, height - secondTop));
    m_scroll[1]->setGeometry(frameWidth, secondTop, kScrollWidth, std::max(0, height - secondTop));
    // Each grid can lose at most half of its present height in one drag. With 403 in all the
    // splitter may move between 100 and 303.
    m_splitter->SetRange(m_nMainHeight / 2, secondTop + (height - secondTop) / 2);
    // Must come before UpdateScrollRanges, which needs the new grid shapes for its page sizes and
    // then shows the swatches that are hidden here.
    LayoutSwatches();
    UpdateScrollRanges();
}

void CBuJianDlg::LayoutSwatches()
{
    for (CColorButton *swatch : m_swatches) {
        swatch->hide();
        swatch->m_bSelected = false;
    }
    for (int grid = 0; grid < 2; ++grid) {
        const QRect client = m_frames[size_t(grid)]->contentsRect();
        // The frames lie in m_grids but the swatches are children of the pane, so the frame's
        // corner is translated first.
        const QRect area(m_frames[size_t(grid)]->mapTo(this, client.topLeft()), client.size());
        const GridShape shape = ShapeOf(area.size());
        m_shape[size_t(grid)] = shape;
        for (int row = 0; row < shape.rows; ++row)
            for (int column = 0; column < shape.columns; ++column) {
                // Every row follows directly on the last one, so a page fills swatches without
                // gaps. With a capacity of 100 and 12 columns, row 2, column 3 of the second grid
                // is 100 + 24 + 3 = 127.
                CColorButton *swatch = m_swatches[size_t(grid * GridCapacity + row * shape.columns + column)];
                // Multiplying before dividing spreads the rounding over the grid and does not let
                // it add up: 200 pixels in 7 columns start at 0, 28, 57, 85 and so on.
                swatch->setGeometry(area.left() + column * area.width() / shape.columns,
                                    area.top() + area.height() * row / shape.rows,
                                    area.width() / shape.columns, area.height() / shape.rows);
            }
    }
    m_nSelected = 0;
}

void CBuJianDlg::HideSwatches()
{
    for (CColorButton *swatch : m_swatches)
        swatch->hide();
}

void CBuJianDlg::EnableCurrentTheme(bool enabled)
{
    m_currentRadio->setEnabled(enabled);
}

void CBuJianDlg::SetMemberButtons(bool shown)
{
    for (QPushButton *button : m_memberButtons)
        button->setVisible(shown);
}

bool CBuJianDlg::HasPlate() const
{
    // Only a custom tree has selectable items, the categories, that own no colours. The other
    // sources also set m_bNoPlate when chosen, but here it does not count for them.
    return m_source != PlateSource::Custom || !m_bNoPlate;
}

void CBuJianDlg::OnThemeSource()
{
    HideSwatches();
    m_treeCaption->setText(ColourText(61832));
    SetMemberButtons(false);
    // Set before the tree is filled, as FillPlateTree decides by the source what to load.
    m_source = PlateSource::Themes;
    m_themeRadio->setChecked(true);
    // A new source starts without a plate: nothing of another source's owner stays current.
    m_strOwner.clear();
    m_bNoPlate = true;
    FillPlateTree();
}

void CBuJianDlg::OnCustomSource()
{
    HideSwatches();
    m_treeCaption->setText(ColourText(61833));
    m_source = PlateSource::Custom;
    m_customRadio->setChecked(true);
    m_strOwner.clear();
    m_bNoPlate = true;
    // Shown again by OnTreeSelChanged once a plate, and not just a category, is selected.
    SetMemberButtons(false);
    FillPlateTree();
}

void CBuJianDlg::OnCurrentThemeSource()
{
    SetMemberButtons(false);
    m_strOwner.clear();
    m_bNoPlate = true;
    if (!m_context || !m_context->CurrentThemeOwner())
        return;
    // For this source MemberOwner asks the context, so m_strOwner can stay empty.
    m_source = PlateSource::CurrentTheme;
    m_currentRadio->setChecked(true);
    // The current theme builds no tree: filling it only empties it.
    FillPlateTree();
    // There is no tree item to select here, so the colours are counted and listed at once and not
    // by OnTreeSelChanged.
    CountMembers();
    ListBoth();
}

void CBuJianDlg::FillPlateTree()
{
    // Clearing and filling can change the current item, which would run OnTreeSelChanged on a
    // half-built tree.
    const QSignalBlocker quiet(m_tree);
    m_tree->clear();
    m_themeMids.clear();
    m_groupNames.clear();
    m_categoryMids.clear();
    m_plateMids.clear();
    if (!m_context)
        return;
    PlateStore store(m_context->DataSet(), m_context->UserCode());
    if (m_source == PlateSource::Themes) {
        QList<ThemeRow> themes;
        store.Themes(themes);
        QTreeWidgetItem *root = nullptr;
        QString previous;
        for (const ThemeRow &theme : themes) {
            // A new heading starts whenever the group changes, so groups A, A, B give two
            // headings. This relies on the rows of a group coming one after another; otherwise its
            // heading would appear twice.
            if (!root || theme.group != previous) {
                root = new QTreeWidgetItem(m_tree, QStringList{theme.group});
                previous = theme.group;
                m_groupNames << theme.group;
            }
            auto *item = new QTreeWidgetItem(root, QStringList{theme.theme});
            m_themeMids << theme.mid;
            // Read after the append, so the first theme gets 1, as OnTreeSelChanged expects.
            item->setData(0, kThemeNumber, int(m_themeMids.size()));
        }
        return;
    }
    if (m_source != PlateSource::Custom)
        return;
    QList<NamedRow> categories;
    store.Categories(categories);
    for (const NamedRow &category : categories) {
        auto *item = new QTreeWidgetItem(m_tree, QStringList{category.name});
        item->setData(0, kPlateKey, category.mid);
        m_categoryMids << category.mid;
    }
    // The categories were added in this same order to an empty tree, so the index of a category is
    // also the index of its top-level item.
    for (int index = 0; index < categories.size(); ++index) {
        QList<NamedRow> plates;
        store.Plates(categories[index].mid, plates);
        for (const NamedRow &plate : plates) {
            auto *item = new QTreeWidgetItem(m_tree->topLevelItem(index), QStringList{plate.name});
            item->setData(0, kPlateKey, plate.mid);
            m_plateMids << plate.mid;
        }
    }
}

void CBuJianDlg::OnTreeSelChanged()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (m_source == PlateSource::Themes) {
        // A group heading has no parent and yields 0, which leaves the owner empty and the grids
        // without colours.
        const int number = item && item->parent() ? item->data(0, kThemeNumber).toInt() : 0;
        m_strOwner = number >= 1 && number - 1 < m_themeMids.size() ? m_themeMids[number - 1] : QString();
        // The position is passed as the index of the group and the index of the theme within it.
        if (m_bSync && item && item->parent() && m_context)
            m_context->SetCurrentThemePosition(m_tree->indexOfTopLevelItem(item->parent()),
                                               item->parent()->indexOfChild(item));
    } else if (m_source == PlateSource::Custom) {
        if (item) {
            // A top-level item is a category. Its key still becomes the owner, as deleting needs
            // it, but HasPlate then keeps ListSwatches from looking for colours.
            m_bNoPlate = item->parent() == nullptr;
            m_strOwner = item->data(0, kPlateKey).toString();
            SetMemberButtons(!m_bNoPlate);
        } else {
            m_strOwner.clear();
        }
    } else {
        return;
    }
    CountMembers();
    ListBoth();
}

// The one place that knows where the owner comes from. An empty result means that there is nothing
// to show.
QString CBuJianDlg::MemberOwner() const
{
    if (m_source == PlateSource::CurrentTheme)
        return m_context ? m_context->CurrentThemeOwner().value_or(QString()) : QString();
    return m_strOwner;
}

void CBuJianDlg::CountMembers()
{
    const QString owner = MemberOwner();
    if (m_context && !owner.isEmpty()) {
        PlateStore store(m_context->DataSet(), m_context->UserCode());
        // A negative result from the store is taken as no members.
        for (int grid = 0; grid < 2; ++grid)
            m_count[size_t(grid)] = std::max(0, store.CountMembers(m_source, owner, grid == 0));
    } else if (owner.isEmpty()) {
        m_count = {0, 0};
    }
    for (int grid = 0; grid < 2; ++grid) {
        QScrollBar *bar = m_scroll[size_t(grid)];
        // A change of value would list the swatches at once, before the second bar is ready.
        // Callers list afterwards themselves.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, std::max(0, LastPage(m_count[size_t(grid)], PageSize(grid))));
        // The bar moves in pages, so one step is already a whole grid of swatches.
        bar->setPageStep(1);
        bar->setValue(0);
    }
}

void CBuJianDlg::UpdateScrollRanges()
{
    for (int grid = 0; grid < 2; ++grid) {
        QScrollBar *bar = m_scroll[size_t(grid)];
        const QSignalBlocker quiet(bar);
        bar->setRange(0, std::max(0, LastPage(m_count[size_t(grid)], PageSize(grid))));
        // Finds the page that holds the first member shown before. Member 40 was on page 2 with 20
        // to a page and is on page 4 with 10.
        bar->setValue(m_firstShown[size_t(grid)] / PageSize(grid));
    }
    ListBoth();
}

void CBuJianDlg::ListBoth()
{
    ListSwatches(0);
    ListSwatches(1);
}

void CBuJianDlg::ListSwatches(int grid)
{
    // Hides the whole half first, so a short last page leaves no swatch of the page before it.
    for (int index = 0; index < GridCapacity; ++index)
        m_swatches[size_t(grid * GridCapacity + index)]->hide();
    const QString owner = MemberOwner();
    if (!m_context || owner.isEmpty() || !HasPlate())
        return;
    const int pageSize = PageSize(grid);
    QList<PlateMember> members;
    // Only the rows of the visible page are fetched: page 2 with 20 to a page starts at row 40.
    PlateStore(m_context->DataSet(), m_context->UserCode())
        .Members(m_source, owner, grid == 0, m_scroll[size_t(grid)]->value() * pageSize, pageSize, members);
    for (int k = 0; k < members.size() && k < pageSize; ++k) {
        const PlateMember &member = members[k];
        CColorButton *swatch = m_swatches[size_t(grid * GridCapacity + k)];
        swatch->SetColor(member.colour);
        // The member has one name here, and all three name fields, 0 to 2, receive it.
        for (int field = kInfoName; field < kInfoColorNo; ++field)
            swatch->m_strInfo[size_t(field)] = member.name;
        swatch->m_strInfo[kInfoColorNo] = member.colorNo;
        swatch->m_strInfo[kInfoColorNo + 1] = member.colorNo;
        swatch->m_strInfo[kInfoPantone] = member.newPantoneNo;
        // The key ties the swatch to its database row; editing and deleting work from it.
        swatch->m_strInfo[kInfoKey] = member.mid;
        swatch->setToolTip(SwatchTip(member));
        swatch->show();
        swatch->update();
    }
}

// The listing follows from the bar's valueChanged signal, so asking for the page already shown
// does nothing.
void CBuJianDlg::ScrollTo(int grid, int page)
{
    m_scroll[size_t(grid)]->setValue(page);
}

void CBuJianDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    // The ids of both grids form one range, and the distance from its start is the index in
    // m_swatches.
    if (message == WM_CTRL_CLICKED && wParam >= FirstSwatchId && wParam < FirstSwatchId + 2 * GridCapacity) {
        OnSwatchClicked(int(wParam - FirstSwatchId));
        return;
    }
    // The click only notes which brush colour is to be set, 1 for the centre and 2 for the edge.
    // The next swatch click supplies it.
    if (message == WM_CTRL_CLICKED && (wParam == BrushCentreColour || wParam == BrushEdgeColour)) {
        m_nBrushPick = wParam == BrushCentreColour ? 1 : 2;
        return;
    }
    if (message == WM_NOTIFY && wParam == SplitterId) {
        // For this message lParam carries the address of a SplitterNotify, so the sender's id is
        // checked before the cast.
        OnSplitterMoved(reinterpret_cast<const SplitterNotify *>(lParam)->distance);
        return;
    }
    CResizableDialog::OnControlNotify(message, wParam, lParam);
}

void CBuJianDlg::OnSplitterMoved(int distance)
{
    // The distance is relative to the present height. The clamp keeps the result within what
    // PlaceGrids accepts, so the drag is not thrown back to half.
    m_nMainHeight = std::clamp(m_nMainHeight + distance, 0, std::max(0, m_grids->height() - kSplitterHeight));
    PlaceGrids();
    update();
}

void CBuJianDlg::OnSwatchClicked(int index)
{
    setCursor(Qt::ArrowCursor);
    CColorButton *clicked = m_swatches[size_t(index)];
    // A waiting brush colour takes this click for itself: the selection and the armed fill stay as
    // they were.
    if (m_nBrushPick != 0) {
        m_brushColours[size_t(m_nBrushPick - 1)]->SetColor(clicked->GetColor());
        m_nBrushPick = 0;
        if (m_context)
            m_context->SetEffectBrush(Brush(m_brush->currentIndex() - 1));
        return;
    }
    if (index != m_nSelected) {
        if (m_nSelected >= 0) {
            m_swatches[size_t(m_nSelected)]->m_bSelected = false;
            m_swatches[size_t(m_nSelected)]->update();
        }
        m_nSelected = index;
        clicked->m_bSelected = true;
        clicked->update();
        const COLORREF colour = clicked->GetColor();
        CHslColor hsl(colour);
        // A COLORREF holds red in the lowest byte, then green, then blue. 0x00336699 gives 153,
        // 102 and 51, followed by the three values on the 240 scale.
        m_readouts = {int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF),
                      hsl.HueOn240(),     hsl.SaturationOn240(),   hsl.LightnessOn240()};
    }
    // Reached also when the swatch was already selected, so a second click arms the fill again.
    if (!m_context)
        return;
    m_context->ClearCheckedTool();
    const int mode = m_brush->currentIndex();
    if (mode == 0)
        m_context->ArmBasicFill({clicked->GetColor(), clicked->m_strInfo[kInfoName],
                                 clicked->m_strInfo[kInfoColorNo], clicked->m_strInfo[kInfoPantone]});
    else if (mode > 0)
        m_context->StartEffectFill(Brush(mode - 1));
    m_context->SetToolTreeItem(kSwatchTreeItem);
}

void CBuJianDlg::OnBrushModeChanged(int mode)
{
    if (!m_context)
        return;
    // Entry 0 of the list is the plain fill and the effects count from 0 behind it, so entry 1
    // becomes mode 0. An index of -1, when no entry is chosen, matches neither branch.
    if (mode > 0) {
        m_context->StartEffectFill(Brush(mode - 1));
    } else if (mode == 0 && m_nSelected >= 0) {
        m_context->StartPlainFill(m_swatches[size_t(m_nSelected)]->GetColor());
    }
}

EffectBrush CBuJianDlg::Brush(int mode) const
{
    return {mode, m_brushColours[0]->GetColor(), m_brushColours[1]->GetColor()};
}

void CBuJianDlg::OnAddMember()
{
    // With a category selected the owner is set but is no plate, so both have to be checked.
    if (!m_context || m_bNoPlate || m_strOwner.isEmpty())
        return;
    const std::optional<COLORREF> chosen = m_chooseColour(m_crLastColour, this);
    if (!chosen)
        return;
    // Kept even if the next dialog is cancelled, so the colour choice opens on it the next time.
    m_crLastColour = *chosen;
    CPlateColorDlg dialog(*m_context, this);
    dialog.m_nMode = CPlateColorDlg::NewMember;
    // For a new member the record id is the key of the plate; OnEditMember passes the key of the
    // member itself in the same field.
    dialog.m_strRecordID = m_strOwner;
    dialog.m_crColor = *chosen;
    if (dialog.DoModal() != CPlateColorDlg::ResultSaved)
        return;
    // Counting first puts both bars back to the first page, which is where the listing then reads
    // from.
    CountMembers();
    ListBoth();
}

const CColorButton *CBuJianDlg::SelectedMember() const
{
    // The selected index outlives a new listing, so a hidden swatch means that no member stands
    // there any more. The check of m_context lets callers use it without testing it again.
    if (!m_context || m_nSelected < 0 || m_swatches[size_t(m_nSelected)]->isHidden())
        return nullptr;
    return m_swatches[size_t(m_nSelected)];
}

void CBuJianDlg::OnEditMember()
{
    const CColorButton *swatch = SelectedMember();
    if (!swatch)
        return;
    CPlateColorDlg dialog(*m_context, this);
    dialog.m_nMode = CPlateColorDlg::EditMember;
    dialog.m_strRecordID = swatch->m_strInfo[kInfoKey];
    dialog.m_strName = swatch->m_strInfo[kInfoName];
    // The swatch keeps only one name, so both name fields of the dialog start with the same text.
    dialog.m_strNameEN = swatch->m_strInfo[kInfoName];
    dialog.m_strColorNo = swatch->m_strInfo[kInfoColorNo];
    dialog.m_crColor = swatch->GetColor();
    // The half of the swatch array tells the kind: indexes below GridCapacity are main colours.
    dialog.m_bMain = m_nSelected < GridCapacity;
    if (dialog.DoModal() != CPlateColorDlg::ResultSaved)
        return;
    CountMembers();
    ListBoth();
}

void CBuJianDlg::OnDeleteMember()
{
    const CColorButton *swatch = SelectedMember();
    if (!swatch)
        return;
    PlateStore(m_context->DataSet(), m_context->UserCode()).DeleteMember(swatch->m_strInfo[kInfoKey]);
    CountMembers();
    ListBoth();
}

void CBuJianDlg::AddLibraryColours(bool main)
{
    const QString owner = MemberOwner();
    if (!m_context || owner.isEmpty())
        return;
    CPantoneCardDlg card(*m_context, this);
    if (card.DoModal() != CPantoneCardDlg::OkButton)
        return;
    PlateStore(m_context->DataSet(), m_context->UserCode())
        .AddLibraryColours(card.SelectedColours(), owner, main);
    CountMembers();
    ListSwatches(main ? 0 : 1);
}

void CBuJianDlg::OnSyncToggle()
{
    // Only the flag is changed here. The context hears of a theme at the next selection in the
    // tree, in OnTreeSelChanged.
    m_bSync = !m_bSync;
    m_sync->setChecked(m_bSync);
    m_sync->setText(m_bSync ? QStringLiteral("⇄") : QStringLiteral("■"));
    m_sync->setToolTip(ColourText(m_bSync ? 62103 : 62102));
}

void CBuJianDlg::OnTreeRightClick(QPoint treePoint)
{
    if (m_source != PlateSource::Custom)
        return;
    // The signal gives the point in the coordinates of the viewport. A result that is none of the
    // plate commands ends in the default branch.
    OnPlateCommand(TrackLanguageMenu(PlateMenu, 0, m_tree->viewport()->mapToGlobal(treePoint), this));
}

void CBuJianDlg::OnPlateCommand(int command)
{
    if (!m_context)
        return;
    PlateStore store(m_context->DataSet(), m_context->UserCode());
    switch (command) {
    case AddCategoryCommand:
        if (const std::optional<QString> name = m_context->AskName(ColourText(62045))) {
            store.InsertCategory(*name);
            FillPlateTree();
        }
        break;
    case AddPlateCommand: {
        // A plate goes into the selected category; with nothing selected there is none to add to.
        QTreeWidgetItem *item = m_tree->currentItem();
        if (!item)
            return;
        // With a plate selected, its parent is the category, so the new plate becomes its
        // neighbour.
        const QString category = (item->parent() ? item->parent() : item)->data(0, kPlateKey).toString();
        if (const std::optional<QString> name = m_context->AskName(ColourText(62044))) {
            store.InsertPlate(category, *name);
            FillPlateTree();
        }
        break;
    }
    case DeleteCategoryCommand:
    case DeletePlateCommand: {
        if (m_strOwner.isEmpty())
            return;
        const QString question = command == DeleteCategoryCommand ? QStringLiteral("是否删除大类")
                                                                  : QStringLiteral("是否删除小类");
        // Any answer but Yes leaves the data and the selection alone.
        if (AfxShowMessageBox(AfxGetAppTitle(), question, MB_YESNO) != IDYES)
            return;
        store.DeleteOwnCategoryOrPlate(m_strOwner);
        // The key of the deleted row must not stay current. With an empty owner CountMembers sets
        // both counts to 0, and ListBoth leaves the grids empty.
        m_strOwner.clear();
        m_bNoPlate = true;
        SetMemberButtons(false);
        FillPlateTree();
        CountMembers();
        ListBoth();
        break;
    }
    default:
        break;
    }
}
