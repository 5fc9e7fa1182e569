#include "TMaterialFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "FileRoutines.h"
#include "FormLanguage.h"
#include "KeyPreview.h"
#include "KeyText.h"
#include "ListEditBar.h"
#include "MaterialEditPanel.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "PickListBox.h"
#include "PictureShrink.h"
#include "SheetPictureFile.h"
#include "SilentStop.h"
#include "TBasicUnitFrm.h"
#include "TCustomersFrm.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int TypePanelWidth = 220;
constexpr int NarrowMaterialSide = 430;
constexpr int NarrowTreePanel = 180;
const QString BranchCode = QString::fromLatin1(UserAccountStore::DefaultBranchCode);

// The picture as JPEG bytes: a JPEG file as it is, any other picture re-encoded.
} // namespace

TMaterialFrm::TMaterialFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_types(new ClientDataSet(this)),
      m_materials(new ClientDataSet(this)), m_pictures(new ClientDataSet(this))
{
    setObjectName(u"MaterialFrm"_s);
    setWindowTitle(u"面料辅料"_s);
    Ary_Txt = {u"分类编码不能为空，请输入"_s,
               u"已经存在相同的类型编码,请重新输入"_s,
               u"分类名称不能为空，请输入"_s,
               u"已经存在相同的分类名称,请重新输入"_s,
               u"所属类型不能为空,请选择"_s,
               u"记录保存成功"_s,
               u"货商选择"_s,
               u"无可选记录"_s,
               u"更多↓"_s,
               u"更多↑"_s,
               u"物料尚未保存！"_s,
               u"非管理员只能选取物料，不能新增/编辑物料！"_s,
               u"物料图片 - %s"_s,
               u"尚未添加物料分类（注：只有管理员可以添加物料分类）"_s,
               u"请先保存面辅料分类"_s,
               u"无可操作内容"_s,
               u"记录删除成功"_s,
               u"该类下有物料，请移除后再删除！"_s,
               u"该大类下有子类，请先删除子类！"_s,
               u"请先保存物料信息"_s,
               u"物料编号不能为空,请输入"_s,
               u"已存在该物料编号,请重新输入"_s,
               u"物料名称不能为空,请输入"_s,
               u"已存在该物料名称,请重新输入"_s,
               u"物料大类不能为空！"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TMaterialFrm"_s);

    m_types->setObjectName(u"Qry_MatType"_s);
    m_types->setConnection(&m_services.data.ADOConnection1());
    m_materials->setObjectName(u"Qry_Mat"_s);
    m_materials->setConnection(&m_services.data.ADOConnection1());
    m_pictures->setObjectName(u"Qry_MatPic"_s);
    // Bound to the picture connection when the form's language binds its queries.
    m_pictures->setTag(1);
    m_pictures->setConnection(&m_services.data.ADOConnection2());

    // Left: the type tree and the type panel.
    m_treePanel = new QWidget(this);
    m_treePanel->setObjectName(u"cxGroupBox40"_s);
    m_tree = new TypeTreeView(m_treePanel);
    m_tree->setObjectName(u"dxDBTreeView2"_s);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_typeMenu = new QMenu(this);
    m_typeMenu->setObjectName(u"Pop_MaterialType"_s);
    const QList<std::tuple<QString, QString, void (TMaterialFrm::*)()>> typeItems{
        {u"N_Mat_BigType"_s, u"新增大类(&N)"_s, &TMaterialFrm::N_Mat_BigTypeClick},
        {u"N_Mat_SmallType"_s, u"新增子类(&M)"_s, &TMaterialFrm::N_Mat_SmallTypeClick},
        {u"N_MatType_Edit"_s, u"编辑(&E)"_s, &TMaterialFrm::N_MatType_EditClick},
        {u"N_MatType_Del"_s, u"删除(&D)"_s, &TMaterialFrm::N_MatType_DelClick}};
    for (const auto &[name, caption, handler] : typeItems) {
        QAction *item = m_typeMenu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }
    m_typeMenu->addSeparator();
    QAction *expand = m_typeMenu->addAction(u"全部展开"_s);
    expand->setObjectName(u"N_ExpandAll"_s);
    connect(expand, &QAction::triggered, m_tree, &QTreeWidget::expandAll);
    QAction *collapse = m_typeMenu->addAction(u"全部折叠"_s);
    collapse->setObjectName(u"N_CollapseAll"_s);
    connect(collapse, &QAction::triggered, m_tree, &QTreeWidget::collapseAll);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        Pop_MaterialTypePopup();
        m_typeMenu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        if (node && m_types->isActive())
            m_types->locate({u"MID"_s}, {TypeTreeView::keyOf(node)});
    });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) {
        if (treeClickLists)
            RunUserOperation([this, node] { typeNodeClicked(node); });
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (treeDoubleClickConfirms)
            accept();
    });

    m_typePanel = new QWidget(m_treePanel);
    m_typePanel->setObjectName(u"Panel_MatType"_s);
    auto *typeForm = new QFormLayout(m_typePanel);
    m_typeCode = new QLineEdit(m_typePanel);
    m_typeCode->setObjectName(u"cTypeNo"_s);
    m_typeName = new QLineEdit(m_typePanel);
    m_typeName->setObjectName(u"cTypeName"_s);
    m_typeKind = new QComboBox(m_typePanel);
    m_typeKind->setObjectName(u"cType"_s);
    m_typeKind->addItem(QString(), QString());
    m_typeKind->addItem(u"面料"_s, u"MainMat"_s);
    m_typeKind->addItem(u"辅料"_s, u"HardWare"_s);
    m_typeKind->addItem(u"其它"_s, u"Other"_s);
    typeForm->addRow(u"分类编码："_s, m_typeCode);
    typeForm->addRow(u"分类名称："_s, m_typeName);
    typeForm->addRow(u"所属类型："_s, m_typeKind);
    auto *typeButtons = new QHBoxLayout;
    auto *typeSave = new QPushButton(u"保 存(&S)"_s, m_typePanel);
    typeSave->setObjectName(u"cxButton40"_s);
    connect(typeSave, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButton40Click(); }); });
    auto *typeCancel = new QPushButton(u"取 消(&C)"_s, m_typePanel);
    typeCancel->setObjectName(u"cxButton41"_s);
    connect(typeCancel, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButton41Click(); }); });
    typeButtons->addWidget(typeSave);
    typeButtons->addWidget(typeCancel);
    typeForm->addRow(typeButtons);
    m_typePanel->hide();
    auto *treeLayout = new QVBoxLayout(m_treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_tree, 1);
    treeLayout->addWidget(m_typePanel);

    // Right: tool bar, materials with their picture, edit panel.
    m_materialSide = new QWidget(this);
    m_materialSide->setObjectName(u"Panel_Material"_s);
    m_bar = new ListEditBar(
        u"ToolBar6"_s, {u"Mat_Add"_s, u"Mat_Edit"_s, u"Mat_Delete"_s, u"Mat_Save"_s, u"Mat_Cancel"_s},
        {[this] { Mat_AddClick(); }, [this] { Mat_EditClick(); }, [this] { Mat_DeleteClick(); },
         [this] { Mat_SaveClick(); }, [this] { Mat_CancelClick(); }},
        m_materialSide);
    m_setUnits = m_bar->addAction(u"设置单位"_s);
    m_setUnits->setObjectName(u"Mat_SetUnit"_s);
    connect(m_setUnits, &QAction::triggered, this,
            [this] { RunUserOperation([this] { Mat_SetUnitClick(); }); });
    m_grid = new DataSetGrid(m_materials, u"cxGrid3DBTableView1"_s,
                             {{QString::fromLatin1(DataSetGrid::TickField), u"选择"_s, 40},
                              {u"cMaterialNo"_s, u"编号"_s, 0},
                              {u"cMaterialName"_s, u"名称"_s, 150},
                              {u"cBigType"_s, u"大类"_s, 80},
                              {u"cMiddleType"_s, u"中类"_s, 80},
                              {u"cSmallType"_s, u"小类"_s, 80},
                              {u"cUnit"_s, u"单位"_s, 0},
                              {u"cWidth"_s, u"宽幅"_s, 0},
                              {u"cWidthUnit"_s, u"宽幅单位"_s, 0}},
                             m_materialSide);
    m_grid->enableTicks(u"MID"_s);
    m_grid->setColumnHidden(m_grid->ticks()->tickColumn(), true);
    connect(m_grid, &DataSetGrid::rowDoubleClicked, this, [this] {
        RunUserOperation([this] {
            if (!m_materials->isActive() || m_materials->recNo() < 0)
                m_services.sys.RefuseWith(Ary_Txt.value(7));
            accept();
        });
    });
    connect(m_materials, &ClientDataSet::currentChanged, this,
            [this] { RunUserOperation([this] { Qry_MatAfterScroll(); }); });
    connect(m_materials, &ClientDataSet::reset, this, [this] {
        setMultiSelect(m_multiSelect);
        RunUserOperation([this] { Qry_MatAfterScroll(); });
    });
    m_gridPicture = new QLabel(m_materialSide);
    m_gridPicture->setObjectName(u"ImageEnDBView1"_s);
    m_gridPicture->setFixedWidth(160);
    m_gridPicture->setFrameShape(QFrame::StyledPanel);
    m_gridPicture->setAlignment(Qt::AlignCenter);
    m_gridPicture->installEventFilter(this);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_grid, 1);
    listRow->addWidget(m_gridPicture);
    m_editPanel = new MaterialEditPanel({Ary_Txt.value(8), Ary_Txt.value(9)}, m_materialSide);
    m_editPanel->hide();
    connect(m_editPanel, &MaterialEditPanel::unitsWanted, this,
            [this] { RunUserOperation([this] { Mat_SetUnitClick(); }); });
    connect(m_editPanel->supplierButton(), &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { cxDBButtonEdit2PropertiesButtonClick(); }); });
    connect(m_editPanel->pictureMenu()->findChild<QAction *>(u"MenuItem3"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { MenuItem3Click(); }); });
    connect(m_editPanel->pictureMenu()->findChild<QAction *>(u"MenuItem4"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { MenuItem4Click(); }); });
    wireTypeBoxes();
    auto *materialLayout = new QVBoxLayout(m_materialSide);
    materialLayout->setContentsMargins(0, 0, 0, 0);
    materialLayout->addWidget(m_bar);
    materialLayout->addLayout(listRow, 1);
    materialLayout->addWidget(m_editPanel);

    m_splitter = new QSplitter(this);
    m_splitter->setObjectName(u"cxSplitter1"_s);
    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_materialSide);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStretchFactor(1, 1);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { keepPanelWidths(); });

    m_okGroup = new QWidget(this);
    m_okGroup->setObjectName(u"cxGroupBox3"_s);
    auto *okRow = new QHBoxLayout(m_okGroup);
    okRow->addStretch(1);
    m_ok = new QPushButton(u"确 定(&O)"_s, m_okGroup);
    m_ok->setObjectName(u"cxButton1"_s);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *close = new QPushButton(u"关 闭(&C)"_s, m_okGroup);
    close->setObjectName(u"cxButton2"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    okRow->addWidget(m_ok);
    okRow->addWidget(close);
    m_okGroup->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_okGroup);
    resize(860, 560);
    m_splitter->setSizes({200, 660});
    language.CreateFormEvent(this);
    KeyPreview::CloseOnEscape(this);
}

