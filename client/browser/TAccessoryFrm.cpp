/*
 * Lists the files attached to one owner record and lets the user add, open, download, classify,
 * annotate and delete them. The rows come from a dataset that feeds the grid through a model, and
 * the dataset's current row is what each command works on. Menu and drop actions run inside
 * RunUserOperation, because the helpers called here stop an operation from within instead of
 * returning an error. File bytes are read and written over ADOConnection2, the owner records over
 * ADOConnection1. Commands that change a row store it, call reloadRows and, where the row
 * survives, locate it again.
 */
#include "TAccessoryFrm.h"

#include "AttachmentCopyName.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "FileRecordQueries.h"
#include "FileRoutines.h"
#include "FirstColumnTexts.h"
#include "InformationPrompt.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "RowPageLayout.h"
#include "SheetRecordEdits.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "WatchedFileParts.h"
#include "platform/Kilobytes.h"
#include "platform/PlainFileName.h"
#include "platform/Shell.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"

#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 PatternDownloadRight = 0x80;
constexpr quint32 SheetDownloadRight = 0x800;
// The owner kind decides the owner table: TBX_File for this one, JqTemplete for the other.
const QString PlateKind = u"cfPlate"_s;
const QString TemplateKind = u"cfTemplate"_s;

// The methods fetch these texts by position, so the order is fixed and a new text belongs at the
// end. Some are inserted into others: position 2 takes position 3 or 4 for its %s.
QStringList accessoryFrmBuiltInMessages()
{
    return {u"无可操作记录"_s,
            u"编辑附件分类"_s,
            u"您不能删除他人所属%s关联的内容"_s,
            u"版型开发"_s,
            u"板单信息"_s,
            u"系统限定不能操作该文件"_s,
            u"该文件已打开"_s,
            u"下载文件存放目录:%s"_s,
            u"共选择文件:%d,已下载:%d, 是否打开存放目录?"_s,
            u"下载失败"_s,
            u"上传文件%d个"_s,
            u"选择文件%d个,成功上传%d个"_s,
            u"请检查所选文件的属性或大小"_s,
            u"上传失败"_s,
            u"附件大小限制：%d KB"_s,
            u"附件对应的版型开发文件已被删除或不存在,无法继续操作"_s,
            u"附件对应的板单信息已被删除或不存在,无法继续操作"_s};
}

// The list order is the visible order of the columns, whatever order the query returns.
const QList<std::pair<QString, QString>> &accessoryFrmGridColumns()
{
    static const QList<std::pair<QString, QString>> columns{
        {u"FileName"_s, u"名称"_s},     {u"FileSize"_s, u"大小(KB)"_s},   {u"cType"_s, u"分类"_s},
        {u"FileType"_s, u"文件类型"_s}, {u"FileUser"_s, u"上传者"_s},     {u"FileDate"_s, u"上传日期"_s},
        {u"cModifyMan"_s, u"修改人"_s}, {u"tModifyDate"_s, u"修改时间"_s}};
    return columns;
}

// Needed only where a statement on ADOConnection1 reaches the attachment table; over
// ADOConnection2 the plain name is used.
QString pictureTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqFileStorage"_s);
}

bool isPrintOutput(const QString &fileType)
{
    return fileType.compare(u".out"_s, Qt::CaseInsensitive) == 0;
}

// Whether the path is a folder: it counts as one only when it is nothing but a folder.
bool isPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

} // namespace

