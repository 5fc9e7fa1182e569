/*
 * Shows the rows of a caller's query in a read-only grid and lets the user go to the selected file
 * or view it. The constructor opens the query, hides the columns without a caption and ties the
 * grid's current row to the dataset's current record, which both button handlers read. LocateClick
 * leaves the file's name and key in m_name and m_key and accepts the dialog. ViewClick reads the
 * row afresh and either hands it to a program or writes it to a view folder and opens it there.
 */
#include "TAssociatedFileFrm.h"

#include "ActionLog.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "DatabaseErrorStop.h"
#include "DrawingPrograms.h"
#include "FilePathExtRows.h"
#include "NeighbourWindows.h"
#include "PlainFileName.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include "platform/Shell.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct ShownColumn
{
    QString caption;
    QString field;
};

// Gives captions and visibility only; the order of the grid's columns is that of the query. It
// returns a reference to one static list, so iterators from separate calls can be compared.
const QList<ShownColumn> &ShownColumns()
{
    static const QList<ShownColumn> columns{{u"状态"_s, u"cPaperState"_s},
                                            {u"图标"_s, u"cFileExt"_s},
                                            {u"文件名称"_s, u"cFileName"_s},
                                            {u"进度版本"_s, u"cSort"_s},
                                            {u"样板号"_s, u"cTempletNo"_s},
                                            {u"款号"_s, u"cStyleNo"_s},
                                            {u"最后修改时间"_s, u"tLastAccessTime"_s},
                                            {u"制单人"_s, u"cMaker"_s},
                                            {u"制单时间"_s, u"tMakeDate"_s},
                                            {u"审核人"_s, u"cAuditMan"_s},
                                            {u"审核时间"_s, u"tAuditDate"_s},
                                            {u"客户名称"_s, u"cCustomer"_s}};
    return columns;
}

// Writes the bytes as a file of the folder, without execute bits; false when it fails.
bool writeViewFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier file of that name intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

TAssociatedFileFrm::TAssociatedFileFrm(const SheetServices &services, const QString &statement,
                                       const QVariantList &values, QWidget *parent)
    : QDialog(parent), m_services(services), m_files(std::make_unique<ClientDataSet>())
{
    setObjectName(u"AssociatedFileFrm"_s);
    setWindowTitle(u"关联的CAD文件"_s);
    // The handlers use these texts by index (2, 3 and 4), so their order must stay as it is.
    Ary_Txt = {u"您不具有查看工艺开发的权限, 无法转到"_s,
               u"KT设置 - 文件类型预设中尚未指定该类型的文件,无法继续操作"_s,
               u"您不具有查看版型开发的权限, 无法转到"_s, u"文件名称为空，无法继续操作"_s, u"查看电子文件"_s};
    m_services.data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TAssociatedFileFrm"_s);
    // The connection has to be set before the statement is opened.
    m_files->setConnection(&m_services.data.ADOConnection1());
    if (!statement.isEmpty())
        DataSetOrStop(*m_files, m_files->open(statement, values));
    auto *layout = new QVBoxLayout(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"cxGrid1"_s);
    auto *model = new ClientDataSetModel(m_files.get(), m_grid);
    m_grid->setModel(model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // When this is false, the cSort column stays hidden even if the query returns it.
    const bool versions =
        FilePathExtRows(m_services.data.ADOConnection1(), m_services.sys).ReadSystemFlag(u"b13"_s, true);
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString field = m_files->fieldNames().value(column);
        // Field names are matched without regard to case. Fields that have no entry are hidden but
        // remain readable: MID, for one, has no caption, yet both buttons use it.
        const auto shown =
            std::find_if(ShownColumns().cbegin(), ShownColumns().cend(), [&](const ShownColumn &c) {
                return c.field.compare(field, Qt::CaseInsensitive) == 0;
            });
        // The end test comes first because shown may be dereferenced only when a column was found.
        const bool visible = shown != ShownColumns().cend() && (versions || shown->field != u"cSort");
        m_grid->setColumnHidden(column, !visible);
        if (visible)
            model->setHeaderData(column, Qt::Horizontal, shown->caption);
    }
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    auto *locate = new QPushButton(u"转到"_s, this);
    locate->setObjectName(u"btn_Locate"_s);
    auto *view = new QPushButton(u"查看"_s, this);
    view->setObjectName(u"btn_View"_s);
    buttons->addStretch();
    buttons->addWidget(locate);
    buttons->addWidget(view);
    layout->addLayout(buttons);
    // Both handlers can stop partway, so they run inside RunUserOperation.
    connect(locate, &QPushButton::clicked, this, [this] { RunUserOperation([this] { LocateClick(); }); });
    connect(view, &QPushButton::clicked, this, [this] { RunUserOperation([this] { ViewClick(); }); });
    // Without this the dataset would stay on its old record and the buttons would act on a row
    // other than the selected one.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { m_files->moveTo(current.row()); });
    resize(900, 420);
}

