/*
 * Builds the material search window, routes its input to handlers and gathers the materials the
 * user chose. The constructor creates and connects the widgets; OnInitDialog fills the lists and
 * the category tree once there is an active document. Buttons arrive through signals, while Enter
 * in a search field, mouse input on the lists and the tree's menu commands come through
 * eventFilter. TakeControls copies the search input and radio states into members. On confirming,
 * two mode flags decide whether the choice is collected for the caller and whether materials
 * already linked to a part are refused.
 */
#include "CMaterialQueryDlg.h"

#include "CMatInfoDlg.h"
#include "MaterialContext.h"
#include "MaterialPreview.h"
#include "MaterialTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CTypeTreeCtrl.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "guikit/CMyListCtrl.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int StripHeight = 50;
constexpr int PreviewPlaceholder = 1014;

// Adding the content to the layout makes the new group its parent, whatever parent it was created
// with. The caller still has to place the returned group in a layout.
QGroupBox *Group(const QString &title, int id, QWidget *content, QWidget *parent)
{
    auto *group = Numbered(new QGroupBox(title, parent), id);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

} // namespace

CMaterialQueryDlg::CMaterialQueryDlg(MaterialContext &context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_wndTree(Numbered(new CTypeTreeCtrl(this), TreeId)),
      m_wndFoundList(Numbered(new CReportCtrl(this), FoundListId)),
      m_wndChosenList(Numbered(new CMyListCtrl(this), ChosenListId)), m_context(context),
      m_stripBand(new QWidget(this)), m_editMatNo(Numbered(new QLineEdit(this), MatNoEdit)),
      m_editOldMatNo(Numbered(new QLineEdit(this), OldMatNoEdit)),
      m_editMatName(Numbered(new QLineEdit(this), MatNameEdit)),
      m_editSupplier(Numbered(new QLineEdit(this), SupplierEdit)),
      m_radioSample(Numbered(new QRadioButton(QStringLiteral("样板物料"), this), SampleSourceRadio)),
      m_radioBase(Numbered(new QRadioButton(QStringLiteral("基础物料"), this), BaseSourceRadio)),
      m_radioBaseTree(Numbered(new QRadioButton(QStringLiteral("基础物料"), this), BaseTreeRadio)),
      m_radioThemeTree(Numbered(new QRadioButton(QStringLiteral("主题物料"), this), ThemeTreeRadio)),
      m_btnPrev(Numbered(new QPushButton(QStringLiteral("上一页"), this), PrevPageButton)),
      m_btnNext(Numbered(new QPushButton(QStringLiteral("下一页"), this), NextPageButton)),
      m_cmbPage(Numbered(new QComboBox(this), PageCombo)),
      m_wndCountText(Numbered(new QLabel(this), CountLabel)),
      m_wndPreview(Numbered(new MaterialPreview(PreviewPlaceholder, this), PreviewId))
{
    setWindowTitle(QStringLiteral("物料查询"));
    resize(900, 680);

    // The band of the library's commands.
    auto *band = new QHBoxLayout(m_stripBand);
    // Without margins the buttons, 50 by 50 pixels, fill the band's fixed height of 50 exactly.
    band->setContentsMargins(0, 0, 0, 0);
    m_stripBand->setFixedHeight(StripHeight);
    const struct
    {
        int id;
        const char *text;
    } strip[] = {{NewButton, "新建"}, {EditButton, "修改"}, {DeleteButton, "删除"}, {ExitButton, "退出"}};
    for (const auto &entry : strip) {
        auto *button = Numbered(new QPushButton(QString::fromUtf8(entry.text), m_stripBand), entry.id);
        button->setFixedSize(StripHeight, StripHeight);
        // Stops a focused command button from becoming the default, so Enter does not start a
        // command such as deleting by accident.
        button->setAutoDefault(false);
        band->addWidget(button);
    }
    band->addStretch(1);
    // Looks the buttons up by id, so the loop above must have created them under m_stripBand
    // first.
    connect(static_cast<QPushButton *>(FindControl(m_stripBand, NewButton)), &QPushButton::clicked, this,
            &CMaterialQueryDlg::OnToolNew);
    connect(static_cast<QPushButton *>(FindControl(m_stripBand, EditButton)), &QPushButton::clicked, this,
            &CMaterialQueryDlg::OnToolEdit);
    connect(static_cast<QPushButton *>(FindControl(m_stripBand, DeleteButton)), &QPushButton::clicked, this,
            &CMaterialQueryDlg::OnToolDelete);
    connect(static_cast<QPushButton *>(FindControl(m_stripBand, ExitButton)), &QPushButton::clicked, this,
            &CMaterialQueryDlg::reject);

    // The tree with its source radios.
    auto *treeBox = Numbered(new QGroupBox(QStringLiteral("物料分类"), this), 1480);
    auto *treeColumn = new QVBoxLayout(treeBox);
    auto *treeRadios = new QHBoxLayout;
    treeRadios->addWidget(m_radioBaseTree);
    treeRadios->addWidget(m_radioThemeTree);
    treeColumn->addLayout(treeRadios);
    treeColumn->addWidget(m_wndTree);
    // The tree radios and the search source radios are separate choices. A button group for each
    // pair keeps it exclusive on its own, whichever parent widget the radios end up with.
    auto *treeGroup = new QButtonGroup(this);
    treeGroup->addButton(m_radioBaseTree);
    treeGroup->addButton(m_radioThemeTree);
    m_radioBaseTree->setChecked(true);
    treeBox->setFixedWidth(200);
    // The tree's menu commands reach its parent, the frame; the dialog answers them.
    treeBox->installEventFilter(this);
    m_treeBox = treeBox;

    // The search fields, source radios, search and page controls.
    auto *search = new QGridLayout;
    const struct
    {
        int label;
        const char *text;
        QLineEdit *edit;
    } fields[] = {{1006, "物料编码:", m_editMatNo},
                  {1008, "旧编码:", m_editOldMatNo},
                  {1007, "物料名称:", m_editMatName},
                  {1009, "供应商:", m_editSupplier}};
    int index = 0;
    for (const auto &field : fields) {
        // Puts two fields in each row, with label and edit side by side. Index 3, the supplier,
        // gives row 1, label column 2 and edit column 3.
        search->addWidget(Numbered(new QLabel(QString::fromUtf8(field.text), this), field.label), index / 2,
                          (index % 2) * 2);
        search->addWidget(field.edit, index / 2, (index % 2) * 2 + 1);
        // Lets eventFilter catch Enter in the field and start a search; otherwise the dialog's
        // default button, OK, would be pressed.
        field.edit->installEventFilter(this);
        ++index;
    }
    auto *sourceGroup = new QButtonGroup(this);
    // The group ids match the values of m_nSource: 0 for sample, 1 for base materials.
    sourceGroup->addButton(m_radioSample, 0);
    sourceGroup->addButton(m_radioBase, 1);
    auto *searchButton = Numbered(new QPushButton(QStringLiteral("查询"), this), SearchButton);
    searchButton->setAutoDefault(false);
    m_btnPrev->setAutoDefault(false);
    m_btnNext->setAutoDefault(false);
    auto *controls = new QHBoxLayout;
    controls->addWidget(m_radioSample);
    controls->addWidget(m_radioBase);
    controls->addStretch(1);
    controls->addWidget(searchButton);
    controls->addWidget(m_btnPrev);
    controls->addWidget(m_btnNext);
    controls->addWidget(m_cmbPage);
    // The count text of the last query, in blue; a shorter text replaces a longer one whole.
    m_wndCountText->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    // A point size of -1 leaves the size at Qt's default and changes only the font family.
    m_wndCountText->setFont(QFont(QStringLiteral("宋体"), -1));

    // The found list, the preview and the chosen list.
    m_wndPreview->setFixedSize(180, 150);
    auto *lower = new QHBoxLayout;
    lower->addWidget(Group(QStringLiteral("物料预览图"), 1483, m_wndPreview, this));
    lower->addWidget(Group(QStringLiteral("已选择物料"), 1481, m_wndChosenList, this), 1);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), IDOK);
    ok->setDefault(true);
    auto *okRow = new QHBoxLayout;
    okRow->addStretch(1);
    okRow->addWidget(ok);

    auto *right = new QVBoxLayout;
    right->addLayout(search);
    right->addLayout(controls);
    right->addWidget(m_wndCountText);
    right->addWidget(Group(QStringLiteral("物料信息 "), 1484, m_wndFoundList, this), 3);
    right->addLayout(lower, 2);
    right->addLayout(okRow);
    auto *body = new QHBoxLayout;
    body->addWidget(treeBox);
    body->addLayout(right, 1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_stripBand);
    column->addLayout(body, 1);

    // Mouse events of a scrolling view go to its viewport, so a filter on the list widget itself
    // would not see the clicks.
    m_wndFoundList->viewport()->installEventFilter(this);
    m_wndChosenList->viewport()->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &CMaterialQueryDlg::OnOK);
    connect(searchButton, &QPushButton::clicked, this, &CMaterialQueryDlg::OnSearch);
    connect(m_btnPrev, &QPushButton::clicked, this, &CMaterialQueryDlg::OnPrevPage);
    connect(m_btnNext, &QPushButton::clicked, this, &CMaterialQueryDlg::OnNextPage);
    // The activated signal is sent only when the user picks an entry, so filling the page combo or
    // setting its index from code does not call OnPageChange.
    connect(m_cmbPage, &QComboBox::activated, this, &CMaterialQueryDlg::OnPageChange);
    // Unlike the radios' clicked signal, this one is also sent when code changes the current item,
    // for example while the tree is rebuilt.
    connect(m_wndTree, &QTreeWidget::currentItemChanged, this, &CMaterialQueryDlg::OnCategorySelChanged);
    connect(m_radioBaseTree, &QRadioButton::clicked, this, &CMaterialQueryDlg::OnBaseTree);
    connect(m_radioThemeTree, &QRadioButton::clicked, this, &CMaterialQueryDlg::OnThemeTree);
}