TAccessoryFrm::TAccessoryFrm(TDataModule2 &data, QWidget *parent)
    : QDialog(parent), Ary_Txt(accessoryFrmBuiltInMessages()), m_data(data), m_rows(new ClientDataSet(this)),
      m_model(new ClientDataSetModel(m_rows, this)), m_grid(new QTableView), m_remark(new QPlainTextEdit),
      m_menu(new QMenu(this))
{
    setObjectName(u"TAccessoryFrm"_s);
    // With a parent the form becomes an ordinary child widget inside it, without one it stays a
    // window of its own. N64Click tells the two apart through isWindow().
    if (parent)
        setWindowFlags(Qt::Widget);
    openPath = [](const QString &path) { Shell::openDocument(path); };
    // The widgets are built before the language step, which is handed the finished form.
    buildWidgets();
    const FormLanguage language = data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), objectName());
    language.CreateFormEvent(this);
    // In export mode the form is only built for its texts, so it takes no drops and does not
    // listen for attachment changes.
    if (language.exportMode())
        return;
    OwnerKey.clear();
    OwnerKind.clear();
    m_grid->viewport()->setAcceptDrops(true);
    m_grid->viewport()->installEventFilter(this);
    Neighbours().watchAttachmentChanges(this, [this] { RunUserOperation([this] { reloadRows(); }); });
}

TAccessoryFrm::~TAccessoryFrm() = default;

void TAccessoryFrm::buildWidgets()
{
    setWindowTitle(u"附件管理"_s);
    m_rows->setObjectName(u"Qry_Accessory"_s);
    m_rows->setConnection(&m_data.ADOConnection1());
    LayOutRowPage(this, m_grid, m_model, m_remark);
    // The rights are applied just before each popup, so the download item follows the current
    // owner and user.
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        Pop_AccessoryPopup();
        m_menu->popup(m_grid->viewport()->mapToGlobal(at));
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this,
            [this] { RunUserOperation([this] { N74Click(); }); });
    // Setting a model gives a view a new selection model, so this connection has to come after
    // LayOutRowPage. The comparison with recNo() ends the round trip in which the dataset moves
    // the grid and the grid would move the dataset.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &at) {
                if (at.row() >= 0 && at.row() != m_rows->recNo())
                    m_rows->moveTo(at.row());
            });
    connect(m_rows, &ClientDataSet::currentChanged, this, &TAccessoryFrm::showCurrentRow);
    connect(m_rows, &ClientDataSet::reset, this, &TAccessoryFrm::showCurrentRow);

    m_menu->setObjectName(u"Pop_Accessory"_s);
    // Every menu command goes through this helper, so a new one gets its RunUserOperation wrapper
    // here. The handler is captured by value because the local lambda's arguments are gone when
    // the action fires.
    const auto item = [this](const QString &name, const QString &caption, void (TAccessoryFrm::*handler)(),
                             QMenu *menu) {
        QAction *action = menu->addAction(caption, this,
                                          [this, handler] { RunUserOperation([&] { (this->*handler)(); }); });
        action->setObjectName(name);
        return action;
    };
    item(u"N28"_s, u"新增(&N)"_s, &TAccessoryFrm::N28Click, m_menu);
    QAction *edit = item(u"N74"_s, u"编辑(&E)"_s, &TAccessoryFrm::N74Click, m_menu);
    m_menu->setDefaultAction(edit);
    item(u"N64"_s, u"删除(&D)"_s, &TAccessoryFrm::N64Click, m_menu);
    N75 = item(u"N75"_s, u"下载"_s, &TAccessoryFrm::N75Click, m_menu);
    N75->setToolTip(u"附件下载"_s);
    QMenu *advanced = m_menu->addMenu(u"高级..."_s);
    advanced->setObjectName(u"N55"_s);
    item(u"N56"_s, u"编辑分类"_s, &TAccessoryFrm::N56Click, advanced);
    item(u"N58"_s, u"编辑备注"_s, &TAccessoryFrm::N58Click, advanced);
}

QString TAccessoryFrm::copyFolder() const
{
    // The trailing slash is part of the result; N74Click appends the file name directly.
    return QDir(m_data.options().programFolder).filePath(u"TempLoadedAccessory"_s) + u'/';
}

// Starts with an empty list that shows only files added from now on, in contrast to load, which
// lists everything the owner has. Both forget the files added for the previous owner.
void TAccessoryFrm::setOwner(const QString &ownerKind, const QString &ownerKey)
{
    OwnerKind = ownerKind;
    OwnerKey = ownerKey;
    m_listAll = false;
    m_added.clear();
    closeRows();
}

