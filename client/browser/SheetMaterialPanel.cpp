#include "SheetMaterialPanel.h"

#include "BandedHeaderView.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "DatabaseErrorStop.h"
#include "EditableColumnsModel.h"
#include "FilePathExtRows.h"
#include "FilePictureCommands.h"
#include "KeyText.h"
#include "MaterialLineSizeCounts.h"
#include "SheetMaterials.h"
#include "SilentStop.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

struct MaterialColumn
{
    const char *field;
    const char *caption;
};

const MaterialColumn MaterialColumns[] = {
    {"cMaterialNo", "物料编号"}, {"cMaterialName", "物料名称"},
    {"cTypeName", "物料类别"},   {"cColor", "颜色"},
    {"cSpecs", "规格型号"},      {"cWidth", "幅宽"},
    {"cUnit", "单位"},           {"cDesc", "描述"},
};

const char *const KeyColumns[] = {"MID", "LID", "MLID", "cBranchCode"};

QStringList sizeFields(int n)
{
    const QString number = QString::number(n);
    return {u"cSpec"_s + number, u"dNum"_s + number, u"iSizeNum"_s + number};
}

QString selectColumns()
{
    QStringList columns;
    for (const MaterialColumn &column : MaterialColumns)
        columns << QString::fromLatin1(column.field);
    for (const char *key : KeyColumns)
        columns << QString::fromLatin1(key);
    for (int n = 1; n <= SheetMaterialPanel::SizeBands; ++n)
        columns << sizeFields(n);
    return columns.join(u", "_s);
}

const int SizeColumnWidths[] = {40, 50, 40};
const int SizeColumnCaptions[] = {154, 155, 156};

} // namespace

SheetMaterialPanel::SheetMaterialPanel(qelvo::ado::Connection &connection, const QStringList &formTexts,
                                       QWidget *parent)
    : QWidget(parent), m_connection(connection), m_formTexts(formTexts),
      m_materials(std::make_unique<ClientDataSet>()), m_pictures(std::make_unique<ClientDataSet>())
{
    setObjectName(u"SheetMaterialPanel"_s);
    m_materials->setObjectName(u"Qry_Material"_s);
    m_pictures->setObjectName(u"Qry_MatPic"_s);
    m_materials->setConnection(&connection);
    m_pictures->setConnection(&connection);
    askYesNo = [this](const QString &text) {
        return QMessageBox::question(window(), QApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };

    m_bar = new QToolBar(this);
    m_bar->setObjectName(u"ToolBar1"_s);
    const std::pair<const char *, const char *> commands[] = {{"Material_Insert", "新增"},
                                                              {"Material_Edit", "编辑"},
                                                              {"Material_Delete", "删除"},
                                                              {"Material_Save", "保存"},
                                                              {"Material_Cancel", "取消"}};
    for (const auto &[name, caption] : commands)
        m_bar->addAction(QString::fromUtf8(caption))->setObjectName(QString::fromLatin1(name));
    connect(action(u"Material_Insert"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { Material_InsertClick(); }); });
    connect(action(u"Material_Edit"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { Material_EditClick(); }); });
    connect(action(u"Material_Delete"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { Material_DeleteClick(); }); });
    connect(action(u"Material_Save"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { Material_SaveClick(); }); });
    connect(action(u"Material_Cancel"_s), &QAction::triggered, this, [this] { Material_CancelClick(); });

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"sp_MatPic"_s);
    m_grid = new QTableView(m_splitter);
    m_grid->setObjectName(u"cxGrid10"_s);
    m_picture = new QLabel(m_splitter);
    m_picture->setObjectName(u"ImgEnView_MatPic"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumWidth(0);
    m_picture->installEventFilter(this);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setSizes({600, 160});
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (picturePaneOpen() && !m_pictures->isActive())
            materialRowChanged();
    });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    Pop_SubTemplete = new QMenu(this);
    Pop_SubTemplete->setObjectName(u"Pop_SubTemplete"_s);
    QAction *refresh = Pop_SubTemplete->addAction(u"刷新"_s);
    refresh->setObjectName(u"N_RefreshMaterials"_s);
    connect(refresh, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (m_menuOnPieces)
                refreshAccompanyingPieces();
            else
                RefreshMaterials();
        });
    });
    // The update pass: the materials are refreshed from the four-grid's sheet, so without
    // one (and off the accompanying pieces) there is nothing to refresh.
    connect(Pop_SubTemplete, &QMenu::aboutToShow, this,
            [this, refresh] { refresh->setEnabled(m_menuOnPieces || !refreshSheetKey().isEmpty()); });
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopUpPartsMenu(m_grid->viewport(), at, false); });
    m_note = new QLabel(this);
    m_note->setObjectName(u"MaterialSizeNote"_s);
    m_note->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_note);

    buildGrid();
    connect(m_materials.get(), &ClientDataSet::currentChanged, this, [this] {
        if (!m_handlerDetached)
            materialRowChanged();
    });
    SetMaterialBrowseMode(true);
}

