#include "TNewTaskFrm.h"

#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "InformationPrompt.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "ScopedTransaction.h"
#include "SheetFileChecks.h"
#include "SilentStop.h"
#include "StyleCategoryTree.h"
#include "TDataModule2.h"
#include "THooliganFrm.h"
#include "TSysMgr.h"
#include "UploadedFileSave.h"
#include "UserAccountStore.h"
#include "platform/PlainFileName.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

enum FileColumn
{
    NewTaskFrmSelectColumn,
    NewTaskFrmNameColumn,
    NewTaskFrmSheetColumn,
    NewTaskFrmStyleColumn,
    CategoryColumn,
    SeriesColumn
};

constexpr int NewTaskFrmSeesOthersRights = 0x10 | 0x40;
const QString PatternTypes =
    u"SELECT cName FROM FilePathExt WHERE iType = 0 AND cFileType IN ('Pattern', 'Grading')"_s;

} // namespace

TNewTaskFrm::TNewTaskFrm(TDataModule2 &data, NewFileValues &values, Downloads downloads, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_data(data), m_values(values), m_downloads(std::move(downloads))
{
    setObjectName(u"TNewTaskFrm"_s);
    setWindowTitle(u"产品数据加载"_s);
    chooseSheet = [this](const QString &caption) { return TBindFrm::ChooseTask(caption, this); };
    completeSheetDetails = [](SheetDetails &details) { return Neighbours().completeSheetDetails(details); };
    InitMessages();
    buildControls();
    m_data.formLanguage().CreateFormEvent(this);
}

void TNewTaskFrm::InitMessages()
{
    Ary_Txt = QStringList{
        u"文件名不能为空，请输入"_s,
        u"文件名中不能含有‘/’或‘\\’字符"_s,
        u"进度版本不能为空，请选择"_s,
        u"尚未设置进度版本类型，请设置……"_s,
        u"尚未设置进度版本类型，请联系管理员"_s,
        u"已存在该类型同名称的文件，请重新输入"_s,
        u"已存在相同名称相同进度版本的文件"_s,
        u"该文件的进度版本历史中已存在该进度版本"_s,
        u"款号不能为空，请通过绑定任务选择或手动输入"_s,
        u"修改进度版本"_s,
        u"关联板单"_s,
        u"关联款式"_s,
        u"复制新增文件 (注：无需输入文件后缀名)"_s,
        u"请选择第二层数据"_s,
        u"款式编号或款号必须至少输入一个"_s,
        u"板单号或款号必须至少输入一个"_s,
        u"新增文件(注：无需输入后缀名)"_s,
        u"将文件关联到所选板单"_s,
        u"否"_s,
        u"无可关联的板单信息"_s,
        u"无可关联的款式信息"_s,
        u"系统设置限定:同一板单对应一个打版文件"_s,
        u"已存在关联该板单【%s】的打版文件"_s,
        u"系统限制只有打版文件可关联板单，当前文件类型为："_s,
        u"当前文件不是打版文件类型,将无法关联至新增的板单,是否继续新增板单操作?"_s,
        u"样板款式图_"_s,
        u"对新增板单添加样板款式图失败"_s,
        u"新增板单信息失败"_s,
        u"文件目录无效或已被删除！"_s,
        u"关联的板单不存在，请新增或选取板单后再操作！"_s,
        u"新增板单成功！"_s,
        u"选择款图"_s,
        u"当前文件关联的板单信息尚未确认版本,无法继续操作"_s,
    };
    m_data.formLanguage().SetLanguagestr(Ary_Txt, TextCount, objectName());
}

void TNewTaskFrm::buildControls()
{
    const auto box = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    m_name = box("cxButtonEdit1");
    m_name->installEventFilter(this);
    m_styleNo = box("cxTextEdit1");
    m_spec = box("cxTextEdit3");
    m_remark = box("cxTextEdit4");
    m_sheetNo = box("cxButtonEdit2");
    m_category = box("cxTextEdit5");
    m_category->setReadOnly(true);
    m_series = box("cxPopupEdit1");
    m_unit = new QComboBox(this);
    m_unit->setObjectName(u"cxComboBox1"_s);
    m_unit->addItems({u"INCH"_s, u"CM"_s});
    m_type = new QComboBox(this);
    m_type->setObjectName(u"cxImageComboBox1"_s);
    m_path = new QLabel(this);
    m_path->setObjectName(u"PathEdit"_s);
    m_sheetMark = new QLabel(u"*"_s, this);
    m_sheetMark->setObjectName(u"Lbl2"_s);
    m_sheetMark->setToolTip(u"此为必填项目"_s);
    m_sheetMark->setStyleSheet(u"color: red"_s);
    auto *nameMark = new QLabel(u"*"_s, this);
    nameMark->setObjectName(u"Label1"_s);
    nameMark->setToolTip(u"此为必填项目"_s);
    nameMark->setStyleSheet(u"color: red"_s);
    m_clear = new QLabel(u"<a href=\"clear\">清空</a>"_s, this);
    m_clear->setObjectName(u"Lbl_Clear"_s);
    m_clear->setToolTip(u"清空样板号、款号"_s);
    connect(m_clear, &QLabel::linkActivated, this, [this] {
        m_sheetNo->clear();
        m_styleNo->clear();
    });
    auto *down = new QPushButton(u"↓"_s, this);
    down->setObjectName(u"cxButton4"_s);
    down->setToolTip(u"向下复制"_s);
    connect(down, &QPushButton::clicked, this, &TNewTaskFrm::copyDown);
    m_copyDown = down;
    m_completeSheet = new QPushButton(u"C"_s, this);
    m_completeSheet->setObjectName(u"cxButton6"_s);
    m_completeSheet->setToolTip(u"完善板单信息"_s);
    m_completeSheet->setFixedWidth(28);
    const auto newSheet = [this] { RunUserOperation([this] { cxButton3Click(); }); };
    connect(m_completeSheet, &QPushButton::clicked, this, newSheet);

    const auto row = [this](QWidget *field, QWidget *extra = nullptr) {
        auto *line = new QHBoxLayout;
        line->addWidget(field, 1);
        if (extra)
            line->addWidget(extra);
        return line;
    };
    auto *form = new QFormLayout;
    form->addRow(u"文件名："_s, row(m_name, nameMark));
    form->addRow(u"类型："_s, m_type);
    auto *sheetLine = row(m_sheetNo, m_sheetMark);
    sheetLine->addWidget(down);
    sheetLine->addWidget(m_clear);
    form->addRow(u"样板号："_s, sheetLine);
    form->addRow(u"款号："_s, row(m_styleNo, m_completeSheet));
    form->addRow(u"分类："_s, m_category);
    form->addRow(u"系列："_s, m_series);
    form->addRow(u"规格："_s, m_spec);
    form->addRow(u"单位："_s, m_unit);
    form->addRow(u"备注："_s, m_remark);
    form->addRow(u"存放目录："_s, m_path);

    m_categories = new QTreeWidget(this);
    m_categories->setObjectName(u"dxDBTreeView4"_s);
    m_categories->setHeaderLabel(u"注：双击第二层选择"_s);
    m_categories->setMaximumHeight(130);
    connect(m_categories, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { RunUserOperation([this, item] { categoryChosen(item); }); });
    m_picture = new QLabel(this);
    m_picture->setObjectName(u"cxImage3"_s);
    m_picture->setToolTip(u"打版文件预览图"_s);
    m_picture->setAlignment(Qt::AlignCenter);

    m_fileGroup = new QGroupBox(u"打版/放码文件列表 (注：选择后将绑定到排料文件)"_s, this);
    m_fileGroup->setObjectName(u"cxGroupBox2"_s);
    m_files = new QTreeWidget(m_fileGroup);
    m_files->setObjectName(u"cxGrid2DBTableView1"_s);
    m_files->setRootIsDecorated(false);
    m_files->setHeaderLabels({u"选择"_s, u"文件名称"_s, u"样板号"_s, u"款号"_s, u"分类"_s, u"系列"_s});
    m_files->header()->resizeSection(NewTaskFrmSelectColumn, 48);
    m_files->header()->resizeSection(NewTaskFrmNameColumn, 160);
    connect(m_files, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        if (column == NewTaskFrmSelectColumn)
            toggleFile(item);
    });
    m_listKind = new QButtonGroup(this);
    auto *recent = new QRadioButton(u"最近下载"_s, m_fileGroup);
    auto *all = new QRadioButton(u"全部文件"_s, m_fileGroup);
    recent->setObjectName(u"cxRadioGroup1Item0"_s);
    all->setObjectName(u"cxRadioGroup1Item1"_s);
    m_listKind->addButton(recent, 0);
    m_listKind->addButton(all, 1);
    recent->setChecked(true);
    m_excludeMarked = new QCheckBox(u"排除已排料过的打版文件/放码文件"_s, m_fileGroup);
    m_excludeMarked->setObjectName(u"cxCheckBox2"_s);
    m_excludeMarked->setChecked(true);
    m_reassign = new QCheckBox(u"重新指定"_s, m_fileGroup);
    m_reassign->setObjectName(u"cxCheckBox1"_s);
    m_reassign->hide();
    connect(m_listKind, &QButtonGroup::idClicked, this,
            [this] { RunUserOperation([this] { LoadPatternFileList(); }); });
    connect(m_excludeMarked, &QCheckBox::clicked, this,
            [this] { RunUserOperation([this] { LoadPatternFileList(); }); });
    connect(m_reassign, &QCheckBox::clicked, this, &TNewTaskFrm::cxCheckBox1Click);
    auto *options = new QHBoxLayout;
    options->addWidget(recent);
    options->addWidget(all);
    options->addWidget(m_excludeMarked);
    options->addStretch(1);
    options->addWidget(m_reassign);
    auto *groupColumn = new QVBoxLayout(m_fileGroup);
    groupColumn->addLayout(options);
    groupColumn->addWidget(m_files);

    m_ok = new QPushButton(u"确 定(&O)"_s, this);
    m_ok->setObjectName(u"cxButton1"_s);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { RunUserOperation([this] { cxButton1Click(); }); });
    m_chooseSheet = new QPushButton(u"产品板单信息"_s, this);
    m_chooseSheet->setObjectName(u"cxButton2"_s);
    connect(m_chooseSheet, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButton2Click(); }); });
    m_newSheet = new QPushButton(u"新增产品信息"_s, this);
    m_newSheet->setObjectName(u"cxButton3"_s);
    m_newSheet->hide();
    connect(m_newSheet, &QPushButton::clicked, this, newSheet);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_chooseSheet);
    buttons->addWidget(m_newSheet);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addLayout(form, 3);
    auto *side = new QVBoxLayout;
    side->addWidget(m_categories);
    side->addWidget(m_picture, 1);
    top->addLayout(side, 2);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(m_fileGroup, 1);
    column->addLayout(buttons);
    resize(640, 305);
}

void TNewTaskFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    RunUserOperation([this] { FormShow(); });
}

void TNewTaskFrm::FormShow()
{
    m_name->setText(m_values.name);
    m_sheetNo->setText(m_values.sheetNo);
    m_styleNo->setText(m_values.styleNo);
    m_category->setText(m_values.styleType);
    m_series->setText(m_values.styleSeries);
    m_path->setText(m_values.folderLabel);
    m_path->setToolTip(m_values.filePath);
    LoadCategoryLookup();
    FilePathExtRows types(m_data.ADOConnection1(), SysMgr());
    m_type->clear();
    if (!m_values.extension.isEmpty())
        m_type->addItem(types.GetFileTypeOfExt(m_values.extension) + u" ("_s + m_values.extension + u")"_s);
    m_pattern = types.IsPatternExt(m_values.extension);
    m_marker = types.IsLayoutExt(m_values.extension);
    m_clear->setVisible(!m_pattern);
    m_sheetMark->setVisible(m_pattern);
    if (m_marker) {
        LoadPatternFileList();
        m_picture->hide();
        for (QPushButton *button : {m_chooseSheet, m_newSheet, m_copyDown, m_completeSheet})
            button->hide();
    } else {
        m_fileGroup->hide();
        m_excludeMarked->hide();
        setFixedHeight(305);
        QPixmap picture;
        if (!m_values.metafile.isEmpty() && picture.load(m_values.metafile))
            m_picture->setPixmap(picture.scaled(160, 120, Qt::KeepAspectRatio));
    }
    cxCheckBox1Click();
}

