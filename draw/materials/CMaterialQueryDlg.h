// The material query (1197, "物料查询"): the user browses the materials of a category or a
// theme in the tree, or searches them by code, name, old code and supplier, checks rows of the
// found list into the chosen list, and OK hands the chosen materials to the opener as material
// records. The band along the top holds the library's own commands.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"
#include "kernel/StruMatInfo.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantList>

#include <optional>

class CMyListCtrl;
class CReportCtrl;
class CTypeTreeCtrl;
class MaterialContext;
class MaterialPreview;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

class CMaterialQueryDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1197;
    static constexpr int PageSize = 100;
    enum Control
    {
        TreeId = 1010,
        MatNoEdit = 1002,
        OldMatNoEdit = 1004,
        MatNameEdit = 1328,
        SupplierEdit = 1005,
        SampleSourceRadio = 1184,
        BaseSourceRadio = 1185,
        SearchButton = 1001,
        PrevPageButton = 1003,
        NextPageButton = 1043,
        PageCombo = 1189,
        FoundListId = 1013,
        PreviewId = 1482,
        ChosenListId = 1014,
        CountLabel = 1575,
        BaseTreeRadio = 1314,
        ThemeTreeRadio = 1436,
        // The band's buttons: new, edit, delete, exit.
        NewButton = 831,
        EditButton = 834,
        DeleteButton = 822,
        ExitButton = 828,
    };
    // The list menus: a composite row offers its components.
    static constexpr int CompositeMenu = 1696;
    static constexpr int NoCompositeMenu = 1697;
    static constexpr int ShowCompositeCommand = 33167;
    static constexpr int NoCompositeCommand = 33168;
    // Registers the two list menus (once), for every window that offers a composite's rows.
    static void RegisterCompositeMenus();
    // Found-list columns that other code reads.
    static constexpr int FoundKeyColumn = 20;
    static constexpr int FoundCompositeColumn = 18;
    static constexpr int ChosenKeyColumn = 19;
    static constexpr int ChosenCompositeColumn = 18;

    // A run in place of the window's, for every dialog of the class; none restores the window's.
    using Runner = ClassRunner<CMaterialQueryDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CMaterialQueryDlg>::Set(std::move(runner)); }

    struct Category
    {
        QString mid;
        QString name;
        // The parent category's key, or on the theme tree the theme's type ("" for a type).
        QString parent;
    };

    explicit CMaterialQueryDlg(MaterialContext &context);

    int DoModal();
    void OnOK();
    // Runs the query for the caller to pick materials; the first chosen record, none after a
    // cancel or without a choice.
    static std::optional<StruMatInfo> PickFirstMaterial(MaterialContext &context);

    // Trees.
    void ReloadCategoryTree();
    void LoadBaseCategories();
    void LoadThemeCategories();
    void BuildCategoryTree();
    bool HasChildCategory(const QString &mid) const;
    void InsertTopCategoryNode(const QString &name, const QString &mid);
    void InsertSubCategoryNode(const QString &name, QTreeWidgetItem *parent, const QString &parentMid,
                               const QString &mid);
    void AddSubCategoryRecord(const QString &mid, const QString &name, const QString &parentMid);
    void ReadSelectionPath();
    void OnBaseTree();
    void OnThemeTree();

    // Lists.
    void ApplyLayout();
    void OnCategorySelChanged();
    void OnSearch();
    void OnPageChange();
    void OnPrevPage();
    void OnNextPage();
    void ClearPageCombo();
    int FillPageCombo(int total);
    QString GetPageNumberText();
    void SetCountText(int total, int pageRows);
    void ShowMaterialPicture(const QString &mid);
    void SyncChosenWithRow();
    void CollectChosen(QList<StruMatInfo> &records, int quantity, const QString &mark);

    // The band's commands and the list menus.
    // Category menu commands 33174 (new top-level category) and 33175 (new sub-category).
    void OnCategoryCommand(int command);
    // 33176: the category dialog's code, name, unit and kind, and the materials under the
    // node's path renamed with it; 33177: a category without children and materials deleted.
    void OnEditCategory();
    void OnDeleteCategory();
    void OnToolNew();
    void OnToolEdit();
    // Deletes the selected materials with their own component rows after the question.
    void OnToolDelete();
    void OnFoundListRClick(const QPoint &screenPos);
    void OnChosenListRClick(const QPoint &screenPos);

    QList<StruMatInfo> m_aChosenMats;
    QList<QPair<int, int>> m_aFastenerMarks;
    int m_bPickForCaller = 0;
    int m_bBindPick = 0;
    int m_bPerFastener = 0;
    int m_bToolStrip = 0;
    int m_bRefreshing = 0;
    QList<Category> m_aCategories;
    QTreeWidgetItem *m_hSelNode = nullptr;
    QString m_sSelNodeText;
    QString m_sBigType;
    QString m_sMiddleType;
    QString m_sSmallType;
    QString m_sTopType;
    QString m_sOwnMID;
    int m_nCurRow = -1;
    int m_nTotal = 0;
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    int m_nPageRows = 0;
    QString m_sCountText;
    QString m_sMatNo;
    QString m_sMatName;
    QString m_sOldMatNo;
    QString m_sSupplier;
    int m_nSource = 1;
    QString m_sPage;
    int m_nTreeSource = 0;

    CTypeTreeCtrl *m_wndTree;
    CReportCtrl *m_wndFoundList;
    CMyListCtrl *m_wndChosenList;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TakeControls();
    void SetUpFoundList();
    void SetUpChosenList();
    void AddChildNodes(const QString &parentMid, QTreeWidgetItem *parentItem, QList<QString> &path);
    // The condition of the selected node (category or theme) with its bound values; false when
    // the node has no name.
    bool NodeCondition(QString &condition, QVariantList &values) const;
    void QueryRows(const QString &condition, const QVariantList &values, const QString &order, int page);
    void FillFoundList(const QString &sql, const QVariantList &values);
    void OnFoundListClick(const QPoint &viewportPos);
    void OnFoundListDblClk(const QPoint &viewportPos);
    bool RefuseBoundMaterials();
    void ShowComposite(const QString &mid);
    void PopupError(int message);
    // The recorded path names of the selected node: big, middle, small down to its level.
    QStringList SelectedPathNames();

    MaterialContext &m_context;
    QWidget *m_treeBox = nullptr;
    QWidget *m_stripBand;
    QLineEdit *m_editMatNo;
    QLineEdit *m_editOldMatNo;
    QLineEdit *m_editMatName;
    QLineEdit *m_editSupplier;
    QRadioButton *m_radioSample;
    QRadioButton *m_radioBase;
    QRadioButton *m_radioBaseTree;
    QRadioButton *m_radioThemeTree;
    QPushButton *m_btnPrev;
    QPushButton *m_btnNext;
    QComboBox *m_cmbPage;
    QLabel *m_wndCountText;
    MaterialPreview *m_wndPreview;
    QString m_sCompositeMID;
    // The condition of the last node query, which its later pages keep.
    QString m_sPageCondition;
    QVariantList m_pageValues;
};
