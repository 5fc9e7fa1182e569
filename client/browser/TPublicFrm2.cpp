#include "TPublicFrm2.h"

#include "ClientDataSet.h"
#include "ComponentDateEdit.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "FileTypeTable.h"
#include "NeighbourWindows.h"
#include "NewFileOfType.h"
#include "SheetFileChecks.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDate NoDate(1900, 1, 1);

QString taskColumns()
{
    return u"a.MID, a.MID AS TMID, a.cTempleteNo, a.cCustomerName, a.cCompStyleNo, a.cStyleCName, "
           u"a.cCustStyleNo, "
           "a.cTempleteType, a.tPaperTempState, a.tPaperTempEnd, a.bViewed, a.cType, a.cSize, a.cStyleType, "
           "a.cStyleSeries"_s;
}

QString withoutPatternFile()
{
    return u"NOT EXISTS (SELECT 1 FROM TBX_File f WHERE f.LID = a.MID AND f.LID <> '' AND "_s +
           PatternFileCondition() + u')';
}

QString followUpCondition()
{
    return u"a.cTempleteMan = ? AND COALESCE(a.cType, '-1') = '0' AND "_s + withoutPatternFile();
}

QString taskStatement(TPublicFrm2::Page page)
{
    if (page == TPublicFrm2::Page::FollowUp)
        return u"SELECT "_s + taskColumns() +
               u", CASE WHEN COALESCE(a.cPTAuditMan, '') = '' THEN 'NormalTask' ELSE 'OrderTask' END AS "
               u"TaskType, "
               "CASE WHEN COALESCE(a.cPTAuditMan, '') = '' THEN '后续工作项' ELSE '排期任务' END AS "
               "TaskTypeText "
               "FROM JqTemplete a WHERE "_s +
               followUpCondition() + u" ORDER BY TaskType, a.cTempleteNo"_s;
    return u"SELECT "_s + taskColumns() +
           u", a.cTempleteMan FROM JqTemplete a WHERE (COALESCE(a.cTempleteMan, '') = '' OR "
           "(a.cTempleteMan <> ? AND COALESCE(a.cType, '-1') = '0' AND COALESCE(a.cPTAuditMan, '') = '')) AND "_s +
           withoutPatternFile() + u" ORDER BY COALESCE(a.cTempleteMan, ''), a.cTempleteNo"_s;
}

QList<DataSetGrid::Column> gridColumns(TPublicFrm2::Page page)
{
    if (page == TPublicFrm2::Page::FollowUp)
        return {{u"TaskTypeText"_s, u"任务类型"_s, 80},
                {u"cTempleteNo"_s, u"样板号"_s, 90},
                {u"cCompStyleNo"_s, u"款号"_s, 90},
                {u"cTempleteType"_s, u"进度版本"_s, 70},
                {u"tPaperTempState"_s, u"纸样交板期"_s, 130},
                {u"cStyleType"_s, u"分类"_s, 0},
                {u"cStyleSeries"_s, u"系列"_s, 0},
                {u"cCustomerName"_s, u"客户名称"_s, 0},
                {u"cStyleCName"_s, u"款式名称"_s, 0},
                {u"cCustStyleNo"_s, u"客户款号"_s, 0},
                {u"tPaperTempEnd"_s, u"纸样完成日期"_s, 0}};
    return {{u"cTempleteNo"_s, u"样板号"_s, 90},       {u"cCompStyleNo"_s, u"款号"_s, 90},
            {u"cTempleteMan"_s, u"纸样师傅"_s, 70},    {u"cStyleType"_s, u"分类"_s, 60},
            {u"cStyleSeries"_s, u"系列"_s, 60},        {u"cTempleteType"_s, u"进度版本"_s, 70},
            {u"cCustomerName"_s, u"客户名称"_s, 0},    {u"cStyleCName"_s, u"款式名称"_s, 0},
            {u"cCustStyleNo"_s, u"客户款号"_s, 0},     {u"tPaperTempState"_s, u"纸样交板期"_s, 0},
            {u"tPaperTempEnd"_s, u"纸样完成日期"_s, 0}};
}

