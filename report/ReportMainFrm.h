#pragma once

#include "ReportOptions.h"
#include "ReportPrintOptions.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QStackedWidget;
class ReportPreviewPresenter;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QAction;
class TDataModule1;
class TDataModule2;

// The printing window "报表打印", the report program's main window: the stored reports of the
// requested form class as option buttons, the options their report type asks for, the print
// button and the menu with the report catalogue and the language export.
class TMainFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MessageCount = 10;
    // Shows the report catalogue modally, positioned on the given report key.
    using CatalogueOpener = std::function<void(TMainFrm &, const QString &locateMid)>;

    TMainFrm(TDataModule2 &data, TDataModule1 &dataSets, QWidget *parent = nullptr);
    ~TMainFrm() override;

    static QStringList builtInMessages();
    QString message(int index) const { return Ary_Txt.value(index); }

    // Where prints are shown; until one is set the print button stays disabled.
    void setPreview(ReportPreviewPresenter *preview);
    void setCatalogueOpener(CatalogueOpener opener);

    // Lists the reports of cRprtType (all five classes when empty); false when none.
    bool LoadReports();
    // The print button's action: the selected report into cReportName, cReportMID and
    // cReportType, then the print.
    void PrintClick();
    void ReportChoiceClick(QRadioButton *button);
    // Prints the report that cReportMID and cReportType name with the chosen options.
    void Print();
    const ReportOptions &options() const { return m_options; }
    ReportPrintOptions printOptions() const;
    // The report buttons "cRadBT0", "cRadBT1", … in order.
    QList<QRadioButton *> reportButtons() const;

    QString cRprtType;
    QString cPrintCondition;
    bool bPrintDirectly = false;
    QString cReportName;
    QString cReportType;
    QString cReportMID;

    QGroupBox *reportGroup;
    QGroupBox *printConditionGroup;
    QRadioButton *cxRadioButton1;
    QRadioButton *cxRadioButton2;
    QToolButton *moreButton;
    QMenu *moreMenu;
    QAction *reportCentreItem;
    QAction *languageExportItem;
    QPushButton *printButton;
    QPushButton *cancelButton;
    QStackedWidget *conditionPages;
    QComboBox *seriesList;
    QCheckBox *sizeChartBox;
    QCheckBox *workUpGuideBox;
    QCheckBox *materialsBox;

private:
    void openCatalogue();
    void exportLanguages();
    void updateCommands();
    void showOptions();
    void fillSeries();

    TDataModule2 &m_data;
    TDataModule1 &m_dataSets;
    QScrollArea *m_scrollBox;
    QWidget *m_buttonArea;
    ReportPreviewPresenter *m_preview = nullptr;
    ReportOptions m_options;
    CatalogueOpener m_openCatalogue;
    QStringList Ary_Txt;
};