SheetMaterialPanel::~SheetMaterialPanel() = default;

QAction *SheetMaterialPanel::action(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

QString SheetMaterialPanel::note() const
{
    return m_note->isHidden() ? QString() : m_note->text();
}

void SheetMaterialPanel::buildGrid()
{
    m_model = new ClientDataSetModel(m_materials.get(), this);
    m_proxy = new EditableColumnsModel(this);
    m_proxy->setSourceModel(m_model);
    m_header = new BandedHeaderView(m_grid);
    m_header->setObjectName(u"cxGrid10DBBandedTableView1"_s);
    m_grid->setHorizontalHeader(m_header);
    m_header->setDefaultSectionSize(80);
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_grid->setModel(m_proxy);
    // The bands address the columns of the selection, in its order; the captions are kept by
    // field name, so they are set once on an empty selection.
    const bool described =
        m_materials->open(u"SELECT %1 FROM JqNeedMaterial WHERE 1 = 0"_s.arg(selectColumns()));
    int column = 0;
    QList<int> materialColumns;
    for (const MaterialColumn &material : MaterialColumns) {
        if (described)
            m_model->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(material.caption));
        materialColumns << column++;
    }
    m_header->addBand(u"面料辅料"_s, materialColumns);
    QList<int> keys;
    for (int k = 0; k < int(std::size(KeyColumns)); ++k)
        keys << column++;
    m_header->addBand(QString(), keys, false);
    for (int n = 1; n <= SizeBands; ++n) {
        QList<int> columns;
        for (int part = 0; part < 3; ++part) {
            if (described)
                m_model->setHeaderData(column, Qt::Horizontal, SysMgr().Text(SizeColumnCaptions[part]));
            m_proxy->editable.insert(column);
            columns << column++;
        }
        m_header->addBand(QString(), columns, false);
    }
    m_materials->close();
}

bool SheetMaterialPanel::picturePaneOpen() const
{
    return m_splitter->sizes().value(1) > 0 && !m_picture->isHidden();
}

void SheetMaterialPanel::setPicturePaneOpen(bool open)
{
    const int total = std::max(1, m_splitter->width());
    m_splitter->setSizes({open ? total - 160 : total, open ? 160 : 0});
    if (open && !m_pictures->isActive())
        materialRowChanged();
}

bool SheetMaterialPanel::OpenSheetMaterials(const QString &sheetKey)
{
    for (int n = 1; n <= SizeBands; ++n)
        m_header->setBandVisible(FirstSizeBand + n - 1, false);
    m_note->hide();
    if (sheetKey.isEmpty()) {
        m_materials->close();
        m_pictures->close();
        showPicture();
        return false;
    }
    qelvo::ado::Recordset sizes =
        SelectOrStop(m_connection, u"SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"_s,
                     QVariantList{sheetKey});
    int n = 0;
    for (bool more = sizes.moveFirst(); more && !sizes.isEof(); more = sizes.moveNext()) {
        if (++n > SizeBands)
            continue;
        const int band = FirstSizeBand + n - 1;
        m_header->setBandCaption(band, sizes.field(u"cSize"_s).toText());
        m_header->setBandVisible(band, true);
    }
    if (n > SizeBands) {
        m_note->setText(u"该板单共有 %1 个尺码，面辅料只显示前 %2 个尺码。"_s.arg(n).arg(SizeBands));
        m_note->show();
    }
    m_handlerDetached = true;
    const bool opened = m_materials->open(
        u"SELECT %1 FROM JqNeedMaterial WHERE LID = ? ORDER BY iSerialNo, MID"_s.arg(selectColumns()),
        QVariantList{sheetKey});
    m_handlerDetached = false;
    if (!opened)
        StopOnDatabaseError(m_materials->errorText());
    for (int band = FirstSizeBand; band < FirstSizeBand + std::min(n, int(SizeBands)); ++band) {
        const QList<int> columns = m_header->bandColumns(band);
        for (int part = 0; part < columns.size(); ++part)
            m_header->resizeSection(columns.at(part), SizeColumnWidths[part]);
    }
    return true;
}

