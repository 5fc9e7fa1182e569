// The process statistics panel (dialog 1728) of the pattern table pane: one row per process
// (decoration) part of the active drawing and one per element picture placed on it, then a
// heading, a row per decoration name with its quantities on and off the cut pieces, and the
// total. A part or element row selects it in the drawing and zooms the active tool view to
// it; the statistics rows select nothing. Every cell is read-only.
#pragma once

#include "CInfoPaneDialog.h"
#include "CPartStatistics.h"

class CButtonST;
class CInfoGridCtrl;
class QStandardItem;
class QStandardItemModel;

class CGongYiStatisticsDlg : public CInfoPaneDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1728;
    static constexpr int GridId = 1499;
    static constexpr int StandardWidthId = 1343;
    static constexpr int SmallestWidthId = 1043;
    static constexpr int StandardWidth = 400;
    static constexpr int SmallestWidth = 110;
    static constexpr int ColumnCount = 12;

    explicit CGongYiStatisticsDlg(QWidget *parent = nullptr);

    void RefreshAll();
    void Refresh() override { RefreshAll(); }
    void ClosePanel() override;
    // The grid's selected row changed: the part or element of that row.
    void OnSelChanged();

    CInfoGridCtrl *Grid() const { return m_grid; }
    QStandardItemModel *Rows() const { return m_rows; }
    CButtonST *StandardWidthButton() const { return m_standardWidth; }
    CButtonST *SmallestWidthButton() const { return m_smallestWidth; }
    // Rows added since the last RefreshAll, the heading counting two.
    int RowCounter() const { return m_nRowCounter; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void FillPartRows();
    void AddHeadingRow();
    void FillGroupRows();
    void AddTotalRow();
    // The statistics over the active drawing's process parts; false without a drawing.
    bool Collect();
    QList<QStandardItem *> EmptyRow() const;
    void ClearSelection();

    CPartStatistics m_statistics;
    QStandardItemModel *m_rows;
    CInfoGridCtrl *m_grid;
    CButtonST *m_standardWidth;
    CButtonST *m_smallestWidth;
    int m_nRowCounter = 0;
};