// Runs a query dialog of its own and returns a copy of the first chosen record; any further chosen
// materials are dropped. Cancelling and confirming with nothing chosen both give an empty result.
std::optional<StruMatInfo> CMaterialQueryDlg::PickFirstMaterial(MaterialContext &context)
{
    CMaterialQueryDlg query(context);
    // Must be set before DoModal, because it is what makes OnOK fill m_aChosenMats.
    query.m_bPickForCaller = 1;
    if (query.DoModal() != IDOK || query.m_aChosenMats.isEmpty())
        return std::nullopt;
    return query.m_aChosenMats.first();
}

// A runner set for the class also serves the queries started by PickFirstMaterial, since they come
// through here; any result other than IDOK then counts as no pick.
int CMaterialQueryDlg::DoModal()
{
    if (ClassRunner<CMaterialQueryDlg>::Get()) {
        Create();
        return ClassRunner<CMaterialQueryDlg>::Get()(*this);
    }
    return CBCGPBaseLanguageDlg::DoModal();
}

bool CMaterialQueryDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_bToolStrip = 1;
    m_editMatNo->setFocus();
    // Without an active document the lists and the tree are not set up. OnOK makes the same test
    // and does nothing then, so the window can only be left by cancelling.
    if (!m_context.HasActiveDocument())
        return true;
    SetUpFoundList();
    // Set before the tree is loaded, because no control has been read yet at this point and the
    // radio is checked only further down.
    m_nSource = 1;
    ReloadCategoryTree();
    ApplyLayout();
    SetUpChosenList();
    m_btnPrev->setEnabled(false);
    m_btnNext->setEnabled(false);
    // With the sample radio hidden and the base radio checked, the user cannot change the source,
    // and TakeControls keeps giving 1.
    m_radioSample->hide();
    m_radioBase->setChecked(true);
    return false;
}

