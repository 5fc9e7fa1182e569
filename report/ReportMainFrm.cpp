/*
 * Lists reports as radio buttons, shows the options that suit the chosen one's type and hands the
 * choice to ReportPrinter. LoadReports builds the buttons, keeps each report's values on them as
 * properties and picks the first. ReportChoiceClick looks up the type's row and lets m_options
 * decide; showOptions then copies m_options to the controls. Clicks on the options are written
 * back to m_options, from which printOptions takes all but the series. Printing needs setPreview
 * and the catalogue needs setCatalogueOpener; until then their commands are disabled.
 */
#include "ReportMainFrm.h"

#include "ReportDataModule2.h"
#include "ReportFormClasses.h"
#include "ReportPrinter.h"
#include "ReportPrompts.h"
#include "ReportSysMgr.h"
#include "TDataModule1.h"
#include "windowkit/ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A report button's own values: the report's file name, key and report-type code.
const char *const ReportNameProperty = "reportName";
const char *const ReportMidProperty = "reportMid";
const char *const ReportTypeProperty = "reportType";

QFont blueBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

// Sets both text roles, since styles differ in which one they use for the label of a radio button
// or check box.
void makeBlueBold(QWidget *widget)
{
    widget->setFont(blueBold(widget));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    palette.setColor(QPalette::ButtonText, Qt::blue);
    widget->setPalette(palette);
}

} // namespace