void TAccessoryFrm::load(const QString &ownerKind, const QString &ownerKey)
{
    OwnerKind = ownerKind;
    OwnerKey = ownerKey;
    m_listAll = true;
    m_added.clear();
    reloadRows();
}

void TAccessoryFrm::closeRows()
{
    m_rows->close();
    showCurrentRow();
}

void TAccessoryFrm::reloadRows()
{
    // Without an owner, or with nothing added yet in the added-only mode, there is nothing to
    // query.
    if (OwnerKey.isEmpty() || (!m_listAll && m_added.isEmpty())) {
        closeRows();
        return;
    }
    OpenSheetAttachments(*m_rows, OwnerKey);
    if (!m_listAll) {
        // The filter keeps its own copy of the keys, so a file added later shows up only after the
        // next reload.
        const QSet<QString> added = m_added;
        m_rows->setFilter([added](const qelvo::ado::Recordset &row) {
            return added.contains(row.field(u"MID"_s).toText());
        });
    }
    // All columns are hidden first, then the listed ones are brought back, so key and other
    // technical fields of the query stay out of sight.
    for (int section = 0; section < m_model->columnCount(); ++section)
        m_grid->setColumnHidden(section, true);
    QHeaderView *header = m_grid->horizontalHeader();
    int position = 0;
    for (const auto &[field, caption] : accessoryFrmGridColumns()) {
        const int section = m_rows->fieldIndex(field);
        if (section < 0)
            continue;
        m_model->setHeaderData(section, Qt::Horizontal, caption);
        // A field missing from the query is skipped before position advances, so the remaining
        // columns close up. Sections are moved by their visual index, which earlier moves may
        // already have changed.
        header->moveSection(header->visualIndex(section), position++);
        // The two modification columns get a caption and a place but start hidden.
        m_grid->setColumnHidden(section, field == u"cModifyMan"_s || field == u"tModifyDate"_s);
    }
    m_grid->resizeColumnsToContents();
    showCurrentRow();
}

// Brings the remark box and the grid selection to the dataset's current row; a closed or empty
// dataset clears the remark.
void TAccessoryFrm::showCurrentRow()
{
    const int row = m_rows->isActive() ? m_rows->recNo() : -1;
    m_remark->setPlainText(row >= 0 ? rowText(u"cMemo"_s) : QString());
    if (row >= 0 && m_grid->currentIndex().row() != row) {
        // Without the blocker, selecting the row would report back through currentRowChanged while
        // the dataset is still announcing its move.
        const QSignalBlocker blocker(m_grid->selectionModel());
        m_grid->selectRow(row);
    }
}

// Commands call this first and go on without a check of their own, so it must not return when
// there is no row.
void TAccessoryFrm::requireRow() const
{
    if (!m_rows->isActive() || m_rows->recNo() < 0)
        SysMgr().RefuseWith(Ary_Txt.value(0));
}

QString TAccessoryFrm::rowText(const QString &field) const
{
    return m_rows->field(field).toText();
}

// Reads the bytes fresh by key, because the row may have been deleted since the list was loaded. A
// missing row leaves found false; a null or zero-length content sets empty, so callers can answer
// the two cases differently.
TAccessoryFrm::StoredAttachment TAccessoryFrm::readStored(const QString &key) const
{
    const qelvo::ado::Recordset row = SelectOrStop(
        m_data.ADOConnection2(), u"SELECT FileName, FileType, Files FROM JqFileStorage WHERE MID = ?"_s,
        QVariantList{key});
    StoredAttachment stored;
    if (row.recordCount() == 0)
        return stored;
    stored.found = true;
    stored.fileName = row.field(u"FileName"_s).toText();
    stored.fileType = row.field(u"FileType"_s).toText();
    stored.empty = row.field(u"Files"_s).isNull();
    stored.bytes = row.field(u"Files"_s).toBytes();
    stored.empty = stored.empty || stored.bytes.isEmpty();
    return stored;
}

