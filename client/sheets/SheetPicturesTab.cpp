#include "SheetPicturesTab.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "SheetPictureFile.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int EntryNameLength = 30;
constexpr int OfferedKinds = 5;

void showPictureIn(QLabel *label, const QByteArray &bytes)
{
    label->clear();
    QPixmap pixmap;
    if (!bytes.isEmpty() && pixmap.loadFromData(bytes))
        label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

const QList<std::pair<QString, QString>> &SheetPicturesTab::pictureKinds()
{
    static const QList<std::pair<QString, QString>> kinds{
        {u"Face"_s, u"正面"_s},  {u"Back"_s, u"背面"_s}, {u"Foil"_s, u"陪衬品"_s},
        {u"Other"_s, u"其它"_s}, {u"Mark"_s, u"唛头"_s}, {u"Product"_s, u"成品图"_s}};
    return kinds;
}

SheetPicturesTab::SheetPicturesTab(TSizeFrm &editor, QWidget *page)
    : QObject(page), m_editor(editor), m_entries(new ClientDataSet(this)), m_picture(new ClientDataSet(this)),
      m_stamp(editor, u"JqTempletPic"_s, u"样板图片"_s)
{
    m_entries->setObjectName(u"ADOQuery4"_s);
    m_entries->setConnection(&editor.services().data.ADOConnection1());
    m_picture->setObjectName(u"Qry_TempPic"_s);
    m_picture->setTag(1);
    m_picture->setConnection(&editor.services().data.ADOConnection2());

    m_bar = new QToolBar(page);
    m_bar->setObjectName(u"ToolBar_TempPic"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QList<std::tuple<QString, QString, void (SheetPicturesTab::*)()>> commands{
        {u"ToolButton3"_s, u"新增"_s, &SheetPicturesTab::ToolButton3Click},
        {u"ToolButton4"_s, u"编辑"_s, &SheetPicturesTab::ToolButton4Click},
        {u"ToolButton5"_s, u"删除"_s, &SheetPicturesTab::ToolButton5Click},
        {u"ToolButton6"_s, u"保存"_s, &SheetPicturesTab::ToolButton6Click},
        {u"ToolButton7"_s, u"取消"_s, &SheetPicturesTab::ToolButton7Click}};
    m_entryMenu = new QMenu(page);
    m_entryMenu->setObjectName(u"Pop_TempPic"_s);
    const QStringList menuCaptions{u"新增(&N)"_s, u"编辑(&E)"_s, u"删除(&D)"_s};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
        if (m_entryMenu->actions().size() < menuCaptions.size())
            connect(m_entryMenu->addAction(menuCaptions.at(m_entryMenu->actions().size())),
                    &QAction::triggered, action, &QAction::trigger);
    }

    auto *body = new QWidget(page);
    m_grid = new DataSetGrid(m_entries, u"cxGrid3DBCardView1"_s,
                             {{u"iSerialNo"_s, u"序号"_s, 0},
                              {u"cPicCode"_s, u"类型"_s, 80},
                              {u"cPicName"_s, u"名称"_s, 200},
                              {u"cFrom"_s, u"说明"_s, 240}},
                             body);
    m_grid->setCellText([](const QString &field, const QVariant &value) {
        if (field != u"cPicCode"_s)
            return QString();
        for (const auto &[key, caption] : pictureKinds())
            if (key == value.toString())
                return caption;
        return value.toString();
    });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (m_grid->property("entryMenu").toBool())
            m_entryMenu->popup(m_grid->viewport()->mapToGlobal(at));
    });
    connect(m_entries, &ClientDataSet::currentChanged, this, [this] { showEntryPicture(); });
    m_shown = new QLabel(body);
    m_shown->setObjectName(u"EntryPicture"_s);
    m_shown->setFixedSize(240, 240);
    m_shown->setAlignment(Qt::AlignCenter);
    m_shown->setFrameShape(QFrame::StyledPanel);
    m_shown->installEventFilter(this);

    m_panel = new QWidget(body);
    m_panel->setObjectName(u"cxGroupBox5"_s);
    auto *form = new QFormLayout;
    m_name = new QLineEdit(m_panel);
    m_name->setObjectName(u"cPicName"_s);
    m_kind = new QComboBox(m_panel);
    m_kind->setObjectName(u"cPicCode"_s);
    for (int kind = 0; kind < OfferedKinds; ++kind)
        m_kind->addItem(pictureKinds().at(kind).second, pictureKinds().at(kind).first);
    m_remark = new QLineEdit(m_panel);
    m_remark->setObjectName(u"cFrom"_s);
    form->addRow(u"图片名称：<span style=\"color:red\">*</span>"_s, m_name);
    form->addRow(u"图片类型："_s, m_kind);
    form->addRow(u"图片说明："_s, m_remark);
    m_panelPicture = new QLabel(m_panel);
    m_panelPicture->setObjectName(u"ImageEnDBView4"_s);
    m_panelPicture->setFixedSize(160, 160);
    m_panelPicture->setAlignment(Qt::AlignCenter);
    m_panelPicture->setFrameShape(QFrame::StyledPanel);
    m_panelPicture->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pictureMenu = new QMenu(m_panelPicture);
    m_pictureMenu->setObjectName(u"Popup_EntryPicture"_s);
    QAction *add = m_pictureMenu->addAction(u"添加(&A)..."_s);
    add->setObjectName(u"A2"_s);
    QAction *remove = m_pictureMenu->addAction(u"删除(&D)"_s);
    remove->setObjectName(u"D3"_s);
    connect(add, &QAction::triggered, this, [this] { RunUserOperation([this] { A2Click(); }); });
    connect(remove, &QAction::triggered, this, [this] { RunUserOperation([this] { D3Click(); }); });
    connect(m_panelPicture, &QWidget::customContextMenuRequested, this, [this, remove](const QPoint &at) {
        remove->setEnabled(!m_picture->isActive() || m_picture->recNo() >= 0);
        m_pictureMenu->popup(m_panelPicture->mapToGlobal(at));
    });
    auto *panelLayout = new QHBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 4, 0, 0);
    panelLayout->addLayout(form, 1);
    panelLayout->addWidget(m_panelPicture);

    auto *left = new QVBoxLayout;
    left->addWidget(m_grid, 1);
    left->addWidget(m_panel);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(left, 1);
    bodyLayout->addWidget(m_shown, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(body, 1);
    m_panel->hide();
    command(u"ToolButton6"_s)->setEnabled(false);
    command(u"ToolButton7"_s)->setEnabled(false);
}

