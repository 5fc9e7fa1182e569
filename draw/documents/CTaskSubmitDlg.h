// The task submission dialog (288 "提交任务到款式资料表"): a style-task drawing becomes a style.
// It lists the user's issued design tasks (overdue red, due within three days blue), fills its
// fields from the drawing's task, and on submission writes the style row, the drawing's
// "ProductStyle" file row, its "Plate" picture, the task's count and the style's sizes in one
// transaction. The document is bound to the new rows only after the commit; a failure rolls
// back and keeps the dialog open. It ends with 1042 after a submission.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>

class CCaptionButton;
class CInfoGridCtrl;
class CSketchloomDoc;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QWidget;

class CTaskSubmitDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 288;
    static constexpr int ResultSubmitted = 1042;
    static constexpr int TaskGridId = 321;
    static constexpr int CategoryMenu = 958;
    static constexpr int SubCategoryMenu = 959;
    enum Command
    {
        CommandAddCategory = 33055,
        CommandEditCategory,
        CommandDeleteCategory,
        CommandAddSubCategory,
        CommandEditSubCategory,
        CommandDeleteSubCategory,
    };
    static constexpr int CollapsedHeight = 169;
    static constexpr int ExpandedHeight = 640;
    // A task finishing this many days after today, in the same month, is due soon.
    static constexpr int DueSoonDays = 3;
    enum DueMark
    {
        NotDue,
        Overdue,
        DueSoon
    };

    explicit CTaskSubmitDlg(QWidget *parent = nullptr);

    // The mark of a task by its requested finish date; an unreadable date has none.
    static DueMark TaskDueMark(const QString &finishDate, const QDate &today);
    // The pieces between the commas, empty ones included: "" gives one empty piece.
    static QStringList SplitSizes(const QString &sizes);

    // Set by the opener: the drawing belongs to a design task.
    bool m_bHasTask = true;
    bool m_bExpanded = false;
    // Today's date for the task marks.
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };

    QString m_strPicturePath;
    QString m_strThumbPath;
    QStringList m_arCategoryKeys;
    QStringList m_arSubCategoryKeys;
    QStringList m_arTaskKeys;
    QString m_strTaskCustomerKey;
    std::multiset<int> m_setOverdueRows;
    std::multiset<int> m_setDueSoonRows;

    // The values of the task row last selected.
    struct TaskValues
    {
        QString sizes, collection, season, designer, theme, seriesName, subCategory, category;
        QString priceFrom, priceTo, style, colour, customer, brand, material;
    };
    TaskValues m_task;

    // The field values, exchanged with their controls by UpdateData.
    QString m_strSizes, m_strSubCategory, m_strCategory, m_strPriceFrom, m_strPriceTo, m_strCustomer;
    QString m_strTheme, m_strStyle, m_strBrand, m_strDesigner, m_strMaterial, m_strSeason;
    QString m_strColour, m_strCollection, m_strCompStyleNo, m_strSeriesName;

    // True when the style was stored and the dialog ended with 1042.
    bool OnSubmit();
    void OnStandardSize();
    void OnMore();
    void OnQuickFill();
    void OnCategoryChanged();
    void OnAddCategory();
    void OnEditCategory();
    void OnDeleteCategory();
    void OnAddSubCategory();
    void OnEditSubCategory();
    void OnDeleteSubCategory();
    // The context menu of a right click at a screen point (over box 1389 or 1186).
    void OnContextMenu(const QPoint &screenPos);
    void ShowTask(int index);

    // Controls by their numbers.
    QWidget *control(int id) const;
    CInfoGridCtrl *taskGrid() const { return m_gridTasks; }
    QStandardItemModel *taskModel() const { return m_taskModel; }
    QWidget *lowerArea() const { return m_lowerArea; }

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    // Controls more than one of the dialog's units reach by number.
    static constexpr int StyleNameId = 1116;
    static constexpr int CategoryBoxId = 1389;
    static constexpr int SubCategoryBoxId = 1186;

    struct FieldBinding
    {
        int id;
        QString CTaskSubmitDlg::*value;
    };
    static const FieldBinding Fields[];

    void BuildTopArea();
    void BuildLowerArea();
    void ApplyLanguageSettings();
    void UpdateData(bool save);
    void LoadTaskList();
    void PaintTaskRows();
    void LockTaskFields(bool locked);
    void FillChoiceLists();
    void LoadCategories();
    void LoadSubCategories();
    void LoadUsedValues();
    void MakePictures(CSketchloomDoc &document);
    void LoadTaskFields(CSketchloomDoc &document);
    void ResizeToArea();
    // The submission's rows; false after a failure (the caller rolls back).
    bool StoreStyle(CSketchloomDoc &document, const QString &styleNo, const QString &styleKey,
                    const QString &fileKey, const QString &storedName);
    bool InsertStyleRow(CSketchloomDoc &document, const QString &styleKey, const QString &userName,
                        const QString &now);
    bool InsertStyleSizes(const QString &styleKey);
    // Deletes the JqNormalType row of the key after the question; true when deleted.
    bool DeleteNormalType(const QString &key);
    // The key of the box's selected entry among keys; empty without one.
    static QString SelectedKey(const QComboBox *box, const QStringList &keys);
    QString SelectedCategoryKey() const;
    QString SelectedSubCategoryKey() const;
    QString ActiveTaskKey() const;

    CInfoGridCtrl *m_gridTasks;
    QStandardItemModel *m_taskModel;
    QWidget *m_topArea;
    QWidget *m_lowerArea;
    CCaptionButton *m_btnPicture;
    QGroupBox *m_groupGrid;
};