TMaterialFrm::~TMaterialFrm() = default;

void TMaterialFrm::SetUpMultiSelect(TMaterialFrm &picker, const QString &caption)
{
    picker.setWindowTitle(caption);
    picker.cxGroupBox3()->show();
    picker.treeDoubleClickConfirms = false;
    picker.setMultiSelect(true);
}

void TMaterialFrm::setMultiSelect(bool on)
{
    m_multiSelect = on;
    m_grid->setColumnHidden(m_grid->ticks()->tickColumn(), !on);
}

QStringList TMaterialFrm::tickedMaterials() const
{
    // Ticks made under another category or search count as well.
    return m_grid->ticks()->allTickedKeys();
}

void TMaterialFrm::ListOnlyMaterial(const QString &key)
{
    listMaterials(u"MID = ?"_s, QVariantList{key});
}

bool TMaterialFrm::editingType() const
{
    return !m_typePanel->isHidden();
}

bool TMaterialFrm::editingMaterial() const
{
    return m_materials->state() == ClientDataSet::State::Edit ||
           m_materials->state() == ClientDataSet::State::Insert;
}

void TMaterialFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (!m_services.data.bWriteLanguage)
        RunUserOperation([this] { FormShow(); });
}

void TMaterialFrm::FormShow()
{
    fillUnitLists();
    openTypes();
    refillTree(QString());
    // The columns show from the start; a click on a type lists its materials.
    if (!m_materials->isActive())
        listMaterials(u"1 = 0"_s, {});
    m_editPanel->setMoreOpen(false);
    if (!m_bar->isHidden() && m_bar->isEnabled() && iOpenAction == 1 &&
        m_bar->action(ListEditBar::Add)->isEnabled())
        Mat_AddClick();
}

