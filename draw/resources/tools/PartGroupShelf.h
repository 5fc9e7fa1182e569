// A library pane's groups of drawn parts: the containers of one part folder, each mirrored into
// its accessory row of TBX_Fittings, one root item each in the pane's tree (the item's position
// is the group's index), the selected group's parts in five previews over the pane's scroll
// bar (position p shows the parts p to p + 4), and one zoom counter per part for the part-load
// tool. The pane owns the tree and the bar; the shelf owns the groups and the previews.
#pragma once

#include "libs/partfile/CQoPartLayer.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class CQoPartFile;
class CQoPartPreviewView;
class CQoViewHost;
class CSQLDataSetBase;
class CZqPartDatas;
class PaneHost;
class QObject;
class QRect;
class QScrollBar;
class QTreeWidget;
class QWidget;

class PartGroupShelf
{
public:
    static constexpr int PreviewCount = 5;
    using HostSource = std::function<PaneHost &()>;

    // The previews are made over the view host; the pane host is asked for at each use.
    PartGroupShelf(unsigned folderTail, QTreeWidget &tree, QScrollBar &scroll, CQoViewHost &viewHost,
                   HostSource host);
    PartGroupShelf(const PartGroupShelf &) = delete;
    PartGroupShelf &operator=(const PartGroupShelf &) = delete;
    ~PartGroupShelf();

    // Previews over the frames, children of owner, each with its position and the part-name
    // tip, their events also to filter; none highlighted. Existing previews stay.
    void CreatePreviews(QWidget &owner, const std::array<QRect, PreviewCount> &frames, QObject *filter);
    void PlacePreview(int position, const QRect &frame);
    void DropPreviews();
    // The folder's groups afresh, first rewritten from the rows when data is given; the tree
    // lists them with the first selected.
    void Load(CSQLDataSetBase *refillFrom);
    // The folder's groups afresh, the folder first joined by the rows whose file it lacks (the
    // files it holds stay as they are).
    void LoadAddingMissing(CSQLDataSetBase &data);
    void Release();

    void FillGroupTree();
    // The tree's selection changed: the current group follows it (with none, the counters
    // stay), the scroll starts again at 0.
    void OnGroupSelected();
    void ResetPartScroll();
    void ShowGroupParts();
    void UpdatePartTips();

    int GroupIndex() const;
    CQoPartFile *SelectedGroup() const;
    CQoPartFile *CurrentGroup() const { return m_pCurGroup; }
    CQoPartLayer &Layer() { return m_layer; }
    CQoPartPreviewView *Preview(int position) const { return m_previews[size_t(position)]; }
    // The highlighted preview's position; -1 when none of the shelf's is highlighted.
    int HighlightedPosition() const;
    const std::vector<int> &ZoomSteps() const { return m_zoomSteps; }

    // The new-group dialog; the name of the empty group it appended (file written, tree
    // refilled), or "" when it was cancelled, the name is listed or its file cannot be written.
    // No row is stored.
    QString AskNewGroup(QWidget *parent);
    // The group file into its row, the row inserted when missing (at most once).
    void StoreGroup(CSQLDataSetBase *data, const QString &name);
    // With a group selected in the tree, a copy of part named name joins it (with a counter of
    // 0) and true. False without a selected group.
    bool AddPart(const CZqPartDatas &part, const QString &name);
    // The selected group's file written and stored; nothing without a selection.
    void SaveSelectedGroup(CSQLDataSetBase *data);
    // After the question 62019, the selected group with its file and every row of its name.
    void DeleteSelectedGroup(CSQLDataSetBase *data);
    // The highlighted preview's part out of the current group, the group saved and stored, the
    // highlight and the scroll on the remaining parts.
    void DeleteHighlightedPart(CSQLDataSetBase *data);
    // The active drawing to the part-load view ("failed to load part"), no tool highlighted
    // in the tool tree.
    void ActivatePartLoadTool();

    struct Pick
    {
        CZqPartDatas *part = nullptr;
        int index = -1;
        // The part's counter; valid while the shelf keeps the group selected.
        int *zoomSteps = nullptr;
    };
    // The part of the current group shown at that preview position; none beyond its parts.
    Pick PartAt(int position);

private:
    // The tools give up their counters and the previews show no part.
    void LetGoOfParts();
    // A counter for each part of the current group; the existing ones kept, the new ones 0.
    void CountEveryPart();
    // The tools give up the counters they hold; steps become the counters.
    void ResetZoomSteps(std::vector<int> steps);
    QString GroupFile(const QString &name) const;

    CQoPartLayer m_layer;
    QString m_strFolder;
    QTreeWidget &m_tree;
    QScrollBar &m_scroll;
    CQoViewHost &m_viewHost;
    HostSource m_host;
    std::array<CQoPartPreviewView *, PreviewCount> m_previews{};
    CQoPartFile *m_pCurGroup = nullptr;
    std::vector<int> m_zoomSteps;
};