// Builds the controls with their built-in texts, then translates them. The report list stays
// hidden and empty until LoadReports is called.
TMainFrm::TMainFrm(TDataModule2 &data, TDataModule1 &dataSets, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_data(data), m_dataSets(dataSets), m_options(builtInMessages()), Ary_Txt(builtInMessages())
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("报表打印"));
    setFixedSize(384, 453);
    ScreenFit::CentreOnScreen(*this, size());

    reportGroup = new QGroupBox(this);
    reportGroup->setObjectName(QStringLiteral("reportGroup"));
    reportGroup->hide();
    m_scrollBox = new QScrollArea(reportGroup);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    // The button area follows the width of the view, while the minimum height set in LoadReports
    // makes a long list scroll.
    m_scrollBox->setWidgetResizable(true);
    m_buttonArea = new QWidget;
    m_buttonArea->setObjectName(QStringLiteral("reportButtonArea"));
    m_scrollBox->setWidget(m_buttonArea);

    printConditionGroup = new QGroupBox(reportGroup);
    printConditionGroup->setObjectName(QStringLiteral("printConditionGroup"));
    printConditionGroup->hide();
    cxRadioButton1 = new QRadioButton(QStringLiteral("忽略条件(&A)"), printConditionGroup);
    cxRadioButton1->setObjectName(QStringLiteral("cxRadioButton1"));
    cxRadioButton1->setToolTip(QStringLiteral("默认打印显示全部记录信息"));
    cxRadioButton1->setChecked(true);
    cxRadioButton2 = new QRadioButton(QStringLiteral("选择条件(&S)"), printConditionGroup);
    cxRadioButton2->setObjectName(QStringLiteral("cxRadioButton2"));
    cxRadioButton2->setToolTip(QStringLiteral("根据所选条件打印记录信息"));
    makeBlueBold(cxRadioButton1);
    makeBlueBold(cxRadioButton2);
    auto *conditionLayout = new QVBoxLayout(printConditionGroup);
    conditionLayout->addWidget(cxRadioButton1);
    conditionLayout->addWidget(cxRadioButton2);
    auto *groupLayout = new QVBoxLayout(reportGroup);
    groupLayout->addWidget(m_scrollBox, 1);
    groupLayout->addWidget(printConditionGroup);

    moreMenu = new QMenu(this);
    moreMenu->setObjectName(QStringLiteral("PopupMenu1"));
    reportCentreItem = moreMenu->addAction(QStringLiteral("报表管理中心(&R)"));
    reportCentreItem->setObjectName(QStringLiteral("N1"));
    languageExportItem = moreMenu->addAction(QStringLiteral("生成多语言文件(&L)"));
    languageExportItem->setObjectName(QStringLiteral("N2"));
    moreButton = new QToolButton(this);
    moreButton->setObjectName(QStringLiteral("cxButton3"));
    moreButton->setText(QStringLiteral("更多 ↓"));
    moreButton->setMenu(moreMenu);
    moreButton->setPopupMode(QToolButton::InstantPopup);
    moreButton->setMinimumHeight(26);
    printButton = new QPushButton(QStringLiteral("打 印(&P)"), this);
    printButton->setObjectName(QStringLiteral("cxButton1"));
    printButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("取 消(&C)"), this);
    cancelButton->setObjectName(QStringLiteral("cxButton2"));
    conditionPages = new QStackedWidget(this);
    conditionPages->setObjectName(QStringLiteral("cxPageControl1"));
    conditionPages->hide();
    auto *seriesPage = new QWidget;
    seriesPage->setObjectName(QStringLiteral("条件1"));
    auto *seriesLayout = new QHBoxLayout(seriesPage);
    seriesLayout->addWidget(new QLabel(QStringLiteral("系列："), seriesPage));
    seriesList = new QComboBox(seriesPage);
    seriesList->setObjectName(QStringLiteral("cxComboBox1"));
    seriesLayout->addWidget(seriesList, 1);
    auto *emptyPage = new QWidget;
    emptyPage->setObjectName(QStringLiteral("条件2"));
    auto *boxesPage = new QWidget;
    boxesPage->setObjectName(QStringLiteral("条件3"));
    auto *boxesLayout = new QVBoxLayout(boxesPage);
    sizeChartBox = new QCheckBox(QStringLiteral("打印尺寸表"), boxesPage);
    sizeChartBox->setObjectName(QStringLiteral("cxCheckBox1"));
    workUpGuideBox = new QCheckBox(QStringLiteral("打印工艺要求"), boxesPage);
    workUpGuideBox->setObjectName(QStringLiteral("cxCheckBox2"));
    materialsBox = new QCheckBox(QStringLiteral("打印面辅料"), boxesPage);
    materialsBox->setObjectName(QStringLiteral("cxCheckBox3"));
    // Ticked before the toggled handlers are connected, so m_options is not touched here;
    // showOptions later sets the ticks from it.
    for (QCheckBox *box : {sizeChartBox, workUpGuideBox, materialsBox}) {
        box->setChecked(true);
        makeBlueBold(box);
        boxesLayout->addWidget(box);
    }
    // The order gives the page numbers that activePage refers to: 0 the series list, 1 the empty
    // page, 2 the check boxes. showOptions relies on the series list being page 0.
    conditionPages->addWidget(seriesPage);
    conditionPages->addWidget(emptyPage);
    conditionPages->addWidget(boxesPage);
    conditionPages->setFixedHeight(110);

    auto *bar = new QHBoxLayout;
    bar->addWidget(moreButton);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(reportGroup, 1);
    // While reportGroup is hidden, this stretch takes the free height and keeps the pages and the
    // button bar at the bottom.
    layout->addStretch();
    layout->addWidget(conditionPages);
    layout->addLayout(bar);

    connect(printButton, &QPushButton::clicked, this, &TMainFrm::PrintClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(reportCentreItem, &QAction::triggered, this, &TMainFrm::openCatalogue);
    connect(languageExportItem, &QAction::triggered, this, &TMainFrm::exportLanguages);
    connect(moreMenu, &QMenu::aboutToShow, this, &TMainFrm::updateCommands);
    // Uses clicked, not toggled: showOptions checks these buttons itself, and toggled would call
    // back into it.
    connect(cxRadioButton1, &QRadioButton::clicked, this, [this] {
        m_options.click(ReportOptions::First);
        showOptions();
    });
    connect(cxRadioButton2, &QRadioButton::clicked, this, [this] {
        m_options.click(ReportOptions::Second);
        showOptions();
    });
    connect(sizeChartBox, &QCheckBox::toggled, this, [this](bool on) { m_options.sizeChart = on; });
    connect(workUpGuideBox, &QCheckBox::toggled, this, [this](bool on) { m_options.workUpGuide = on; });
    connect(materialsBox, &QCheckBox::toggled, this, [this](bool on) { m_options.materials = on; });

    const FormLanguage language = m_data.formLanguage();
    language.SetLanguagestr(Ary_Txt, MessageCount, QStringLiteral("TMainFrm"));
    language.CreateFormEvent(this);
    // Built again because the first m_options took the built-in texts. It must follow
    // SetLanguagestr, and showOptions must follow it to bring the translated captions to the radio
    // buttons.
    m_options = ReportOptions(Ary_Txt);
    showOptions();
    updateCommands();
}