SheetPicturesTab::~SheetPicturesTab() = default;

QAction *SheetPicturesTab::command(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

QString SheetPicturesTab::entryKey() const
{
    return m_entries->isActive() && m_entries->recNo() >= 0 ? m_entries->field(u"MID"_s).toText() : QString();
}

QString SheetPicturesTab::EntryNameOf(const QString &path)
{
    const QString extension = QFileInfo(path).suffix();
    QString name = path;
    if (!extension.isEmpty())
        name.remove(u"."_s + extension);
    return QFileInfo(name).fileName().right(EntryNameLength);
}

void SheetPicturesTab::cxTabSheet4Show()
{
    m_grid->setProperty("entryMenu", m_bar->isVisibleTo(m_bar->parentWidget()));
    LoadSheetPictures();
}

void SheetPicturesTab::LoadSheetPictures()
{
    m_stamp.read();
    if (m_editor.SheetMID.isEmpty())
        m_entries->close();
    else
        DataSetOrStop(*m_entries,
                      m_entries->open(u"SELECT * FROM JqTempletPic WHERE LID = ? AND COALESCE(LID, '') <> '' "
                                      "ORDER BY iSerialNo"_s,
                                      QVariantList{m_editor.SheetMID}));
    m_grid->arrangeColumns();
    showEntryPicture();
}

void SheetPicturesTab::showEntryPicture()
{
    QByteArray bytes;
    if (const QString key = entryKey(); !key.isEmpty()) {
        qelvo::ado::Recordset picture =
            SelectOrStop(m_editor.services().data.ADOConnection2(),
                         u"SELECT iMinPicture, iPicture FROM JqPicture WHERE LID = ? "
                         "ORDER BY MID"_s,
                         QVariantList{key});
        if (picture.recordCount() > 0) {
            bytes = picture.field(u"iMinPicture"_s).value().toByteArray();
            if (bytes.isEmpty())
                bytes = picture.field(u"iPicture"_s).value().toByteArray();
        }
    }
    showPictureIn(m_shown, bytes);
}

void SheetPicturesTab::SetPictureEditState(bool browse)
{
    command(u"ToolButton4"_s)->setEnabled(browse);
    command(u"ToolButton5"_s)->setEnabled(browse);
    command(u"ToolButton6"_s)->setEnabled(!browse);
    command(u"ToolButton7"_s)->setEnabled(!browse);
    m_panel->setVisible(!browse);
    m_grid->setEnabled(browse);
    m_editor.AllowTabChange = browse;
    m_editor.ToolBar1()->setEnabled(browse);
}

void SheetPicturesTab::refuseWithoutEntries()
{
    if (!m_entries->isActive() || m_entries->recordCount() == 0)
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(34));
}

