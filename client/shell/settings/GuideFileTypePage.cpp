#include "GuideFileTypePage.h"

#include "FirstRunRegistration.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "ProgramIcon.h"
#include "RegisteredPrograms.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>
#include <Registry.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int MidRole = Qt::UserRole + 1;
constexpr int ValueRole = Qt::UserRole + 2;
const QString ExePathSection = u"ExePath"_s;
const QString SystemRowRefusal = u"不能修改系统默认记录"_s;

// A picture filter "caption(*.ico)|*.ico" as a file-dialog filter that also takes the
// desktop's icon formats.
QString pictureFilter(const QString &filter)
{
    return filter.section(u'|', 0, 0).section(u'(', 0, 0) + u" (*.ico *.png *.svg *.xpm *.bmp *.jpg)"_s;
}

QPixmap iconPixmap(const QByteArray &icon)
{
    QPixmap pixmap;
    if (!icon.isEmpty())
        pixmap.loadFromData(icon);
    return pixmap;
}
} // namespace

GuideFileTypePage::GuideFileTypePage(const GuideContext &context, QWidget *parent)
    : GuidePage(parent), context_(context)
{
    setObjectName(u"tsFileTypes"_s);
    heading = new QLabel(this);
    heading->setObjectName(u"lab_FileTypeHeading"_s);
    instructions = new QLabel(this);
    instructions->setWordWrap(true);

    auto *toolBar = new QToolBar(this);
    addAction = toolBar->addAction(u"新增"_s, this, &GuideFileTypePage::AddType);
    editAction = toolBar->addAction(u"编辑"_s, this, &GuideFileTypePage::EditType);
    deleteAction = toolBar->addAction(u"删除"_s, this, &GuideFileTypePage::DeleteType);
    saveAction = toolBar->addAction(u"保存"_s, this, &GuideFileTypePage::SaveType);
    cancelAction = toolBar->addAction(u"取消"_s, this, &GuideFileTypePage::CancelType);
    refreshIconsAction =
        toolBar->addAction(u"根据指定程序刷新图标"_s, this, &GuideFileTypePage::RefreshIcons);

    types = new QStandardItemModel(0, 7, this);
    types->setHorizontalHeaderLabels(
        {u"使用"_s, u"图标"_s, u"扩展名"_s, u"文件类型"_s, u"描述"_s, u"系统默认"_s, u"所用程序"_s});
    typeGrid = new QTableView(this);
    typeGrid->setObjectName(u"grdFileTypes"_s);
    typeGrid->setModel(types);
    typeGrid->setColumnHidden(SystemColumn, true);
    typeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    typeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    typeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    typeGrid->setIconSize(QSize(16, 16));
    typeGrid->viewport()->installEventFilter(this);
    typeGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    typeGrid->addActions({addAction, editAction, deleteAction});
    auto *assignItem = new QAction(u"指定新增该类文件所用程序"_s, this);
    connect(assignItem, &QAction::triggered, this, &GuideFileTypePage::AssignProgram);
    typeGrid->addAction(assignItem);
    connect(typeGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GuideFileTypePage::refreshProgramLabel);
    programLabel = new QLabel(this);
    programLabel->setObjectName(u"lab_Program"_s);
    programLabel->hide();

    extensionEdit = new QLineEdit(this);
    extensionEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[A-Za-z0-9.]*"_s), extensionEdit));
    enableBox = new QCheckBox(u"启用该类型文件"_s, this);
    enableBox->setObjectName(u"chk_EnableType"_s);
    typeBox = new QComboBox(this);
    typeBox->addItem(QString(), QString());
    for (const auto &[value, text] : FileTypeRows::TypeWords())
        typeBox->addItem(context_.sysMgr.Text(text), value);
    iconPicture = new QLabel(this);
    iconPicture->setFixedSize(36, 36);
    iconPicture->setFrameShape(QFrame::Box);
    iconPicture->setContextMenuPolicy(Qt::ActionsContextMenu);
    iconMenu = new QMenu(this);
    iconMenu->addAction(u"提取图标"_s, this, &GuideFileTypePage::ExtractIcon);
    iconMenu->addAction(u"上传图标"_s, this, &GuideFileTypePage::UploadIcon);
    iconMenu->addAction(u"删除图标"_s, this, &GuideFileTypePage::DeleteIcon);
    iconPicture->addActions(iconMenu->actions());
    memoEdit = new QLineEdit(this);
    editPanel = new QWidget(this);
    auto *panelLayout = new QFormLayout(editPanel);
    panelLayout->addRow(u"扩展名："_s, extensionEdit);
    panelLayout->addRow(QString(), enableBox);
    panelLayout->addRow(u"文件类型："_s, typeBox);
    panelLayout->addRow(u"图标："_s, iconPicture);
    panelLayout->addRow(u"描述："_s, memoEdit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(instructions);
    layout->addWidget(toolBar);
    layout->addWidget(typeGrid, 1);
    layout->addWidget(programLabel);
    layout->addWidget(editPanel);
    setEditMode(false);
    setPresentation(Presentation::Enabling);
}

FileTypeRows GuideFileTypePage::rows() const
{
    return FileTypeRows(context_.module.ADOConnection1());
}

QString GuideFileTypePage::programFolder() const
{
    return context_.sysMgr.programFolder();
}

void GuideFileTypePage::setPresentation(Presentation presentation)
{
    presentation_ = presentation;
    const bool editing = presentation == Presentation::Editing;
    heading->setText(context_.text(editing ? 64 : 63));
    instructions->setText(
        editing
            ? u"(1)通过工具栏按钮添加、修改、删除文件类型；(2)文件类型对应的图标可在编辑状态下通过右键进行上传、提取、删除操作"_s
            : u"通过第一列勾选框选择要启用的文件类型"_s);
    typeGrid->setColumnHidden(UseColumn, editing);
    typeGrid->viewport()->setAcceptDrops(editing);
}

void GuideFileTypePage::open()
{
    if (!rows().OpenForUser(context_.module.cUserCode))
        context_.reportDatabaseError();
    loadTypes();
}

bool GuideFileTypePage::leave()
{
    if (editing_) {
        context_.warn(15);
        return false;
    }
    if (!rows().StoreEnabled(context_.module.cUserCode, tickedMids()))
        context_.reportDatabaseError();
    return true;
}

QStringList GuideFileTypePage::tickedMids() const
{
    QStringList mids;
    for (int row = 0; row < types->rowCount(); ++row) {
        const QStandardItem *use = types->item(row, UseColumn);
        if (use->checkState() == Qt::Checked && !(newRow_ && use->data(MidRole).toString() == editMid_))
            mids << use->data(MidRole).toString();
    }
    return mids;
}

void GuideFileTypePage::appendRow(const FileTypeRow &row)
{
    auto *use = new QStandardItem;
    use->setCheckable(true);
    use->setCheckState(row.check ? Qt::Checked : Qt::Unchecked);
    use->setData(row.mid, MidRole);
    auto *icon = new QStandardItem;
    icon->setData(row.icon, ValueRole);
    const QPixmap pixmap = iconPixmap(row.icon);
    if (!pixmap.isNull())
        icon->setData(pixmap.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                      Qt::DecorationRole);
    QString word;
    for (const auto &[value, text] : FileTypeRows::TypeWords())
        if (value == row.fileType)
            word = context_.sysMgr.Text(text);
    auto *type = new QStandardItem(word);
    type->setData(row.fileType, ValueRole);
    auto *system = new QStandardItem(row.system ? u"1"_s : QString());
    system->setData(row.system, ValueRole);
    types->appendRow({use, icon, new QStandardItem(row.name), type, new QStandardItem(row.memo), system,
                      new QStandardItem});

    const int index = types->rowCount() - 1;
    auto *buttons = new QWidget;
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[caption, command] : {std::pair{u"指定"_s, &GuideFileTypePage::AssignProgram},
                                           std::pair{u"取消"_s, &GuideFileTypePage::CancelProgram}}) {
        auto *button = new QToolButton(buttons);
        button->setText(caption);
        connect(button, &QToolButton::clicked, this, [this, mid = row.mid, handler = command] {
            if (selectType(mid))
                (this->*handler)();
        });
        buttonLayout->addWidget(button);
    }
    typeGrid->setIndexWidget(types->index(index, ProgramColumn), buttons);
}

