// The document manager's window: its controls, the close button and the activation.
#include "CDocPictureBox.h"
#include "CDocTreeManagerDlg.h"
#include "DocTreeLabelDelegate.h"
#include "DocTreeMenus.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ScreenPlaces.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The parent given here owns the group box; the layouts later only place it.
QGroupBox *Group(QWidget *parent, int id, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    SetControlId(group, id);
    return group;
}

} // namespace

CDocTreeManagerDlg::CDocTreeManagerDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    BuildWindow();
}

CDocTreeManagerDlg::~CDocTreeManagerDlg() = default;

// Builds the controls in code, giving them the numbers by which they are known as dialog controls.
// The boxes and the tree come first, because the layouts and connections below use them.
void CDocTreeManagerDlg::BuildWindow()
{
    setWindowTitle(QStringLiteral("文档管理"));
    RegisterDocTreeMenus();
    // The boxes start as children of the dialog. Adding one to a group's layout further down makes
    // it a child of that group, but this dialog remains its event filter.
    for (int box = 1; box <= BoxCount; ++box) {
        m_boxes[box - 1] = new CDocPictureBox(this);
        SetControlId(m_boxes[box - 1], BoxControls[box - 1]);
        m_boxes[box - 1]->installEventFilter(this);
    }
    m_tree = new QTreeWidget(this);
    SetControlId(m_tree, 1250);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(200);
    // Mouse events over the items reach the viewport and not the tree widget, so the filter has to
    // sit there for eventFilter to see right clicks.
    m_tree->viewport()->installEventFilter(this);
    m_tree->setItemDelegate(new DocTreeLabelDelegate(
        [this](const QModelIndex &index, const QString &text) {
            // Handled once the editor has closed: the handler may show a message box.
            QMetaObject::invokeMethod(
                this,
                [this, item = QPersistentModelIndex(index), text] {
                    // The tree may have been refilled between the end of editing and this queued
                    // call. The persistent index then turns invalid and the text is dropped, where
                    // a plain item pointer would dangle. With this as the context object, the call
                    // is also dropped if the dialog is destroyed first.
                    if (item.isValid())
                        OnEndLabelEdit(m_tree->itemFromIndex(item), text);
                },
                Qt::QueuedConnection);
        },
        m_tree));
    // The styles the tree lists where they show, named 文档管理/<label>, the items of an
    // expanded one, named 文档管理/<label>/<item label>, and the picture boxes that show a
    // drawing, named 文档管理/box/<number>.
    ScreenPlaces::instance().add(m_tree, [this] {
        // The lambda works the places out anew at each call, so scrolling, expanding or moving the
        // window needs no update here. It gives an empty list while the tree is hidden.
        ScreenPlaces::Places places;
        if (!m_tree->isVisible())
            return places;
        // Stops before the match boxes. A box counts only if it is visible and has a file key, so
        // an empty box is left out; box 2 with a file is named 文档管理/box/2.
        for (int box = 1; box < FirstMatchBox; ++box)
            if (const CDocPictureBox *shown = Box(box);
                shown && shown->isVisible() && !FileKey(box).isEmpty())
                places << std::pair{QStringLiteral("%1/box/%2").arg(windowTitle()).arg(box),
                                    QRect(shown->mapToGlobal(QPoint()), shown->size())};
        // Clips the item's rectangle to the viewport before turning it into screen coordinates, so
        // an item scrolled half out of view gives only the half that shows.
        const auto add = [&](QTreeWidgetItem *item, const QString &name) {
            const QRect shown = m_tree->visualItemRect(item).intersected(m_tree->viewport()->rect());
            places << std::pair{name, QRect(m_tree->viewport()->mapToGlobal(shown.topLeft()), shown.size())};
        };
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = m_tree->topLevelItem(i);
            const QString name = windowTitle() + QLatin1Char('/') + item->text(0);
            add(item, name);
            if (item->isExpanded())
                for (int child = 0; child < item->childCount(); ++child)
                    add(item->child(child), name + QLatin1Char('/') + item->child(child)->text(0));
        }
        return places;
    });
    m_editSearch = new QLineEdit(this);
    SetControlId(m_editSearch, 1589);
    auto *search = new QPushButton(QStringLiteral("查"), this);
    SetControlId(search, 1043);
    // Keeps the Enter key in a text field from pressing this button as the dialog's default.
    search->setAutoDefault(false);
    connect(search, &QPushButton::clicked, this, &CDocTreeManagerDlg::OnSearch);
    // The lambda drops the signal's two items; the handler takes no arguments.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { OnTreeSelChanged(); });
    connect(m_tree, &QTreeWidget::itemActivated, this, &CDocTreeManagerDlg::OnItemActivated);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_editSearch, 1);
    searchRow->addWidget(search);
    auto *left = new QVBoxLayout;
    left->addLayout(searchRow);
    left->addWidget(m_tree, 1);

    // The drawings of the node, one box each; the process drawing's box stays hidden.
    auto *drawings = new QHBoxLayout;
    // One row for each group: its control number, its title and the box it holds. The box number
    // also decides two special cases in the loop, so it must match the numbering used by Box.
    const struct
    {
        int group;
        const char *title;
        int box;
    } files[] = {
        {1401, ProductStyleTitle, 1}, {1402, "规格图", 2}, {1405, "缝制样式图", 3}, {1406, "工艺流程图", 4}};
    for (const auto &file : files) {
        QGroupBox *group = Group(this, file.group, QString::fromUtf8(file.title));
        // Kept in a member so that the group can still be reached after this method, which holds
        // the others only in local variables.
        if (file.box == 1)
            m_firstDrawingGroup = group;
        auto *inside = new QVBoxLayout(group);
        Box(file.box)->setMinimumSize(185, 157);
        inside->addWidget(Box(file.box));
        drawings->addWidget(group);
        group->setVisible(file.box != 4);
    }

    QGroupBox *colors = Group(this, 1407, QStringLiteral("配色方案: "));
    auto *colorColumn = new QVBoxLayout(colors);
    auto *colorRow = new QHBoxLayout;
    // The strip has a fixed number of boxes. Further schemes are reached with the bar below, whose
    // changes call ShowColorPage.
    for (int i = 0; i < StripLength; ++i) {
        Box(FirstColorBox + i)->setMinimumSize(120, 110);
        colorRow->addWidget(Box(FirstColorBox + i));
    }
    m_colorBar = new QScrollBar(Qt::Horizontal, colors);
    SetControlId(m_colorBar, 1127);
    colorColumn->addLayout(colorRow);
    colorColumn->addWidget(m_colorBar);
    connect(m_colorBar, &QScrollBar::valueChanged, this, [this] { ShowColorPage(true); });

    QGroupBox *matches = Group(this, 1403, QStringLiteral("产品搭配方案"));
    auto *matchRow = new QHBoxLayout(matches);
    auto *matchColumn = new QVBoxLayout;
    // Starts hidden; nothing in this method shows it.
    m_addMatch = new QPushButton(QStringLiteral("+"), matches);
    SetControlId(m_addMatch, 1042);
    m_addMatch->setAutoDefault(false);
    m_addMatch->hide();
    connect(m_addMatch, &QPushButton::clicked, this, &CDocTreeManagerDlg::OnAddMatch);
    matchColumn->addWidget(m_addMatch, 0, Qt::AlignRight);
    for (int i = 0; i < StripLength; ++i) {
        Box(FirstMatchBox + i)->setMinimumSize(130, 100);
        matchColumn->addWidget(Box(FirstMatchBox + i));
    }
    m_matchBar = new QScrollBar(Qt::Vertical, matches);
    SetControlId(m_matchBar, 1364);
    matchRow->addLayout(matchColumn);
    matchRow->addWidget(m_matchBar);
    connect(m_matchBar, &QScrollBar::valueChanged, this, [this] { ShowMatchPage(); });
    // Both bars move one position at a time, by arrow or by page click, and start from the empty
    // state that SetBar gives for 0.
    for (QScrollBar *bar : {m_colorBar, m_matchBar}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
        SetBar(bar, 0);
    }

    // The file name, make time and maker of a drawing saved on its own.
    auto *info = new QGridLayout;
    const struct
    {
        int id;
        const char *label;
    } texts[] = {{1247, "文件名："}, {1248, "创建时间："}, {1249, "创建人："}};
    // The column count is read again for each pair, so the pairs line up from left to right: a
    // label in column 3 has its value in column 4, and the next label goes to column 5. The value
    // columns share the spare width.
    for (size_t i = 0; i < std::size(texts); ++i) {
        const auto &text = texts[i];
        const int column = info->columnCount();
        info->addWidget(new QLabel(QString::fromUtf8(text.label), this), 0, column);
        auto *value = new QLabel(this);
        m_infoTexts[i] = value;
        SetControlId(value, text.id);
        info->addWidget(value, 0, column + 1);
        info->setColumnStretch(column + 1, 1);
    }

    // Exists under the number IDOK but stays hidden and has no connection here, so the visible way
    // out is the close button.
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    ok->hide();
    auto *close = new QPushButton(QStringLiteral("关   闭"), this);
    SetControlId(close, IDCANCEL);
    close->setAutoDefault(false);
    // Goes to reject and not straight to done, so that the closing flags are set as well.
    connect(close, &QPushButton::clicked, this, &CDocTreeManagerDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(info, 1);
    buttons->addWidget(close);

    auto *right = new QVBoxLayout;
    right->addLayout(drawings);
    right->addWidget(colors);
    right->addStretch(1);
    right->addLayout(buttons);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    body->addWidget(matches);
    // This layout is installed on the dialog itself. The nested ones have no parent widget until
    // they are joined to it, and the widgets in them are laid out from then on.
    auto *column = new QVBoxLayout(this);
    column->addLayout(body);
    resize(1060, 620);
}

