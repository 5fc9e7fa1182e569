#include "TCuttingTableFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "FileRoutines.h"
#include "FormLanguage.h"
#include "KeyPreview.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TMaterialFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString RowColumns =
    u"MID, LID, cCutNo, cMaterialMID, cMaterialNo, cMaterialName, cWidth, cWidthUnit, "
    "iCutPieceNum, cLength, cCuttingLengh, dUseLengh, cUnit, bPCS, iSuit, dUnitNum, "
    "iPrintTime, dDiscount, iNotOrder, iHadOrder, iOverNum, iOtherPiece, cDescription"_s;

} // namespace

TCuttingTableFrm::TCuttingTableFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_rows(new ClientDataSet(this)),
      m_picture(new ClientDataSet(this))
{
    setObjectName(u"CuttingTableFrm"_s);
    setWindowTitle(u"床次管理"_s);
    Ary_Txt = {u"无可操作记录"_s, u"请先保存床次管理数据"_s, u"该操作将覆盖已有图片,是否继续？"_s,
               u"所选床次管理记录已被删除或不存在,请及时刷新数据"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TCuttingTableFrm"_s);
    m_rows->setObjectName(u"Qry_CuttingTable"_s);
    m_rows->setConnection(&m_services.data.ADOConnection1());
    m_picture->setObjectName(u"Qry_Pic"_s);
    m_picture->setConnection(&m_services.data.ADOConnection1());

    m_bar = new QToolBar(this);
    m_bar->setObjectName(u"ToolBar1"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QList<std::tuple<QString, QString, void (TCuttingTableFrm::*)()>> commands{
        {u"tb_CuttingTable_New"_s, u"  新增  "_s, &TCuttingTableFrm::tb_CuttingTable_NewClick},
        {u"tb_CuttingTable_Edit"_s, u"  编辑  "_s, &TCuttingTableFrm::tb_CuttingTable_EditClick},
        {u"tb_CuttingTable_Del"_s, u"删除"_s, &TCuttingTableFrm::tb_CuttingTable_DelClick},
        {u"tb_CuttingTable_Save"_s, u"保存"_s, &TCuttingTableFrm::tb_CuttingTable_SaveClick},
        {u"tb_CuttingTable_Cancel"_s, u"取消"_s, &TCuttingTableFrm::tb_CuttingTable_CancelClick}};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"cxSplitter1"_s);
    m_grid = new DataSetGrid(m_rows, u"cxGrid2DBTableView1"_s,
                             {{u"cCutNo"_s, u"床次"_s, 50},
                              {u"cMaterialNo"_s, u"物料编码"_s, 80},
                              {u"cMaterialName"_s, u"物料名称"_s, 100},
                              {u"cWidth"_s, u"宽幅"_s, 50},
                              {u"cWidthUnit"_s, u"宽幅单位"_s, 60},
                              {u"iCutPieceNum"_s, u"裁片数"_s, 50},
                              {u"cLength"_s, u"排料长度"_s, 60},
                              {u"cCuttingLengh"_s, u"裁床长度"_s, 60},
                              {u"cUnit"_s, u"单位"_s, 40},
                              {u"bPCS"_s, u"PCS"_s, 40},
                              {u"iSuit"_s, u"套数"_s, 40},
                              {u"dUnitNum"_s, u"单用量"_s, 50},
                              {u"iPrintTime"_s, u"打印次数"_s, 60},
                              {u"dDiscount"_s, u"利用率"_s, 50},
                              {u"iNotOrder"_s, u"未排"_s, 40},
                              {u"iHadOrder"_s, u"已排"_s, 40},
                              {u"iOverNum"_s, u"多取"_s, 40},
                              {u"iOtherPiece"_s, u"杂片"_s, 40},
                              {u"cDescription"_s, u"说明"_s, 100}},
                             splitter);
    connect(m_rows, &ClientDataSet::currentChanged, this,
            [this] { RunUserOperation([this] { openPicture(); }); });
    m_pictureView = new QLabel(splitter);
    m_pictureView->setObjectName(u"ImageEnDBView1"_s);
    m_pictureView->setAlignment(Qt::AlignCenter);
    m_pictureView->setFrameShape(QFrame::StyledPanel);
    m_pictureView->setMinimumWidth(160);
    m_pictureView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(u"PopupMenu1"_s);
    const QList<std::tuple<QString, QString, void (TCuttingTableFrm::*)()>> pictureItems{
        {u"A1"_s, u"添加(&A)..."_s, &TCuttingTableFrm::A1Click},
        {u"D1"_s, u"删除(&D)"_s, &TCuttingTableFrm::D1Click},
        {QString(), QString(), nullptr},
        {u"N2"_s, u"截图"_s, &TCuttingTableFrm::N2Click}};
    for (const auto &[name, caption, handler] : pictureItems) {
        if (!handler) {
            m_pictureMenu->addSeparator();
            continue;
        }
        QAction *item = m_pictureMenu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }
    connect(m_pictureView, &QLabel::customContextMenuRequested, this,
            [this](const QPoint &at) { m_pictureMenu->popup(m_pictureView->mapToGlobal(at)); });
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({640, 240});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(splitter, 1);
    resize(900, 480);
    // At the start delete stays usable; the first change of mode sets the full pattern.
    for (const char *name : {"tb_CuttingTable_Save", "tb_CuttingTable_Cancel"})
        command(QLatin1String(name))->setEnabled(false);
    language.CreateFormEvent(this);
    KeyPreview::CloseOnEscape(this);
}

TCuttingTableFrm::~TCuttingTableFrm() = default;

QAction *TCuttingTableFrm::command(const QString &name) const
{
    if (QAction *action = m_bar->findChild<QAction *>(name))
        return action;
    return m_pictureMenu->findChild<QAction *>(name);
}

void TCuttingTableFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (!m_services.data.bWriteLanguage)
        RunUserOperation([this] { FormShow(); });
}

