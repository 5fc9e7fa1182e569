/*
 * Shows one sheet at a time, the one whose key is in SheetMID, in a narrow window that stays on
 * top: its size chart on one page, its sewing notes on the other. Picking a number sets SheetMID
 * and runs N1Click, which reads chart, notes and header again. Edits change only the lines held by
 * the chart model until saveChart writes them in one transaction. The version stamps taken while
 * reading are claimed there, so reading, editing and saving must come in that order.
 * SetWindowEditState switches the controls between browsing and editing.
 */
#include "TSubTableInfoOfTemplateFrm.h"

#include "BandedHeaderView.h"
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditingTableView.h"
#include "FormLanguage.h"
#include "InchFraction.h"
#include "InputTextBox.h"
#include "KeyPreview.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PictureFromField.h"
#include "RecordStampSave.h"
#include "SilentStop.h"
#include "SizeChartLines.h"
#include "SizeChartModel.h"
#include "SizeChartStore.h"
#include "SizeChartTab.h"
#include "SizeGrading.h"
#include "TDataModule2.h"
#include "TPictrue.h"
#include "TSizeFrm.h"
#include "TSizeTemplateFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Either of these two bits in UserRights lets a user edit the chart of a sheet made by somebody
// else; readSheet tests them together.
constexpr quint32 EditSheetsRight = 0x200;
constexpr quint32 EditSizeChartsRight = 0x4000;
constexpr int WindowSizeColumnWidth = 36;

// The model names its value columns by the size's position, counted from 1, so the first size sits
// in the column named "1". ToolButton9Click relies on the same naming when it turns a column name
// back into a number.
int valueColumnOf(int position)
{
    return SizeChartModel::ColumnOf(QString::number(position));
}

} // namespace