void GuideFileTypePage::loadTypes()
{
    const QString current = currentMid();
    QList<FileTypeRow> stored;
    if (!rows().ReadTypes(stored))
        context_.reportDatabaseError();
    types->removeRows(0, types->rowCount());
    for (const FileTypeRow &row : stored)
        appendRow(row);
    if (!selectType(current) && types->rowCount() > 0)
        typeGrid->setCurrentIndex(types->index(0, NameColumn));
    refreshProgramLabel();
}

int GuideFileTypePage::currentRow() const
{
    const QModelIndex current = typeGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString GuideFileTypePage::currentMid() const
{
    const int row = currentRow();
    return row < 0 ? QString() : types->item(row, UseColumn)->data(MidRole).toString();
}

bool GuideFileTypePage::selectType(const QString &mid)
{
    for (int row = 0; row < types->rowCount(); ++row) {
        if (!mid.isEmpty() && types->item(row, UseColumn)->data(MidRole).toString() == mid) {
            typeGrid->setCurrentIndex(types->index(row, NameColumn));
            return true;
        }
    }
    return false;
}

QString GuideFileTypePage::rowKey(int row) const
{
    return FileTypeRows::ExtensionKey(types->item(row, NameColumn)->text());
}

int GuideFileTypePage::changeableRow(const QString &systemRefusal) const
{
    const int row = currentRow();
    if (row < 0) {
        context_.warn(24);
        return -1;
    }
    if (rowIsSystem(row)) {
        context_.sysMgr.WarningMSNPop(systemRefusal);
        return -1;
    }
    return row;
}

bool GuideFileTypePage::rowIsSystem(int row) const
{
    return types->item(row, SystemColumn)->data(ValueRole).toBool();
}

QByteArray GuideFileTypePage::rowIcon(int row) const
{
    return types->item(row, IconColumn)->data(ValueRole).toByteArray();
}

void GuideFileTypePage::refreshProgramLabel()
{
    const int row = currentRow();
    const QString program = row < 0 ? QString() : ReadExePath(programFolder(), rowKey(row));
    programLabel->setText(program);
    programLabel->setToolTip(program);
    programLabel->setVisible(!program.isEmpty());
}

void GuideFileTypePage::setEditMode(bool editing)
{
    editing_ = editing;
    for (QAction *action : {addAction, editAction, deleteAction})
        action->setEnabled(!editing);
    saveAction->setEnabled(editing);
    cancelAction->setEnabled(editing);
    typeGrid->setEnabled(!editing);
    editPanel->setVisible(editing);
}

void GuideFileTypePage::showIcon(const QByteArray &icon)
{
    editIcon_ = icon;
    const QPixmap pixmap = iconPixmap(icon);
    iconPicture->setPixmap(
        pixmap.isNull() ? QPixmap()
                        : pixmap.scaled(iconPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void GuideFileTypePage::AddType()
{
    FileTypeRow row;
    row.mid = NewGuidText();
    row.check = true;
    appendRow(row);
    typeGrid->setCurrentIndex(types->index(types->rowCount() - 1, NameColumn));
    newRow_ = true;
    editMid_ = row.mid;
    extensionEdit->clear();
    enableBox->setChecked(true);
    typeBox->setCurrentIndex(0);
    memoEdit->clear();
    showIcon({});
    setEditMode(true);
    extensionEdit->setFocus();
}

void GuideFileTypePage::EditType()
{
    const int row = changeableRow(context_.text(62));
    if (row < 0)
        return;
    newRow_ = false;
    editMid_ = currentMid();
    extensionEdit->setText(types->item(row, NameColumn)->text());
    enableBox->setChecked(types->item(row, UseColumn)->checkState() == Qt::Checked);
    typeBox->setCurrentIndex(std::max(0, typeBox->findData(types->item(row, TypeColumn)->data(ValueRole))));
    memoEdit->setText(types->item(row, MemoColumn)->text());
    showIcon(rowIcon(row));
    setEditMode(true);
    extensionEdit->setFocus();
}

void GuideFileTypePage::DeleteType()
{
    const int row = changeableRow(context_.text(60));
    if (row < 0)
        return;
    if (!Neighbours().askYesCancel(context_.sysMgr.Text(2)))
        return;
    if (rows().DeleteType(currentMid()) != 0)
        return;
    context_.sysMgr.SuccessMSNPop(context_.text(27));
    loadTypes();
}

void GuideFileTypePage::SaveType()
{
    if (!editing_)
        return;
    const QString typed = extensionEdit->text().trimmed();
    const QString fileType = typeBox->currentData().toString();
    const int refusal = rows().SaveRefusal(editMid_, typed, fileType);
    if (refusal != 0) {
        context_.warn(refusal);
        (refusal == 30 ? static_cast<QWidget *>(typeBox) : extensionEdit)->setFocus();
        return;
    }
    FileTypeRow row;
    row.mid = editMid_;
    row.icon = editIcon_;
    row.check = enableBox->isChecked();
    row.name = typed;
    row.fileType = fileType;
    row.memo = memoEdit->text();
    if (!rows().SaveType(row, newRow_, context_.module.cUserCode)) {
        context_.reportDatabaseError();
        return;
    }
    newRow_ = false;
    setEditMode(false);
    loadTypes();
    selectType(row.mid);
    proposeProgram(FileTypeRows::ExtensionKey(typed));
    iconSource_.clear();
}

void GuideFileTypePage::proposeProgram(const QString &key)
{
    if (!ReadExePath(programFolder(), key).isEmpty())
        return;
    QString program = iconSource_;
    int leadIn = 34;
    if (program.isEmpty()) {
        program = GetRegisteredProgram(Registry(Registry::Root::ClassesRoot), key);
        leadIn = 35;
    }
    if (program.isEmpty())
        return;
    const QString text = context_.text(leadIn) + u'\n' + program + u'\n' + context_.text(36);
    if (context_.dialogs.proposeProgram(text, context_.text(37)))
        writeProgram(key, program);
}

void GuideFileTypePage::writeProgram(const QString &key, const QString &program)
{
    IniFile(ClientSettingsFile::path(programFolder())).writeString(ExePathSection, key, program);
    context_.sysMgr.AddExcludedPath(ProgramFolderOf(program));
    refreshProgramLabel();
}

void GuideFileTypePage::CancelType()
{
    if (!editing_)
        return;
    if (newRow_) {
        for (int row = 0; row < types->rowCount(); ++row)
            if (types->item(row, UseColumn)->data(MidRole).toString() == editMid_)
                types->removeRow(row);
        newRow_ = false;
    }
    setEditMode(false);
    refreshProgramLabel();
    iconSource_.clear();
}

void GuideFileTypePage::AssignProgram()
{
    const int row = changeableRow(SystemRowRefusal);
    if (row < 0)
        return;
    const QString mid = currentMid();
    const QString key = rowKey(row);
    const QString program = context_.dialogs.chooseProgram(context_.text(3));
    if (program.isEmpty())
        return;
    if (rowIcon(row).isEmpty()) {
        const QByteArray icon =
            ProgramIcon::ToJpeg(ProgramIcon::Extract(program, DesktopApplications::List()));
        if (!icon.isEmpty() && !rows().StoreIcon(mid, icon))
            context_.reportDatabaseError();
    }
    writeProgram(key, program);
    loadTypes();
}

void GuideFileTypePage::CancelProgram()
{
    const int row = changeableRow(SystemRowRefusal);
    if (row < 0)
        return;
    const QString key = rowKey(row);
    IniFile settings(ClientSettingsFile::path(programFolder()));
    const QString program = settings.readString(ExePathSection, key);
    if (program.isEmpty()) {
        context_.warn(10);
        return;
    }
    if (!Neighbours().askYesCancel(u'\n' + context_.text(11) + u'\n' + program))
        return;
    settings.deleteKey(ExePathSection, key);
    // The folder stays excluded while another extension's program lives in it.
    const QString folder = ProgramFolderOf(program);
    bool folderInUse = false;
    for (const QString &other : settings.keys(ExePathSection))
        folderInUse = folderInUse || ProgramFolderOf(settings.readString(ExePathSection, other)) == folder;
    if (!folderInUse)
        context_.sysMgr.RemoveExcludedPath(folder);
    refreshProgramLabel();
    context_.sysMgr.SuccessMSNPop(context_.text(12));
}

void GuideFileTypePage::RefreshIcons()
{
    if (currentRow() < 0) {
        context_.warn(24);
        return;
    }
    const QList<DesktopApplication> applications = DesktopApplications::List();
    for (int row = 0; row < types->rowCount(); ++row) {
        const QString program = ReadExePath(programFolder(), rowKey(row));
        if (program.isEmpty() || !QFileInfo::exists(program))
            continue;
        const QByteArray icon = ProgramIcon::ToJpeg(ProgramIcon::Extract(program, applications));
        if (!icon.isEmpty() &&
            !rows().StoreIcon(types->item(row, UseColumn)->data(MidRole).toString(), icon)) {
            context_.reportDatabaseError();
            break;
        }
    }
    loadTypes();
}

void GuideFileTypePage::ExtractIcon()
{
    const QString program = context_.dialogs.chooseProgram(context_.text(3));
    if (program.isEmpty())
        return;
    iconSource_ = program;
    const QByteArray icon = ProgramIcon::ToJpeg(ProgramIcon::Extract(program, DesktopApplications::List()));
    if (icon.isEmpty()) {
        context_.warn(22);
        return;
    }
    if (editing_)
        showIcon(icon);
}

void GuideFileTypePage::UploadIcon()
{
    const QString folder = QDir(programFolder()).filePath(u"picture"_s);
    QDir().mkpath(folder);
    const QString file = context_.dialogs.choosePicture(iconMenu->actions().value(1)->text(), folder,
                                                        pictureFilter(context_.text(21)));
    if (file.isEmpty())
        return;
    const QByteArray icon = ProgramIcon::ToJpeg(QImage(file));
    if (icon.isEmpty()) {
        context_.warn(22);
        return;
    }
    if (editing_)
        showIcon(icon);
}

void GuideFileTypePage::DeleteIcon()
{
    if (editing_)
        showIcon({});
}

void GuideFileTypePage::DropFiles(const QStringList &files)
{
    if (presentation_ != Presentation::Editing || editing_)
        return;
    const QStringList added = rows().AddDroppedFiles(files, context_.module.cUserCode);
    if (added.isEmpty())
        return;
    loadTypes();
    context_.sysMgr.SuccessMSNPop(FormatMessage(context_.text(7), {added.size()}) + u'\n' +
                                  added.join(u'\n'));
}

bool GuideFileTypePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != typeGrid->viewport())
        return GuidePage::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto *drag = static_cast<QDropEvent *>(event);
        if (presentation_ == Presentation::Editing && drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        QStringList files;
        for (const QUrl &url : drop->mimeData()->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
        DropFiles(files);
        drop->acceptProposedAction();
        return true;
    }
    return GuidePage::eventFilter(watched, event);
}