void SheetMaterialPanel::SetMaterialBrowseMode(bool browse)
{
    m_editMode = !browse;
    action(u"Material_Insert"_s)->setEnabled(browse);
    action(u"Material_Edit"_s)->setEnabled(browse);
    action(u"Material_Delete"_s)->setEnabled(browse);
    action(u"Material_Save"_s)->setEnabled(!browse);
    action(u"Material_Cancel"_s)->setEnabled(!browse);
    m_grid->setSelectionBehavior(browse ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(browse ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
}

void SheetMaterialPanel::setBandZeroEditable(bool editable)
{
    for (int column : m_header->bandColumns(0)) {
        if (editable)
            m_proxy->editable.insert(column);
        else
            m_proxy->editable.remove(column);
    }
}

void SheetMaterialPanel::Material_InsertClick()
{
    m_commandSheetKey = sheetKey();
    CheckSheetMaterialsEditable(m_commandSheetKey);
    if (!m_materials->isActive()) {
        m_handlerDetached = true;
        const bool opened =
            m_materials->open(u"SELECT %1 FROM JqNeedMaterial WHERE 1 = 0"_s.arg(selectColumns()));
        m_handlerDetached = false;
        if (!opened)
            StopOnDatabaseError(m_materials->errorText());
    }
    const bool typed = FilePathExtRows(m_connection, SysMgr()).ReadSystemFlag(u"b8"_s, true);
    setBandZeroEditable(typed);
    if (typed) {
        m_materials->append();
        m_materials->setFieldValue(u"MID"_s, NewGuidText());
        m_materials->setFieldValue(u"LID"_s, m_commandSheetKey);
        m_materials->setFieldValue(u"cBranchCode"_s,
                                   QString::fromLatin1(UserAccountStore::DefaultBranchCode));
        m_materials->setFieldValue(u"MLID"_s, NewGuidText());
        SetMaterialBrowseMode(false);
        return;
    }
    int added = 0;
    int present = 0;
    PickMaterials(m_commandSheetKey, *m_materials, added, present);
    if (added > 0 && OpenSheetMaterials(m_commandSheetKey) && m_materials->recNo() >= 0)
        materialRowChanged();
}

void SheetMaterialPanel::Material_EditClick()
{
    if (m_materials->recNo() < 0)
        SysMgr().RefuseWith(formText(218));
    m_commandSheetKey = sheetKey();
    CheckSheetMaterialsEditable(m_commandSheetKey);
    setBandZeroEditable(FilePathExtRows(m_connection, SysMgr()).ReadSystemFlag(u"b8"_s, true));
    m_materials->edit();
    SetMaterialBrowseMode(false);
}

void SheetMaterialPanel::Material_DeleteClick()
{
    if (m_materials->recNo() < 0)
        SysMgr().RefuseWith(formText(218));
    m_commandSheetKey = sheetKey();
    CheckSheetMaterialsEditable(m_commandSheetKey);
    if (!askYesNo(u"\r\n"_s + SysMgr().Text(2)))
        return;
    WriteSheetMaterials(m_connection, m_commandSheetKey, userCode(), [this] {
        if (!m_materials->deleteRecord())
            StopOnDatabaseError(m_materials->errorText());
    });
    materialRowChanged();
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}

void SheetMaterialPanel::Material_SaveClick()
{
    const ClientDataSet::State state = m_materials->state();
    if (state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert)
        WriteSheetMaterials(m_connection, m_commandSheetKey, userCode(), [this] {
            if (!m_materials->post())
                StopOnDatabaseError(m_materials->errorText());
            WriteMaterialLineSizeCounts(m_connection, m_commandSheetKey);
        });
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
    SetMaterialBrowseMode(true);
    if (!m_commandSheetKey.isEmpty() &&
        !m_connection.callProcedure(u"Sp_MaterialDemand"_s, QVariantList{m_commandSheetKey}))
        StopOnDatabaseError(m_connection);
}

void SheetMaterialPanel::Material_CancelClick()
{
    const ClientDataSet::State state = m_materials->state();
    if (state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert)
        m_materials->cancel();
    SetMaterialBrowseMode(true);
}

void SheetMaterialPanel::materialRowChanged()
{
    m_pictures->close();
    if (m_materials->recNo() >= 0 && picturePaneOpen()) {
        const QString table =
            qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqPicture"_s);
        if (!m_pictures->open(
                u"SELECT MID, iPicture FROM %1 WHERE LID IS NOT NULL AND LID <> '' AND LID = ?"_s.arg(table),
                QVariantList{m_materials->field(u"MLID"_s).toText()}))
            SysMgr().ReportDatabaseError(m_pictures->errorText());
    }
    showPicture();
}

void SheetMaterialPanel::showPicture()
{
    QPixmap picture;
    if (m_pictures->recNo() >= 0)
        picture.loadFromData(m_pictures->field(u"iPicture"_s).toBytes());
    if (picture.isNull()) {
        m_picture->clear();
        return;
    }
    m_picture->setPixmap(
        picture.scaled(m_picture->size().boundedTo(QSize(160, 160)).expandedTo(QSize(32, 32)),
                       Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SheetMaterialPanel::RefreshMaterials()
{
    m_materials->close();
    const QString key = refreshSheetKey();
    if (!key.isEmpty())
        OpenSheetMaterials(key);
    showPicture();
}

void SheetMaterialPanel::PopUpPartsMenu(QWidget *view, const QPoint &at, bool onAccompanyingPieces)
{
    m_menuOnPieces = onAccompanyingPieces;
    Pop_SubTemplete->popup(view->mapToGlobal(at));
}

void SheetMaterialPanel::ImgEnView_MatPicDblClick()
{
    const QString title =
        m_materials->recNo() >= 0 ? m_materials->field(u"cMaterialName"_s).toText() : QString();
    FilePictureCommands::ShowLargePicture(m_pictures.get(), title);
}

bool SheetMaterialPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick) {
        RunUserOperation([this] { ImgEnView_MatPicDblClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