void TMaterialFrm::fillUnitLists()
{
    QStringList units;
    qelvo::ado::Recordset rows =
        SelectOrStop(m_services.data.ADOConnection1(),
                     u"SELECT cUnitName FROM JqBasicUnit ORDER BY cUnitNo, cUnitName"_s, {});
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        units << rows.field(0).toText();
    for (const QString &field : {u"cUnit"_s, u"cWidthUnit"_s}) {
        m_editPanel->pick(field)->choices = [units] { return units; };
        m_editPanel->pick(field)->refill();
    }
}

void TMaterialFrm::openTypes()
{
    DataSetOrStop(*m_types, m_types->open(u"SELECT * FROM JqMaterialType ORDER BY cParentCode, cSerialNo"_s));
}

void TMaterialFrm::refillTree(const QString &currentKey)
{
    m_tree->fill(*m_types, u"cParentCode"_s);
    if (QTreeWidgetItem *node = m_tree->itemByKey(currentKey))
        m_tree->setCurrentItem(node);
}

void TMaterialFrm::listMaterials(const QString &where, const QVariantList &values)
{
    DataSetOrStop(
        *m_materials,
        m_materials->open(u"SELECT * FROM JqMaterial WHERE "_s + where + u" ORDER BY cMaterialNo"_s, values));
}