QDateEdit *publicFrm2DateBox(const QString &name, QWidget *parent)
{
    auto *box = new ComponentDateEdit(NoDate, parent);
    box->setObjectName(name);
    return box;
}

std::optional<QDate> publicFrm2DateOf(const QDateEdit *box)
{
    return box->date() == NoDate ? std::nullopt : std::optional<QDate>(box->date());
}

QLineEdit *masterBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

} // namespace

TPublicFrm2::TPublicFrm2(QWidget *parent)
    : QDialog(parent), m_tasks(new ClientDataSet(this)), m_picture(new ClientDataSet(this)),
      m_pages(new QStackedWidget(this)), m_grid(nullptr)
{
    setObjectName(u"PublicFrm2"_s);
    setWindowTitle(u"公用窗体2"_s);
    m_tasks->setObjectName(u"Qry_TemplateTask"_s);
    m_picture->setObjectName(u"Qry_Picture"_s);
    m_picture->setTag(1);
    TDataModule2 &data = DataModule2();
    m_tasks->setConnection(&data.ADOConnection1());
    m_picture->setConnection(&data.ADOConnection2());
    createAndOpenFile = [](const QString &extension) { CreateAndOpenFileOfType(extension); };
    pickUser = [this](const QString &mode, const QString &caption) {
        return Neighbours().pickUser(this, mode, caption);
    };

    // The scheduling page.
    auto *scheduling = new QWidget(m_pages);
    scheduling->setObjectName(u"cxTabSheet1"_s);
    scheduling->setWindowTitle(u"样板排期"_s);
    m_patternDate = publicFrm2DateBox(u"cxDateEdit1"_s, scheduling);
    m_sampleDate = publicFrm2DateBox(u"cxDateEdit2"_s, scheduling);
    m_requiredDate = publicFrm2DateBox(u"cxDateEdit3"_s, scheduling);
    m_patternMaster = masterBox(u"cxButtonEdit1"_s, scheduling);
    m_sampleMaster = masterBox(u"cxButtonEdit2"_s, scheduling);
    auto *form = new QFormLayout(scheduling);
    form->addRow(u"＊纸样交板期："_s, m_patternDate);
    form->addRow(u"＊车板交板期："_s, m_sampleDate);
    form->addRow(u"＊要求交板期："_s, m_requiredDate);
    const auto withPicker = [scheduling](QLineEdit *box, const QString &name) {
        auto *row = new QHBoxLayout;
        auto *button = new QToolButton(scheduling);
        button->setObjectName(name);
        button->setText(u"…"_s);
        row->addWidget(box, 1);
        row->addWidget(button);
        return std::pair{row, button};
    };
    const auto [patternRow, patternButton] = withPicker(m_patternMaster, u"cxButtonEdit1Button"_s);
    const auto [sampleRow, sampleButton] = withPicker(m_sampleMaster, u"cxButtonEdit2Button"_s);
    form->addRow(u"＊纸样师傅："_s, patternRow);
    form->addRow(u"车板师傅："_s, sampleRow);
    connect(patternButton, &QToolButton::clicked, this, &TPublicFrm2::cxButtonEdit1PropertiesButtonClick);
    connect(sampleButton, &QToolButton::clicked, this, &TPublicFrm2::cxButtonEdit2PropertiesButtonClick);

    // The task pages share the grid and the style picture.
    auto *tasks = new QWidget(m_pages);
    tasks->setObjectName(u"cxTabSheet3"_s);
    m_stylePicture = new QLabel(tasks);
    m_stylePicture->setObjectName(u"ImageEnDBView1"_s);
    m_stylePicture->setAlignment(Qt::AlignCenter);
    m_stylePicture->setMinimumWidth(100);
    m_stylePicture->installEventFilter(this);
    m_splitter = new QSplitter(tasks);
    m_splitter->setObjectName(u"cxSplitter1"_s);
    m_splitter->addWidget(m_stylePicture);
    auto *hint = new QLabel(u"请右键进行操作"_s, tasks);
    hint->setObjectName(u"cxLabel1"_s);
    auto *taskLayout = new QVBoxLayout(tasks);
    taskLayout->addWidget(hint);
    taskLayout->addWidget(m_splitter, 1);
    // A drag reads the picture only when it opens the pane (and lets it go when it closes it).
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (pictureShown() != m_pictureRead)
            Qry_TemplateTaskAfterScroll();
    });
    connect(m_tasks, &ClientDataSet::currentChanged, this, [this] {
        if (!m_loading)
            Qry_TemplateTaskAfterScroll();
    });
    m_taskMenu = new QMenu(this);
    m_taskMenu->setObjectName(u"Pop_Task"_s);
    m_newFileMenu = m_taskMenu->addMenu(u"新建文件并绑定"_s);
    m_newFileMenu->setObjectName(u"N1"_s);
    QAction *reload = m_taskMenu->addAction(u"刷新"_s);
    reload->setObjectName(u"N2"_s);
    connect(reload, &QAction::triggered, this, [this] { loadTasks(); });
    QAction *viewSheet = m_taskMenu->addAction(u"查看板单信息"_s);
    viewSheet->setObjectName(u"N_ViewTemplateInfo"_s);
    connect(viewSheet, &QAction::triggered, this,
            [this] { RunUserOperation([this] { N_ViewTemplateInfoClick(); }); });

    m_pages->addWidget(scheduling);
    m_pages->addWidget(tasks);
    m_buttonBar = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_buttonBar);
    m_ok = new QPushButton(u"确 定(&O)"_s, m_buttonBar);
    m_ok->setObjectName(u"Btn_Ok"_s);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(u"取 消(&C)"_s, m_buttonBar);
    m_cancel->setObjectName(u"Btn_Cancel"_s);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &TPublicFrm2::Btn_OkClick);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_buttonBar);
    InitMessages();
    data.formLanguage().CreateFormEvent(this);
}