void TAccessoryFrm::Pop_AccessoryPopup()
{
    // Each owner kind has its own right, and one does not stand in for the other: a template with
    // only 0x80 set gives 0x80 & 0x800 = 0 and a disabled item. Any other owner kind disables it
    // too.
    const quint32 rights = m_data.UserRights;
    N75->setEnabled((OwnerKind == PlateKind && (rights & PatternDownloadRight) != 0) ||
                    (OwnerKind == TemplateKind && (rights & SheetDownloadRight) != 0));
}

void TAccessoryFrm::N28Click()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, windowTitle());
    if (!paths.isEmpty())
        AddFiles(paths, false);
}

void TAccessoryFrm::AddFiles(const QStringList &paths, bool dropped)
{
    // Read once, so the whole batch is measured against the same limit; zero or less means no
    // limit.
    const int limit = FilePathExtRows(m_data.ADOConnection1(), SysMgr()).GetSizeSetting(0, 20);
    QStringList uploaded;
    for (const QString &path : paths)
        if (addFile(path, dropped, limit))
            uploaded << path;
    // Only files that were really stored are handed over for deletion of their sources; a rejected
    // file stays out of this list.
    Neighbours().deleteSourcesAfterUpload(uploaded);
    ReportUpload(int(paths.size()), int(uploaded.size()), limit);
    reloadRows();
}

// False means that this file was skipped and the next one is tried. A failing insert is different:
// ExecuteOrStop ends the whole operation.
bool TAccessoryFrm::addFile(const QString &path, bool dropped, int limit)
{
    const QFileInfo info(path);
    if (isPlainFolder(info) || !info.isFile())
        return false;
    if (limit > 0 && KilobytesRoundedUp(info.size()) > limit)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    qelvo::ado::Connection &pictures = m_data.ADOConnection2();
    const QString key = NewGuidText();
    QVariantList values{key,
                        OwnerKey,
                        info.fileName(),
                        SizeInKilobytes(bytes.size()),
                        ExtensionOfFile(path),
                        m_data.cUserCode};
    // Columns, places and values must grow together. A dropped file uses 10 columns with 10
    // parameters. A file chosen in the dialog uses 8 columns but only 7 parameters, because its
    // date is a server-time expression written into the statement.
    QString columns = u"MID, LID, FileName, FileSize, FileType, FileUser, FileDate"_s;
    QString places = u"?, ?, ?, ?, ?, ?, "_s;
    if (dropped) {
        const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
        columns += u", cModifyMan, tModifyDate"_s;
        places += u"?, ?, ?"_s;
        // The order follows the columns: FileDate, cModifyMan, tModifyDate.
        values << today << m_data.cUserCode << today;
    } else {
        places += pictures.dialect().serverTime();
    }
    // The bytes are bound last because Files closes the column list in both forms.
    values << bytes;
    ExecuteOrStop(pictures, u"INSERT INTO JqFileStorage (%1, Files) VALUES (%2, ?)"_s.arg(columns, places),
                  values);
    // Remembered only after the insert succeeded; the added-only list is filtered by these keys.
    m_added.insert(key);
    return true;
}

void TAccessoryFrm::ReportUpload(int chosen, int uploaded, int limit)
{
    TSysMgr &sys = SysMgr();
    // Of 3 files, none stored gives the failure text with the limit if there is one, 3 stored
    // gives the success text, and 2 stored gives "3 chosen, 2 uploaded" with the hint to check the
    // files.
    if (uploaded == 0) {
        QString text = Ary_Txt.value(13) + u"\n"_s + Ary_Txt.value(12);
        if (limit > 0)
            text += u"\n"_s + FormatMessage(Ary_Txt.value(14), {limit});
        sys.WarningMSNPop(text);
    } else if (uploaded == chosen) {
        sys.SuccessMSNPop(FormatMessage(Ary_Txt.value(10), {uploaded}));
    } else {
        sys.WarningMSNPop(FormatMessage(Ary_Txt.value(11), {chosen, uploaded}) + u"\n"_s + Ary_Txt.value(12));
    }
}

