// The size-table panel (dialog 1734, "规格信息:") of the size-table pane: one row per size
// label of the measurement drawing that the walk over the open drawings meets last (it
// need not be the active one), with the label's description, position, size and increment.
#pragma once

#include "CInfoPaneDialog.h"

#include <QList>
#include <array>

class CInfoGridCtrl;
class QGroupBox;
class QPushButton;
class QStandardItemModel;

// A size label's four texts: description, position, size, increment.
using StruSpecEntry = std::array<QString, 4>;

class CSpecInfoDlg : public CInfoPaneDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1734;
    static constexpr int GridId = 1000;
    static constexpr int DrawingType = 2;

    explicit CSpecInfoDlg(QWidget *parent = nullptr);

    // Rebuilds the entries and the grid's rows from the open drawings.
    void RefreshList();
    void Refresh() override { RefreshList(); }
    // Empties the entries and clears the active drawing's selection; the rows stay.
    void ClosePanel() override;

    const QList<StruSpecEntry> &Entries() const { return m_entries; }
    CInfoGridCtrl *Grid() const { return m_grid; }
    QStandardItemModel *Rows() const { return m_rows; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void BuildSpecList();
    void ForgetEntries();

    QList<StruSpecEntry> m_entries;
    QGroupBox *m_box;
    QGroupBox *m_gridPlace;
    QPushButton *m_sizeIncrements;
    QPushButton *m_colourSizes;
    CInfoGridCtrl *m_grid = nullptr;
    QStandardItemModel *m_rows;
};
