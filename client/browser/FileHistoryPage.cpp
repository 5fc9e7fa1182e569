#include "FileHistoryPage.h"

#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "DatabaseErrorStop.h"
#include "FileHistoryRowsModel.h"
#include "FilePathExtRows.h"
#include "FileRecordQueries.h"
#include "FileTypeTable.h"
#include "GridColumns.h"
#include "NeighbourWindows.h"
#include "PictureFromField.h"
#include "RowPageLayout.h"
#include "SheetRecordEdits.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Double clicks on the thumbnail.
class DoubleClickFilter final : public QObject
{
public:
    DoubleClickFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            RunUserOperation(m_handler);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

FileHistoryPage::FileHistoryPage(TDataModule2 &data, const QString &className, const QString &caption,
                                 int slaveKind, QList<Column> columns, QStringList messages, QWidget *parent)
    : QWidget(parent), Ary_Txt(std::move(messages)), m_data(data), m_className(className),
      m_slaveKind(slaveKind), m_columns(std::move(columns)), m_rows(new ClientDataSet(this)),
      m_model(new ClientDataSetModel(m_rows, this)), m_display(new FileHistoryRowsModel(this)),
      m_grid(new QTableView), m_remark(new QPlainTextEdit), m_thumbnail(new QLabel), m_menu(new QMenu(this))
{
    setObjectName(className);
    if (parent)
        setWindowFlags(Qt::Widget);
    m_rows->setObjectName(u"ADOQuery1"_s);
    m_rows->setConnection(&data.ADOConnection1());
    buildWidgets(caption);
}

FileHistoryPage::~FileHistoryPage() = default;

void FileHistoryPage::buildWidgets(const QString &caption)
{
    setWindowTitle(caption);
    m_display->setSourceModel(m_model);
    QVBoxLayout *side = LayOutRowPage(this, m_grid, m_display, m_remark);
    m_grid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu->setObjectName(u"PopupMenu1"_s);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_grid->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &FileHistoryPage::showColumnMenu);
    connect(m_grid, &QAbstractItemView::doubleClicked, this,
            [this] { RunUserOperation([this] { rowDoubleClicked(); }); });

    auto *pictureCaption = new QLabel(u"预览图"_s);
    pictureCaption->setObjectName(u"Label_Picture"_s);
    m_thumbnail->setObjectName(u"ImageEnDBView1"_s);
    m_thumbnail->setAlignment(Qt::AlignCenter);
    m_thumbnail->setMinimumSize(160, 160);
    m_thumbnail->setFrameShape(QFrame::StyledPanel);
    m_thumbnail->installEventFilter(new DoubleClickFilter(this, [this] { ImageEnDBView1DblClick(); }));
    side->addWidget(pictureCaption);
    side->addWidget(m_thumbnail, 2);

    connect(m_rows, &ClientDataSet::currentChanged, this, &FileHistoryPage::showCurrentRow);
    connect(m_rows, &ClientDataSet::reset, this, &FileHistoryPage::showCurrentRow);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FileHistoryPage::followSelection);
}

void FileHistoryPage::finishCreate()
{
    const FormLanguage language = m_data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), m_className);
    language.CreateFormEvent(this);
}

QHash<QString, QPixmap> FileHistoryPage::extensionIcons(TDataModule2 &data)
{
    QHash<QString, QPixmap> icons;
    if (data.formLanguage().exportMode())
        return icons;
    FileTypeTable types;
    types.Build(data.ADOConnection1(), SysMgr(), data.options().programFolder, data.cUser);
    for (qsizetype i = 0; i < types.FileExts.size(); ++i) {
        const int icon = types.FileIconIndexes.value(i, -1);
        if (icon >= 0 && icon < types.ImgLst_Icon.size())
            icons.insert(types.FileExts.at(i).toLower(), types.ImgLst_Icon.at(icon));
    }
    return icons;
}

void FileHistoryPage::setExtensionIcons(QHash<QString, QPixmap> icons)
{
    m_display->setExtensionIcons(std::move(icons));
}

void FileHistoryPage::load(const QString &fileKey)
{
    FileMID = fileKey;
    reloadRows();
}

void FileHistoryPage::closeRows()
{
    m_rows->close();
    showCurrentRow();
}

void FileHistoryPage::reloadRows()
{
    if (FileMID.isEmpty()) {
        closeRows();
        return;
    }
    OpenFileSlaveRows(FileMID, m_slaveKind, *m_rows);
    arrangeColumns();
    showCurrentRow();
}