// Defined here because ClientDataSet must be a complete type where the unique_ptr deletes it.
TAssociatedFileFrm::~TAssociatedFileFrm() = default;

void TAssociatedFileFrm::LocateClick()
{
    if (m_files->recNo() < 0)
        return;
    // Set before the checks below, so they hold the chosen row even when the dialog stays open;
    // they are meant to be read after an accept.
    m_name = m_files->field(u"cFileName"_s).toText();
    m_key = m_files->field(u"MID"_s).toText();
    // Either the name's suffix or the stored extension is enough, so a row whose name lacks the
    // suffix is still recognised.
    if (QFileInfo(m_name).suffix().compare(u"qod"_s, Qt::CaseInsensitive) == 0 ||
        m_files->field(u"cFileExt"_s).toText().compare(u".qod"_s, Qt::CaseInsensitive) == 0) {
        m_services.sys.WarningMSNPop(u"系统只提供跳转至版型开发功能"_s);
        return;
    }
    NeighbourWindows &neighbours = m_services.neighbours;
    // State 2 refuses and keeps the dialog open. State 1 asks first and presses the switch only on
    // a yes. With another state the dialog is accepted straight away.
    const int state = neighbours.browserPatternSwitch();
    if (state == 2) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(2));
        return;
    }
    if (state == 1) {
        if (!m_services.askYesCancel(this, u"\r\n该操作将切换至CAD系统拓展,是否继续操作?"_s))
            return;
        neighbours.pressBrowserSwitch();
    }
    accept();
}

void TAssociatedFileFrm::ViewClick()
{
    if (m_files->recNo() < 0)
        return;
    // The window closes whatever the outcome.
    const bool viewed = RunUserOperation([this] { viewFile(); });
    // The inner RunUserOperation has already dealt with a stop in viewFile, so the dialog can
    // close first. StopSilently then ends the outer operation as failed without a second message,
    // and has to come last because it does not return.
    accept();
    if (!viewed)
        StopSilently();
}

void TAssociatedFileFrm::viewFile()
{
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    // Read again by key, because the caller's query need not contain the file's content.
    const qelvo::ado::Recordset row =
        SelectOrStop(connection,
                     u"SELECT MID, LID, iFile, cFileName, cFilePath, iImage, cFileExt, cMaker FROM TBX_File "
                     u"WHERE MID = ?"_s,
                     QVariantList{m_files->field(u"MID"_s).value()});
    // The row may have been deleted since the list was opened.
    if (row.recordCount() == 0)
        StopSilently();
    const QString mid = row.field(u"MID"_s).toText();
    const QString name = row.field(u"cFileName"_s).toText();
    const QString extension = row.field(u"cFileExt"_s).toText();
    // This type goes to its own program by row key, so nothing is written to the view folder here.
    if (extension.compare(u".qof"_s, Qt::CaseInsensitive) == 0) {
        // The passwords go through the hand-over block, never on the command line.
        LaunchOnFileRow(GetProgramForExt(u".qof"_s), mid, extension, row.field(u"LID"_s).toText(),
                        LaunchForm::BagDesign);
    } else {
        // Only NULL is refused; content of zero length passes and is written as an empty file.
        if (row.field(u"iFile"_s).isNull())
            m_services.sys.RefuseWith(m_services.sys.Text(33));
        // A stored name that is not a plain file name counts as empty: it never reaches outside
        // the view folder.
        if (name.isEmpty() || !IsPlainFileName(name))
            m_services.sys.RefuseWith(Ary_Txt.value(3));
        const QDir folder(QDir(m_services.data.options().programFolder).filePath(u"TempFolder/ViewFiles"_s));
        // Creates missing parent folders as well. Its result is not tested, as a missing folder
        // makes the write below fail.
        QDir().mkpath(folder.path());
        const QString path = folder.filePath(name);
        bool written = writeViewFile(path, row.field(u"iFile"_s).toBytes());
        // A prj file gets its picture beside it under the same base name: "a.b.prj" is joined by
        // "a.b.emf", since completeBaseName cuts only the last suffix. Both are written before the
        // document is opened.
        if (written && QFileInfo(name).suffix().compare(u"prj"_s, Qt::CaseInsensitive) == 0)
            written = writeViewFile(folder.filePath(QFileInfo(name).completeBaseName() + u".emf"_s),
                                    row.field(u"iImage"_s).toBytes());
        if (!written)
            m_services.sys.RefuseWith(m_services.sys.Text(11));
        Shell::openDocument(path);
    }
    // Reached by both branches, but only when nothing stopped before, so a refused view leaves no
    // entry in the log.
    WriteActionLog(name, u"3"_s, Ary_Txt.value(4), false, mid, row.field(u"cMaker"_s).toText());
}
