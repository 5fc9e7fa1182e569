/*
 * Collects the data of a drawing and offers it for submission, with a task list and read-only task
 * details in a lower area that opens on request. Values live in string members, and UpdateData
 * carries them to and from the controls through the Fields table, which finds each control by its
 * number. OnInitDialog sets the order: language texts, grid, lists, pictures, locks, and then the
 * values. A drawing that belongs to a design task has its task fields locked and gets no category
 * menu. The picture, the submit button and the Enter key all lead to OnSubmit.
 */
#include "CTaskSubmitDlg.h"

#include "CStandardSizeDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/WidgetText.h"
#include "draw/dialogs/controls/CCaptionButton.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/ElementPictures.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/CIniFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int MoreButtonId = 1508;
constexpr int QuickFillButtonId = 1102;
constexpr int SizeButtonId = 1043;
constexpr int PictureButtonId = 1044;
constexpr int GridGroupId = 1568;

const DrawingPictureNames SubmittedPictures = {QStringLiteral("ProductStyle.emf"),
                                               QStringLiteral("ProductStyle.jpg"), ElementJpeg,
                                               QStringLiteral("SLProductStyle.jpg"), 128};

// The fields that a drawing of a design task takes from its task.
constexpr int TaskFieldIds[] = {1115, 1114, 1179, 1576, 1120, 1126, 1575, 1578, 1187, 1178, 1573, 1574};