void FileHistoryPage::arrangeColumns()
{
    const bool progressVersions =
        FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b13"_s, true);
    QHeaderView *header = m_grid->horizontalHeader();
    for (int section = 0; section < m_model->columnCount(); ++section)
        m_grid->setColumnHidden(section, true);
    int position = 0;
    for (const Column &column : std::as_const(m_columns)) {
        const int section = m_rows->fieldIndex(column.field);
        if (section < 0)
            continue;
        m_model->setHeaderData(section, Qt::Horizontal, column.caption);
        header->moveSection(header->visualIndex(section), position++);
        const bool shown = column.field == u"cSort"_s ? progressVersions : column.shown;
        m_grid->setColumnHidden(section, !shown);
    }
    m_grid->resizeColumnsToContents();
}

bool FileHistoryPage::isColumnShown(const QString &field) const
{
    const int section = m_rows->fieldIndex(field);
    return section >= 0 && !m_grid->isColumnHidden(section);
}

void FileHistoryPage::setColumnShown(const QString &field, bool shown)
{
    const int section = m_rows->fieldIndex(field);
    if (section >= 0)
        m_grid->setColumnHidden(section, !shown);
}

void FileHistoryPage::showColumnMenu(const QPoint &at)
{
    QMenu menu;
    for (const Column &column : std::as_const(m_columns)) {
        const int section = m_rows->fieldIndex(column.field);
        if (!column.customisable || section < 0)
            continue;
        QAction *item = menu.addAction(column.caption);
        item->setCheckable(true);
        item->setChecked(!m_grid->isColumnHidden(section));
        connect(item, &QAction::toggled, this,
                [this, section](bool on) { m_grid->setColumnHidden(section, !on); });
    }
    menu.exec(m_grid->horizontalHeader()->mapToGlobal(at));
}

void FileHistoryPage::showCurrentRow()
{
    const bool hasRow = m_rows->isActive() && m_rows->recNo() >= 0;
    m_remark->setPlainText(hasRow ? rowText(u"cBakMemo"_s) : QString());
    QPixmap thumbnail;
    if (hasRow)
        thumbnail.loadFromData(m_rows->field(u"iMinPicture"_s).toBytes());
    m_thumbnail->setPixmap(thumbnail.isNull() ? QPixmap()
                                              : thumbnail.scaled(m_thumbnail->size(), Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation));
    const int row = hasRow ? m_rows->recNo() : -1;
    if (m_grid->currentIndex().row() != row) {
        const QSignalBlocker blocker(m_grid->selectionModel());
        if (row < 0)
            m_grid->clearSelection();
        else
            m_grid->selectRow(row);
    }
}

void FileHistoryPage::followSelection()
{
    const int row = m_grid->currentIndex().row();
    if (row >= 0 && m_rows->isActive() && row != m_rows->recNo())
        m_rows->moveTo(row);
}

void FileHistoryPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

FileHistoryBatches::HistoryRow FileHistoryPage::requireSelectedRow() const
{
    if (!m_rows->isActive() || m_rows->recNo() < 0)
        SysMgr().RefuseWith(SysMgr().Text(63));
    return {FileMID.isEmpty() ? rowText(u"MID"_s) : FileMID, m_rows->field(u"iFileVersion"_s).value(),
            m_rows->field(u"SerialNo"_s).value(), rowText(u"cBakupType"_s)};
}

QString FileHistoryPage::rowText(const QString &field) const
{
    return m_rows->field(field).toText();
}

void FileHistoryPage::reloadAt(const QVariant &serialNo)
{
    reloadRows();
    if (!serialNo.isNull())
        m_rows->locate({u"SerialNo"_s}, {serialNo});
}

void FileHistoryPage::finishRestore(const QString &toastPrefix)
{
    refreshBrowser();
    returnToFile(FileMID);
    reloadRows();
    SysMgr().SuccessMSNPop(toastPrefix + SysMgr().Text(45));
}

void FileHistoryPage::editRemark(const QString &condition, const QVariantList &values)
{
    requireSelectedRow();
    const QString old = rowText(u"cBakMemo"_s);
    QString text = old;
    EditRemarkText(false, u"TBX_File_Slave"_s, u"cBakMemo"_s, text);
    if (text == old)
        return;
    const QVariant serialNo = m_rows->field(u"SerialNo"_s).value();
    ExecuteOrStop(m_data.ADOConnection1(), u"UPDATE TBX_File_Slave SET cBakMemo = ? WHERE "_s + condition,
                  QVariantList{text} + values);
    reloadAt(serialNo);
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}

bool FileHistoryPage::askOkCancel(const QString &message)
{
    return Neighbours().askOkCancel(u"\n"_s + message);
}

void FileHistoryPage::ImageEnDBView1DblClick()
{
    if (!m_rows->isActive() || m_rows->isEmpty())
        SysMgr().RefuseWith(SysMgr().Text(53));
    ShowPictureFromField(m_rows, u"预览图"_s, nullptr, u"iImage"_s, false);
}