// The base class sets itself up first. Editing is limited to the edit key and a click on an item
// already selected, which leaves double click to itemActivated. The tree is filled last.
bool CDocTreeManagerDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    ResetView();
    return true;
}

// Returns the window to its opening state, also after a delete. The streams are released before
// the boxes are drawn, and the filter is cleared before the tree is refilled, so neither works
// from leftovers. The match boxes are not redrawn here; ClearBoxes does that.
void CDocTreeManagerDlg::ResetView()
{
    m_strKeyColumn = QStringLiteral("cCompStyleNo");
    m_nClickedBox = 0;
    for (int box = 1; box <= BoxCount; ++box)
        ReleaseStream(box);
    SetBar(m_colorBar, 0);
    m_strFilter.clear();
    RefillTree();
    for (int box = 1; box < FirstMatchBox; ++box)
        DrawBoxPicture(box);
}

// Serves both the tree's viewport and the picture boxes. The button is read only after the event
// type has been tested, since the cast to a mouse event holds for mouse events alone.
bool CDocTreeManagerDlg::eventFilter(QObject *watched, QEvent *event)
{
    const bool rightPress = event->type() == QEvent::MouseButtonPress &&
                            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    const bool rightRelease = event->type() == QEvent::MouseButtonRelease &&
                              static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    if (watched == m_tree->viewport()) {
        // A right click leaves the selection alone: the tree's commands act on the selected item.
        if (rightRelease)
            OnTreeRClick(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        // Both halves of a right click are swallowed; if the press alone reached the tree, it
        // would move the selection. Other events go on to the tree.
        return rightPress || rightRelease;
    }
    // The menu opens on release, and the event still goes on to the base class.
    if (rightRelease)
        ShowBoxMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

// The flags are set before done, because done ends the dialog and code waiting for it may read
// them at once.
void CDocTreeManagerDlg::reject()
{
    theApp.m_bDocManagerCancelled = 1;
    theApp.m_bDocManagerClosed = 1;
    done(IDCANCEL);
}

bool CDocTreeManagerDlg::event(QEvent *event)
{
    // The base class handles the event first and its answer is returned unchanged; the step below
    // only adds to it. Whenever this window is activated, painting of the main window is switched
    // on again, provided there is one.
    const bool handled = CBCGPBaseLanguageDlg::event(event);
    if (event->type() == QEvent::WindowActivate && theApp.m_pMainWnd)
        theApp.m_pMainWnd->setUpdatesEnabled(true);
    return handled;
}