// Registers the two context menus that OnContextMenu opens later. The static variable makes the
// lambda run once per process, however many dialogs are built.
void RegisterMenus()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CTaskSubmitDlg::CategoryMenu, [](QMenu &menu) {
            QMenu *items = menu.addMenu(QStringLiteral("分类"));
            SetCommandId(items->addAction(QStringLiteral("新增分类")), CTaskSubmitDlg::CommandAddCategory);
            SetCommandId(items->addAction(QStringLiteral("修改分类")), CTaskSubmitDlg::CommandEditCategory);
            SetCommandId(items->addAction(QStringLiteral("删除分类")), CTaskSubmitDlg::CommandDeleteCategory);
        });
        MenuResources::registerMenu(CTaskSubmitDlg::SubCategoryMenu, [](QMenu &menu) {
            QMenu *items = menu.addMenu(QStringLiteral("系列"));
            SetCommandId(items->addAction(QStringLiteral("新增系列")), CTaskSubmitDlg::CommandAddSubCategory);
            SetCommandId(items->addAction(QStringLiteral("修改系列")),
                         CTaskSubmitDlg::CommandEditSubCategory);
            SetCommandId(items->addAction(QStringLiteral("删除系列")),
                         CTaskSubmitDlg::CommandDeleteSubCategory);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

QComboBox *NewBox(QWidget *parent, int id, bool editable)
{
    auto *box = new QComboBox(parent);
    box->setEditable(editable);
    // Text typed into an editable box is not added to its list when Enter is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(8);
    SetControlId(box, id);
    return box;
}

QLineEdit *NewEdit(QWidget *parent, int id)
{
    auto *edit = new QLineEdit(parent);
    SetControlId(edit, id);
    return edit;
}

QPushButton *NewButton(QWidget *parent, int id, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    // Buttons in a Qt dialog are auto-default, so Enter could press one of them. Here eventFilter
    // handles Enter instead.
    button->setAutoDefault(false);
    SetControlId(button, id);
    return button;
}

} // namespace

// Pairs a control number with the member that holds its text. UpdateData handles just the fields
// listed here, and each may belong to a line edit or a combo box.
const CTaskSubmitDlg::FieldBinding CTaskSubmitDlg::Fields[] = {
    {1119, &CTaskSubmitDlg::m_strSizes},       {1186, &CTaskSubmitDlg::m_strSubCategory},
    {1389, &CTaskSubmitDlg::m_strCategory},    {1120, &CTaskSubmitDlg::m_strPriceFrom},
    {1126, &CTaskSubmitDlg::m_strPriceTo},     {1115, &CTaskSubmitDlg::m_strCustomer},
    {1573, &CTaskSubmitDlg::m_strTheme},       {1574, &CTaskSubmitDlg::m_strStyle},
    {1575, &CTaskSubmitDlg::m_strBrand},       {1178, &CTaskSubmitDlg::m_strDesigner},
    {1179, &CTaskSubmitDlg::m_strMaterial},    {1187, &CTaskSubmitDlg::m_strSeason},
    {1576, &CTaskSubmitDlg::m_strColour},      {1578, &CTaskSubmitDlg::m_strCollection},
    {1113, &CTaskSubmitDlg::m_strCompStyleNo}, {1114, &CTaskSubmitDlg::m_strSeriesName},
};

// The picture button and the grid's group box take the two areas as parents. Members are
// initialised in the order of their declaration, so the areas must stay declared before them. The
// task grid remains null until OnInitDialog.
CTaskSubmitDlg::CTaskSubmitDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_gridTasks(nullptr),
      m_taskModel(new QStandardItemModel(this)), m_topArea(new QWidget(this)), m_lowerArea(new QWidget(this)),
      m_btnPicture(new CCaptionButton(m_topArea, PictureButtonId)), m_groupGrid(new QGroupBox(m_lowerArea))
{
    RegisterMenus();
    setWindowTitle(QStringLiteral("提交任务到款式资料表"));
    BuildTopArea();
    BuildLowerArea();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(m_topArea);
    column->addWidget(m_lowerArea, 1);
    // The dialog opens collapsed; OnMore shows this area.
    m_lowerArea->hide();
    resize(760, CollapsedHeight);
}

void CTaskSubmitDlg::BuildTopArea()
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    const auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), m_topArea); };
    // Each pair takes two grid columns, label then field, so pair 2 fills columns 4 and 5. Cells
    // added by hand below follow the same count.
    const auto pair = [&](int row, int column, const char *text, QWidget *field) {
        grid->addWidget(label(text), row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
    };
    QWidget *area = m_topArea;
    pair(0, 0, "公司款号", NewEdit(area, 1113));
    pair(0, 1, "款式名称", NewEdit(area, StyleNameId));
    pair(0, 2, "客户名称", NewEdit(area, 1115));
    pair(1, 0, "系列名称", NewEdit(area, 1114));
    pair(1, 1, "面料类型", NewBox(area, 1179, true));
    pair(1, 2, "颜色系列", NewBox(area, 1576, true));

    auto *sizes = new QHBoxLayout;
    sizes->setSpacing(2);
    sizes->addWidget(NewEdit(area, 1119), 1);
    QPushButton *sizeButton = NewButton(area, SizeButtonId, QStringLiteral("..."));
    sizeButton->setFixedWidth(28);
    connect(sizeButton, &QPushButton::clicked, this, &CTaskSubmitDlg::OnStandardSize);
    sizes->addWidget(sizeButton);
    grid->addWidget(label("尺码系列"), 2, 0);
    grid->addLayout(sizes, 2, 1);
    auto *prices = new QHBoxLayout;
    prices->setSpacing(2);
    // Both prices share one grid cell, with the joining label between them. The validator admits
    // whole numbers and is owned by its edit.
    for (int id : {1120, 1126}) {
        QLineEdit *price = NewEdit(area, id);
        price->setValidator(new QIntValidator(price));
        prices->addWidget(price, 1);
        if (id == 1120)
            prices->addWidget(label("到"));
    }
    grid->addWidget(label("价格区间"), 2, 2);
    grid->addLayout(prices, 2, 3);
    pair(2, 2, "品牌", NewBox(area, 1575, true));
    pair(3, 0, "产品类型", NewBox(area, 1578, true));
    pair(3, 1, "季节", NewBox(area, 1187, true));
    auto *categories = new QHBoxLayout;
    categories->setSpacing(2);
    // These two boxes are not editable and so have no line edit, which is why LockTaskFields
    // disables them instead of making them read-only.
    QComboBox *category = NewBox(area, CategoryBoxId, false);
    QComboBox *subCategory = NewBox(area, SubCategoryBoxId, false);
    categories->addWidget(category, 1);
    categories->addWidget(subCategory, 1);
    // The activated signal is sent for a choice by the user and not when UpdateData sets the
    // index.
    connect(category, &QComboBox::activated, this, &CTaskSubmitDlg::OnCategoryChanged);
    grid->addWidget(label("款式分类"), 3, 4);
    grid->addLayout(categories, 3, 5);
    pair(4, 0, "设计师", NewBox(area, 1178, true));
    pair(4, 1, "主题系列", NewBox(area, 1573, true));
    pair(4, 2, "造型风格", NewBox(area, 1574, true));
    // Only the field columns grow with the window; the labels keep their width.
    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);

    m_btnPicture->setFixedSize(120, 96);
    connect(m_btnPicture, &CCaptionButton::clicked, this, &CTaskSubmitDlg::OnSubmit);
    QPushButton *submit = NewButton(area, ResultSubmitted, QStringLiteral("写数据到数据库"));
    connect(submit, &QPushButton::clicked, this, &CTaskSubmitDlg::OnSubmit);
    QPushButton *more = NewButton(area, MoreButtonId, QStringLiteral("more.."));
    connect(more, &QPushButton::clicked, this, &CTaskSubmitDlg::OnMore);
    auto *side = new QGridLayout;
    side->setSpacing(3);
    side->addWidget(m_btnPicture, 0, 0, 1, 2);
    side->addWidget(submit, 1, 0);
    side->addWidget(more, 1, 1);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid, 1);
    row->addLayout(side);
}

