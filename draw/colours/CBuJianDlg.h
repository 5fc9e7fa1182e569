// The colour-plate pane (dialog 432) of the colour library bar: theme plates, the user's own
// plates in categories, or the colours of the active drawing's design task; the selected
// plate's main and secondary colours as two grids of swatches with page scroll bars and a
// splitter between them. A swatch click shows its values and, by the (hidden) brush list, arms
// the basic fill with its colour or starts the effect fill with the brush colours; a click on
// a brush colour makes the next swatch click pick that colour. Five buttons add, edit and
// delete members and add colours from the Pantone card.
#pragma once

#include "ColourContext.h"
#include "PlateStore.h"

#include "draw/dialogs/CResizableDialog.h"
#include "draw/dialogs/ColourChooser.h"

#include <QStringList>
#include <array>

class CColorButton;
class CSplitterCtrl;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;

class CBuJianDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 432;
    static constexpr int MainFrameId = 1153;
    static constexpr int SecondFrameId = 1154;
    static constexpr int MainScrollId = 1127;
    static constexpr int SecondScrollId = 1128;
    static constexpr int SplitterId = 1487;
    static constexpr int AddMainColoursButton = 1120;
    static constexpr int AddSecondColoursButton = 1121;
    static constexpr int AddButton = 1042;
    static constexpr int EditButton = 1043;
    static constexpr int DeleteButton = 1044;
    static constexpr int ThemeRadio = 1201;
    static constexpr int CustomRadio = 1202;
    static constexpr int CurrentThemeRadio = 1205;
    static constexpr int TreeCaption = 1204;
    static constexpr int SyncButton = 1323;
    static constexpr int PlateTree = 1203;
    static constexpr int BrushCombo = 1165;
    static constexpr int BrushCentreColour = 1175;
    static constexpr int BrushEdgeColour = 1176;
    static constexpr int PlateMenu = 578;
    static constexpr int AddCategoryCommand = 32922;
    static constexpr int AddPlateCommand = 32923;
    static constexpr int DeletePlateCommand = 33022;
    static constexpr int DeleteCategoryCommand = 33023;
    static constexpr int CellSize = 25;
    static constexpr int GridCapacity = 150;
    static constexpr int FirstSwatchId = 40000;
    // The pane's own width (100 dialog units).
    static constexpr int PaneWidth = 150;

    struct GridShape
    {
        int columns;
        int rows;
        int PageSize() const { return columns * rows; }
    };
    // Cells of 25 pixels, at least one column and one row, at most 150 cells.
    static GridShape ShapeOf(QSize client);
    // The highest page of a grid: -1 without members.
    static int LastPage(int members, int pageSize);

    explicit CBuJianDlg(QWidget *parent = nullptr);

    void SetContext(ColourContext *context) { m_context = context; }
    void HideSwatches();
    // The current-theme source is offered for style tasks and colour schemes only.
    void EnableCurrentTheme(bool enabled);

    void OnThemeSource();
    void OnCustomSource();
    void OnCurrentThemeSource();
    void OnSwatchClicked(int index);
    void OnBrushModeChanged(int mode);
    void OnAddMember();
    void OnEditMember();
    void OnDeleteMember();
    void AddLibraryColours(bool main);
    void OnSyncToggle();
    void OnTreeRightClick(QPoint treePoint);
    void OnSplitterMoved(int distance);
    // Page scrolling of grid 0 (main) or 1 (secondary) to a page.
    void ScrollTo(int grid, int page);

    QTreeWidget *Tree() const { return m_tree; }
    CColorButton *Swatch(int index) const { return m_swatches[size_t(index)]; }
    QScrollBar *ScrollBar(int grid) const { return m_scroll[size_t(grid)]; }
    int PageSize(int grid) const { return m_shape[size_t(grid)].PageSize(); }
    int MemberCount(int grid) const { return m_count[size_t(grid)]; }
    PlateSource Source() const { return m_source; }
    const QString &Owner() const { return m_strOwner; }
    int SelectedSwatch() const { return m_nSelected; }
    // Red, green, blue, hue, saturation and lightness of the selected swatch.
    const std::array<int, 6> &Readouts() const { return m_readouts; }
    bool IsSynchronised() const { return m_bSync; }
    QComboBox *BrushList() const { return m_brush; }
    // The brush centre (0) and edge (1) colours.
    CColorButton *BrushColour(int which) const { return m_brushColours[size_t(which)]; }
    // 0 none; 1 or 2: the next swatch click picks the brush centre or edge colour.
    int BrushPick() const { return m_nBrushPick; }
    // The picker of the add button; tests answer it.
    ColourChooserFunction m_chooseColour = &ChooseColour;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillPlateTree();
    void OnTreeSelChanged();
    void SetMemberButtons(bool shown);
    void PlaceGrids();
    void LayoutSwatches();
    void CountMembers();
    void UpdateScrollRanges();
    void ListSwatches(int grid);
    void ListBoth();
    QString MemberOwner() const;
    void OnPlateCommand(int command);
    bool HasPlate() const;
    // The selected swatch while it shows a member; none otherwise.
    const CColorButton *SelectedMember() const;
    EffectBrush Brush(int mode) const;

    ColourContext *m_context = nullptr;
    PlateSource m_source = PlateSource::Themes;
    QString m_strOwner;
    bool m_bNoPlate = true;
    QStringList m_themeMids;
    QStringList m_groupNames;
    QStringList m_categoryMids;
    QStringList m_plateMids;
    bool m_bSync = false;
    std::array<int, 2> m_count{};
    std::array<int, 2> m_firstShown{};
    std::array<GridShape, 2> m_shape{GridShape{1, 1}, GridShape{1, 1}};
    std::array<CColorButton *, 2 * GridCapacity> m_swatches{};
    int m_nSelected = -1;
    std::array<int, 6> m_readouts{};
    COLORREF m_crLastColour = 0xFF00FF;
    int m_nMainHeight = -1;
    int m_nBrushPick = 0;

    QWidget *m_grids;
    std::array<QFrame *, 2> m_frames{};
    std::array<QScrollBar *, 2> m_scroll{};
    CSplitterCtrl *m_splitter;
    std::array<QPushButton *, 5> m_memberButtons{};
    QRadioButton *m_themeRadio;
    QRadioButton *m_customRadio;
    QRadioButton *m_currentRadio;
    QLabel *m_treeCaption;
    QPushButton *m_sync;
    QTreeWidget *m_tree;
    QComboBox *m_brush;
    std::array<CColorButton *, 2> m_brushColours{};
};