void TMaterialFrm::listNodeMaterials(QTreeWidgetItem *node)
{
    QStringList names;
    for (QTreeWidgetItem *level = node; level; level = level->parent())
        names.prepend(level->text(0));
    static const QStringList columns{u"cBigType"_s, u"cMiddleType"_s, u"cSmallType"_s};
    QStringList conditions;
    QVariantList values;
    for (int level = 0; level < names.size() && level < columns.size(); ++level) {
        conditions << columns.at(level) + u" = ?"_s;
        values << names.at(level);
    }
    listMaterials(conditions.isEmpty() ? u"1 = 0"_s : conditions.join(u" AND "_s), values);
}

void TMaterialFrm::typeNodeClicked(QTreeWidgetItem *node)
{
    if (node)
        listNodeMaterials(node);
}

void TMaterialFrm::Pop_MaterialTypePopup()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    const bool nodes = m_tree->topLevelItemCount() > 0;
    const auto item = [this](const char *name) {
        return m_typeMenu->findChild<QAction *>(QLatin1String(name));
    };
    item("N_Mat_SmallType")->setEnabled(node && TypeTreeView::levelOf(node) < 2);
    for (const char *name : {"N_MatType_Edit", "N_MatType_Del", "N_ExpandAll", "N_CollapseAll"})
        item(name)->setEnabled(nodes);
}

void TMaterialFrm::startTypeEdit(bool kindEditable)
{
    m_materialSide->setEnabled(false);
    m_tree->setEnabled(false);
    m_typePanel->show();
    m_typeKind->setEnabled(kindEditable);
    keepPanelWidths();
}