void CTaskSubmitDlg::BuildLowerArea()
{
    QWidget *area = m_lowerArea;
    SetControlId(m_groupGrid, GridGroupId);
    m_groupGrid->setFlat(true);
    // Adds a label and a read-only edit with the same two-column count as in the top area. These
    // edits are not in the Fields table, so UpdateData leaves them alone.
    const auto panel = [area](QGridLayout *grid, int row, int column, const char *text, int id) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), area), row, column * 2);
        QLineEdit *edit = NewEdit(area, id);
        edit->setReadOnly(true);
        // Wide enough for a full date and time with one space to spare, so that such a value is
        // not cut off.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-31 00:00:00 ")));
        grid->addWidget(edit, row, column * 2 + 1);
    };
    auto *delivery = new QGroupBox(QStringLiteral("货期信息："), area);
    auto *deliveryGrid = new QGridLayout(delivery);
    deliveryGrid->setVerticalSpacing(3);
    panel(deliveryGrid, 0, 0, "货期名称:", 1572);
    panel(deliveryGrid, 1, 0, "货期:", 1124);
    panel(deliveryGrid, 1, 1, "到:", 1131);
    panel(deliveryGrid, 2, 0, "年度:", 1132);
    panel(deliveryGrid, 2, 1, "季节:", 1133);
    panel(deliveryGrid, 3, 0, "客户:", 1125);
    panel(deliveryGrid, 3, 1, "品牌:", 1130);
    auto *planning = new QGroupBox(QStringLiteral("产品市场规划: "), area);
    auto *planningGrid = new QGridLayout(planning);
    planningGrid->setVerticalSpacing(3);
    panel(planningGrid, 0, 0, "款式分类:", 1134);
    // An empty label keeps the second field of the row in line with the fields below it.
    panel(planningGrid, 0, 1, "", 1141);
    panel(planningGrid, 1, 0, "面料类型:", 1135);
    panel(planningGrid, 1, 1, "", 1142);
    panel(planningGrid, 2, 0, "颜色系列:", 1136);
    panel(planningGrid, 2, 1, "造型风格:", 1143);
    panel(planningGrid, 3, 0, "系列名称:", 1117);
    panel(planningGrid, 3, 1, "主题名称:", 1571);
    panel(planningGrid, 4, 0, "规划量:", 1137);
    panel(planningGrid, 4, 1, "销售量:", 1144);
    panel(planningGrid, 5, 0, "价格区间:", 1139);
    panel(planningGrid, 5, 1, "到", 1145);
    panel(planningGrid, 6, 0, "要求款数:", 1140);
    panel(planningGrid, 6, 1, "实际款数:", 1146);
    QPushButton *quickFill = NewButton(area, QuickFillButtonId, QStringLiteral("快速填入"));
    connect(quickFill, &QPushButton::clicked, this, &CTaskSubmitDlg::OnQuickFill);
    planningGrid->addWidget(quickFill, 7, 3);

    auto *panels = new QHBoxLayout;
    panels->addWidget(delivery, 1);
    panels->addWidget(planning, 1);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_groupGrid, 1);
    column->addLayout(panels);
}

QWidget *CTaskSubmitDlg::control(int id) const
{
    return FindControl(this, id);
}