// Opens a local copy of the stored file, never the stored bytes themselves. All reasons to refuse
// are checked before the folder or the copy is touched.
void TAccessoryFrm::N74Click()
{
    TSysMgr &sys = SysMgr();
    requireRow();
    const QString key = rowText(u"MID"_s);
    const StoredAttachment stored = readStored(key);
    if (!stored.found)
        sys.RefuseWith(Ary_Txt.value(0));
    if (isPrintOutput(stored.fileType))
        sys.RefuseWith(Ary_Txt.value(5));
    if (stored.empty)
        sys.RefuseWith(sys.Text(33));
    const QString name = AttachmentCopyName(stored.fileName, stored.fileType, key);
    if (name.isEmpty())
        sys.RefuseWith(Ary_Txt.value(5));
    const QString folder = copyFolder();
    const QString copy = folder + name;
    if (!QDir().mkpath(folder))
        sys.RefuseWith(sys.Text(11));
    // A copy still held by another program is not overwritten; the user is told that the file is
    // already open.
    if (QFileInfo::exists(copy) && IsFileLocked(copy))
        sys.RefuseWith(Ary_Txt.value(6));
    NeighbourWindows &neighbours = Neighbours();
    // The watch is off just for the write, so the program's own saving is not noticed as a change
    // by the user. It is on again before the result is judged, because a refusal leaves the method
    // at once.
    neighbours.setAccessoryWatch(false);
    QSaveFile file(copy);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(stored.bytes) == stored.bytes.size() && file.commit();
    neighbours.setAccessoryWatch(true);
    if (!written)
        sys.RefuseWith(sys.Text(11));
    openPath(copy);
}

void TAccessoryFrm::N75Click()
{
    TSysMgr &sys = SysMgr();
    requireRow();
    QString folder;
    if (!Neighbours().browseForFolder(sys.Text(38), sys.Text(39), folder))
        return;
    const StoredAttachment stored = readStored(rowText(u"MID"_s));
    if (!stored.found)
        return;
    // Only the last part of the stored name is used, so the file lands in the chosen folder
    // itself.
    const QString name = QFileInfo(stored.fileName).fileName();
    const QString path = QDir(folder).filePath(name);
    // The exclusion covers the write and the prompt and is taken back at the end; a return added
    // in between would leave the folder excluded.
    sys.AddExcludedPath(folder);
    bool written = false;
    if (IsPlainFileName(name)) {
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly) && file.write(stored.bytes) == stored.bytes.size() &&
                  file.commit();
    }
    // Success needs both a committed write and a file that is really there. The counts are 1 and 1
    // because this command takes a single row.
    if (written && QFileInfo::exists(path)) {
        if (ShowInformationPrompt(FormatMessage(Ary_Txt.value(7), {folder}) + u"\n"_s +
                                      FormatMessage(Ary_Txt.value(8), {1, 1}),
                                  2, N75->toolTip(), 0))
            openPath(folder);
    } else {
        sys.WarningMSNPop(Ary_Txt.value(9));
    }
    sys.RemoveExcludedPath(folder);
}