void TMaterialFrm::leaveTypeEdit()
{
    m_typePanel->hide();
    m_typeKind->setEnabled(true);
    m_materialSide->setEnabled(true);
    m_tree->setEnabled(true);
}

void TMaterialFrm::keepPanelWidths()
{
    QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (editingType() && sizes.value(0) < TypePanelWidth)
        m_splitter->setSizes({TypePanelWidth, total - TypePanelWidth});
    else if (editingMaterial() && sizes.value(1) < NarrowMaterialSide)
        m_splitter->setSizes({NarrowTreePanel, total - NarrowTreePanel});
}

void TMaterialFrm::loadKindBox()
{
    const QString kind = m_types->field(u"cType"_s).toText();
    int index = 0;
    for (int at = 1; at < m_typeKind->count(); ++at)
        if (m_typeKind->itemData(at).toString().compare(kind, Qt::CaseInsensitive) == 0)
            index = at;
    m_typeKind->setCurrentIndex(index);
}

void TMaterialFrm::N_Mat_BigTypeClick()
{
    if (editingMaterial())
        m_services.sys.RefuseWith(Ary_Txt.value(19));
    if (!m_types->isActive())
        openTypes();
    startTypeEdit(true);
    m_types->append();
    m_types->setFieldValue(u"MID"_s, NewGuidText());
    m_types->setFieldValue(u"cBranchCode"_s, BranchCode);
    m_types->setFieldValue(u"cParentCode"_s, QString());
    m_typeCode->clear();
    m_typeName->clear();
    m_typeKind->setCurrentIndex(0);
    m_typeCode->setFocus();
}

void TMaterialFrm::N_Mat_SmallTypeClick()
{
    if (editingMaterial())
        m_services.sys.RefuseWith(Ary_Txt.value(19));
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node || TypeTreeView::levelOf(node) >= 2)
        m_services.sys.RefuseWith(Ary_Txt.value(15));
    if (!m_types->locate({u"MID"_s}, {TypeTreeView::keyOf(node)}))
        m_services.sys.RefuseWith(Ary_Txt.value(15));
    const QString parent = m_types->field(u"MID"_s).toText();
    loadKindBox();
    const int kind = m_typeKind->currentIndex();
    startTypeEdit(false);
    m_types->append();
    m_types->setFieldValue(u"MID"_s, NewGuidText());
    m_types->setFieldValue(u"cBranchCode"_s, BranchCode);
    m_types->setFieldValue(u"cParentCode"_s, parent);
    m_typeCode->clear();
    m_typeName->clear();
    m_typeKind->setCurrentIndex(kind);
    m_typeCode->setFocus();
}

void TMaterialFrm::N_MatType_EditClick()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node || !m_types->locate({u"MID"_s}, {TypeTreeView::keyOf(node)}))
        m_services.sys.RefuseWith(Ary_Txt.value(15));
    startTypeEdit(false);
    m_types->edit();
    m_typeCode->setText(m_types->field(u"cTypeNo"_s).toText());
    m_typeName->setText(m_types->field(u"cTypeName"_s).toText());
    loadKindBox();
    m_typeName->setFocus();
}

void TMaterialFrm::cxButton40Click()
{
    const QString key = m_types->field(u"MID"_s).toText();
    const auto taken = [&](const char *column, const QString &value) {
        return ScalarOrStop(m_services.data.ADOConnection1(),
                            u"SELECT COUNT(*) FROM JqMaterialType WHERE %1 = ? AND MID <> ?"_s.arg(
                                QLatin1String(column)),
                            QVariantList{value, key})
                   .toInt() > 0;
    };
    const auto refuse = [this](int message, QWidget *box) {
        box->setFocus();
        m_services.sys.RefuseWith(Ary_Txt.value(message));
    };
    const QString code = m_typeCode->text().trimmed();
    const QString name = m_typeName->text().trimmed();
    if (code.isEmpty())
        refuse(0, m_typeCode);
    if (taken("cTypeNo", code))
        refuse(1, m_typeCode);
    if (name.isEmpty())
        refuse(2, m_typeName);
    if (taken("cTypeName", name))
        refuse(3, m_typeName);
    const QString kind = m_typeKind->currentData().toString();
    if (kind.isEmpty())
        refuse(4, m_typeKind);
    m_types->setFieldValue(u"cTypeNo"_s, code);
    m_types->setFieldValue(u"cTypeName"_s, name);
    m_types->setFieldValue(u"cType"_s, kind);
    PostOrStop(*m_types);
    leaveTypeEdit();
    refillTree(key);
    m_services.sys.SuccessMSNPop(Ary_Txt.value(5));
}

