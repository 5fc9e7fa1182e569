/*
 * A panel for browsing materials page by page and filling with the one clicked. m_nListMode
 * decides what is listed: a fabric category, the current theme, or a theme chosen in the tree. A
 * mode button fills the tree, then ShowPageButtons counts the entries and ShowMatPage loads one
 * page into m_items, whose positions match m_matButtons. Clicking a picture sends its entry and
 * the slider values to the context; moving a slider sends new values. InitOnFirstShow has to run
 * before the sliders are read for real, and most actions do nothing until m_context is set.
 */
#include "CWorkRoomDlg.h"

#include "ColourContext.h"
#include "ColourTexts.h"
#include "FabricCategoryTree.h"
#include "MaterialPictureButtons.h"
#include "PlateStore.h"
#include "ThemeTree.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/imaging/CDaoCreateStructDlg.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Label, range and starting value of one slider.
struct SliderSpec
{
    const char *label;
    int minimum, maximum, start;
};

// The order is shared with SliderIds, m_sliders, the parameters of SetFillValues and the values
// returned by SliderPositions.
constexpr SliderSpec Sliders[] = {{"透明度:", 1, 10, 10},
                                  {"缩放值:", 1, 100, 10},
                                  {"旋转角:", -180, 180, 0},
                                  {"偏移X:", -50, 50, 0},
                                  {"偏移Y:", -50, 50, 0}};