void TNewTaskFrm::LoadCategoryLookup()
{
    QString error;
    if (!LoadStyleCategoryTree(*m_categories, m_data.ADOConnection1(), SysMgr().Text(29), Qt::UserRole,
                               error))
        StopOnDatabaseError(error);
    for (int i = 0; i < m_categories->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_categories->topLevelItem(i);
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
    }
}

void TNewTaskFrm::cxButton2Click()
{
    if (m_values.extension.isEmpty())
        return;
    if (m_pattern) {
        ChooseSheetToBind();
        return;
    }
    ShowInformationPrompt(
        Ary_Txt.value(23) + m_values.extension + u" - "_s +
            FilePathExtRows(m_data.ADOConnection1(), SysMgr()).GetFileTypeOfExt(m_values.extension),
        1, Ary_Txt.value(17), 0);
}

void TNewTaskFrm::ChooseSheetToBind()
{
    CountTemplatesWithoutFiles();
    hide();
    const std::optional<BoundSheet> sheet = chooseSheet(Ary_Txt.value(10));
    show();
    if (!sheet)
        return;
    m_styleNo->clear();
    m_spec->clear();
    m_sheetKey = sheet->mid;
    m_sheetNo->setToolTip(sheet->mid);
    m_chosenSheetNo = sheet->sheetNo;
    if (m_name->text().isEmpty())
        m_name->setText(sheet->styleNo);
    m_styleNo->setText(sheet->styleNo);
    m_sheetNo->setText(sheet->sheetNo);
    m_spec->setText(sheet->sizes);
    m_category->setText(sheet->styleType);
    m_series->setText(sheet->styleSeries);
}