void TCuttingTableFrm::FormShow()
{
    if (OwnerKey.isEmpty())
        return;
    DataSetOrStop(
        *m_rows,
        m_rows->open(u"SELECT %1 FROM TBX_CuttingTable WHERE LID = ? ORDER BY cMaterialNo"_s.arg(RowColumns),
                     QVariantList{OwnerKey}));
    openPicture();
}

void TCuttingTableFrm::setEditMode(bool editing)
{
    m_editMode = editing;
    command(u"tb_CuttingTable_New"_s)->setEnabled(!editing);
    command(u"tb_CuttingTable_Edit"_s)->setEnabled(!editing);
    command(u"tb_CuttingTable_Del"_s)->setEnabled(editing);
    command(u"tb_CuttingTable_Save"_s)->setEnabled(editing);
    command(u"tb_CuttingTable_Cancel"_s)->setEnabled(editing);
    m_grid->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(editing ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TCuttingTableFrm::openPicture()
{
    m_pictureView->clear();
    const QString key =
        m_rows->isActive() && m_rows->recNo() >= 0 ? m_rows->field(u"MID"_s).toText() : QString();
    if (key.isEmpty()) {
        m_picture->close();
        return;
    }
    DataSetOrStop(*m_picture, m_picture->open(u"SELECT MID, iImage FROM TBX_CuttingTable WHERE MID = ?"_s,
                                              QVariantList{key}));
    QPixmap pixmap;
    if (m_picture->recNo() >= 0 && pixmap.loadFromData(m_picture->field(u"iImage"_s).value().toByteArray()))
        m_pictureView->setPixmap(
            pixmap.scaled(m_pictureView->size().boundedTo(QSize(400, 400)).expandedTo(QSize(32, 32)),
                          Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TCuttingTableFrm::refuseWithoutRows()
{
    if (!m_rows->isActive() || m_rows->recordCount() == 0)
        m_services.sys.RefuseWith(Ary_Txt.value(0));
}

void TCuttingTableFrm::tb_CuttingTable_NewClick()
{
    TSysMgr &sys = m_services.sys;
    TMaterialFrm picker(m_services, this);
    TMaterialFrm::SetUpMultiSelect(picker, sys.Text(157));
    if (materialDialogShown)
        materialDialogShown(picker);
    if (picker.exec() != QDialog::Accepted || !picker.Qry_Mat().isActive() ||
        picker.Qry_Mat().recordCount() == 0)
        return;
    const QStringList picked = picker.tickedMaterials();
    if (picked.isEmpty()) {
        sys.WarningMSNPop(sys.Text(158));
        return;
    }
    if (!m_rows->isActive())
        DataSetOrStop(*m_rows,
                      m_rows->open(u"SELECT %1 FROM TBX_CuttingTable WHERE 1 = 0"_s.arg(RowColumns)));
    int added = 0;
    for (const QString &key : picked) {
        qelvo::ado::Recordset material =
            SelectOrStop(m_services.data.ADOConnection1(),
                         u"SELECT MID, cMaterialNo, cMaterialName, cWidth FROM JqMaterial WHERE MID = ?"_s,
                         QVariantList{key});
        if (material.recordCount() == 0)
            continue;
        m_rows->append();
        m_rows->setFieldValue(u"MID"_s, NewGuidText());
        m_rows->setFieldValue(u"LID"_s, OwnerKey);
        m_rows->setFieldValue(u"cMaterialMID"_s, material.field(u"MID"_s).value());
        for (const QString &field : {u"cMaterialNo"_s, u"cMaterialName"_s, u"cWidth"_s})
            m_rows->setFieldValue(field, material.field(field).value());
        PostOrStop(*m_rows);
        ++added;
    }
    if (added > 0 && m_rows->recordCount() > 0)
        tb_CuttingTable_EditClick();
}

void TCuttingTableFrm::tb_CuttingTable_EditClick()
{
    refuseWithoutRows();
    m_rows->edit();
    setEditMode(true);
}

void TCuttingTableFrm::tb_CuttingTable_DelClick()
{
    refuseWithoutRows();
    TSysMgr &sys = m_services.sys;
    if (!m_services.askYesCancel(this, u"\r\n"_s + sys.Text(2)))
        return;
    DataSetOrStop(*m_rows, m_rows->deleteRecord());
    openPicture();
    sys.SuccessMSNPop(sys.Text(45));
}

void TCuttingTableFrm::tb_CuttingTable_SaveClick()
{
    const ClientDataSet::State state = m_rows->state();
    if (state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert) {
        m_grid->commitOpenEditor();
        PostOrStop(*m_rows);
    }
    setEditMode(false);
    m_services.sys.SuccessMSNPop(m_services.sys.Text(45));
}

void TCuttingTableFrm::tb_CuttingTable_CancelClick()
{
    const ClientDataSet::State state = m_rows->state();
    if (state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert)
        m_rows->cancel();
    setEditMode(false);
}

void TCuttingTableFrm::checkPictureCommand()
{
    refuseWithoutRows();
    if (m_editMode)
        m_services.sys.RefuseWith(Ary_Txt.value(1));
    openPicture();
    if (!m_picture->isActive() || m_picture->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    if (!m_picture->field(u"iImage"_s).isNull() &&
        !m_services.askYesCancel(this, u"\r\n"_s + Ary_Txt.value(2)))
        StopSilently();
}

void TCuttingTableFrm::storePicture(const QString &path)
{
    const QByteArray bytes = ReadFileBytes(path);
    if (bytes.isEmpty())
        return;
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    if (connection.execute(u"UPDATE TBX_CuttingTable SET iImage = ? WHERE MID = ?"_s,
                           QVariantList{bytes, m_rows->field(u"MID"_s).toText()}) < 0)
        StopOnDatabaseError(connection);
    openPicture();
}

void TCuttingTableFrm::A1Click()
{
    checkPictureCommand();
    const QString path =
        m_services.neighbours.choosePicture(QString(), DialogFileFilter(m_services.sys.Text(72)));
    if (!path.isEmpty())
        storePicture(path);
}

void TCuttingTableFrm::N2Click()
{
    checkPictureCommand();
    const QString path = m_services.neighbours.captureForCuttingTable();
    if (!path.isEmpty() && QFileInfo::exists(path))
        storePicture(path);
}

void TCuttingTableFrm::D1Click()
{
    openPicture();
    if (!m_picture->isActive() || m_picture->recNo() < 0 || m_picture->field(u"iImage"_s).isNull())
        m_services.sys.RefuseWith(Ary_Txt.value(0));
    if (m_editMode)
        m_services.sys.RefuseWith(Ary_Txt.value(1));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.Text(2)))
        return;
    m_picture->close();
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    if (connection.execute(u"UPDATE TBX_CuttingTable SET iImage = NULL WHERE MID = ?"_s,
                           QVariantList{m_rows->field(u"MID"_s).toText()}) < 0)
        StopOnDatabaseError(connection);
    openPicture();
}