void RegisterMenus()
{
    // The static initialiser runs once per process, so opening the dialog again does not register
    // the menus twice.
    static const bool registered = [] {
        MenuResources::registerMenu(CWorkRoomDlg::TreeMenu, [](QMenu &menu) {
            QMenu *types = menu.addMenu(QStringLiteral("物料分类"));
            SetCommandId(types->addAction(QStringLiteral("新增物料")), CWorkRoomDlg::NewMaterialCommand);
            // Captions pair with CategoryCommands by index, so that array must not have more
            // entries than there are captions. Deleting comes last, which OnCategoryCommand relies
            // on.
            const char *const captions[] = {"新增大类", "新增小类", "编辑类别", "删除类别"};
            for (size_t index = 0; index < CWorkRoomDlg::CategoryCommands.size(); ++index)
                SetCommandId(types->addAction(QString::fromUtf8(captions[index])),
                             CWorkRoomDlg::CategoryCommands[index]);
        });
        MenuResources::registerMenu(CWorkRoomDlg::MaterialMenu, [](QMenu &menu) {
            QMenu *materials = menu.addMenu(QStringLiteral("物料"));
            SetCommandId(materials->addAction(QStringLiteral("物料删除")),
                         CWorkRoomDlg::DeleteMaterialCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

CWorkRoomDlg::CWorkRoomDlg(QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_wndTree(Numbered(new QTreeWidget(this), TreeId)),
      m_radBasic(Numbered(new QRadioButton(QStringLiteral("基础物料"), this), BasicMaterialsButton)),
      m_radCurrentTheme(Numbered(new QRadioButton(QStringLiteral("当前主题"), this), CurrentThemeButton)),
      m_radThemePlate(Numbered(new QRadioButton(QStringLiteral("主题色板"), this), ThemePlateButton)),
      m_chkUserMaterials(Numbered(new QCheckBox(QStringLiteral("用户物料"), this), UserMaterialsBox)),
      m_btnPageUp(Numbered(new QPushButton(QStringLiteral("▲"), this), PageUpButton)),
      m_btnPageDown(Numbered(new QPushButton(QStringLiteral("▼"), this), PageDownButton)),
      m_btnLock(Numbered(new QPushButton(QStringLiteral("锁住"), this), LockButton)),
      m_wndSwatch(new CColorSwatchButton(this, SwatchButton))
{
    RegisterMenus();
    auto *column = new QVBoxLayout(this);
    auto *modes = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    for (QRadioButton *radio : {m_radBasic, m_radCurrentTheme, m_radThemePlate}) {
        group->addButton(radio);
        modes->addWidget(radio);
    }
    column->addLayout(modes);
    auto *search = new QHBoxLayout;
    auto *allMaterials = Numbered(new QCheckBox(QStringLiteral("所有物料"), this), AllMaterialsBox);
    allMaterials->setChecked(true);
    allMaterials->hide();
    auto *searchText = Numbered(new QLineEdit(this), SearchEdit);
    auto *searchButton = Numbered(new QPushButton(QStringLiteral("查询"), this), SearchButton);
    searchText->setEnabled(false);
    searchButton->setEnabled(false);
    searchButton->setAutoDefault(false);
    search->addWidget(m_chkUserMaterials);
    search->addWidget(searchText, 1);
    search->addWidget(searchButton);
    column->addLayout(search);
    m_wndTree->setHeaderHidden(true);
    // Mouse events of a tree widget go to its viewport, so a filter on the tree itself would miss
    // the right clicks.
    m_wndTree->viewport()->installEventFilter(this);
    column->addWidget(m_wndTree, 2);

    // Clicks on the picture buttons come back as messages through OnControlNotify, not as Qt
    // signals.
    QWidget *pictures = CreateMaterialPictureButtons(
        this, QSize(60, 60), m_matButtons,
        [this](int message, qint64 wParam, qint64 lParam) { OnControlNotify(message, wParam, lParam); });
    for (CMatPicButton *button : m_matButtons)
        button->installEventFilter(this);
    // Never null from here on; eventFilter uses it without a check.
    m_pSelectedButton = m_matButtons.front();
    column->addWidget(pictures, 3);

    auto *tools = new QHBoxLayout;
    m_btnPageUp->setToolTip(ColourText(61841));
    m_btnPageDown->setToolTip(ColourText(61842));
    auto *weave = Numbered(new QPushButton(QStringLiteral("组织图"), this), WeaveEditorButton);
    weave->setToolTip(ColourText(61943));
    m_btnLock->setToolTip(ColourText(62102));
    m_wndSwatch->SetColor(0);
    m_wndSwatch->setFixedSize(24, 24);
    for (QPushButton *button : {m_btnPageUp, m_btnPageDown, weave, m_btnLock}) {
        button->setAutoDefault(false);
        tools->addWidget(button);
    }
    tools->addWidget(m_wndSwatch);
    column->addLayout(tools);

    auto *values = new QGridLayout;
    for (size_t index = 0; index < m_sliders.size(); ++index) {
        values->addWidget(new QLabel(QString::fromUtf8(Sliders[index].label), this), int(index), 0);
        auto *slider = new CSliderStatic(this, SliderIds[index]);
        slider->setMinimumSize(120, 18);
        values->addWidget(slider, int(index), 1);
        m_sliders[index] = slider;
    }
    column->addLayout(values);

    connect(m_radBasic, &QRadioButton::clicked, this, &CWorkRoomDlg::OnRadBasicmat);
    connect(m_radCurrentTheme, &QRadioButton::clicked, this, &CWorkRoomDlg::OnRadCurTheme);
    connect(m_radThemePlate, &QRadioButton::clicked, this, &CWorkRoomDlg::OnRadThemePlate);
    connect(m_wndTree, &QTreeWidget::currentItemChanged, this, &CWorkRoomDlg::OnSelChangedTree);
    connect(m_btnPageUp, &QPushButton::clicked, this, &CWorkRoomDlg::OnBtnPageUp);
    connect(m_btnPageDown, &QPushButton::clicked, this, &CWorkRoomDlg::OnBtnPageDown);
    connect(m_btnLock, &QPushButton::clicked, this, &CWorkRoomDlg::OnBtnLock);
    connect(weave, &QPushButton::clicked, this, &CWorkRoomDlg::OnBtnCreateStruct);
}

// Runs its body once. The context should be set before the first show, because the flag is set
// even without one and the opening list would then not be loaded here.
void CWorkRoomDlg::InitOnFirstShow()
{
    if (m_bFirstShowDone)
        return;
    m_nCurPage = 0;
    m_nRecordCount = 0;
    m_btnPageUp->hide();
    m_btnPageDown->hide();
    for (size_t index = 0; index < m_sliders.size(); ++index) {
        m_sliders[index]->SetValueRange(Sliders[index].minimum, Sliders[index].maximum, false);
        m_sliders[index]->SetStep(10);
        m_sliders[index]->SetValue(Sliders[index].start);
    }
    EnableFillControls(false);
    if (m_context)
        OnRadBasicmat();
    m_bFirstShowDone = 1;
}

void CWorkRoomDlg::SetFillValues(int transparency, int scale, int rotation, int offsetX, int offsetY)
{
    const int values[] = {transparency, scale, rotation, offsetX, offsetY};
    for (size_t index = 0; index < m_sliders.size(); ++index)
        m_sliders[index]->SetValue(values[index]);
    update();
}

void CWorkRoomDlg::EnableFillControls(bool enable)
{
    for (CSliderStatic *slider : m_sliders)
        slider->setEnabled(enable);
    update();
}

// Before the first show the sliders have not been given their ranges and values, so the starting
// values are returned instead.
TextureValues CWorkRoomDlg::SliderPositions() const
{
    if (!m_bFirstShowDone)
        return {Sliders[0].start, Sliders[1].start, Sliders[2].start, Sliders[3].start, Sliders[4].start};
    return {m_sliders[0]->GetValue(), m_sliders[1]->GetValue(), m_sliders[2]->GetValue(),
            m_sliders[3]->GetValue(), m_sliders[4]->GetValue()};
}

// Scales the two offsets from slider units to the context's material move: with a move of 100,
// slider position 25 becomes 50. Without a context the move is 50, which leaves the offsets
// unchanged.
TextureValues CWorkRoomDlg::FillValues() const
{
    const int move = m_context ? m_context->MaterialMove() : 50;
    TextureValues values = SliderPositions();
    // The offsets' slider maximum is 50.
    values.offsetX = values.offsetX * move / 50;
    values.offsetY = values.offsetY * move / 50;
    return values;
}

// Reads categories in Category mode only; in another mode the tree is filled from an empty list.
// The mode must therefore be set before the call.
void CWorkRoomDlg::InitTree()
{
    m_nCurPage = 0;
    QList<WorkRoomCategory> categories;
    if (m_nListMode == WorkRoomList::Category)
        WorkRoomStore(m_context->DataSet()).Categories(categories);
    FillFabricCategoryTree(*m_wndTree, categories);
}

void CWorkRoomDlg::InitThemeTree()
{
    // Clearing and filling would otherwise run OnSelChangedTree for passing selections. The caller
    // picks the first entry afterwards.
    const QSignalBlocker quiet(m_wndTree);
    m_wndTree->clear();
    m_nCurPage = 0;
    QList<ThemeRow> themes;
    if (PlateStore(m_context->DataSet(), m_context->UserCode()).Themes(themes))
        AddThemeTree(*m_wndTree, themes);
}

QStringList CWorkRoomDlg::SelectedPath() const
{
    return CategoryPath(m_wndTree->currentItem());
}

// The theme whose materials are listed. Empty means there is none, either because the mode is
// Category or because no theme is chosen or current.
QString CWorkRoomDlg::ListOwner() const
{
    if (m_nListMode == WorkRoomList::ThemePlate)
        return m_strSelectedTheme;
    if (m_nListMode == WorkRoomList::CurrentTheme && m_context)
        return m_context->CurrentThemeOwner().value_or(QString());
    return {};
}

// Starts the list again at its first page. The current theme's list does not depend on the tree,
// so selection changes are ignored in that mode.
void CWorkRoomDlg::OnSelChangedTree()
{
    if (!m_context || m_nListMode == WorkRoomList::CurrentTheme)
        return;
    m_nCurPage = 0;
    if (m_nListMode == WorkRoomList::ThemePlate) {
        const QTreeWidgetItem *item = m_wndTree->currentItem();
        // Themes are the children and theme types the top level, so only an item with a parent is
        // a theme. Its position is passed on as type index and index within the type, and only
        // while synchronising is switched on.
        if (m_bThemeSync && item && item->parent())
            m_context->SetCurrentThemePosition(
                m_wndTree->indexOfTopLevelItem(item->parent()),
                item->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(item)));
        // Selecting a theme type clears the key, which makes ListOwner empty and the page blank.
        m_strSelectedTheme = item && item->parent() ? item->data(0, Qt::UserRole).toString() : QString();
    }
    ShowPageButtons();
    ShowMatPage();
}

// Expects m_nCurPage to be 0 already: it hides the Up button and offers Down if there is more than
// one page.
void CWorkRoomDlg::ShowPageButtons()
{
    m_btnPageUp->hide();
    m_btnPageDown->hide();
    // A theme type or no theme lists nothing.
    const bool owned = m_nListMode == WorkRoomList::Category || !ListOwner().isEmpty();
    // A negative count is treated as no entries.
    m_nRecordCount =
        owned
            ? std::max(WorkRoomStore(m_context->DataSet()).Count(m_nListMode, SelectedPath(), ListOwner()), 0)
            : 0;
    // Rounds up: no entries give 0 pages, exactly PageSize entries give 1, and one more gives 2.
    m_nPageCount = (m_nRecordCount + WorkRoomStore::PageSize - 1) / WorkRoomStore::PageSize;
    m_btnPageDown->setVisible(m_nPageCount > 1);
}

void CWorkRoomDlg::ShowMatPage()
{
    for (CMatPicButton *button : m_matButtons)
        button->hide();
    // Emptied before any early return, so that a click or delete cannot act on an entry of the
    // page shown before.
    m_items.clear();
    if (m_nRecordCount <= 0)
        return;
    // Read into a local list, so a failed read leaves m_items empty and the buttons hidden.
    QList<WorkRoomItem> items;
    if (!WorkRoomStore(m_context->DataSet())
             .Page(m_nListMode, SelectedPath(), ListOwner(), m_nCurPage, items))
        return;
    m_items = items;
    ShowMaterialPage(m_matButtons, m_items);
}

void CWorkRoomDlg::OnBtnPageUp()
{
    if (m_nCurPage <= 0)
        return;
    // Page numbers start at 0, so reaching 0 means there is nothing further up. Down is shown
    // again because the page just left lies below.
    if (--m_nCurPage == 0)
        m_btnPageUp->hide();
    m_btnPageDown->show();
    ShowMatPage();
}

void CWorkRoomDlg::OnBtnPageDown()
{
    if (m_nCurPage + 1 >= m_nPageCount)
        return;
    // With 3 pages, going from page 1 to page 2 makes 2 + 1 equal 3, so Down disappears on the
    // last page.
    if (++m_nCurPage + 1 == m_nPageCount)
        m_btnPageDown->hide();
    m_btnPageUp->show();
    ShowMatPage();
}

// Switching synchronising on does not pass on the theme already selected; that happens at the next
// selection change.
void CWorkRoomDlg::OnBtnLock()
{
    m_bThemeSync = !m_bThemeSync;
    m_btnLock->setText(m_bThemeSync ? QStringLiteral("同步") : QStringLiteral("锁住"));
    m_btnLock->setToolTip(ColourText(m_bThemeSync ? 62103 : 62102));
}

// Also called on first show and after a category is deleted, hence the setChecked. That does not
// emit clicked, so the slot is not entered again.
void CWorkRoomDlg::OnRadBasicmat()
{
    if (!m_context)
        return;
    m_chkUserMaterials->setEnabled(true);
    m_nListMode = WorkRoomList::Category;
    m_radBasic->setChecked(true);
    InitTree();
    if (QTreeWidgetItem *first = m_wndTree->topLevelItem(0)) {
        m_wndTree->setCurrentItem(first);
        first->setExpanded(true);
    }
    // Called directly as well, since an empty tree has no first item whose selection would refresh
    // the page.
    OnSelChangedTree();
}

// The mode is set before the tree is refilled, so selection changes caused by that are ignored.
// For the same reason the page has to be loaded here and not through OnSelChangedTree.
void CWorkRoomDlg::OnRadCurTheme()
{
    if (!m_context)
        return;
    m_chkUserMaterials->setEnabled(false);
    m_nListMode = WorkRoomList::CurrentTheme;
    m_radCurrentTheme->setChecked(true);
    InitTree();
    m_nCurPage = 0;
    ShowPageButtons();
    ShowMatPage();
}

void CWorkRoomDlg::OnRadThemePlate()
{
    if (!m_context)
        return;
    m_chkUserMaterials->setEnabled(false);
    m_strSelectedTheme.clear();
    m_nListMode = WorkRoomList::ThemePlate;
    m_radThemePlate->setChecked(true);
    InitThemeTree();
    // The first top-level item is a theme type, so the list is empty until the user picks a theme
    // under it.
    if (QTreeWidgetItem *first = m_wndTree->topLevelItem(0)) {
        m_wndTree->setCurrentItem(first);
        first->setExpanded(true);
    }
    OnSelChangedTree();
}

// For a click wParam is the control id of the picture button. Slider messages carry nothing that
// is used, as all five positions are read again.
void CWorkRoomDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message == WM_CTRL_CLICKED)
        OnMatBtnClick(int(wParam));
    else if (message == WM_SLIDER_MOVING || message == WM_SLIDER_MOVED)
        OnSliderChange();
}

// If there is no context or it does not accept the values, the sliders are switched off; nothing
// in this class switches them on again by itself.
void CWorkRoomDlg::OnSliderChange()
{
    if (!m_context || !m_context->SetTextureValues(FillValues()))
        EnableFillControls(false);
}

void CWorkRoomDlg::OnMatBtnClick(int controlId)
{
    // The picture buttons need consecutive ids from FirstMaterialButton, in the order of
    // m_matButtons.
    const int index = controlId - FirstMaterialButton;
    if (index < 0 || index >= WorkRoomStore::PageSize)
        return;
    CMatPicButton *clicked = m_matButtons[size_t(index)];
    if (SelectMaterialButton(m_pSelectedButton, clicked)) {
        // The frame and the swatch take the entry's own colour, or 0 for a button without an
        // entry.
        clicked->m_crFrame = index < m_items.size() ? COLORREF(m_items[index].colType) : 0;
        clicked->update();
        m_wndSwatch->SetColor(clicked->m_crFrame);
    }
    if (index >= m_items.size() || !m_context)
        return;
    // Reached whatever SelectMaterialButton returned; the sliders' current values go along with
    // the entry.
    m_context->StartTextureFill({m_items[index].record, m_items[index].picture, FillValues()});
}

void CWorkRoomDlg::OnAddNewMat()
{
    // A category path is passed only in Category mode; in the theme modes the tree selection says
    // nothing about the new material's category.
    if (m_context)
        m_context->OpenNewMaterial(m_nListMode == WorkRoomList::Category ? SelectedPath() : QStringList());
}

// The context gets the command's index in CategoryCommands, not its menu id. Ids that are not in
// the array are ignored.
void CWorkRoomDlg::OnCategoryCommand(int command)
{
    const auto found = std::find(CategoryCommands.begin(), CategoryCommands.end(), command);
    if (!m_context || found == CategoryCommands.end())
        return;
    const int which = int(found - CategoryCommands.begin());
    // After a delete the list starts again from the first category.
    if (m_context->RunFabricCategoryCommand(which, *m_wndTree) && command == CategoryCommands.back() &&
        m_nListMode == WorkRoomList::Category)
        OnRadBasicmat();
}

void CWorkRoomDlg::OnDelMat()
{
    // If the button were not found, the index would be the number of buttons, and the check below
    // turns it away as it does a button without an entry. An entry without a key cannot be deleted
    // either.
    const int index =
        int(std::find(m_matButtons.begin(), m_matButtons.end(), m_pSelectedButton) - m_matButtons.begin());
    if (!m_context || index >= m_items.size() || m_items[index].key.isEmpty())
        return;
    if (AfxShowMessageBox(AfxGetAppTitle(), ColourText(62152), MB_YESNO) != IDYES)
        return;
    WorkRoomStore(m_context->DataSet()).DeleteEntry(m_nListMode, m_items[index], m_context->UserCode());
}

// Opens the context menus on release of the right button and consumes the event when it does; the
// rest goes to the base class. The tree has no menu in ThemePlate mode, where it shows themes
// instead of categories.
bool CWorkRoomDlg::eventFilter(QObject *watched, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
        const QPoint screen = mouse->globalPosition().toPoint();
        if (watched == m_wndTree->viewport() && m_nListMode != WorkRoomList::ThemePlate) {
            // 0 means that the menu was closed without a choice.
            const int command = TrackLanguageMenu(TreeMenu, 0, screen, this);
            if (command == NewMaterialCommand)
                OnAddNewMat();
            else if (command)
                OnCategoryCommand(command);
            return true;
        }
        // Only the selected picture has a menu, because OnDelMat deletes the entry of
        // m_pSelectedButton. A hidden button has no entry on this page.
        if (watched == m_pSelectedButton && m_pSelectedButton->isVisible()) {
            if (TrackLanguageMenu(MaterialMenu, 0, screen, this) == DeleteMaterialCommand)
                OnDelMat();
            return true;
        }
    }
    return CResizableDialog::eventFilter(watched, event);
}

void CWorkRoomDlg::OnBtnCreateStruct()
{
    CDaoCreateStructDlg editor(m_strProgramFolder);
    editor.DoModal();
}