void TNewTaskFrm::cxButton3Click()
{
    if (!m_pattern && !Neighbours().askYesCancel(u"\r\n"_s + Ary_Txt.value(24)))
        return;
    SheetDetails details;
    details.sheetNo = m_name->text().trimmed();
    details.styleNo = m_styleNo->text().trimmed();
    hide();
    const bool completed = completeSheetDetails(details);
    show();
    if (!completed)
        return;
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const QString key = NewGuidText();
    {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        QString error;
        if (!UploadedFileSave::insertSheet(connection, key, details, error))
            StopOnDatabaseError(connection);
        transaction.commit();
    }
    const QVariant made =
        connection.scalar(u"SELECT COUNT(*) FROM JqTemplete WHERE MID = ?"_s, QVariantList{key});
    if (made.toInt() != 1)
        SysMgr().RefuseWith(Ary_Txt.value(27));
    m_sheetNo->setToolTip(key);
    if (m_pattern) {
        m_sheetKey = key;
        m_chosenSheetNo = details.sheetNo;
        m_styleNo->setText(details.styleNo);
        m_sheetNo->setText(details.sheetNo);
        m_category->setText(details.styleType);
        m_series->setText(details.styleSeries);
    }
    SysMgr().SuccessMSNPop(Ary_Txt.value(30));
}

void TNewTaskFrm::categoryChosen(QTreeWidgetItem *item)
{
    if (!item->parent())
        SysMgr().RefuseWith(Ary_Txt.value(13));
    if (item->parent()->parent())
        return;
    m_series->setText(item->text(0));
    m_category->setText(item->parent()->text(0));
    m_styleTypeKey = item->data(0, Qt::UserRole).toString();
    m_series->setFocus();
}