TMainFrm::~TMainFrm() = default;

// Other code picks these texts by position: exportLanguages asks with entry 6, and m_options and
// ReportPrinter receive the whole list. Reordering would show wrong texts without any error.
QStringList TMainFrm::builtInMessages()
{
    return {
        QStringLiteral("您没有该操作的权限"),
        QStringLiteral("该报表对应数据库源文件为空,无法继续操作"),
        QStringLiteral("不打印图片(&A)"),
        QStringLiteral("打印图片(&S)"),
        QStringLiteral("忽略条件(&A)"),
        QStringLiteral("选择条件(&S)"),
        QStringLiteral("操作完成后将自动退出程序，继续操作？"),
        QStringLiteral("不打印图形五金配件图片(&A)"),
        QStringLiteral("打印图形五金配件图片(&S)"),
        QStringLiteral("报表模板缺少对象：%s"),
    };
}

// A null preview is allowed and disables the print button; Print checks for it once more, as it
// can be called without the button.
void TMainFrm::setPreview(ReportPreviewPresenter *preview)
{
    m_preview = preview;
    updateCommands();
}

void TMainFrm::setCatalogueOpener(CatalogueOpener opener)
{
    m_openCatalogue = std::move(opener);
    updateCommands();
}

void TMainFrm::updateCommands()
{
    printButton->setEnabled(m_preview != nullptr);
    reportCentreItem->setEnabled(bool(m_openCatalogue));
}

// Returns the buttons in list order by asking for cRadBT0, cRadBT1 and so on until a name is
// missing. A gap in the numbering would cut off the rest, so LoadReports numbers without gaps.
QList<QRadioButton *> TMainFrm::reportButtons() const
{
    QList<QRadioButton *> buttons;
    for (int i = 0;; ++i) {
        auto *button = m_buttonArea->findChild<QRadioButton *>(QStringLiteral("cRadBT%1").arg(i),
                                                               Qt::FindDirectChildrenOnly);
        if (!button)
            return buttons;
        buttons << button;
    }
}

