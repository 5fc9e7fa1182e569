#include "TBindFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SheetFileChecks.h"
#include "SheetViewers.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QString bindFrmTaskStatement()
{
    return u"SELECT a.MID, a.cTempleteNo, a.cCustomerName, a.cCompStyleNo, a.cStyleCName, a.cSize, a.cType, "
           "a.cCustStyleNo, a.cTempleteType, a.tPaperTempState, a.tPaperTempEnd, a.cMaker, a.tMakeDate, "
           "a.cTempleteMan, a.cStyleType, a.cStyleSeries FROM JqTemplete a "
           "WHERE (a.cTempleteMan = ? OR COALESCE(a.cTempleteMan, '') = '') AND COALESCE(a.cType, '-1') = "
           "'0' "
           "AND NOT EXISTS (SELECT 1 FROM TBX_File f WHERE f.LID = a.MID AND f.LID <> '' AND "_s +
           PatternFileCondition() + u") ORDER BY a.cTempleteNo"_s;
}

} // namespace

TBindFrm::TBindFrm(QWidget *parent)
    : QDialog(parent), m_tasks(new ClientDataSet(this)), m_files(new ClientDataSet(this)),
      m_picture(new ClientDataSet(this)), m_pages(new QStackedWidget(this))
{
    setObjectName(u"BindFrm"_s);
    setWindowTitle(u"任务绑定"_s);
    m_tasks->setObjectName(u"ADOQuery1"_s);
    m_files->setObjectName(u"ADOQuery3"_s);
    m_picture->setObjectName(u"Qry_StylePic"_s);
    m_picture->setTag(1);
    TDataModule2 &data = DataModule2();
    m_tasks->setConnection(&data.ADOConnection1());
    m_files->setConnection(&data.ADOConnection1());
    m_picture->setConnection(&data.ADOConnection2());
    askYesNo = [this](const QString &text) {
        return QMessageBox::question(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };

    auto *taskPage = new QWidget(m_pages);
    taskPage->setObjectName(u"cxTabSheet1"_s);
    taskPage->setWindowTitle(u"任务关联  (注：双击选择)"_s);
    m_taskGrid = new DataSetGrid(m_tasks, u"cxGrid4DBTableView1"_s,
                                 {{u"cTempleteNo"_s, u"样板号"_s, 90},
                                  {u"cCompStyleNo"_s, u"款号"_s, 90},
                                  {u"cTempleteType"_s, u"进度版本"_s, 70},
                                  {u"cStyleType"_s, u"分类"_s, 70},
                                  {u"cStyleSeries"_s, u"系列"_s, 70},
                                  {u"cStyleCName"_s, u"款式名称"_s, 90},
                                  {u"cCustStyleNo"_s, u"客户款号"_s, 80},
                                  {u"cTempleteMan"_s, u"纸样师傅"_s, 70},
                                  {u"tPaperTempState"_s, u"纸样交板期"_s, 130},
                                  {u"cCustomerName"_s, u"客户名称"_s, 0},
                                  {u"cMaker"_s, u"制单人"_s, 0},
                                  {u"tMakeDate"_s, u"制单时间"_s, 0}},
                                 taskPage);
    m_taskGrid->setFilterRowVisible(true);
    m_taskGrid->setRowColour([this](int row) { return isOverdue(row) ? QColor(Qt::red) : QColor(); });
    m_sheetPicture = new QLabel(taskPage);
    m_sheetPicture->setObjectName(u"ImageEnDBView1"_s);
    m_sheetPicture->setAlignment(Qt::AlignCenter);
    m_sheetPicture->setMinimumWidth(120);
    m_sheetPicture->installEventFilter(this);
    m_splitter = new QSplitter(taskPage);
    m_splitter->setObjectName(u"cxSplitter2"_s);
    m_splitter->addWidget(m_sheetPicture);
    m_splitter->addWidget(m_taskGrid);
    m_splitter->setCollapsible(0, true);
    m_splitter->setStretchFactor(1, 1);
    // A drag reads the picture only when it opens the pane (and lets it go when it closes it).
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (pictureShown() != m_pictureRead)
            ADOQuery1AfterScroll();
    });
    auto *note = new QLabel(u"注：红色标识过期任务（纸样交板期小于当前日期）"_s, taskPage);
    note->setObjectName(u"cxLabel1"_s);
    auto *confirmed = new QCheckBox(u"仅显示已确认版本的板单"_s, taskPage);
    confirmed->setObjectName(u"cxCheckBox1"_s);
    auto *unbound = new QCheckBox(u"仅显示未被打版文件关联的板单"_s, taskPage);
    unbound->setObjectName(u"cxCheckBox2"_s);
    for (QCheckBox *box : {confirmed, unbound}) {
        box->setChecked(true);
        box->setEnabled(false);
    }
    auto *taskLayout = new QVBoxLayout(taskPage);
    taskLayout->addWidget(m_splitter, 1);
    taskLayout->addWidget(note);
    taskLayout->addWidget(confirmed);
    taskLayout->addWidget(unbound);
    auto *menu = new QMenu(m_taskGrid);
    m_viewSheet = menu->addAction(u"查看板单信息"_s);
    m_viewSheet->setObjectName(u"N1"_s);
    connect(m_viewSheet, &QAction::triggered, this, &TBindFrm::N1Click);
    m_taskGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_taskGrid, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(m_taskGrid->viewport()->mapToGlobal(at)); });
    connect(m_taskGrid, &DataSetGrid::rowDoubleClicked, this, &TBindFrm::cxGrid4DBTableView1CellDblClick);
    connect(m_tasks, &ClientDataSet::currentChanged, this, [this] {
        if (!m_loading)
            ADOQuery1AfterScroll();
    });

    auto *filePage = new QWidget(m_pages);
    filePage->setObjectName(u"cxTabSheet2"_s);
    filePage->setWindowTitle(u"文件列表"_s);
    m_fileGrid = new DataSetGrid(m_files, u"cxGridDBTableView2"_s,
                                 {{u"cFileExt"_s, u"图标"_s, 40},
                                  {u"cFileName"_s, u"名称"_s, 180},
                                  {u"tLastAccessTime"_s, u"最后修改时间"_s, 130},
                                  {u"cMaker"_s, u"制单人"_s, 60},
                                  {u"MID"_s, u"MID"_s, 0}},
                                 filePage);
    m_fileGrid->setFilterRowVisible(true);
    connect(m_fileGrid, &DataSetGrid::rowDoubleClicked, this, &TBindFrm::cxGridDBTableView2CellDblClick);
    m_fileHint = new QLabel(u"提示：双击选择文件，将截图作为所选文件的预览图上传至数据库"_s, filePage);
    m_fileHint->setObjectName(u"cxLabel2"_s);
    m_fileHint->setVisible(false);
    auto *fileLayout = new QVBoxLayout(filePage);
    fileLayout->addWidget(m_fileGrid, 1);
    fileLayout->addWidget(m_fileHint);

    m_pages->addWidget(taskPage);
    m_pages->addWidget(filePage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    resize(720, 420);
    InitMessages();
    data.formLanguage().CreateFormEvent(this);
}