void TNewTaskFrm::LoadPatternFileList()
{
    QString sql =
        u"SELECT MID, cFileName, cTempletNo, cStyleNo, cStyleA, cStyleB FROM TBX_File WHERE cFileExt IN ("_s +
        PatternTypes +
        u") AND cType IN ('Outer', 'Totecraft') AND (COALESCE(cConfirmState, '0') = '1' OR cFileExt IN "
        u"(SELECT cName FROM FilePathExt WHERE iType = 0 AND cFileType = 'Grading'))"_s;
    QVariantList values;
    if (m_listKind->checkedId() == 0 && !m_downloads.sinceStart.isEmpty()) {
        sql += u" AND MID IN (%1)"_s.arg(qelvo::ado::Placeholders(m_downloads.sinceStart.size()));
        for (const QString &key : std::as_const(m_downloads.sinceStart))
            values << key;
    } else if (m_listKind->checkedId() == 1 && (m_data.UserRights & NewTaskFrmSeesOthersRights) == 0) {
        sql += u" AND cMaker = ?"_s;
        values << m_data.cUserCode;
    }
    if (m_excludeMarked->isChecked())
        sql += u" AND MID NOT IN (SELECT m.MID FROM TBX_MarkFileList m WHERE m.MID IS NOT NULL AND "
               u"COALESCE(m.LID, '') <> '' AND m.LID IN (SELECT l.MID FROM TBX_File l WHERE l.cFileExt IN "
               u"(SELECT cName FROM FilePathExt WHERE iType = 0 AND cFileType = 'Layout')))"_s;
    sql += u" ORDER BY cFileName"_s;
    qelvo::ado::Recordset rows = SelectOrStop(m_data.ADOConnection1(), sql, values);
    m_files->clear();
    QStringList filter;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        const QString mid = rows.field(u"MID"_s).toText();
        auto *item = new QTreeWidgetItem(
            m_files, {QString(), rows.field(u"cFileName"_s).toText(), rows.field(u"cTempletNo"_s).toText(),
                      rows.field(u"cStyleNo"_s).toText(), rows.field(u"cStyleA"_s).toText(),
                      rows.field(u"cStyleB"_s).toText()});
        item->setData(NewTaskFrmSelectColumn, Qt::UserRole, mid);
        const bool marked = m_downloads.lastDownload.contains(mid);
        item->setCheckState(NewTaskFrmSelectColumn, marked ? Qt::Checked : Qt::Unchecked);
        if (marked) {
            takeRowIntoBoxes(item);
            filter << u"MID="_s + mid;
        }
    }
    m_preselection.clear();
    if (m_files->topLevelItemCount() > 0 && !m_downloads.lastDownload.isEmpty())
        m_preselection = filter.join(u" or "_s);
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(width(), 620);
    m_excludeMarked->show();
    m_fileGroup->show();
    m_reassign->setVisible(!m_downloads.lastDownload.isEmpty());
    cxCheckBox1Click();
}

void TNewTaskFrm::cxCheckBox1Click()
{
    if (m_preselection.isEmpty())
        return;
    const bool filtered = !m_reassign->isChecked();
    for (int i = 0; i < m_files->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_files->topLevelItem(i);
        const bool preselected = m_preselection.split(u" or "_s).contains(
            u"MID="_s + row->data(NewTaskFrmSelectColumn, Qt::UserRole).toString());
        row->setHidden(filtered && !preselected);
        if (filtered && preselected)
            row->setCheckState(NewTaskFrmSelectColumn, Qt::Checked);
    }
}

void TNewTaskFrm::takeRowIntoBoxes(const QTreeWidgetItem *row)
{
    m_sheetNo->setText(row->text(NewTaskFrmSheetColumn));
    m_styleNo->setText(row->text(NewTaskFrmStyleColumn));
    m_category->setText(row->text(CategoryColumn));
    m_series->setText(row->text(SeriesColumn));
}

void TNewTaskFrm::toggleFile(QTreeWidgetItem *row)
{
    const bool marked = row->checkState(NewTaskFrmSelectColumn) != Qt::Checked;
    row->setCheckState(NewTaskFrmSelectColumn, marked ? Qt::Checked : Qt::Unchecked);
    if (marked)
        takeRowIntoBoxes(row);
}

void TNewTaskFrm::copyDown()
{
    m_sheetNo->setText(m_name->text().trimmed());
    m_styleNo->setText(m_sheetNo->text().trimmed());
}

void TNewTaskFrm::refuse(const QString &text, QWidget *focus)
{
    SysMgr().WarningMSNPop(text);
    if (focus)
        focus->setFocus();
    StopSilently();
}