TPublicFrm2::~TPublicFrm2() = default;

void TPublicFrm2::InitMessages()
{
    Ary_Txt = QStringList(MessageCount);
    Ary_Txt[NoPicture] = u"无可查看的图片"_s;
    Ary_Txt[SheetGone] = u"所选板单信息已被删除或不存在,无法继续操作"_s;
    Ary_Txt[SheetHasFile] = u"所选板单信息已存在对应的电子文件,无法继续操作"_s;
    Ary_Txt[MasterChanged] = u"所选板单信息已修改纸样师傅,无法继续操作"_s;
    DataModule2().formLanguage().SetLanguagestr(Ary_Txt, MessageCount, u"TPublicFrm2"_s);
}

void TPublicFrm2::showEvent(QShowEvent *event)
{
    if (page == Page::Scheduling) {
        m_pages->setCurrentIndex(0);
        setWindowTitle(m_pages->widget(0)->windowTitle());
        m_ok->setText(u"完成安排(&O)"_s);
        m_ok->setFixedWidth(90);
        m_cancel->setFixedWidth(90);
        resize(250 + 60, 225);
    } else {
        m_pages->setCurrentIndex(1);
        setWindowTitle(page == Page::FollowUp ? u"后续工作项"_s : u"自取工作 - 板单信息"_s);
        m_newFileMenu->setTitle(page == Page::FollowUp ? u"新建文件并绑定"_s : u"新建文件"_s);
        m_taskMenu->actions().at(2)->setVisible(page == Page::FollowUp);
        m_buttonBar->hide();
        resize(500, 420);
        buildFileKindMenu();
        loadTasks();
    }
    QDialog::showEvent(event);
}

void TPublicFrm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TPublicFrm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stylePicture && event->type() == QEvent::MouseButtonDblClick)
        RunUserOperation([this] { ImageEnDBView1DblClick(); });
    return QDialog::eventFilter(watched, event);
}