// Hiding the band also removes it from the column layout, so the rest of the window moves up by
// its 50 pixels.
void CMaterialQueryDlg::ApplyLayout()
{
    m_stripBand->setVisible(m_bToolStrip != 0);
}

// Copies the whole search input at once. The two source numbers run in opposite directions: base
// materials are 1 in m_nSource but 0 in m_nTreeSource, where 1 stands for the theme tree.
void CMaterialQueryDlg::TakeControls()
{
    m_sMatNo = m_editMatNo->text();
    m_sOldMatNo = m_editOldMatNo->text();
    m_sMatName = m_editMatName->text();
    m_sSupplier = m_editSupplier->text();
    m_nSource = m_radioSample->isChecked() ? 0 : 1;
    m_sPage = m_cmbPage->currentText();
    m_nTreeSource = m_radioThemeTree->isChecked() ? 1 : 0;
}

bool CMaterialQueryDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, since the group box also receives ordinary Qt
    // events through this filter. A notification is consumed here whether or not OnControlNotify
    // knows the command.
    if (watched == m_treeBox && event->type() == ControlNotifyEvent::eventType()) {
        const auto *notify = static_cast<ControlNotifyEvent *>(event);
        OnControlNotify(notify->message(), notify->wParam(), notify->lParam());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
        // Returning true swallows the key, so the search does not confirm the dialog as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (watched == m_editMatNo || watched == m_editOldMatNo || watched == m_editMatName ||
             watched == m_editSupplier)) {
            OnSearch();
            return true;
        }
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == m_wndFoundList->viewport()) {
        // Releases are passed on, so the list can still handle its selection and check boxes; only
        // the double-click is consumed. Qt sends press, release, double-click and release for a
        // double-click, so the click branch also runs for its releases.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            OnFoundListClick(mouse->position().toPoint());
            // The list toggles a check box on the release itself; the chosen list follows after it.
            QTimer::singleShot(0, this, &CMaterialQueryDlg::SyncChosenWithRow);
        } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            OnFoundListDblClk(mouse->position().toPoint());
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
            // The right-button handlers get screen coordinates, unlike the click handlers, which
            // get positions inside the viewport.
            OnFoundListRClick(mouse->globalPosition().toPoint());
        }
    } else if (watched == m_wndChosenList->viewport() && event->type() == QEvent::MouseButtonRelease &&
               mouse->button() == Qt::RightButton) {
        OnChosenListRClick(mouse->globalPosition().toPoint());
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

// Handles the tree's menu commands and ignores every other message. The whole of wParam is
// compared with the command ids, and an unknown id does nothing.
void CMaterialQueryDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message != WM_COMMAND)
        return;
    switch (wParam) {
    case CTypeTreeCtrl::CommandNewMainType:
    case CTypeTreeCtrl::CommandNewSubType:
        // Both ways of creating a category share one handler, which gets the id to tell a main
        // type from a sub type.
        OnCategoryCommand(int(wParam));
        break;
    case CTypeTreeCtrl::CommandEdit:
        OnEditCategory();
        break;
    case CTypeTreeCtrl::CommandDelete:
        OnDeleteCategory();
        break;
    case CTypeTreeCtrl::CommandRefresh:
        // The flag is 1 only while this reload runs, so code called during it can tell a refresh
        // from the first load in OnInitDialog. The reload has to finish before it returns, or the
        // flag would drop too early.
        m_bRefreshing = 1;
        ReloadCategoryTree();
        m_bRefreshing = 0;
        break;
    default:
        break;
    }
}

