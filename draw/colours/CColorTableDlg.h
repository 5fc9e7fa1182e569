// The colour information pane (dialog 1733) of the colour-table bar: one grid row for each
// distinct plain colour of the active drawing's fills, with its name, number, a colour cell,
// hue, lightness and saturation on the 0..240 scale, the RGB values and the Pantone number.
// Material and picture fills are never listed. The pane changes its bar's width with its two
// buttons and with clicks on itself.
#pragma once

#include "draw/dialogs/CResizableDialog.h"
#include "draw/resources/InformationPanel.h"
#include "kernel/ZqTypes.h"

#include <QString>
#include <QVector>

class CInfoGridCtrl;
class ColourContext;
class QPushButton;
class QStandardItemModel;

struct ColorTableEntry
{
    QString name;
    QString colorNo;
    COLORREF colour = 0;
    QString pantoneNo;
};

class CColorTableDlg : public CResizableDialog, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1733;
    static constexpr int GridId = 10001;
    static constexpr int StandardWidthButton = 1343;
    static constexpr int MinimumWidthButton = 1043;
    static constexpr int StandardWidth = 400;
    static constexpr int MinimumWidth = 110;
    static constexpr int WidthStep = 50;
    static constexpr int NarrowestForStep = 70;

    explicit CColorTableDlg(QWidget *parent = nullptr);

    void SetContext(ColourContext *context) { m_context = context; }
    void FillGrid();
    void Refresh() override { FillGrid(); }

    const QVector<ColorTableEntry> &Entries() const { return m_entries; }
    CInfoGridCtrl *Grid() const { return m_grid; }
    QStandardItemModel *GridModel() const { return m_model; }

    void OnStandardWidth() { SetBarWidth(StandardWidth); }
    void OnMinimumWidth() { SetBarWidth(MinimumWidth); }

protected:
    bool OnInitDialog() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void reject() override { OnCancel(); }
    void resizeEvent(QResizeEvent *event) override;
    // The first showing in its bar applies the standard width.
    void showEvent(QShowEvent *event) override;

private:
    void CollectColours();
    // The bar that carries the pane; none while the pane stands alone.
    QWidget *Bar() const;
    void SetBarWidth(int width);

    ColourContext *m_context = nullptr;
    QVector<ColorTableEntry> m_entries;
    QStandardItemModel *m_model;
    CInfoGridCtrl *m_grid;
    QPushButton *m_standardWidth;
    QPushButton *m_minimumWidth;
    bool m_bStandardWidthApplied = false;
};