void TMaterialFrm::cxButton41Click()
{
    m_types->cancel();
    leaveTypeEdit();
}

void TMaterialFrm::N_MatType_DelClick()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node || !m_types->locate({u"MID"_s}, {TypeTreeView::keyOf(node)}))
        m_services.sys.RefuseWith(Ary_Txt.value(15));
    if (m_materials->isActive() && m_materials->recordCount() > 0)
        m_services.sys.RefuseWith(Ary_Txt.value(17));
    if (node->childCount() > 0)
        m_services.sys.RefuseWith(Ary_Txt.value(18));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_types, m_types->deleteRecord());
    refillTree(QString());
    m_services.sys.SuccessMSNPop(Ary_Txt.value(16));
}

void TMaterialFrm::setMaterialEditState(bool editing)
{
    m_bar->setBrowse(!editing);
    m_grid->setEnabled(!editing);
    m_treePanel->setEnabled(!editing);
    m_editPanel->setVisible(editing);
    if (editing) {
        keepPanelWidths();
    } else {
        m_editPanel->setMoreOpen(false);
    }
}

void TMaterialFrm::wireTypeBoxes()
{
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    const auto names = [&connection](const QString &sql, const QVariantList &values) {
        QStringList listed;
        qelvo::ado::Recordset rows = SelectOrStop(connection, sql, values);
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
            listed << rows.field(0).toText();
        return listed;
    };
    PickListBox *big = m_editPanel->pick(u"cBigType"_s);
    PickListBox *middle = m_editPanel->pick(u"cMiddleType"_s);
    PickListBox *small = m_editPanel->pick(u"cSmallType"_s);
    big->choices = [names] {
        return names(u"SELECT cTypeName FROM JqMaterialType WHERE COALESCE(cParentCode, '') = '' "
                     "ORDER BY cSerialNo, cTypeName"_s,
                     {});
    };
    middle->choices = [names, big] {
        if (big->text().isEmpty())
            return QStringList();
        return names(
            u"SELECT c.cTypeName FROM JqMaterialType c JOIN JqMaterialType p ON c.cParentCode = p.MID "
            "WHERE p.cTypeName = ? AND COALESCE(p.cParentCode, '') = '' ORDER BY c.cSerialNo, "
            "c.cTypeName"_s,
            {big->text()});
    };
    small->choices = [names, middle] {
        if (middle->text().isEmpty())
            return QStringList();
        return names(
            u"SELECT c.cTypeName FROM JqMaterialType c JOIN JqMaterialType p ON c.cParentCode = p.MID "
            "WHERE p.cTypeName = ? AND COALESCE(p.cParentCode, '') <> '' ORDER BY c.cSerialNo, "
            "c.cTypeName"_s,
            {middle->text()});
    };
    connect(big, &QComboBox::currentTextChanged, this, [middle, small] {
        middle->setText(QString());
        small->setText(QString());
    });
    connect(middle, &QComboBox::currentTextChanged, this, [small] { small->setText(QString()); });
}

void TMaterialFrm::Mat_AddClick()
{
    if (m_tree->topLevelItemCount() == 0)
        m_services.sys.RefuseWith(Ary_Txt.value(13));
    if (editingType())
        m_services.sys.RefuseWith(Ary_Txt.value(14));
    if (!m_materials->isActive())
        listMaterials(u"1 = 0"_s, {});
    m_materials->append();
    m_materials->setFieldValue(u"MID"_s, NewGuidText());
    setMaterialEditState(true);
    m_editPanel->load(*m_materials);
    Qry_MatAfterScroll();
    m_editPanel->box(u"cMaterialNo"_s)->setFocus();
}