void CMaterialQueryDlg::PopupError(int message)
{
    m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(message), MaterialText(61745));
}

// Picking for a caller comes first and skips the check for linked materials, even if m_bBindPick
// is set too. With neither flag set, the dialog ends without filling m_aChosenMats here.
void CMaterialQueryDlg::OnOK()
{
    if (!m_context.HasActiveDocument())
        return;
    if (m_bPickForCaller) {
        CollectChosen(m_aChosenMats, 0, QStringLiteral("-1"));
        m_context.MarkActiveDocumentChanged();
        EndDialog(IDOK);
        return;
    }
    m_context.MarkActiveDocumentChanged();
    // A refusal keeps the window open, so the user can change the choice and confirm again.
    if (m_bBindPick && RefuseBoundMaterials())
        return;
    EndDialog(IDOK);
}

// Returns true as soon as one chosen material already belongs to a part, after naming it in a
// message. If A has no named link and B has one, A is passed over, B is reported and a following C
// is not looked at. An empty choice skips the loop and is accepted.
bool CMaterialQueryDlg::RefuseBoundMaterials()
{
    // The loop reads m_aChosenMats, so the choice has to be collected first; in this mode the
    // caller finds the materials there as well.
    CollectChosen(m_aChosenMats, 0, QStringLiteral("-1"));
    CSQLDataSetBase &data = m_context.DataSet();
    for (const StruMatInfo &record : m_aChosenMats) {
        const QString mid = record.GetText(StruMatInfo::kMID);
        // Part links name their part; a composite's component rows have none.
        if (data.GetDBRecordNum(
                QStringLiteral("SELECT COUNT(*) AS num FROM JqComplexMat WHERE cMaterialMID = ? "
                               "AND cName IS NOT NULL"),
                SqlParameters(QVariantList{mid})) <= 0)
            continue;
        // Stays empty if the lookup fails; the message then shows its fixed text without code and
        // name.
        QString text;
        if (data.ExecSql(QStringLiteral("SELECT cMaterialNo, cMaterialName FROM JqMaterial WHERE MID = ?"),
                         SqlParameters(QVariantList{mid})))
            text = data.GetFieldValue(QStringLiteral("cMaterialNo")) +
                   data.GetFieldValue(QStringLiteral("cMaterialName"));
        // Closed before the message appears, so the context's data set is not left open while the
        // box waits for the user.
        data.Close();
        AfxShowMessageBox(AfxGetAppTitle(), text + MaterialText(61990), MB_OK);
        return true;
    }
    return false;
}