// Fills the dialog in an order that matters. The language texts come first, because they replace
// the text of numbered controls that have one and should not meet loaded values. The choice lists
// come before UpdateData, which looks values up among the box items, and the drawing's own task
// fields are loaded last, over the defaults.
bool CTaskSubmitDlg::OnInitDialog()
{
    ApplyLanguageSettings();
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_gridTasks = new CInfoGridCtrl(m_groupGrid);
    SetControlId(m_gridTasks, TaskGridId);
    m_gridTasks->SetWholeRowMode(true);
    // Setting a model gives the view a new selection model, so the connection to currentRowChanged
    // further down has to come after this line.
    m_gridTasks->setModel(m_taskModel);
    m_gridTasks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridTasks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_taskModel->setHorizontalHeaderLabels({QStringLiteral("设计师"), QStringLiteral("款式数量"),
                                            QStringLiteral("要求完成日期"), QStringLiteral("备注"),
                                            QStringLiteral("开始量"), QStringLiteral("完成量")});
    // The widths are defaults, set before LoadColumnState so that they do not overwrite a state it
    // applies.
    for (int column = 0; column < m_taskModel->columnCount(); ++column)
        m_gridTasks->setColumnWidth(column, 80);
    m_gridTasks->LoadColumnState(QStringLiteral("SubStyleDlg"), 0);
    (new QVBoxLayout(m_groupGrid))->addWidget(m_gridTasks);
    connect(m_gridTasks->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // The current index is invalid when no row is current, and there is then no item
                // to read. Otherwise the first cell carries the number that ShowTask needs.
                if (current.isValid())
                    ShowTask(m_taskModel->item(current.row(), 0)->data(Qt::UserRole).toInt());
            });
    // Runs after the grid is built so that the grid and its inner widgets are covered as well.
    // Children created later would not be watched.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    LoadTaskList();
    PaintTaskRows();
    FillChoiceLists();
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (document)
        MakePictures(*document);
    LockTaskFields(m_bHasTask);
    // The user's code is the default designer. It is set before UpdateData(false), which puts it
    // into the designer box.
    m_strDesigner = theApp.m_strUserCode;
    UpdateData(false);
    if (document)
        LoadTaskFields(*document);
    ResizeToArea();
    return true;
}

// Takes the captions from the language file, where the section is the dialog number and each key a
// control number. If the file cannot be opened, the built-in texts stay.
void CTaskSubmitDlg::ApplyLanguageSettings()
{
    CIniFile file;
    file.SetPath(theApp.m_strProgramFolder + QStringLiteral("Config/"));
    file.SetName(QStringLiteral("LanguageVesion"));
    if (!file.OpenIniFileForRead())
        return;
    const QString section = QString::number(TemplateId);
    QString value;
    // The window title is stored under the section's own number.
    file.GetItemString(section, section, value);
    setWindowTitle(value);
    for (QWidget *child : findChildren<QWidget *>()) {
        const std::optional<int> id = ControlId(child);
        // Children without a number, such as the plain field labels, and those without a text keep
        // what they have.
        if (!id || WidgetText(child).isEmpty())
            continue;
        value.clear();
        file.GetItemString(section, QString::number(*id), value);
        SetWidgetText(child, value);
    }
    file.CloseIniFile();
}

// Draws the document's layer into picture files and keeps both paths in members.
void CTaskSubmitDlg::MakePictures(CSketchloomDoc &document)
{
    const DrawingPictures pictures =
        ElementPictures::Make(document.Layer(), theApp.m_settings.BKGClr, SubmittedPictures);
    m_strPicturePath = pictures.picture;
    m_strThumbPath = pictures.thumbnail;
    m_btnPicture->m_strPicturePath = m_strPicturePath;
    // Assigning the path does not redraw the button by itself, so a repaint is requested.
    m_btnPicture->update();
}

// Copies all bound fields in one direction: true reads the controls into the members, false writes
// the members into the controls. A control that is null or of another kind is passed over.
void CTaskSubmitDlg::UpdateData(bool save)
{
    for (const FieldBinding &field : Fields) {
        QWidget *widget = control(field.id);
        QString &value = this->*field.value;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (save)
                value = edit->text();
            else
                edit->setText(value);
            continue;
        }
        auto *box = qobject_cast<QComboBox *>(widget);
        if (!box)
            continue;
        if (save) {
            value = box->currentText();
            continue;
        }
        // The first item that begins with the value is chosen, so "A1" also selects "A12" if that
        // comes first. An empty value would match any item and is therefore not searched for.
        const int found = value.isEmpty() ? -1 : box->findText(value, Qt::MatchStartsWith);
        if (found >= 0)
            box->setCurrentIndex(found);
        else if (box->isEditable())
            box->setEditText(value);
    }
}