// Rebuilds the report list and returns whether there is anything to choose. On a failed query or
// an empty result the group stays hidden.
bool TMainFrm::LoadReports()
{
    // Deleted at once rather than with deleteLater: the new buttons reuse the same names, and
    // reportButtons would still find the old ones.
    qDeleteAll(m_buttonArea->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly));
    reportGroup->hide();
    // Stays open after this call, because ReportChoiceClick filters it on each choice. An error
    // here is shown, but the reports are still read.
    qelvo::ado::Recordset &types = m_dataSets.Qry_ReportType;
    if (!types.open(QStringLiteral("SELECT * FROM JqReportType WHERE cFormClass IN ") + ListedFormClasses()))
        m_data.sysMgr().ErrorPop(types.errorText());

    qelvo::ado::Recordset reports(m_data.ADOCon_Data);
    // An empty cRprtType lists the reports of all listed form classes, otherwise those of that one
    // class. Editions of one title stand together, lowest first.
    const bool opened =
        cRprtType.isEmpty()
            ? reports.open(QStringLiteral("SELECT * FROM JqReport WHERE cFormClass IN %1 "
                                          "ORDER BY cReportTitle, cEdition")
                               .arg(ListedFormClasses()))
            : reports.open(QStringLiteral(
                               "SELECT * FROM JqReport WHERE cFormClass = ? ORDER BY cReportTitle, cEdition"),
                           QVariantList{cRprtType});
    if (!opened) {
        m_data.sysMgr().ErrorPop(reports.errorText());
        return false;
    }
    if (reports.recordCount() == 0)
        return false;

    reportGroup->show();
    int row = 0;
    for (reports.moveFirst(); !reports.isEof(); reports.moveNext(), ++row) {
        auto *button = new QRadioButton(m_buttonArea);
        button->setObjectName(QStringLiteral("cRadBT%1").arg(row));
        button->setProperty(ReportTypeProperty, reports.field(QStringLiteral("cReportType")).toText());
        button->setProperty(ReportNameProperty, reports.field(QStringLiteral("cReportName")).toText());
        button->setProperty(ReportMidProperty, reports.field(QStringLiteral("MID")).toText());
        QString caption = reports.field(QStringLiteral("cReportTitle")).toText();
        // A title "Spec" with edition 2 reads "Spec<2>"; edition 0 leaves the title alone.
        const int edition = reports.field(QStringLiteral("cEdition")).toInt();
        if (edition > 0)
            caption += QStringLiteral("<%1>").arg(edition);
        button->setText(caption);
        if (reports.field(QStringLiteral("bSystem")).toBool()) {
            QFont font = button->font();
            font.setBold(true);
            button->setFont(font);
        }
        // Measured after the bold font is set, as bold text is wider. A caption 100 pixels wide
        // gives a button of 224.
        const int width = 2 * button->fontMetrics().horizontalAdvance(caption) + 24;
        // Placed by hand, 22 pixels apart: row 0 starts at 11, row 2 at 55.
        button->setGeometry(17, 22 * row + 11, width, 20);
        // Needed when the list is reloaded in an open window, since children added to a visible
        // parent stay hidden until shown.
        button->show();
        connect(button, &QRadioButton::clicked, this, [this, button] { ReportChoiceClick(button); });
    }
    // By now row is the number of reports: three give a height of 88, and the last button ends at
    // 75.
    m_buttonArea->setMinimumSize(0, 22 * row + 22);
    const QList<QRadioButton *> buttons = reportButtons();
    buttons.first()->setChecked(true);
    // Checking a button in code does not emit clicked, so the options of the first report are set
    // up by this call.
    ReportChoiceClick(buttons.first());
    // True when there is nothing to choose: a single report and no condition group. It must follow
    // ReportChoiceClick, which decides on the group. isHidden is asked because isVisible is false
    // for everything while the window itself is not yet shown.
    bPrintDirectly = buttons.size() == 1 && printConditionGroup->isHidden();
    return true;
}

// Narrows the report types to the chosen report's type and passes that row's settings to
// m_options. The filter stays on the shared recordset until the next choice clears it or another
// user of it does.
void TMainFrm::ReportChoiceClick(QRadioButton *button)
{
    const QString typeName = button->property(ReportTypeProperty).toString();
    qelvo::ado::Recordset &types = m_dataSets.Qry_ReportType;
    types.clearFilter();
    // Captures the name by value, as the filter is kept by the recordset and outlives this call.
    types.setFilter([typeName](const qelvo::ado::Recordset &row) {
        return row.field(QStringLiteral("cTypeName")).toText() == typeName;
    });
    // For a type without a row the options stay as the previous choice left them.
    if (types.recordCount() == 0)
        return;
    types.moveFirst();
    ReportOptions::ReportType type;
    type.typeName = typeName;
    type.useTab = types.field(QStringLiteral("IsUseTab")).toBool();
    type.tabIndex = types.field(QStringLiteral("TabIndex")).toInt();
    type.usePic = types.field(QStringLiteral("IsUsePic")).toBool();
    m_options.choose(&type);
    showOptions();
}

void TMainFrm::showOptions()
{
    printConditionGroup->setVisible(m_options.groupVisible);
    cxRadioButton1->setText(m_options.caption[ReportOptions::First]);
    cxRadioButton2->setText(m_options.caption[ReportOptions::Second]);
    (m_options.selected == ReportOptions::First ? cxRadioButton1 : cxRadioButton2)->setChecked(true);
    cxRadioButton1->setEnabled(m_options.enabled);
    cxRadioButton2->setEnabled(m_options.enabled);
    // Without the blockers each setChecked could run a toggled handler that writes to m_options
    // while it is being copied to the controls.
    const QSignalBlocker blockSize(sizeChartBox), blockGuide(workUpGuideBox), blockMaterials(materialsBox);
    sizeChartBox->setChecked(m_options.sizeChart);
    workUpGuideBox->setChecked(m_options.workUpGuide);
    materialsBox->setChecked(m_options.materials);
    // The series list fills when its page comes up, or when it stands open without series.
    const bool showSeries =
        m_options.pagesVisible && m_options.activePage == 0 &&
        (conditionPages->isHidden() || conditionPages->currentIndex() != 0 || seriesList->count() == 0);
    // Must come after showSeries is worked out, which depends on the page shown before. The clamp
    // keeps a number from the database within the pages: 7 becomes 2, -1 becomes 0.
    conditionPages->setCurrentIndex(std::clamp(m_options.activePage, 0, conditionPages->count() - 1));
    conditionPages->setVisible(m_options.pagesVisible);
    if (showSeries)
        fillSeries();
}