void TAccessoryFrm::N64Click()
{
    TSysMgr &sys = SysMgr();
    requireRow();
    if (isPrintOutput(rowText(u"FileType"_s)))
        sys.RefuseWith(Ary_Txt.value(5));
    // Deleting is a right of the maker of the owner record, not of the user who uploaded the file,
    // so the owner is read first.
    const bool plate = OwnerKind == PlateKind;
    const qelvo::ado::Recordset owner =
        SelectOrStop(m_data.ADOConnection1(),
                     (plate ? u"SELECT cMaker FROM TBX_File WHERE MID = ?"_s
                            : u"SELECT cMaker FROM JqTemplete WHERE MID = ?"_s),
                     QVariantList{OwnerKey});
    if (owner.recordCount() == 0) {
        sys.WarningMSNPop(Ary_Txt.value(plate ? 15 : 16));
        // With its owner gone the standalone window has no purpose and closes, while an embedded
        // form stays. The silent stop follows because the warning has already told the reason.
        if (isWindow())
            close();
        StopSilently();
    }
    if (owner.field(u"cMaker"_s).toText().compare(m_data.cUserCode, Qt::CaseInsensitive) != 0)
        sys.RefuseWith(FormatMessage(Ary_Txt.value(2), {Ary_Txt.value(plate ? 3 : 4)}));
    if (!Neighbours().askYesCancel(u"\n"_s + sys.Text(2)))
        return;
    ExecuteOrStop(m_data.ADOConnection2(), u"DELETE FROM JqFileStorage WHERE MID = ?"_s, {rowText(u"MID"_s)});
    reloadRows();
    sys.SuccessMSNPop(sys.Text(45));
}

void TAccessoryFrm::N56Click()
{
    requireRow();
    const QString owners = OwnerKind == PlateKind ? u"TBX_File"_s : u"JqTemplete"_s;
    // Offers the categories in use on all records of this owner kind, not just this owner's, with
    // the first one preselected. The statement runs on ADOConnection1, where the owner table is,
    // and therefore names the attachment table with its catalog.
    const QStringList picks = FirstColumnTexts(SelectOrStop(
        m_data.ADOConnection1(),
        u"SELECT DISTINCT cType FROM %1 WHERE COALESCE(cType, '') <> '' AND LID IN (SELECT MID FROM %2) ORDER BY cType"_s
            .arg(pictureTable(), owners)));
    QString text = picks.value(0);
    // An empty choice counts as cancelled, so a category can be replaced here but not removed.
    if (!Neighbours().chooseAttachmentCategory(Ary_Txt.value(1), picks, text) || text.isEmpty())
        return;
    ExecuteOrStop(m_data.ADOConnection2(), u"UPDATE JqFileStorage SET cType = ? WHERE MID = ?"_s,
                  {text, rowText(u"MID"_s)});
    // The key is taken before the reload, which opens the rows anew and loses the current one.
    const QString key = rowText(u"MID"_s);
    reloadRows();
    m_rows->locate({u"MID"_s}, {key});
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}

void TAccessoryFrm::N58Click()
{
    requireRow();
    const QString old = rowText(u"cMemo"_s);
    QString text = old;
    EditRemarkText(true, u"JqFileStorage"_s, u"cMemo"_s, text);
    // Unchanged text skips the update and the reload. Unlike the category, an emptied remark is
    // stored.
    if (text == old)
        return;
    const QString key = rowText(u"MID"_s);
    ExecuteOrStop(m_data.ADOConnection2(), u"UPDATE JqFileStorage SET cMemo = ? WHERE MID = ?"_s,
                  {text, key});
    reloadRows();
    m_rows->locate({u"MID"_s}, {key});
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}

bool TAccessoryFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Drag-enter and drag-move events derive from QDropEvent, so one cast serves both.
            // Drags without URLs fall through to the base class.
            auto *drag = static_cast<QDropEvent *>(event);
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            QStringList paths;
            // Web addresses are dropped from the list; folders still pass here and are turned down
            // in addFile.
            for (const QUrl &url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            drop->acceptProposedAction();
            // The flag true makes addFile record the modifier and date along with the upload.
            if (!paths.isEmpty())
                RunUserOperation([&] { AddFiles(paths, true); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAccessoryFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Runs without a parent, hence as a modal window, and through setOwner lists only the files added
// while it is open.
void ShowAccessoryDialog(const QString &ownerKey, const QString &ownerKind)
{
    TAccessoryFrm window(DataModule2());
    window.setOwner(ownerKind, ownerKey);
    window.exec();
}