void TMaterialFrm::Mat_EditClick()
{
    if (editingType())
        m_services.sys.RefuseWith(Ary_Txt.value(14));
    if (!m_materials->isActive() || m_materials->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(15));
    m_materials->edit();
    setMaterialEditState(true);
    m_editPanel->load(*m_materials);
    m_editPanel->box(u"cMaterialName"_s)->setFocus();
}

void TMaterialFrm::Mat_DeleteClick()
{
    if (editingType())
        m_services.sys.RefuseWith(Ary_Txt.value(14));
    if (!m_materials->isActive() || m_materials->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(15));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_materials, m_materials->deleteRecord());
    m_services.sys.SuccessMSNPop(Ary_Txt.value(16));
}

void TMaterialFrm::Mat_SaveClick()
{
    const QString key = m_materials->field(u"MID"_s).toText();
    const auto refuse = [this](int message, QWidget *box) {
        box->setFocus();
        m_services.sys.RefuseWith(Ary_Txt.value(message));
    };
    const auto taken = [&](const char *column, const QString &value) {
        return ScalarOrStop(
                   m_services.data.ADOConnection1(),
                   u"SELECT COUNT(*) FROM JqMaterial WHERE %1 = ? AND MID <> ?"_s.arg(QLatin1String(column)),
                   QVariantList{value, key})
                   .toInt() > 0;
    };
    QLineEdit *number = m_editPanel->box(u"cMaterialNo"_s);
    QLineEdit *name = m_editPanel->box(u"cMaterialName"_s);
    PickListBox *big = m_editPanel->pick(u"cBigType"_s);
    if (number->text().trimmed().isEmpty())
        refuse(20, number);
    if (taken("cMaterialNo", number->text().trimmed()))
        refuse(21, number);
    if (name->text().trimmed().isEmpty())
        refuse(22, name);
    if (taken("cMaterialName", name->text().trimmed()))
        refuse(23, name);
    if (big->text().isEmpty())
        refuse(24, big);
    m_editPanel->store(*m_materials);
    PostOrStop(*m_materials);
    if (m_tree->topLevelItemCount() > 0)
        selectSavedMaterialNode();
    m_materials->locate({u"MID"_s}, {key});
    setMaterialEditState(false);
    Qry_MatAfterScroll();
    m_services.sys.SuccessMSNPop(Ary_Txt.value(5));
}

void TMaterialFrm::selectSavedMaterialNode()
{
    const QStringList names{m_materials->field(u"cBigType"_s).toText(),
                            m_materials->field(u"cMiddleType"_s).toText(),
                            m_materials->field(u"cSmallType"_s).toText()};
    QTreeWidgetItem *found = nullptr;
    for (int top = 0; top < m_tree->topLevelItemCount() && !found; ++top)
        if (m_tree->topLevelItem(top)->text(0) == names.at(0))
            found = m_tree->topLevelItem(top);
    for (int level = 1; found && level < names.size() && !names.at(level).isEmpty(); ++level) {
        QTreeWidgetItem *child = nullptr;
        for (int at = 0; at < found->childCount() && !child; ++at)
            if (found->child(at)->text(0) == names.at(level))
                child = found->child(at);
        if (!child)
            break;
        found = child;
    }
    if (!found)
        return;
    m_tree->setCurrentItem(found);
    listNodeMaterials(found);
}

void TMaterialFrm::Mat_CancelClick()
{
    if (m_materials->state() == ClientDataSet::State::Insert) {
        if (m_services.data.ADOConnection2().execute(u"DELETE FROM JqPicture WHERE LID = ?"_s,
                                                     QVariantList{m_materials->field(u"MID"_s).toText()}) < 0)
            StopOnDatabaseError(m_services.data.ADOConnection2());
    }
    m_materials->cancel();
    setMaterialEditState(false);
    if (m_materials->recNo() < 0)
        m_pictures->close();
    Qry_MatAfterScroll();
}

