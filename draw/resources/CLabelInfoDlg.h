// The label information panel (1735, "标注信息:") of the label table pane: one row per process
// label of the last open drawing of type 3 with its running number and description. Building
// the table tidies that drawing: labels whose text has gone are removed and the texts of the
// others numbered as their rows. A row, while the listed drawing is the active one, switches
// to the label-boundary tool and zooms onto the label. The file panel's bar keeps one as a
// member and never makes its window.
#pragma once

#include "CInfoPaneDialog.h"

#include <QStringList>

class CInfoGridCtrl;
class QStandardItemModel;

class CLabelInfoDlg : public CInfoPaneDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1735;
    static constexpr int GridId = 10000;
    static constexpr int DrawingType = 3;

    explicit CLabelInfoDlg(QWidget *parent = nullptr);

    void RefreshList();
    void Refresh() override { RefreshList(); }
    void ClosePanel() override;
    // The grid's selected row changed: that process label in the label-boundary tool.
    void OnGridSelChanged();

    const QStringList &LabelTexts() const { return m_arrLabelTexts; }
    CInfoGridCtrl *Grid() const { return m_grid; }
    QStandardItemModel *Rows() const { return m_rows; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void CollectLabels();
    void ForgetLabels();

    QStringList m_arrLabelTexts;
    QStandardItemModel *m_rows;
    CInfoGridCtrl *m_grid;
};