// Fills the list with the distinct themes and preselects that of the style whose MID is
// cPrintCondition. The list is cleared first, so after a failed query it is empty and the next
// showOptions or Print tries again.
void TMainFrm::fillSeries()
{
    qelvo::ado::Recordset series(m_data.ADOCon_Data);
    seriesList->clear();
    if (!series.open(QStringLiteral("SELECT DISTINCT cTheme FROM JqBasicStyle ORDER BY cTheme"))) {
        m_data.sysMgr().ErrorPop(series.errorText());
        return;
    }
    for (series.moveFirst(); !series.isEof(); series.moveNext())
        seriesList->addItem(series.field(QStringLiteral("cTheme")).toText());
    qelvo::ado::Recordset style(m_data.ADOCon_Data);
    // Without such a style, or if this query fails, the first series stays selected.
    if (style.open(QStringLiteral("SELECT cTheme FROM JqBasicStyle WHERE MID = ?"),
                   QVariantList{cPrintCondition}) &&
        !style.isEof())
        seriesList->setCurrentText(style.field(QStringLiteral("cTheme")).toText());
}

// A snapshot for one print. secondOption just tells that the second radio button is chosen;
// whether that means pictures or a condition depends on the captions m_options gave it.
ReportPrintOptions TMainFrm::printOptions() const
{
    ReportPrintOptions options;
    options.sizeChart = m_options.sizeChart;
    options.workUpGuide = m_options.workUpGuide;
    options.materials = m_options.materials;
    options.secondOption = m_options.selected == ReportOptions::Second;
    options.series = seriesList->currentText();
    return options;
}

// Takes the values of the checked button. They are cleared first, so without a checked button
// nothing is printed instead of the previous report; a report lacking its name, key or type is not
// printed either.
void TMainFrm::PrintClick()
{
    cReportName.clear();
    cReportType.clear();
    cReportMID.clear();
    for (QRadioButton *button : reportButtons()) {
        if (!button->isChecked())
            continue;
        cReportName = button->property(ReportNameProperty).toString();
        cReportMID = button->property(ReportMidProperty).toString();
        cReportType = button->property(ReportTypeProperty).toString();
        break;
    }
    if (!cReportName.isEmpty() && !cReportMID.isEmpty() && !cReportType.isEmpty())
        Print();
}

void TMainFrm::Print()
{
    if (!m_preview)
        return;
    // A series list never shown (its page was open already) is filled before it counts.
    if (seriesList->count() == 0)
        fillSeries();
    // Made anew for each print. printOptions is read after the series list was filled above, so
    // its series is the preselected or chosen one.
    ReportPrinter printer(m_data, m_dataSets, *m_preview, Ary_Txt);
    printer.Print(this, cReportMID, cReportType, cPrintCondition, printOptions());
}

// Hands over the key of the report last taken for printing. Once the opener returns, the list is
// read again to pick up changes, which also moves the choice back to the first report.
void TMainFrm::openCatalogue()
{
    if (!m_openCatalogue)
        return;
    m_openCatalogue(*this, cReportMID);
    LoadReports();
}

void TMainFrm::exportLanguages()
{
    if (!m_data.prompts().ask(this, Ary_Txt.value(6), ReportPrompts::Buttons::YesCancel))
        return;
    // Set before the window closes, so that whoever opened it finds the request in the shared data
    // module. Closing by reject alone looks the same as a cancel; the flag tells them apart.
    m_data.bWriteLanguage = true;
    reject();
}
