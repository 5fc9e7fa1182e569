#pragma once

#include "FileRegistration.h"
#include "SheetDetails.h"
#include "TBindFrm.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataModule2;

// The new-file registration dialog ("产品数据加载"): asks what a new file found on disk is
// before its record is written. A pattern file needs a sheet number and a style number and is
// bound to that sheet (made when the number is new, unless another pattern file already
// belongs to it); a marker file lists the downloaded confirmed pattern and grading files to
// bind. Only OK closes it; the caller writes the record from the results.
class TNewTaskFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TextCount = 33;

    // The main window's download lists: keys of the last download and of every download.
    struct Downloads
    {
        QStringList lastDownload;
        QStringList sinceStart;
    };

    TNewTaskFrm(TDataModule2 &data, NewFileValues &values, Downloads downloads, QWidget *parent = nullptr);

    QStringList Ary_Txt;
    bool patternFile() const { return m_pattern; }
    bool markerFile() const { return m_marker; }
    QString sheetKey() const { return m_sheetKey; }
    QString preselectionFilter() const { return m_preselection; }

    QLineEdit *fileNameBox() const { return m_name; }
    QLineEdit *sheetNumberBox() const { return m_sheetNo; }
    QLineEdit *styleNumberBox() const { return m_styleNo; }
    QTreeWidget *patternFiles() const { return m_files; }
    QCheckBox *reassignBox() const { return m_reassign; }

    // The task chooser on its task page with the caption (TBindFrm by default).
    std::function<std::optional<BoundSheet>(const QString &caption)> chooseSheet;
    // The sheet-details page "请完善板单信息": true on OK with its fields.
    std::function<bool(SheetDetails &details)> completeSheetDetails;

    QString chosenSheetNo() const { return m_chosenSheetNo; }
    QPushButton *chooseSheetButton() const { return m_chooseSheet; }
    QPushButton *completeSheetButton() const { return m_completeSheet; }

    void LoadCategoryLookup();
    // "产品板单信息": a pattern file chooses its sheet among the open tasks; another file is told
    // that only pattern files bind to sheets.
    void cxButton2Click();
    void ChooseSheetToBind();
    // "新增产品信息" and "C": a new sheet from the sheet-details page, written at once with its
    // sizes; a pattern file is bound to it.
    void cxButton3Click();
    void LoadPatternFileList();
    // "重新指定": every listed file when checked, else the pre-selected files, all marked.
    void cxCheckBox1Click();
    void toggleFile(QTreeWidgetItem *row);
    void copyDown();
    // OK: checks the inputs, finds or makes the pattern file's sheet, stores the results.
    void cxButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessages();
    void buildControls();
    void FormShow();
    void categoryChosen(QTreeWidgetItem *item);
    void takeRowIntoBoxes(const QTreeWidgetItem *row);
    [[noreturn]] void refuse(const QString &text, QWidget *focus);

    TDataModule2 &m_data;
    NewFileValues &m_values;
    Downloads m_downloads;
    bool m_pattern = false;
    bool m_marker = false;
    bool m_shown = false;
    QString m_sheetKey;
    QString m_chosenSheetNo;
    QString m_styleTypeKey;
    QString m_preselection;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_styleNo = nullptr;
    QLineEdit *m_spec = nullptr;
    QLineEdit *m_remark = nullptr;
    QComboBox *m_unit = nullptr;
    QLineEdit *m_sheetNo = nullptr;
    QLineEdit *m_category = nullptr;
    QLineEdit *m_series = nullptr;
    QComboBox *m_type = nullptr;
    QLabel *m_path = nullptr;
    QLabel *m_sheetMark = nullptr;
    QLabel *m_clear = nullptr;
    QLabel *m_picture = nullptr;
    QTreeWidget *m_categories = nullptr;
    QGroupBox *m_fileGroup = nullptr;
    QTreeWidget *m_files = nullptr;
    QButtonGroup *m_listKind = nullptr;
    QCheckBox *m_excludeMarked = nullptr;
    QCheckBox *m_reassign = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_chooseSheet = nullptr;   // cxButton2
    QPushButton *m_newSheet = nullptr;      // cxButton3
    QPushButton *m_completeSheet = nullptr; // cxButton6 "C"
    QPushButton *m_copyDown = nullptr;      // cxButton4
};

// The new-file dialog over the dimming curtain, for the file registration: true on OK with the
// values filled in.
bool ShowNewFileDialog(QWidget *owner, NewFileValues &values, TNewTaskFrm::Downloads downloads);
