#pragma once

#include "ImportChoices.h"

#include <QDialog>

#include <memory>

class IniFile;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QWidget;
class TDataModule2;
class TSysMgr;

// "Excel数据导入": the rule dialog of a spreadsheet import. The user checks which sheet column
// (by its header) fills each database field, sets the start row, chooses what duplicates and
// blank rows do, picks or saves a template, and asks for a preview. The detail choices are
// kept in Layout/ExcelAwoke.ini by "保存修改并返回主界面".
class TExcelAwoke : public QDialog
{
    Q_OBJECT
public:
    TExcelAwoke(TDataModule2 &data, TSysMgr &sys, const ImportRuleSetup &setup, QWidget *parent = nullptr);
    ~TExcelAwoke() override;

    // What the import is to do (after OK).
    ImportChoices choices() const;
    // Asks for a template name for "存为模板"; empty for Cancel. Tests answer it.
    std::function<QString()> askTemplateName;
    // The overwrite question of "存为模板"; true for OK.
    std::function<bool(const QString &text)> askOverwrite;

    QStringList Ary_Txt;

private:
    QWidget *buildBasicTab();
    QWidget *buildMoreTab();
    QWidget *buildNotice();
    QButtonGroup *radioGroup(QWidget *parent, const QString &name, const QString &title,
                             const QStringList &items, class QLayout *into);
    QStringList headers(int row) const;
    void showRules();
    void showUniqueGrid();
    void duplicatesChosen();
    void templateChosen(int position);
    void headerRowChosen(int row);
    void saveTemplate();
    void readSettings();
    void writeSettings();
    void restoreDefaults();
    void tick();
    bool startRowLeft();
    void accept() override;

    TDataModule2 &m_data;
    TSysMgr &m_sys;
    ImportRuleSetup m_setup;
    QList<ImportRule> m_rules;
    std::unique_ptr<IniFile> m_settings;
    QTabWidget *m_tabs;
    QTableWidget *m_ruleGrid;
    QTableWidget *m_uniqueGrid;
    QComboBox *m_headerRow;
    QComboBox *m_startRow;
    QComboBox *m_templates;
    QCheckBox *m_preview;
    QCheckBox *m_selectAll;
    QPushButton *m_uniqueButton;
    QPushButton *m_moreButton;
    QButtonGroup *m_duplicates;
    QButtonGroup *m_blanks;
    QButtonGroup *m_importAllCheck;
    QButtonGroup *m_skipDuplicates;
    QButtonGroup *m_duplicateStop;
    QButtonGroup *m_skipBlanks;
    QButtonGroup *m_blankStop;
    QButtonGroup *m_noticeShow;
    QWidget *m_notice;
    QLabel *m_countdown;
    QPlainTextEdit *m_omitted;
    QTimer *m_timer;
};