// Builds the controls and fills the number list, but reads no sheet. A chart appears once SheetMID
// is set and N1Click runs, or once the user picks a number.
TSubTableInfoOfTemplateFrm::TSubTableInfoOfTemplateFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_chart(new SizeChartModel(this)),
      m_notes(new ClientDataSet(this))
{
    setObjectName(u"SubTableInfoOfTemplateFrm"_s);
    setWindowTitle(u"板单"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    // These texts are used by position: 0 and 1 are the remark captions of the two pages, 2 to 6
    // the messages and the title pattern. Insert a new text at the end, or the value(n) calls pick
    // the wrong one.
    Ary_Txt = {u"尺寸表备注"_s,
               u"生产制作工艺"_s,
               u"该板单信息已被删除或不存在，无法继续查询！"_s,
               u"板单：%s"_s,
               u"数据保持成功"_s,
               u"无可操作的记录"_s,
               u"尚未设置尺码无法新建记录"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TSubTableInfoOfTemplateFrm"_s);
    m_notes->setObjectName(u"ADOQuery2"_s);
    m_notes->setConnection(&m_services.data.ADOConnection1());

    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(u"样板号："_s, this));
    m_numbers = new QComboBox(this);
    m_numbers->setObjectName(u"cxComboBox1"_s);
    m_numbers->setEditable(true);
    // Qt sends activated only for a choice by the user, so setting the text in code does not load
    // a sheet again.
    connect(m_numbers, &QComboBox::activated, this,
            [this] { RunUserOperation([this] { cxComboBox1PropertiesCloseUp(); }); });
    numberRow->addWidget(m_numbers, 1);
    auto *choiceRow = new QHBoxLayout;
    m_chartChoice = new QRadioButton(u"尺寸表"_s, this);
    m_chartChoice->setObjectName(u"cxRadioGroup1_Chart"_s);
    // Checked before toggled is connected: cxRadioGroup1Click uses the tool bar and the stacked
    // pages, which do not exist yet. The constructor calls it by hand at the end instead.
    m_chartChoice->setChecked(true);
    m_notesChoice = new QRadioButton(u"缝制标注"_s, this);
    m_notesChoice->setObjectName(u"cxRadioGroup1_Notes"_s);
    for (QRadioButton *choice : {m_chartChoice, m_notesChoice})
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            // One click toggles both buttons, one off and one on; acting only on the one going on
            // switches the page once.
            if (on)
                cxRadioGroup1Click();
        });
    choiceRow->addWidget(m_chartChoice);
    choiceRow->addWidget(m_notesChoice);
    choiceRow->addStretch(1);
    // Beside the choice, so that the tool bar's commands fit the narrow window.
    m_inch = new QCheckBox(u"英寸"_s, this);
    // The model asks the check box each time instead of keeping a copy, so a tick counts at once,
    // before it is saved.
    m_chart->inchMode = [this] { return m_inch->isChecked(); };
    connect(m_chart, &SizeChartModel::refused, this,
            [this](const QString &message) { m_services.sys.WarningMSNPop(message); });
    m_inch->setObjectName(u"ckIsInch"_s);
    choiceRow->addWidget(m_inch);

    m_bar = new QToolBar(this);
    m_bar->setObjectName(u"ToolBar_Size"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The object names are also the keys by which command() finds the actions, so a name changed
    // here must be changed in SetWindowEditState too.
    const QList<std::tuple<QString, QString, void (TSubTableInfoOfTemplateFrm::*)()>> commands{
        {u"ToolButton24"_s, u"新增"_s, &TSubTableInfoOfTemplateFrm::ToolButton24Click},
        {u"ToolButton25"_s, u"编辑"_s, &TSubTableInfoOfTemplateFrm::ToolButton25Click},
        {u"ToolButton26"_s, u"删除"_s, &TSubTableInfoOfTemplateFrm::ToolButton26Click},
        {u"ToolButton27"_s, u"保存"_s, &TSubTableInfoOfTemplateFrm::ToolButton27Click},
        {u"ToolButton28"_s, u"取消"_s, &TSubTableInfoOfTemplateFrm::ToolButton28Click},
        {u"TBGetSize"_s, u"尺寸模板"_s, &TSubTableInfoOfTemplateFrm::TBGetSizeClick},
        {u"ToolButton8"_s, u"计算档差"_s, &TSubTableInfoOfTemplateFrm::ToolButton8Click},
        {u"ToolButton9"_s, u"向下复制"_s, &TSubTableInfoOfTemplateFrm::ToolButton9Click}};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }

    m_levels = new QStackedWidget(this);
    m_levels->setObjectName(u"cxGrid1"_s);
    m_grid = new EditingTableView(m_levels);
    m_grid->setObjectName(u"cxGrid1DBBandedTableView1"_s);
    m_header = new BandedHeaderView(m_grid);
    m_grid->setHorizontalHeader(m_header);
    m_grid->setModel(m_chart);
    m_grid->verticalHeader()->hide();
    SizeChartTab::AddChartBands(m_header);
    // Narrow: the number, the position, the tolerance and the sizes.
    for (const QString &hidden :
         {u"cType"_s, u"cDesc"_s, u"cUnit"_s, u"cSb"_s, u"cSbW"_s, u"cSaW"_s, u"cTolerance_"_s})
        m_header->setColumnShown(SizeChartModel::ColumnOf(hidden), false);
    for (const QString &band : {u"cUnit"_s, u"cSb"_s})
        m_header->setBandVisible(m_header->bandOfColumn(SizeChartModel::ColumnOf(band)), false);
    // Widths can be set only now: the header has no sections to resize until the model is
    // attached.
    for (const auto &[field, width] : {std::pair{u"iSerialNo"_s, 30}, std::pair{u"cPositionCN"_s, 64},
                                       std::pair{u"cTolerance"_s, 36}, std::pair{u"cGrading"_s, 36}})
        m_header->resizeSection(SizeChartModel::ColumnOf(field), width);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_notesGrid =
        new DataSetGrid(m_notes, u"cxGrid1DBCardView1"_s,
                        {{u"iSerialNo"_s, u"序号"_s, 40}, {u"cContent"_s, u"描述"_s, 180}}, m_levels);
    // The chart must be page 0 and the notes page 1, here and in the remark stack below, because
    // cxRadioGroup1Click switches both by that number.
    m_levels->addWidget(m_grid);
    m_levels->addWidget(m_notesGrid);

    m_remarkCaption = new QLabel(this);
    m_remarkCaption->setObjectName(u"cxGroupBox3"_s);
    m_remarks = new QStackedWidget(this);
    m_chartRemark = new QPlainTextEdit(m_remarks);
    m_chartRemark->setObjectName(u"cxMemo1"_s);
    m_productionNotes = new QPlainTextEdit(m_remarks);
    m_productionNotes->setObjectName(u"cxMemo2"_s);
    for (QPlainTextEdit *memo : {m_chartRemark, m_productionNotes}) {
        memo->setReadOnly(true);
        m_remarks->addWidget(memo);
    }
    m_remarks->setFixedHeight(70);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(numberRow);
    layout->addLayout(choiceRow);
    layout->addWidget(m_bar);
    layout->addWidget(m_levels, 1);
    layout->addWidget(m_remarkCaption);
    layout->addWidget(m_remarks);
    // An empty optional means the user cancelled, which is different from confirming an empty
    // text. Held as a replaceable function, so ToolButton8Click does not depend on the input box
    // itself.
    askGradingStep = [this]() -> std::optional<QString> {
        QString step;
        if (!InputTextBox(u"计算档差"_s, u"请输入档差值："_s, step, InputFilter::Decimal, this))
            return std::nullopt;
        return step;
    };
    resize(250, 520);
    language.CreateFormEvent(this);
    KeyPreview::CloseOnEscape(this);
    SetWindowEditState(true);
    cxRadioGroup1Click();
    if (!m_services.data.bWriteLanguage)
        RunUserOperation([this] { LoadSheetNumbers(); });
}