void SheetPicturesTab::openEntryPicture()
{
    DataSetOrStop(*m_picture, m_picture->open(u"SELECT * FROM JqPicture WHERE LID = ? ORDER BY MID"_s,
                                              QVariantList{entryKey()}));
    showPictureIn(m_panelPicture, m_picture->recNo() >= 0
                                      ? m_picture->field(u"iPicture"_s).value().toByteArray()
                                      : QByteArray());
}

void SheetPicturesTab::ToolButton3Click()
{
    m_editor.CheckSheetUnlocked();
    if (!m_entries->isActive())
        DataSetOrStop(*m_entries, m_entries->open(u"SELECT * FROM JqTempletPic WHERE 1 = 0"_s));
    m_picture->close();
    showPictureIn(m_panelPicture, {});
    DataSetOrStop(*m_entries, m_entries->append());
    TDataModule2 &data = m_editor.services().data;
    m_entries->setFieldValue(u"MID"_s, NewGuidText());
    m_entries->setFieldValue(u"LID"_s, m_editor.SheetMID);
    m_entries->setFieldValue(u"iSerialNo"_s, m_entries->recordCount());
    m_entries->setFieldValue(u"cMaker"_s, data.cUserCode);
    m_entries->setFieldValue(u"tMakeDate"_s, data.ADOConnection1().serverTimeText());
    m_entries->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_name->clear();
    m_kind->setCurrentIndex(0);
    m_remark->clear();
    SetPictureEditState(false);
    // A new entry comes with its picture: a picture refused or not chosen ends the addition.
    try {
        A2Click();
    } catch (const SilentStop &) {
        ToolButton7Click();
        throw;
    }
}

void SheetPicturesTab::ToolButton4Click()
{
    refuseWithoutEntries();
    m_editor.CheckSheetUnlocked();
    openEntryPicture();
    m_name->setText(m_entries->field(u"cPicName"_s).toText());
    const int kind = m_kind->findData(m_entries->field(u"cPicCode"_s).toText());
    m_kind->setCurrentIndex(std::max(0, kind));
    m_remark->setText(m_entries->field(u"cFrom"_s).toText());
    DataSetOrStop(*m_entries, m_entries->edit());
    SetPictureEditState(false);
}

void SheetPicturesTab::ToolButton5Click()
{
    refuseWithoutEntries();
    const SheetServices &services = m_editor.services();
    if (m_editor.command(u"tbSave"_s)->isEnabled())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(1));
    m_editor.CheckSheetUnlocked();
    if (!services.askYesNo(&m_editor, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    // The entry and its picture in one transaction of the sheet's connection, over the
    // catalog it holds the pictures in.
    if (!m_stamp.write([this, &services] {
            ExecuteOrStop(services.data.ADOConnection1(),
                          u"DELETE FROM %1 WHERE LID = ?"_s.arg(picturesTable()), QVariantList{entryKey()});
            DataSetOrStop(*m_entries, m_entries->deleteRecord());
        }))
        return;
    cxTabSheet4Show();
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(29));
}

