// The fastener table (dialog 1026, "扣具信息:"): one row per fastener group of the active
// drawing's fittings with its sizes, graphic and material counts, cut piece and container,
// and a total row. Selecting a group row selects its first part in the drawing, zooms the
// active tool view to it and lists the part's materials, their counts times the group's
// graphic count; selecting a material row shows its picture. A check box lists only the
// container "其他配件", whose fittings the fastener grid's popup deletes; another shows or
// hides the picture box. Nothing typed into a cell is kept: every cell is read-only.
#pragma once

#include "FastenerGroups.h"

#include "draw/resources/CInfoPaneDialog.h"
#include "draw/resources/CPartStatistics.h"

#include <QImage>
#include <QStringList>

class CButtonST;
class CCheckComboBox;
class CInfoGridCtrl;
class CQoViewHost;
class CZqLayer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QStandardItemModel;
struct StruMatInfo;

class CFastenerInfoDlg : public CInfoPaneDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1026;
    static constexpr int OnlyOtherFittingsId = 1497;
    static constexpr int ShowPicturesId = 1616;
    static constexpr int MaterialGridId = 1114;
    static constexpr int FastenerGridId = 1492;
    static constexpr int PictureId = 1437;
    static constexpr int StandardWidthId = 1343;
    static constexpr int SmallestWidthId = 1043;
    static constexpr int CategoryListId = 1632;
    static constexpr int StandardWidth = 400;
    static constexpr int SmallestWidth = 110;
    static constexpr int PlaceholderPicture = 1014;
    // The fastener grid's columns.
    static constexpr int GroupIdColumn = 0;
    static constexpr int GraphCountColumn = 5;
    static constexpr int MaterialCountColumn = 6;
    static constexpr int ContainerColumn = 9;
    // The material grid's composite and material id columns.
    static constexpr int CompositeColumn = 22;
    static constexpr int MaterialIdColumn = 29;
    // The popup menus of the grids and their commands.
    static constexpr int CompositeMenu = 1696;
    static constexpr int NoCompositeMenu = 1697;
    static constexpr int OtherFittingMenu = 1698;
    static constexpr int ViewCompositeCommand = 33167;
    static constexpr int AddOtherFittingCommand = 33172;
    static constexpr int DeleteOtherFittingCommand = 33173;

    explicit CFastenerInfoDlg(CQoViewHost &host, QWidget *parent = nullptr);

    // Rebuilds the fastener grid from the active drawing's layer.
    void RefreshFromLayer();
    void Refresh() override { RefreshFromLayer(); }
    // The bar's creation size.
    QSize sizeHint() const override { return QSize(460, 500); }
    void ClosePanel() override;
    // The marks in the material grid, their counts times factor when it is above 1.
    void FillMaterialGrid(const QList<StruMatInfo> &marks, int factor);
    // The fastener grid's current row changed.
    void OnFastenerRowChanged();
    // The material grid's current row changed: its material's picture.
    void ShowMaterialPicture();
    void OnOnlyOtherFittings(bool checked);
    void OnShowMaterialPictures(bool checked);
    // The fastener grid's popup (1698) and the material grid's (1696 or 1697) at a point.
    void ShowFastenerMenu(const QPoint &globalPos);
    void ShowMaterialMenu(const QPoint &globalPos);
    // Command 33173: the first part of the selected mark in the other-fittings container goes.
    void OnDeleteOtherFitting();
    // Command 33167: the composite material's rows.
    void OnViewComplexMaterial();

    CInfoGridCtrl *fastenerGrid() const { return m_fastenerGrid; }
    CInfoGridCtrl *materialGrid() const { return m_materialGrid; }
    QStandardItemModel *fastenerRows() const { return m_fastenerModel; }
    QStandardItemModel *materialRows() const { return m_materialModel; }
    QCheckBox *onlyOtherFittingsBox() const { return m_onlyOther; }
    QCheckBox *showPicturesBox() const { return m_showPictures; }
    QGroupBox *pictureBox() const { return m_pictureBox; }
    CButtonST *standardWidthButton() const { return m_standardWidth; }
    CButtonST *smallestWidthButton() const { return m_smallestWidth; }
    // The picture the picture surface shows.
    const QImage &shownPicture() const { return m_picture; }
    // The group shown on a row; -1 for the total row or no row.
    int GroupOfRow(int row) const { return row >= 0 && row < m_rowGroups.size() ? m_rowGroups[row] : -1; }

    QList<StruFastenerGroup> m_groups;
    int m_nSelectedMark = -1;
    QString m_strSelectedContainer;
    int m_nRowCount = 0;
    int m_bOnlyOtherFittings = 0;
    int m_bShowPictures = 0;
    QStringList m_cutPieceNames;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    CQoViewHost &m_host;
    // The active drawing's layer as the drawing views see it.
    CZqLayer *DrawingLayer() const;
    void InitFastenerColumns();
    void InitMaterialColumns();
    void FillFastenerGrid();
    void AddTotalRow();
    void ShowPicture(const QImage &picture);

    CPartStatistics m_statistics;
    QList<int> m_rowGroups;
    QStandardItemModel *m_fastenerModel;
    QStandardItemModel *m_materialModel;
    CInfoGridCtrl *m_fastenerGrid;
    CInfoGridCtrl *m_materialGrid;
    QCheckBox *m_onlyOther;
    QCheckBox *m_showPictures;
    QGroupBox *m_pictureBox;
    QLabel *m_pictureSurface;
    CButtonST *m_standardWidth;
    CButtonST *m_smallestWidth;
    CCheckComboBox *m_categories;
    QImage m_picture;
};
