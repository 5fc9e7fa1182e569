/*
 * Lets the user pick a fabric by category and page and add it to a scheme as a texture region.
 * Selecting a category counts its fabrics and loads the first page into the picture buttons; a
 * click on a picture fills m_region, which the add button hands to the scheme and the context. A
 * filled m_region.picture is the sign that a fabric is picked: changing category or page clears
 * it, and adding then does nothing until the next click. The dialog stays open after an addition,
 * so several fabrics can be added in one run.
 */
#include "CDaoAddMat.h"

#include "MaterialCategoryCommands.h"

#include "draw/colours/ColourTexts.h"
#include "draw/colours/FabricCategoryTree.h"
#include "draw/colours/MaterialPictureButtons.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/ControlMessages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CDaoAddMat::CDaoAddMat(MaterialContext &context, SchemeElements *scheme, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_wndTree(Numbered(new QTreeWidget(this), TreeId)),
      m_btnPageUp(Numbered(new QPushButton(QStringLiteral("▲"), this), PageUpButton)),
      m_btnPageDown(Numbered(new QPushButton(QStringLiteral("▼"), this), PageDownButton)), m_context(context),
      m_pScheme(scheme)
{
    setWindowTitle(QStringLiteral("增加面料:"));
    // No fill until a fabric is picked.
    m_region.fillKind = 0;
    m_wndTree->setHeaderHidden(true);
    m_wndTree->setMinimumWidth(200);

    QWidget *pictures = CreateMaterialPictureButtons(
        this, QSize(90, 70), m_aButtons,
        [this](int message, qint64 wParam, qint64 lParam) { OnControlNotify(message, wParam, lParam); });
    // Set from the start, so that the first click already has a former button to pass to
    // SelectMaterialButton.
    m_pSelected = m_aButtons.front();

    m_btnPageUp->setToolTip(ColourText(61841));
    m_btnPageDown->setToolTip(ColourText(61842));
    auto *pages = new QHBoxLayout;
    pages->addWidget(m_btnPageUp);
    pages->addStretch(1);
    pages->addWidget(m_btnPageDown);
    auto *right = new QVBoxLayout;
    right->addWidget(pictures, 1);
    right->addLayout(pages);

    auto *add = Numbered(new QPushButton(QStringLiteral("增加"), this), AddButton);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    // Push buttons in a QDialog are auto-default, and Enter could press one of them unasked.
    for (QPushButton *button : {add, ok, cancel, m_btnPageUp, m_btnPageDown})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {add, ok, cancel})
        buttons->addWidget(button);
    auto *top = new QHBoxLayout;
    top->addWidget(m_wndTree);
    top->addLayout(right, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addLayout(buttons);

    connect(m_wndTree, &QTreeWidget::currentItemChanged, this, &CDaoAddMat::OnSelChangedTree);
    connect(m_btnPageUp, &QPushButton::clicked, this, &CDaoAddMat::OnPageUp);
    connect(m_btnPageDown, &QPushButton::clicked, this, &CDaoAddMat::OnPageDown);
    connect(add, &QPushButton::clicked, this, &CDaoAddMat::OnAdd);
    connect(ok, &QPushButton::clicked, this, &CDaoAddMat::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &CDaoAddMat::reject);
    resize(620, 420);
}

bool CDaoAddMat::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The tree's signal is connected already and filling the tree may raise it, so the page state
    // is reset first.
    m_nPage = 0;
    m_nPictureCount = 0;
    QList<WorkRoomCategory> categories;
    WorkRoomStore(m_context.DataSet()).Categories(categories);
    FillFabricCategoryTree(*m_wndTree, categories);
    return true;
}

QStringList CDaoAddMat::SelectedPath() const
{
    return CategoryPath(m_wndTree->currentItem());
}

void CDaoAddMat::OnSelChangedTree()
{
    m_nPage = 0;
    m_btnPageUp->hide();
    // A negative count is taken as 0 and shows an empty page.
    m_nPictureCount =
        std::max(0, WorkRoomStore(m_context.DataSet()).Count(WorkRoomList::Category, SelectedPath(), {}));
    // Rounds up: if a page held 10, 25 fabrics would give (25 + 9) / 10 = 3 pages, and none would
    // give 0.
    m_nPageCount = (m_nPictureCount + WorkRoomStore::PageSize - 1) / WorkRoomStore::PageSize;
    m_btnPageDown->setVisible(m_nPageCount > 1);
    LoadPicturePage();
    m_region.picture.clear();
}

// Hides the buttons and empties m_items first, so an empty category keeps nothing of the page
// before. A page that cannot be read ends the dialog with 0.
void CDaoAddMat::LoadPicturePage()
{
    for (CMatPicButton *button : m_aButtons)
        button->hide();
    m_items.clear();
    if (m_nPictureCount <= 0)
        return;
    QList<WorkRoomItem> items;
    if (!WorkRoomStore(m_context.DataSet())
             .Page(WorkRoomList::Category, SelectedPath(), {}, m_nPage, items)) {
        EndDialog(0);
        return;
    }
    m_items = items;
    ShowMaterialPage(m_aButtons, m_items);
}

void CDaoAddMat::OnPageUp()
{
    if (m_nPage <= 0)
        return;
    m_region.picture.clear();
    // Leaving the last page makes a next page certain, so the down button is shown again without a
    // test.
    if (--m_nPage == 0)
        m_btnPageUp->hide();
    m_btnPageDown->show();
    LoadPicturePage();
}

void CDaoAddMat::OnPageDown()
{
    if (m_nPage + 1 >= m_nPageCount)
        return;
    m_region.picture.clear();
    // Pages count from 0: with three pages the button goes when page 2 is reached.
    if (++m_nPage == m_nPageCount - 1)
        m_btnPageDown->hide();
    m_btnPageUp->show();
    LoadPicturePage();
}

void CDaoAddMat::OnPictureClicked(int controlId)
{
    // m_items holds the current page only, so the button's offset is also the item's index.
    const int index = controlId - FirstPicture;
    if (index < 0 || index >= WorkRoomStore::PageSize)
        return;
    SelectMaterialButton(m_pSelected, m_aButtons[size_t(index)]);
    if (index >= m_items.size())
        return;
    m_region.stateWord = 1;
    m_region.fillKind = FillColorRegion::KindTexture;
    m_region.picture = m_items[index].picture;
    m_region.matInfo = m_items[index].record;
}

// Without a scheme, or with no fabric picked, nothing is added. The same region goes to both
// receivers.
void CDaoAddMat::OnAdd()
{
    if (!m_pScheme || m_region.picture.isEmpty())
        return;
    m_pScheme->AppendFabricRegion(m_region);
    m_context.AddTemporaryRegion(m_region);
}

// The fabrics were added by OnAdd already; confirming only saves the style task and closes.
void CDaoAddMat::OnConfirm()
{
    m_context.SaveActiveStyleTask();
    EndDialog(ResultOk);
}

void CDaoAddMat::reject()
{
    // Only ends the dialog; regions added before are not taken back here.
    EndDialog(ResultCancel);
}

void CDaoAddMat::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_CTRL_CLICKED)
        OnPictureClicked(int(wParam));
    else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}