TSubTableInfoOfTemplateFrm::~TSubTableInfoOfTemplateFrm() = default;

// Searches the tool bar's children by object name and gives null for an unknown one. Callers use
// the result unchecked, so pass only names from the constructor's command table.
QAction *TSubTableInfoOfTemplateFrm::command(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

void TSubTableInfoOfTemplateFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    m_grid->setFocus();
}

// Fills the list with the sheet numbers, the latest changed first; a sheet never changed counts by
// the date it was made.
void TSubTableInfoOfTemplateFrm::LoadSheetNumbers()
{
    qelvo::ado::Recordset rows = SelectOrStop(
        m_services.data.ADOConnection1(),
        u"SELECT cTempleteNo FROM JqTemplete ORDER BY COALESCE(tModifyDate, tMakeDate) DESC"_s, {});
    const QSignalBlocker quiet(m_numbers);
    // Clearing the list also clears the box, and the first item added would become the current
    // one, so the text is kept here and put back at the end. It need not be in the list.
    const QString shown = m_numbers->currentText();
    m_numbers->clear();
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        m_numbers->addItem(rows.field(0).toText());
    m_numbers->setCurrentText(shown);
}

// Reads the header of the sheet: number, inch flag and the right to edit. Title, flag and right
// are reset first, so a sheet that no longer exists leaves an empty number and no tool bar rather
// than the values of the one before.
void TSubTableInfoOfTemplateFrm::readSheet()
{
    setWindowTitle(u"板单"_s);
    {
        const QSignalBlocker quiet(m_numbers);
        m_numbers->setCurrentText(QString());
    }
    m_inch->setChecked(false);
    m_storedInch = false;
    CanEditChart = false;
    // The stamp before the row, so that a save in between counts as one since the reading.
    m_headerStamp = qelvo::ado::RecordVersions::Read(
        m_services.data.ADOConnection1(), QString::fromLatin1(TSizeFrm::HeaderStampKind), SheetMID);
    qelvo::ado::Recordset sheet = SelectOrStop(
        m_services.data.ADOConnection1(),
        u"SELECT cTempleteNo, IsInch, cMaker FROM JqTemplete WHERE MID = ?"_s, QVariantList{SheetMID});
    if (sheet.recordCount() > 0) {
        const QString number = sheet.field(u"cTempleteNo"_s).toText();
        if (!number.isEmpty()) {
            setWindowTitle(u"板单: "_s + number);
            const QSignalBlocker quiet(m_numbers);
            m_numbers->setCurrentText(number);
        }
        m_storedInch = sheet.field(u"IsInch"_s).value().toBool();
        m_inch->setChecked(m_storedInch);
        const TDataModule2 &data = m_services.data;
        // The maker may edit whatever the case of the user code. Otherwise one of the two bits is
        // enough: rights of 0x4001 masked with 0x4200 leave 0x4000, which is not zero.
        CanEditChart = sheet.field(u"cMaker"_s).toText().compare(data.cUserCode, Qt::CaseInsensitive) == 0 ||
                       (data.UserRights & (EditSheetsRight | EditSizeChartsRight)) != 0;
    }
    m_bar->setVisible(CanEditChart && m_chartChoice->isChecked());
}