void TMaterialFrm::Mat_SetUnitClick()
{
    TBasicUnitFrm units(m_services, this);
    units.exec();
    fillUnitLists();
}

void TMaterialFrm::cxDBButtonEdit2PropertiesButtonClick()
{
    if (!editingMaterial())
        return;
    TCustomersFrm customers(m_services, this);
    customers.setWindowTitle(Ary_Txt.value(6));
    if (customers.exec() != QDialog::Accepted || customers.Qry_Customer().recNo() < 0)
        return;
    m_editPanel->box(u"cSupplierName"_s)->setText(customers.Qry_Customer().field(u"cShortName"_s).toText());
}

void TMaterialFrm::Qry_MatAfterScroll()
{
    const QString key = m_materials->isActive() && m_materials->recNo() >= 0
                            ? m_materials->field(u"MID"_s).toText()
                            : QString();
    if (key.isEmpty())
        m_pictures->close();
    else
        DataSetOrStop(
            *m_pictures,
            m_pictures->open(u"SELECT MID, LID, iPicture FROM JqPicture WHERE LID = ?"_s, QVariantList{key}));
    const QByteArray bytes = currentPicture();
    m_gridPicture->clear();
    QPixmap pixmap;
    if (!bytes.isEmpty() && pixmap.loadFromData(bytes))
        m_gridPicture->setPixmap(
            pixmap.scaled(m_gridPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_editPanel->showPicture(bytes);
}

QByteArray TMaterialFrm::currentPicture() const
{
    if (!m_pictures->isActive() || m_pictures->recNo() < 0)
        return {};
    return m_pictures->field(u"iPicture"_s).value().toByteArray();
}

void TMaterialFrm::gridPictureDoubleClicked()
{
    const QByteArray bytes = currentPicture();
    if (bytes.isEmpty() || !m_materials->isActive() || m_materials->recNo() < 0)
        return;
    m_services.neighbours.showPictures(
        {bytes}, FormatMessage(Ary_Txt.value(12), {m_materials->field(u"cMaterialNo"_s).toText()}), false);
}

bool TMaterialFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_gridPicture && event->type() == QEvent::MouseButtonDblClick)
        RunUserOperation([this] { gridPictureDoubleClicked(); });
    return QDialog::eventFilter(watched, event);
}

void TMaterialFrm::MenuItem3Click()
{
    const QString key = m_materials->field(u"MID"_s).toText();
    if (key.isEmpty())
        StopSilently();
    Qry_MatAfterScroll();
    const ChosenPicture chosen = ChooseSheetPicture(m_services);
    const QString &fileName = chosen.fileName;
    const QByteArray &picture = chosen.picture;
    const QByteArray &thumbnail = chosen.thumbnail;
    // The old picture goes only when the new one is stored.
    qelvo::ado::Connection &pictures = m_services.data.ADOConnection2();
    {
        ScopedTransaction transaction(pictures, ScopedTransaction::Write, StopOnDatabaseError);
        if (pictures.execute(u"DELETE FROM JqPicture WHERE LID = ?"_s, QVariantList{key}) < 0 ||
            pictures.execute(u"INSERT INTO JqPicture (MID, LID, cBranchCode, cPictureName, iPicture, "
                             "iMinPicture) VALUES (?, ?, ?, ?, ?, ?)"_s,
                             QVariantList{NewGuidText(), key, BranchCode, fileName, picture,
                                          thumbnail.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                              : QVariant(thumbnail)}) < 0)
            StopOnDatabaseError(pictures);
        transaction.commit();
    }
    Qry_MatAfterScroll();
}

void TMaterialFrm::MenuItem4Click()
{
    if (!m_pictures->isActive() || m_pictures->recNo() < 0)
        return;
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_pictures, m_pictures->deleteRecord());
    Qry_MatAfterScroll();
}

void TMaterialFrm::done(int result)
{
    if (editingMaterial()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(10));
        return;
    }
    QDialog::done(result);
}