TBindFrm::~TBindFrm() = default;

void TBindFrm::InitMessages()
{
    Ary_Txt = {u"该任务已过期，是否继续绑定？"_s, u"样板款式图 样板号：%s"_s, u"款式图  款号：%s"_s};
    DataModule2().formLanguage().SetLanguagestr(Ary_Txt, MessageCount, u"TBindFrm"_s);
}

void TBindFrm::showEvent(QShowEvent *event)
{
    m_pages->setCurrentIndex(Page == 1 ? 1 : 0);
    if (Page == 1) {
        resize(450, height());
    } else {
        cxTabSheet1Show();
    }
    QDialog::showEvent(event);
}

bool TBindFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sheetPicture && event->type() == QEvent::MouseButtonDblClick)
        ImageEnDBView1DblClick();
    return QDialog::eventFilter(watched, event);
}

void TBindFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TBindFrm::pictureShown() const
{
    return m_splitter->sizes().value(0) > 0;
}

void TBindFrm::setPictureShown(bool shown)
{
    const int total = qMax(m_splitter->width(), 400);
    m_splitter->setSizes(shown ? QList<int>{total / 3, total - total / 3} : QList<int>{0, total});
    ADOQuery1AfterScroll();
}

void TBindFrm::cxTabSheet1Show()
{
    setPictureShown(false);
    m_loading = true;
    const bool opened =
        m_tasks->open(bindFrmTaskStatement(), qelvo::ado::Parameters({DataModule2().cUserCode}));
    m_loading = false;
    if (!opened)
        SysMgr().ReportDatabaseError(m_tasks->errorText());
    ADOQuery1AfterScroll();
}

