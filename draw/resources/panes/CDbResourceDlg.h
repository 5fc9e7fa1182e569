// The resource bank panel (dialog 1100) of the resource library pane: the tree of resource
// classes (major classes, their minor classes), the resources of the selected minor class
// five at a time in previews, fetched from ResBank into the cache folder part_dir4/<code>/ in
// multiples of five rows as far as the scroll position needs. A clicked preview hands its
// resource to the part-load tool; the tree's popup adds classes, imports DXF files or a
// folder of drawings through the load-DXF-resource dialog, and deletes classes; a preview's
// popup deletes or renames its resource.
#pragma once

#include "draw/dialogs/CResizableDialog.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/resources/PreviewPickTarget.h"
#include "libs/partfile/CQoPartFile.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class CLoadResDxfDlg;
class CQoPartPreviewView;
class CQoViewHost;
class PaneHost;
class CSQLDataSetBase;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

// The cached resources of one minor class code.
struct StruResGroup
{
    QString code;
    QString folder;
    std::vector<std::unique_ptr<CQoPartFile>> containers;
    // The ResBank key of each cached file's title (the resource code).
    QHash<QString, QString> keyOfCode;
};

// How far the resources of a minor class were fetched.
struct StruResPageInfo
{
    int fetched = 0;
    QString classKey;
};

class CDbResourceDlg : public CResizableDialog, public PreviewPickTarget
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1100;
    static constexpr int TreeId = 1512;
    static constexpr int ScrollBarId = 1513;
    static constexpr int PreviewCount = 5;
    // The template's width: the previews and their scroll bar.
    static constexpr int PaneWidth = DialogUnitsX(100);
    static constexpr int FirstPreviewId = 45687;
    static constexpr int TreeMenu = 1104;
    static constexpr int PreviewMenu = 1110;
    static constexpr int AddMajorCommand = 33203;
    static constexpr int AddMinorCommand = 33204;
    static constexpr int ImportDxfCommand = 33205;
    static constexpr int DeleteNodeCommand = 33206;
    static constexpr int ImportDrawingsCommand = 33207;
    static constexpr int DeleteResourceCommand = 33208;
    static constexpr int RenameResourceCommand = 33209;

    CDbResourceDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);
    ~CDbResourceDlg() override;

    // Fills the tree from the class rows; the frame runs it again once the data set is there.
    void FillCategoryTree();
    void ActivatePartLoadTool() override;
    // The preview at place was clicked: its resource goes to the part-load tool.
    void OnLButtonDown(int place) override;

    void OnAddMajorClass();
    void OnAddMinorClass();
    void OnImportDxfResources();
    void OnImportDrawings();
    void OnDeleteNode();
    void OnDeleteResource();
    void OnRenameResource();

    // The tree's popup at a screen point, its items by the selection.
    void ShowTreeMenu(const QPoint &globalPos);
    // The commands the tree's popup offers for the selection.
    QList<int> TreeMenuCommands() const;
    // The tip a preview of the name dialog's renamed part shows.
    void SetPreviewTip(QWidget *preview, const QString &tip) const;

    QTreeWidget *tree() const { return m_pTree; }
    QScrollBar *scrollBar() const { return m_pScrollBar; }
    CQoPartPreviewView *preview(int place) const { return m_previews.value(place); }
    // The range's maximum as set: the resources of the class less one (-1 for none).
    int scrollMaximum() const { return m_nScrollMax; }
    const StruResGroup *currentGroup() const { return m_pCurrentGroup; }
    const QList<StruResPageInfo> &pageRecords() const { return m_pageRecords; }
    int zoomSteps() const { return m_nZoomSteps; }

    // The name dialog over the active preview's part and its ResBank row (the key given); the
    // program's small dialogs give it.
    std::function<void(const QString &resourceKey)> m_renameResource;
    // The program's file chooser (caption, filter, several) and folder chooser (caption); an
    // empty answer is a cancel.
    std::function<QStringList(const QString &caption, const QString &filter, bool several)> m_chooseFiles;
    std::function<QString(const QString &caption)> m_chooseFolder;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    CSQLDataSetBase *DataSet() const;
    bool HasActiveDrawing() const;
    void CreatePreviews();
    void LayoutControls();
    void SetScrollRange(int maximum, int position);
    StruResPageInfo &FindPageRecord(const QString &classKey);
    // The rows of the item's class still to fetch for the scroll position (0 or less: none).
    int ComputePage(QTreeWidgetItem *item);
    void LoadClassPage(QTreeWidgetItem *item);
    void LoadPageFiles();
    void ShowPreviews();
    void OnSelectionChanged();
    void OnScrollAction(int action);
    void OnScrollTo(int position);
    void ReloadCurrentClass();
    void DeleteTreeNode(QTreeWidgetItem *item);
    void DeleteMinorClass(const QString &itemData);
    // The group of that class code leaves the panel (its previews emptied first).
    void DropGroup(const QString &code);
    // The selected minor class item, none for a major class or no selection.
    QTreeWidgetItem *SelectedMinorClass() const;
    // The load dialog with the selected class, the parts given, run; reloads on 1120.
    void RunLoadDialog(CLoadResDxfDlg &dialog);
    void ClearPreviews();
    // The cache folder of a class code, empty for a code that names no folder entry.
    static QString ClassFolder(const QString &code);

    QList<CQoPartPreviewView *> m_previews;
    std::vector<std::unique_ptr<StruResGroup>> m_groups;
    StruResGroup *m_pCurrentGroup = nullptr;
    QList<StruResPageInfo> m_pageRecords;
    // The page state of the class being loaded.
    int m_nZoomSteps = 0;
    int m_nTotal = 0;
    int m_nFetch = 0;
    int m_nFetchedBefore = 0;
    int m_nRemaining = 0;
    int m_nNeeded = 0;
    int m_nScrollMax = 0;
    QString m_strClassKey;
    QString m_strClassCode;
    int m_nPageRecord = -1;
    QTreeWidget *m_pTree;
    QScrollBar *m_pScrollBar;
};
