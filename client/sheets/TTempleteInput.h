#pragma once

#include "SheetServices.h"
#include "TempleteInputRule.h"

#include <QDialog>

#include <array>
#include <memory>

class IniFile;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class PickListBox;
class Spreadsheet;

// "EXCEL导入规则设定": the rules for importing whole template sheets from an open workbook.
// The user sets where each block (main data, size chart, fabric, style picture, process,
// colours and sizes, packing) lies on a worksheet, maps the main block's captions to sheet
// columns, saves the rule under a name, and starts the import of every sheet block of the
// chosen worksheets. The check box "采用最后一次保存格式" is kept in Layout/TempleteInput.ini.
class TTempleteInput : public QDialog
{
    Q_OBJECT
public:
    TTempleteInput(SheetServices services, Spreadsheet &book, QList<TempleteFieldInfo> fields,
                   QWidget *parent = nullptr);
    ~TTempleteInput() override;

    // Options of the opener, read when the dialog shows.
    bool BindMode = false;
    bool ManageRules = false;
    QString BoundRule;
    QString TemplateKind;
    bool RuleHints = false;
    bool OverwriteSheets = false;
    QString PresetSheetMID;
    QString ReplaceKey;
    QString ReplacedSheetNo;
    // Results.
    QString BoundResult;
    bool ImportOK = true;
    QString LastSheetMID;

    QStringList Ary_Txt;

    // The rule as the controls and the mapping grid show it now.
    TempleteInputRule currentRule() const;
    // Esc, ✕, "取消" and "关闭": changes to the rule not saved are dropped only after asking.
    void reject() override;

private:
    QWidget *buildMainBlock();
    QWidget *buildBlock(TempleteInputRule::Block which, const QString &title);
    QWidget *buildRuleGroup();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormShow();
    void showBlocks(const TempleteInputRule &rule);
    void fillSheetSelector(const QString &sheetNames);
    QStringList checkedSheets() const;
    void showGrid(const QList<TempleteFieldMapping> &rows);
    QStringList readCaptions() const;
    void cxComboBox5PropertiesChange();
    void cxButton1Click();
    void cxButton2Click();
    void cxButton4Click();
    void cxButton5Click();
    void cxButton7Click();
    bool gridShown() const;

    struct BlockBoxes
    {
        QSpinBox *startRow = nullptr;
        QSpinBox *endRow = nullptr;
        QComboBox *startColumn = nullptr;
        QComboBox *endColumn = nullptr;
    };
    // The block's row and column boxes, named by its prefix, their column lists filled.
    BlockBoxes &makeBlockBoxes(TempleteInputRule::Block which, QWidget *group);

    SheetServices m_services;
    Spreadsheet &m_book;
    QList<TempleteFieldInfo> m_fields;
    std::unique_ptr<IniFile> m_settings;
    std::array<BlockBoxes, TempleteInputRule::BlockCount> m_blocks;
    QStringList m_captions;
    bool m_shown = false;
    // The rule as last shown from the database or saved; what differs from it is unsaved.
    TempleteInputRule m_savedRule;
    QTableWidget *m_grid;
    QLineEdit *m_allRows;
    QToolButton *m_sheets;
    QMenu *m_sheetMenu;
    PickListBox *m_rules;
    QCheckBox *m_saveLast;
    QPushButton *m_loadFields;
    QPushButton *m_import;
    QPushButton *m_cancel;
    QPushButton *m_close;
    QPushButton *m_save;
    QPushButton *m_saveAs;
    QPushButton *m_bind;
};