void TBindFrm::ADOQuery1AfterScroll()
{
    m_pictureRead = pictureShown();
    m_picture->close();
    m_sheetPicture->clear();
    if (!pictureShown() || m_tasks->recNo() < 0)
        return;
    if (!m_picture->open(u"SELECT MID, iPicture FROM JqPicture WHERE LID = ?"_s,
                         qelvo::ado::Parameters({m_tasks->field(u"MID"_s).toText()})))
        return;
    QPixmap picture;
    if (!m_picture->isEmpty() && picture.loadFromData(m_picture->field(u"iPicture"_s).toBytes()))
        m_sheetPicture->setPixmap(picture.scaled(m_sheetPicture->size(), Qt::KeepAspectRatio));
}

bool TBindFrm::isOverdue(int row) const
{
    const int column = m_tasks->fieldIndex(u"tPaperTempState"_s);
    if (row < 0 || column < 0)
        return false;
    const QVariant due = m_tasks->value(row, column);
    if (due.isNull())
        return false;
    const QDateTime when = qelvo::ado::FieldValue(due).toDateTime();
    return when.isValid() && when.date() < QDate::currentDate();
}

void TBindFrm::cxGrid4DBTableView1CellDblClick()
{
    if (m_tasks->recNo() < 0)
        return;
    if (isOverdue(m_tasks->recNo()) && !askYesNo(u"\r\n"_s + Ary_Txt.value(OverdueQuestion)))
        return;
    accept();
}

void TBindFrm::ImageEnDBView1DblClick()
{
    if (!m_picture->isActive() || m_picture->isEmpty() || m_picture->field(u"iPicture"_s).isNull())
        return;
    Neighbours().showPictures(
        {m_picture->field(u"iPicture"_s).toBytes()},
        FormatMessage(Ary_Txt.value(SheetPictureTitle), {m_tasks->field(u"cTempleteNo"_s).toText()}), false);
}

void TBindFrm::N1Click()
{
    if (m_tasks->recNo() < 0)
        return;
    ShowTemplateSheet(m_tasks->field(u"MID"_s).toText(), m_tasks->field(u"cTempleteNo"_s).toText(),
                      m_tasks->field(u"cCompStyleNo"_s).toText(), 0);
}

void TBindFrm::cxGridDBTableView2CellDblClick()
{
    if (m_files->recNo() >= 0)
        accept();
}

BoundSheet TBindFrm::chosenSheet() const
{
    const auto text = [this](const QString &field) { return m_tasks->field(field).toText(); };
    return {text(u"MID"_s),   text(u"cTempleteNo"_s), text(u"cCompStyleNo"_s),
            text(u"cSize"_s), text(u"cStyleType"_s),  text(u"cStyleSeries"_s)};
}

std::optional<BoundSheet> TBindFrm::ChooseTask(const QString &caption, QWidget *parent)
{
    TBindFrm form(parent);
    form.Page = 0;
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    if (form.exec() != QDialog::Accepted || form.ADOQuery1().recNo() < 0)
        return std::nullopt;
    return form.chosenSheet();
}

QString TBindFrm::PickFileRecord(const QString &caption, const QString &statement, const QVariantList &values,
                                 const QString &currentKey, QWidget *parent)
{
    TBindFrm form(parent);
    form.Page = 1;
    form.setWindowTitle(caption);
    form.fileHint()->setVisible(true);
    if (!form.ADOQuery3().open(statement, qelvo::ado::Parameters(values))) {
        SysMgr().ReportDatabaseError(form.ADOQuery3().errorText());
        return {};
    }
    if (!currentKey.isEmpty())
        form.ADOQuery3().locate({u"MID"_s}, {currentKey});
    if (form.exec() != QDialog::Accepted || form.ADOQuery3().recNo() < 0)
        return {};
    return form.ADOQuery3().field(u"MID"_s).toText();
}