void SheetPicturesTab::ToolButton6Click()
{
    if (m_name->text().isEmpty()) {
        if (m_name->isVisible())
            m_name->setFocus();
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(41));
    }
    m_entries->setFieldValue(u"cPicName"_s, m_name->text());
    m_entries->setFieldValue(u"cPicCode"_s, m_kind->currentData());
    m_entries->setFieldValue(u"cFrom"_s, m_remark->text());
    if (!m_stamp.write([this] { PostOrStop(*m_entries); }, [this] { SetPictureEditState(true); }))
        return;
    LoadSheetPictures();
    SetPictureEditState(true);
    m_editor.services().sys.SuccessMSNPop(m_editor.Ary_Txt.value(53));
}

void SheetPicturesTab::ToolButton7Click()
{
    m_entries->cancel();
    SetPictureEditState(true);
    showEntryPicture();
}

void SheetPicturesTab::A2Click()
{
    const QString key = entryKey();
    if (key.isEmpty())
        return;
    const ChosenPicture chosen = ChooseSheetPicture(m_editor.services());
    // The old picture goes only together with the new one being stored, over the tab's stamp:
    // when another user wrote the sheet's pictures since they were listed, nothing is stored.
    const QString pictures = picturesTable();
    if (!m_stamp.write(
            [this, &key, &chosen, &pictures] {
                qelvo::ado::Connection &connection = m_editor.services().data.ADOConnection1();
                ExecuteOrStop(connection, u"DELETE FROM %1 WHERE LID = ?"_s.arg(pictures), QVariantList{key});
                ExecuteOrStop(
                    connection,
                    u"INSERT INTO %1 (MID, LID, cPictureName, iPicture, iMinPicture) "
                    "VALUES (?, ?, ?, ?, ?)"_s.arg(pictures),
                    QVariantList{NewGuidText(), key, chosen.fileName, chosen.picture, chosen.thumbnail});
            },
            [this] { SetPictureEditState(true); }))
        return;
    openEntryPicture();
    if (m_entries->state() != ClientDataSet::State::Insert &&
        m_entries->state() != ClientDataSet::State::Edit)
        DataSetOrStop(*m_entries, m_entries->edit());
    if (m_name->text().isEmpty())
        m_name->setText(EntryNameOf(chosen.path));
}

void SheetPicturesTab::D3Click()
{
    if (!m_picture->isActive() || m_picture->recNo() < 0)
        return;
    if (!m_editor.services().askYesNo(&m_editor, u"\r\n"_s + m_editor.Ary_Txt.value(10)))
        return;
    const QString picture = m_picture->field(u"MID"_s).toText();
    if (!m_stamp.write(
            [this, &picture] {
                ExecuteOrStop(m_editor.services().data.ADOConnection1(),
                              u"DELETE FROM %1 WHERE MID = ?"_s.arg(picturesTable()), QVariantList{picture});
            },
            [this] { SetPictureEditState(true); }))
        return;
    openEntryPicture();
}

QString SheetPicturesTab::picturesTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqPicture"_s);
}

void SheetPicturesTab::CardPictureDblClick()
{
    const QString key = entryKey();
    if (key.isEmpty())
        return;
    qelvo::ado::Recordset picture =
        SelectOrStop(m_editor.services().data.ADOConnection2(),
                     u"SELECT iPicture FROM JqPicture WHERE LID = ? ORDER BY MID"_s, QVariantList{key});
    const QByteArray bytes =
        picture.recordCount() > 0 ? picture.field(0).value().toByteArray() : QByteArray();
    if (bytes.isEmpty())
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(52));
    m_editor.services().neighbours.showPictures({bytes}, m_entries->field(u"cPicName"_s).toText(), false);
}

bool SheetPicturesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_shown && event->type() == QEvent::MouseButtonDblClick)
        RunUserOperation([this] { CardPictureDblClick(); });
    return QObject::eventFilter(watched, event);
}