// Reads everything of the current sheet again. Lines not yet saved are lost, which is why
// FollowSheetEditor avoids it during an edit.
void TSubTableInfoOfTemplateFrm::N1Click()
{
    RebuildWindow();
    readSheet();
}

// Brings the window up to date after the sheet's header was changed elsewhere. When browsing it
// simply reads again; during an edit the typed lines stay and at most the header stamp moves on.
void TSubTableInfoOfTemplateFrm::FollowSheetEditor()
{
    if (SheetMID.isEmpty())
        return;
    if (!m_chart->editing()) {
        N1Click();
        return;
    }
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    // Read before the flag: a change falling between the two reads is then newer than this stamp
    // and still shows up at the save.
    const qelvo::ado::RecordStamp stamp = qelvo::ado::RecordVersions::Read(
        connection, QString::fromLatin1(TSizeFrm::HeaderStampKind), SheetMID);
    // The stamp moves on only while the stored inch flag is the one this window read. If the flag
    // itself was changed, the old stamp stays, so saving a different flag from here meets the
    // newer header in the claim.
    if (ScalarOrStop(connection, u"SELECT IsInch FROM JqTemplete WHERE MID = ?"_s, QVariantList{SheetMID})
            .toBool() == m_storedInch)
        m_headerStamp = stamp;
}

void TSubTableInfoOfTemplateFrm::RebuildWindow()
{
    BuildChart();
    LoadSewingNotes();
}

// Shows one column and its band for each size in use and hides the rest. With three sizes, columns
// 1 to 3 appear and 4 up to MaxSizes disappear.
void TSubTableInfoOfTemplateFrm::showSizeColumns()
{
    for (int i = 1; i <= SizeChartLines::MaxSizes; ++i) {
        const bool used = i <= m_sizes.size();
        m_header->setColumnShown(valueColumnOf(i), used);
        m_header->setBandVisible(m_header->bandOfColumn(valueColumnOf(i)), used);
        if (used)
            m_header->resizeSection(valueColumnOf(i), WindowSizeColumnWidth);
    }
}

// Loads the chart from the database in place of whatever the model holds, so it serves opening,
// cancelling and reloading after a refused save. Without a SheetMID the chart is left empty with
// no sizes.
void TSubTableInfoOfTemplateFrm::BuildChart()
{
    m_chart->lines.clear();
    m_chartRemark->clear();
    m_sizes.clear();
    if (!SheetMID.isEmpty()) {
        qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
        // Taken before the sizes and lines are read, so that a save by someone else in between is
        // noticed later. The side flag in the key must match the one given to LoadSide and
        // SaveSide, or the stamp would guard other lines.
        m_chartStamp = qelvo::ado::RecordVersions::Read(connection, SizeChartTab::StampKind,
                                                        SizeChartTab::SideStampKey(SheetMID, false));
        m_sizes = SizeChartStore::SheetSizes(connection, SheetMID);
        m_chart->setSizes(m_sizes);
        m_chart->lines = SizeChartStore::LoadSide(connection, SheetMID, m_sizes, false);
        // The tolerance caption and the remark are read only for a chart that has lines; for an
        // empty chart the remark box stays blank.
        if (!m_chart->lines.isEmpty()) {
            const QString caption = SizeChartStore::ToleranceCaption(connection, SheetMID);
            if (!caption.isEmpty())
                m_chart->setToleranceCaption(caption);
            m_chartRemark->setPlainText(ScalarOrStop(connection,
                                                     u"SELECT cSizeExplain FROM JqTemplete WHERE MID = ?"_s,
                                                     QVariantList{SheetMID})
                                            .toString());
        }
    } else {
        m_chart->setSizes({});
    }
    // The lines are changed directly in the model's list, so the view learns of it only through
    // refresh().
    m_chart->refresh();
    showSizeColumns();
}

