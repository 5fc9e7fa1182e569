// The fabric statistics panel (dialog 1736) of the fabric table pane: one row per distinct
// material that fills a region of the active drawing, with its library data and the scale and
// transparency of the first region laid with it, and the selected material's picture. The
// grain cell is the only editable one; an edit is written to the material library.
#pragma once

#include "CInfoPaneDialog.h"

#include "kernel/StruMatInfo.h"

#include <QList>

class CInfoGridCtrl;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;

class CFabricStatDlg : public CInfoPaneDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1736;
    static constexpr int GridId = 10000;
    static constexpr int PictureFrameId = 1152;
    static constexpr int ColumnCount = 19;
    static constexpr int GrainColumn = 14;
    static constexpr int MaterialKeyColumn = 16;

    explicit CFabricStatDlg(QWidget *parent = nullptr);

    void RefreshList();
    void Refresh() override { RefreshList(); }
    void ClosePanel() override;
    // 1 when a record of the list has that material key as its key text.
    static int HasMaterial(const QList<StruMatInfo> &materials, const QString &materialId);

    CInfoGridCtrl *Grid() const { return m_grid; }
    QStandardItemModel *Rows() const { return m_model; }
    QLabel *PictureFrame() const { return m_pictureFrame; }
    const QList<StruMatInfo> &Materials() const { return m_materials; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void InitColumns();
    void BuildMaterialList();
    void ClearRows();
    void OnGridEndEdit(QStandardItem *item);
    void ShowSelectedPicture();
    void ShowPicture(const QByteArray &bytes);
    QByteArray ReadMaterialPicture(const QString &materialId) const;
    QList<StruMatInfo> m_materials;
    QList<double> m_scales;
    QList<double> m_transparencies;
    CInfoGridCtrl *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QLabel *m_pictureFrame = nullptr;
    QPushButton *m_tableButton = nullptr;
    bool m_filling = false;
};