// Locks or frees the fields that come from the design task. The edits and editable boxes become
// read-only, so their text can still be selected and copied.
void CTaskSubmitDlg::LockTaskFields(bool locked)
{
    for (int id : TaskFieldIds) {
        QWidget *widget = control(id);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setReadOnly(locked);
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            box->lineEdit()->setReadOnly(locked);
    }
    control(CategoryBoxId)->setEnabled(!locked);
    control(SubCategoryBoxId)->setEnabled(!locked);
    // Hiding the button closes the way to the size dialog, while the size edit itself is not in
    // TaskFieldIds and stays writable.
    control(SizeButtonId)->setVisible(!locked);
}

void CTaskSubmitDlg::ResizeToArea()
{
    const int wanted = m_bExpanded ? ExpandedHeight : CollapsedHeight;
    // Brings the layout up to date after the lower area was shown or hidden; otherwise
    // minimumSizeHint could still give the old height.
    layout()->activate();
    // The wanted height yields to what the contents need: with 300 wanted and a minimum of 340 the
    // window becomes 340 high. The width is kept.
    resize(width(), std::max(wanted, minimumSizeHint().height()));
}

void CTaskSubmitDlg::OnMore()
{
    m_bExpanded = !m_bExpanded;
    // The visibility changes before the resize, because ResizeToArea measures the contents.
    m_lowerArea->setVisible(m_bExpanded);
    ResizeToArea();
    update();
}

void CTaskSubmitDlg::OnStandardSize()
{
    // Saves what the user has typed first. Without it, the UpdateData(false) below would write old
    // member values over all the bound fields.
    UpdateData(true);
    CStandardSizeDlg sizes(this);
    if (sizes.DoModal() != CStandardSizeDlg::ResultOK)
        return;
    m_strSizes = sizes.m_strResult;
    UpdateData(false);
}

bool CTaskSubmitDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A key press that a child ignores travels on to its parent, which is watched too. Comparing
    // with the focus widget makes one press of Enter submit once.
    if (event->type() == QEvent::KeyPress && watched == focusWidget()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            OnSubmit();
    }
    // Opens the category menu when the right button is released over either box. The event is
    // passed on afterwards.
    const bool categoryBox = watched == control(CategoryBoxId) || watched == control(SubCategoryBoxId);
    if (categoryBox && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        OnContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

void CTaskSubmitDlg::OnContextMenu(const QPoint &screenPos)
{
    // A drawing with a design task takes its category from the task, so no menu is offered.
    if (!ActiveTaskKey().isEmpty())
        return;
    using Handler = void (CTaskSubmitDlg::*)();
    static const std::pair<int, Handler> handlers[] = {
        {CommandAddCategory, &CTaskSubmitDlg::OnAddCategory},
        {CommandEditCategory, &CTaskSubmitDlg::OnEditCategory},
        {CommandDeleteCategory, &CTaskSubmitDlg::OnDeleteCategory},
        {CommandAddSubCategory, &CTaskSubmitDlg::OnAddSubCategory},
        {CommandEditSubCategory, &CTaskSubmitDlg::OnEditSubCategory},
        {CommandDeleteSubCategory, &CTaskSubmitDlg::OnDeleteSubCategory},
    };
    for (const auto &[id, menu] :
         {std::pair{CategoryBoxId, CategoryMenu}, std::pair{SubCategoryBoxId, SubCategoryMenu}}) {
        QWidget *box = control(id);
        // The box is found by the screen position, not by the widget that sent the event; a point
        // outside both boxes opens nothing.
        if (!QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(screenPos))
            continue;
        const int command = TrackLanguageMenu(menu, 0, screenPos, this);
        // The chosen command number selects the handler. A number that is not in the table, as
        // when no command was picked, does nothing.
        for (const auto &[number, handler] : handlers)
            if (number == command)
                (this->*handler)();
        return;
    }
}

// Ending the dialog marks the active drawing as modified whatever the result; without an active
// drawing there is nothing to mark.
void CTaskSubmitDlg::done(int result)
{
    CBCGPBaseLanguageDlg::done(result);
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        document->SetModifiedFlag(true);
}

// Gives an empty key both when no drawing is active and when the drawing has no task, and
// OnContextMenu treats the two cases alike.
QString CTaskSubmitDlg::ActiveTaskKey() const
{
    const CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? document->m_strDesignTaskMID : QString();
}