// Fills the notes page. The numbered notes hang on the sheet's drawing, not on the sheet: the
// drawing's MID is looked up first and then used as the LID of WorkUpGuide. The production notes
// are keyed by the sheet itself.
void TSubTableInfoOfTemplateFrm::LoadSewingNotes()
{
    m_notes->close();
    m_productionNotes->clear();
    if (SheetMID.isEmpty())
        return;
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    const QString drawing =
        ScalarOrStop(
            connection,
            u"SELECT MID FROM TBX_File WHERE cFileType = 'WorkUp' AND cType = 'Draw' AND LID = ? AND "
            "COALESCE(MID, '') <> ''"_s,
            QVariantList{SheetMID})
            .toString();
    // Without a drawing the data set stays closed and the grid empty; the production notes are
    // still read below.
    if (!drawing.isEmpty())
        DataSetOrStop(
            *m_notes,
            m_notes->open(
                u"SELECT MID, iSerialNo, cContent, iMinPicture FROM WorkUpGuide WHERE LID = ? ORDER BY "
                "iSerialNo"_s,
                QVariantList{drawing}));
    m_productionNotes->setPlainText(ScalarOrStop(connection,
                                                 u"SELECT cContent FROM JqOrderRemark WHERE LID = ?"_s,
                                                 QVariantList{SheetMID})
                                        .toString());
}

// Switches the window to the sheet whose number is in the box.
void TSubTableInfoOfTemplateFrm::cxComboBox1PropertiesCloseUp()
{
    const QString number = m_numbers->currentText();
    const QString key = ScalarOrStop(m_services.data.ADOConnection1(),
                                     u"SELECT MID FROM JqTemplete WHERE COALESCE(cTempleteNo, '') = ?"_s,
                                     QVariantList{number})
                            .toString();
    // The sheet may have been deleted since the list was filled. SheetMID is still unchanged here,
    // so the sheet shown before stays loaded, and only the list is read again.
    if (key.isEmpty()) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(2));
        LoadSheetNumbers();
        return;
    }
    SheetMID = key;
    // The right and the inch flag are this sheet's, not the one shown before.
    N1Click();
    // Must follow N1Click, since readSheet sets the title as well; this one uses the pattern from
    // Ary_Txt.
    setWindowTitle(FormatMessage(Ary_Txt.value(3), {number}));
    // An open picture viewer follows with the sheet's style picture.
    if (const TPictrue *viewer = SharedPictureViewer(); viewer && viewer->isVisible())
        m_services.neighbours.showStylePicture(
            ScalarOrStop(m_services.data.ADOConnection1(),
                         u"SELECT cCompStyleNo FROM JqTemplete WHERE MID = ?"_s, QVariantList{key})
                .toString());
}

// Switches grid, remark and caption together, with 0 for the chart and 1 for the notes. The tool
// bar acts on the chart only, so it needs both that page and the right to edit.
void TSubTableInfoOfTemplateFrm::cxRadioGroup1Click()
{
    const bool chart = m_chartChoice->isChecked();
    m_levels->setCurrentIndex(chart ? 0 : 1);
    m_bar->setVisible(chart && CanEditChart);
    m_remarks->setCurrentIndex(chart ? 0 : 1);
    m_remarkCaption->setText(Ary_Txt.value(chart ? 0 : 1));
}