void TNewTaskFrm::cxButton1Click()
{
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        refuse(Ary_Txt.value(0), m_name);
    if (name.contains(u'/') || name.contains(u'\\'))
        refuse(Ary_Txt.value(1), m_name);
    const QString sheetNo = m_sheetNo->text().trimmed();
    const QString styleNo = m_styleNo->text().trimmed();
    if (m_pattern && sheetNo.isEmpty())
        refuse(u"当前文件为打版文件类型,须关联板单信息,其板单号不能为空"_s, m_sheetNo);
    if (m_pattern && styleNo.isEmpty())
        refuse(u"当前文件为打版文件类型,须关联板单信息,其款号不能为空"_s, m_styleNo);
    const QString extension = QString(m_values.extension).remove(u' ');
    if (!FileNameFits(name + extension))
        refuse(FileNameTooLongText(), m_name);
    FilePathExtRows types(connection, SysMgr());
    const QString kind = types.FileKindOfExt(extension);
    if (!m_name->isReadOnly()) {
        const QVariant same =
            connection.scalar(u"SELECT COUNT(*) FROM TBX_File WHERE cMaker = ? AND COALESCE(cType, '') = ? "
                              u"AND cFileExt = ? AND "
                              u"cFileName = ?"_s,
                              QVariantList{m_data.cUserCode, kind, extension, name + extension});
        if (!same.isValid())
            StopOnDatabaseError(connection);
        if (same.toInt() > 0)
            refuse(Ary_Txt.value(5), m_name);
    }
    if (m_pattern && !sheetNo.isEmpty()) {
        // The one-pattern-file rule is checked before a new sheet is made, so a refusal makes none.
        const qelvo::ado::Recordset taken =
            SelectOrStop(connection,
                         u"SELECT MID FROM TBX_File WHERE cFileName <> ? AND cFileExt IN ("_s + PatternTypes +
                             u") AND COALESCE(cFileType, '') NOT IN ('Spec', 'WorkUp') AND LID IN (SELECT "
                             u"MID FROM JqTemplete "
                             u"WHERE cTempleteNo = ?)"_s,
                         QVariantList{name + extension, sheetNo});
        if (taken.recordCount() > 0)
            refuse(u"\r\n"_s + Ary_Txt.value(21) + u"\r\n"_s + FormatMessage(Ary_Txt.value(22), {sheetNo}),
                   nullptr);
        const qelvo::ado::Recordset sheet =
            SelectOrStop(connection, u"SELECT MID FROM JqTemplete WHERE cTempleteNo = ? ORDER BY MID"_s,
                         QVariantList{sheetNo});
        if (sheet.recordCount() > 0) {
            m_sheetKey = sheet.field(u"MID"_s).toText();
        } else {
            m_sheetKey = NewGuidText();
            const QString now = connection.dialect().serverTime();
            ExecuteOrStop(
                connection,
                u"INSERT INTO JqTemplete (MID, cMaker, cModifyMan, tMakeDate, tModifyDate, cBranchCode, "
                u"cTempleteNo, cCompStyleNo, cStyleType, cStyleSeries, iAddType) VALUES (?, ?, ?, %1, %1, "
                u"?, ?, ?, ?, ?, 0)"_s.arg(now),
                QVariantList{m_sheetKey, m_data.cUserCode, m_data.cUserCode,
                             QString::fromLatin1(UserAccountStore::DefaultBranchCode), sheetNo, styleNo,
                             m_category->text().trimmed(), m_series->text().trimmed()});
        }
    }
    m_values.extension = extension;
    m_values.name = name;
    m_values.sheetNo = sheetNo;
    m_values.styleNo = styleNo;
    m_values.styleType = m_category->text().trimmed();
    m_values.styleSeries = m_series->text().trimmed();
    m_values.styleTypeKey = m_styleTypeKey;
    m_values.unit = m_unit->currentText();
    m_values.description = m_remark->text();
    m_values.basicSize = m_spec->text();
    m_values.patternListShown = m_marker;
    m_values.tickedPatternFiles.clear();
    for (int i = 0; i < m_files->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_files->topLevelItem(i);
        if (!row->isHidden() && row->checkState(NewTaskFrmSelectColumn) == Qt::Checked)
            m_values.tickedPatternFiles << row->data(NewTaskFrmSelectColumn, Qt::UserRole).toString();
    }
    QDialog::accept();
}

bool TNewTaskFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1 && QStringView(u"./\\{}").contains(typed.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowNewFileDialog(QWidget *owner, NewFileValues &values, TNewTaskFrm::Downloads downloads)
{
    THooliganFrm curtain(owner);
    curtain.cover();
    TNewTaskFrm dialog(DataModule2(), values, std::move(downloads), owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    curtain.release();
    return accepted;
}