void TPublicFrm2::buildFileKindMenu()
{
    m_newFileMenu->clear();
    if (!fileTypes)
        return;
    for (int i = 1; i < fileTypes->FileExts.size(); ++i) {
        QAction *entry = m_newFileMenu->addAction(fileTypes->FileTypeCaptions.value(i));
        const QString extension = fileTypes->FileExts.at(i);
        entry->setToolTip(extension);
        if (i - 1 < fileTypes->ImgLst_Icon.size())
            entry->setIcon(QIcon(fileTypes->ImgLst_Icon.at(i - 1)));
        connect(entry, &QAction::triggered, this,
                [this, extension] { RunUserOperation([this, extension] { CreateFileForTask(extension); }); });
    }
}

void TPublicFrm2::loadTasks()
{
    if (!m_grid) {
        m_grid = new DataSetGrid(m_tasks, u"cxGrid1DBTableView1"_s, gridColumns(page), m_splitter);
        m_splitter->addWidget(m_grid);
        m_splitter->setStretchFactor(1, 1);
        m_splitter->setSizes({120, 380});
        m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_grid, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { m_taskMenu->popup(m_grid->viewport()->mapToGlobal(at)); });
    }
    m_loading = true;
    const bool opened = m_tasks->open(taskStatement(page), qelvo::ado::Parameters({DataModule2().cUserCode}));
    m_loading = false;
    if (!opened)
        SysMgr().ReportDatabaseError(m_tasks->errorText());
    Qry_TemplateTaskAfterScroll();
}

bool TPublicFrm2::pictureShown() const
{
    return m_splitter->count() > 0 && m_splitter->sizes().value(0) > 0;
}

QString TPublicFrm2::taskText(const QString &field) const
{
    return m_tasks->isActive() && m_tasks->recNo() >= 0 ? m_tasks->field(field).toText() : QString();
}

void TPublicFrm2::Qry_TemplateTaskAfterScroll()
{
    m_pictureRead = pictureShown();
    m_stylePicture->setToolTip(QString());
    m_stylePicture->clear();
    m_picture->close();
    if (m_tasks->recNo() < 0 || !pictureShown())
        return;
    qelvo::ado::Connection &main = DataModule2().ADOConnection1();
    qelvo::ado::Recordset style(main);
    if (!style.open(
            main.dialect().limited(u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s, 1),
            QVariantList{taskText(u"cCompStyleNo"_s)}) ||
        style.recordCount() == 0)
        return;
    if (!m_picture->open(u"SELECT MID, iMinPicture, cPictureName FROM JqPicture WHERE LID = ?"_s,
                         qelvo::ado::Parameters({style.field(u"MID"_s).toText()})) ||
        m_picture->isEmpty())
        return;
    m_stylePicture->setToolTip(m_picture->field(u"cPictureName"_s).toText());
    QPixmap thumbnail;
    if (thumbnail.loadFromData(m_picture->field(u"iMinPicture"_s).toBytes()))
        m_stylePicture->setPixmap(thumbnail.scaled(m_stylePicture->size(), Qt::KeepAspectRatio));
}

void TPublicFrm2::ImageEnDBView1DblClick()
{
    if (!m_picture->isActive() || m_picture->isEmpty())
        SysMgr().RefuseWith(Ary_Txt.value(NoPicture));
    qelvo::ado::Recordset picture =
        SelectOrStop(DataModule2().ADOConnection2(), u"SELECT MID, iPicture FROM JqPicture WHERE MID = ?"_s,
                     QVariantList{m_picture->field(u"MID"_s).toText()});
    const QByteArray bytes =
        picture.recordCount() > 0 ? picture.field(u"iPicture"_s).toBytes() : QByteArray();
    if (bytes.isEmpty())
        SysMgr().RefuseWith(Ary_Txt.value(NoPicture));
    Neighbours().showPictures({bytes}, m_stylePicture->toolTip(), false);
}

void TPublicFrm2::refuse(int message, const QString &detail)
{
    SysMgr().WarningMSNPop(Ary_Txt.value(message) + detail);
    loadTasks();
    StopSilently();
}