// Takes true for browsing and false for editing. The add button is left alone, so several lines
// can be added during one edit.
void TSubTableInfoOfTemplateFrm::SetWindowEditState(bool browse)
{
    command(u"ToolButton25"_s)->setEnabled(browse);
    command(u"ToolButton26"_s)->setEnabled(browse);
    command(u"ToolButton27"_s)->setEnabled(!browse);
    command(u"ToolButton28"_s)->setEnabled(!browse);
    for (const QString &name : {u"TBGetSize"_s, u"ToolButton8"_s, u"ToolButton9"_s})
        command(name)->setEnabled(!browse);
    // The inch flag is stored by saveChart together with the lines, so it can be changed only
    // during an edit.
    m_inch->setEnabled(!browse);
    m_chart->setEditing(!browse);
    m_grid->setEditTriggers(browse ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    // Locking the page choice during an edit keeps the tool bar, with its save and cancel buttons,
    // in sight.
    m_chartChoice->setEnabled(browse);
    m_notesChoice->setEnabled(browse);
}

// Gives the index of the selected line in the model's list, or -1 when no cell is current or the
// row lies outside the list.
int TSubTableInfoOfTemplateFrm::currentLine() const
{
    const int row = m_grid->currentIndex().row();
    return row >= 0 && row < m_chart->lines.size() ? row : -1;
}

// Starts an edit if none is running and appends a line numbered after the last: with three lines
// the new one gets 4. Its MID is made here, so the line has a key before it is ever saved.
void TSubTableInfoOfTemplateFrm::ToolButton24Click()
{
    if (m_sizes.isEmpty())
        m_services.sys.RefuseWith(Ary_Txt.value(6));
    SetWindowEditState(false);
    QVariantMap line{{u"MID"_s, NewGuidText()}, {u"iSerialNo"_s, int(m_chart->lines.size()) + 1}};
    m_chart->lines.append(line);
    m_chart->refresh();
    // Only after refresh() does the view know the new row, so the cell can be selected only now.
    m_grid->setCurrentIndex(
        m_chart->index(int(m_chart->lines.size()) - 1, SizeChartModel::ColumnOf(u"cSizeType"_s)));
}

void TSubTableInfoOfTemplateFrm::ToolButton25Click()
{
    if (m_chart->lines.isEmpty())
        m_services.sys.RefuseWith(Ary_Txt.value(5));
    SetWindowEditState(false);
}

// Deletes the selected line and saves at once, with no edit state in between. It does nothing
// during an edit, because saveChart writes the whole chart and would store the unfinished lines
// too.
void TSubTableInfoOfTemplateFrm::ToolButton26Click()
{
    const int line = currentLine();
    if (line < 0 || m_chart->editing())
        return;
    if (!m_services.askYesNo(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    m_chart->lines.removeAt(line);
    SizeChartLines::Renumber(m_chart->lines);
    m_chart->refresh();
    saveChart();
}

// Writes the chart and, if changed, the inch flag. The stamps are claimed first; when a claim does
// not end as Written, nothing of the chart is saved.
void TSubTableInfoOfTemplateFrm::saveChart()
{
    // Brings a value still being typed into the lines; otherwise it would be missing from what is
    // written.
    m_grid->commitOpenEditor();
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    QStringList pastChart;
    SizeChartStore::SheetSizes(connection, SheetMID, &pastChart);
    {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        // The claims work on copies. The members change only after the commit, so a save that
        // stops halfway leaves them at the state last read and the next attempt compares
        // correctly.
        qelvo::ado::RecordStamp stamp = m_chartStamp;
        const auto ask = [this](const QString &question) { return m_services.askYesNo(this, question); };
        if (ClaimStampOrAsk(connection, SizeChartTab::StampKind, SizeChartTab::SideStampKey(SheetMID, false),
                            stamp, m_services.data.cUserCode, u"尺寸表"_s, ask, [this] {
                                BuildChart();
                                SetWindowEditState(true);
                            }) != StampClaim::Written)
            return;
        // The inch flag is the sheet header's: written, under the header's stamp, only when the
        // user changed it here.
        const bool inch = m_inch->isChecked();
        qelvo::ado::RecordStamp headerStamp = m_headerStamp;
        // With an unchanged flag the header is not claimed, so a header edited elsewhere does not
        // hold up a save of the chart alone. Ticking the box on a sheet stored without it claims
        // the header and writes 1.
        if (inch != m_storedInch &&
            ClaimStampOrAsk(connection, QString::fromLatin1(TSizeFrm::HeaderStampKind), SheetMID, headerStamp,
                            m_services.data.cUserCode, u"板单信息"_s, ask, [this] {
                                N1Click();
                                SetWindowEditState(true);
                            }) != StampClaim::Written)
            return;
        SizeChartStore::SaveSide(connection, SheetMID, m_chart->lines, m_sizes, false, pastChart, false);
        if (inch != m_storedInch)
            ExecuteOrStop(connection, u"UPDATE JqTemplete SET IsInch = ? WHERE MID = ?"_s,
                          QVariantList{inch ? 1 : 0, SheetMID});
        transaction.commit();
        // From here on the window's own save is the state it knows; with the old stamps its next
        // save would look like a conflict with someone else's.
        m_chartStamp = stamp;
        m_headerStamp = headerStamp;
        m_storedInch = inch;
    }
    SetWindowEditState(true);
    m_services.sys.SuccessMSNPop(Ary_Txt.value(4));
}

void TSubTableInfoOfTemplateFrm::ToolButton27Click()
{
    saveChart();
}

// Unsaved lines live only in the model, so cancelling means reading the stored chart again, which
// also takes a fresh chart stamp.
void TSubTableInfoOfTemplateFrm::ToolButton28Click()
{
    BuildChart();
    SetWindowEditState(true);
}

// Collects what the grading commands need for this sheet. The inch flag comes from the check box,
// so a change not yet saved already counts.
ChartGrading TSubTableInfoOfTemplateFrm::grading() const
{
    // The base size is read again: the editor may have changed it meanwhile.
    const QString standard =
        ScalarOrStop(m_services.data.ADOConnection1(),
                     u"SELECT cStandardSize FROM JqTemplete WHERE MID = ?"_s, QVariantList{SheetMID})
            .toString();
    return {int(m_sizes.size()), SizeGrading::BaseSizeIndex(m_sizes, standard), false, m_inch->isChecked()};
}

// Opens the templates as a picker and appends the ticked lines to the chart. Each gets a new MID,
// so picking the same template twice gives two separate lines. They are stored only with the next
// save.
void TSubTableInfoOfTemplateFrm::TBGetSizeClick()
{
    TSizeTemplateFrm templates(m_services, true, this);
    templates.setWindowTitle(u"尺寸模板"_s);
    if (templates.exec() != QDialog::Accepted)
        return;
    for (const QVariantMap &picked : templates.tickedLines())
        SizeChartCommands::AppendTemplateLine(
            m_chart->lines, [&picked](const QString &field) { return picked.value(field); }, NewGuidText());
    m_chart->refresh();
}

// Asks for one grading step and applies it to the chosen lines. Cancelling changes no line, though
// a value being typed has already been committed.
void TSubTableInfoOfTemplateFrm::ToolButton8Click()
{
    if (m_chart->lines.isEmpty())
        return;
    m_grid->commitOpenEditor();
    const std::optional<QString> typed = askGradingStep();
    if (!typed)
        return;
    // Fetched once before the loop, so all the lines are graded from the same base size and unit,
    // with one query.
    const ChartGrading chart = grading();
    const QString step = DecimalTextToFraction(*typed, chart.inch);
    for (int row : SizeChartCommands::ChosenLines(*m_grid, m_chart->lines)) {
        SizeChartCommands::GradeLine(m_chart->lines[row], step, chart);
        m_chart->refreshLine(row);
    }
}

// Copies the current cell to the lines below it, after asking, if its column is one that may be
// copied.
void TSubTableInfoOfTemplateFrm::ToolButton9Click()
{
    const int line = currentLine();
    if (line < 0)
        return;
    m_grid->commitOpenEditor();
    const int column = m_grid->currentIndex().column();
    const QString field = SizeChartModel::Columns().value(column);
    // The number, the measure code, the position and the unit are never copied down.
    bool size = false;
    // A size column has a number as its name. With three sizes "3" may be copied and "4" may not;
    // a name such as "cDesc" is no number, so the list of names decides.
    const int position = field.toInt(&size);
    const bool copied =
        (size && position >= 1 && position <= m_sizes.size()) ||
        QStringList{u"cDesc"_s, u"cTolerance"_s, u"cTolerance_"_s, u"cGrading"_s}.contains(field);
    if (!copied)
        return;
    const bool step = field == u"cGrading"_s;
    // The question differs because the effect does: copying a step recalculates the sizes of the
    // target lines, while copying anything else clears the steps they had.
    const QString question = step ? u"该操作将根据当前档差值对目的行尺码数据进行计算,是否继续?"_s
                                  : u"该操作将清空目的行中已有的档差值,是否继续?"_s;
    if (!m_services.askYesCancel(this, u"\r\n"_s + question))
        return;
    SizeChartCommands::CopyDown(m_chart->lines, line, field, grading());
    m_chart->refresh();
    m_grid->setCurrentIndex(m_chart->index(line, column));
}
