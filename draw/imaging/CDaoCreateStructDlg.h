// The weave editor (676, "定义组织图:"): a grid of square cells, marked by left clicks for
// woven fabrics or given a stitch symbol for knitted ones, cleared by right clicks; a
// Ctrl-drag marks (left) or clears (right) a block. "生成组织图" saves the diagram as
// "geili/bbb.jpg" under the program folder. Nothing reaches the database.
#pragma once

#include "WeaveDiagram.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QList>

class CStitchSymbolButton;
class QComboBox;
class QGroupBox;
class QLineEdit;

class CDaoCreateStructDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 676;
    enum Control
    {
        ColumnsEdit = 1293,
        RowsEdit = 1294,
        ResizeButton = 1042,
        CreateButton = 1043,
        FabricCombo = 1295,
        WeaveCombo = 1178,
        NameEdit = 1296,
        HintText = 1401,
        GridFrame = 1298,
        Divider = 1297,
        SymbolFrame = 1300,
        FirstSymbolButton = 10000,
    };

    explicit CDaoCreateStructDlg(const QString &programFolder, QWidget *parent = nullptr);

    void OnBtnResize();
    void OnBtnCreate();
    void OnSelChangeFabric();
    bool IsKnitted() const;

    int m_nColumns = 10;
    int m_nRows = 10;
    WeaveDiagram m_grid;
    int m_nCurrentSymbol = 0;
    QList<CStitchSymbolButton *> m_symbolButtons;
    // The rubber band of a Ctrl-drag: start, size, filling (left) or clearing (right).
    QPoint m_bandStart;
    QSize m_bandSize{0, 0};
    bool m_bFilling = false;
    bool m_bClearing = false;
    // The path of the last saved picture.
    QString m_strSavedPath;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void CreateSymbolButtons();
    void PlaceGrid();
    // Cuts the symbol area off for woven fabrics, shows it again for knitted ones.
    void SetWidthForFabric();

    QString m_strProgramFolder;
    QLineEdit *m_editColumns;
    QLineEdit *m_editRows;
    QComboBox *m_cmbFabric;
    QComboBox *m_cmbWeave;
    QGroupBox *m_wndGridFrame;
    QWidget *m_wndDivider;
    QWidget *m_wndSymbolFrame;
    QRect m_fullRect;
    bool m_bFirstWidening = true;
    int m_nWidthCut = 0;
};