void TPublicFrm2::CheckTaskUsable(const QString &taskKey)
{
    qelvo::ado::Recordset sheet =
        SelectOrStop(DataModule2().ADOConnection1(),
                     u"SELECT MID, cTempleteMan FROM JqTemplete WHERE MID = ?"_s, QVariantList{taskKey});
    if (sheet.recordCount() == 0)
        refuse(SheetGone);
    const SheetPatternFile file = DescribeSheetPatternFile(taskKey);
    if (!file.fileMID.isEmpty())
        refuse(SheetHasFile, u"\n"_s + file.text);
    if (page == Page::FollowUp &&
        sheet.field(u"cTempleteMan"_s).toText().compare(DataModule2().cUserCode, Qt::CaseInsensitive) != 0)
        refuse(MasterChanged);
}

void TPublicFrm2::CreateFileForTask(const QString &extension)
{
    if (!m_tasks->isActive() || m_tasks->recNo() < 0)
        return;
    const QString key = taskText(u"MID"_s);
    CheckTaskUsable(key);
    setCurrentTask({key, taskText(u"cTempleteNo"_s), taskText(u"cCompStyleNo"_s), taskText(u"cStyleType"_s),
                    taskText(u"cStyleSeries"_s), taskText(u"cTempleteType"_s)});
    createAndOpenFile(extension);
    accept();
}

void TPublicFrm2::N_ViewTemplateInfoClick()
{
    if (m_tasks->recNo() < 0)
        return;
    ShowTemplateSheet(taskText(u"MID"_s), taskText(u"cTempleteNo"_s), taskText(u"cCompStyleNo"_s), 0);
}

void TPublicFrm2::setSchedule(const SheetSchedule &schedule)
{
    m_patternDate->setDate(schedule.patternDate.value_or(NoDate));
    m_sampleDate->setDate(schedule.sampleDate.value_or(NoDate));
    m_requiredDate->setDate(schedule.requiredDate.value_or(NoDate));
    m_patternMaster->setText(schedule.patternMaster);
    m_sampleMaster->setText(schedule.sampleMaster);
}

SheetSchedule TPublicFrm2::schedule() const
{
    return {publicFrm2DateOf(m_patternDate), publicFrm2DateOf(m_sampleDate), publicFrm2DateOf(m_requiredDate),
            m_patternMaster->text(), m_sampleMaster->text()};
}

void TPublicFrm2::cxButtonEdit1PropertiesButtonClick()
{
    const QString user = pickUser(u"Plate"_s, u"后续工作项通知人选择"_s);
    if (!user.isEmpty())
        m_patternMaster->setText(user);
}

void TPublicFrm2::cxButtonEdit2PropertiesButtonClick()
{
    const QString user = pickUser(QString(), QString());
    if (!user.isEmpty())
        m_sampleMaster->setText(user);
}

void TPublicFrm2::Btn_OkClick()
{
    if (page != Page::Scheduling) {
        accept();
        return;
    }
    const SheetSchedule values = schedule();
    const auto refuse = [](const QString &text, QWidget *focus) {
        SysMgr().WarningMSNPop(text);
        if (focus)
            focus->setFocus();
    };
    if (!values.patternDate)
        return refuse(u"请选择纸样交板期"_s, m_patternDate);
    if (!values.sampleDate)
        return refuse(u"请选择样板交板期"_s, m_sampleDate);
    if (!values.requiredDate)
        return refuse(u"请选择车板交板期"_s, m_requiredDate);
    if (*values.requiredDate < *values.patternDate)
        return refuse(u"纸样交板期不能晚于要求交板期"_s, m_patternDate);
    if (*values.sampleDate < *values.patternDate)
        return refuse(u"纸样交板期不能晚于车板交板期"_s, m_patternDate);
    if (*values.requiredDate < *values.sampleDate)
        return refuse(u"车板交板期不能晚于要求交板期"_s, m_patternDate);
    if (values.patternMaster.isEmpty())
        return refuse(u"请选择纸样师傅"_s, nullptr);
    accept();
}

int TPublicFrm2::CountFollowUpWorkItems(qelvo::ado::Connection &connection, const QString &userCode)
{
    qelvo::ado::Recordset rows(connection);
    if (!rows.open(u"SELECT COUNT(*) FROM JqTemplete a WHERE "_s + followUpCondition(),
                   QVariantList{userCode}))
        return -1;
    return rows.field(0).toInt();
}
