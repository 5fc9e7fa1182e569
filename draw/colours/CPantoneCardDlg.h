// The Pantone colour card (dialog 664 "PANTONE色卡"): the library colours as pages of 40
// swatches (8 across, 5 down) in the order of their new Pantone numbers, beside the tree of
// the Pantone series and the loose colour systems. The user filters by series or colour
// number, marks colours across pages, binds the marked colours to a series or unbinds them,
// keeps the series (new, rename, delete from the tree's menu) and edits a colour's custom
// number. After OK the marked colours are handed to the opener in ascending patch colour.
#pragma once

#include "CPantoneSwatch.h"

#include "draw/dialogs/CResizableDialog.h"

#include <QMap>
#include <QPair>
#include <array>

class ColourContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CPantoneCardDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 664;
    static constexpr int Columns = 8;
    static constexpr int Rows = 5;
    static constexpr int PageSize = Columns * Rows;
    static constexpr int FirstSwatchId = 120086;
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int PrevButton = 1042;
    static constexpr int NextButton = 1043;
    static constexpr int SwatchArea = 1152;
    static constexpr int PageLabel = 1147;
    static constexpr int SearchEdit = 1588;
    static constexpr int SearchButton = 1569;
    static constexpr int SeriesTree = 1242;
    static constexpr int BindButton = 1120;
    static constexpr int UnbindButton = 1121;
    static constexpr int ClearButton = 1122;
    static constexpr int SeriesMenu = 669;
    static constexpr int CustomNoMenu = 671;
    static constexpr int NewSeriesCommand = 32990;
    static constexpr int EditSeriesCommand = 32991;
    static constexpr int DeleteSeriesCommand = 32992;
    static constexpr int CustomNoCommand = 32995;

    explicit CPantoneCardDlg(ColourContext &context, QWidget *parent = nullptr);

    int DoModal();

    // The marked colours' keys in ascending patch colour (then key) order.
    QStringList SelectedColours() const;
    CPantoneSwatch *Swatch(int index) const { return m_swatches[size_t(index)]; }
    QTreeWidget *Tree() const { return m_tree; }
    int CurrentPage() const { return m_nPage; }
    int LastPage() const { return m_nLastPage; }
    int ColourCount() const { return m_nCount; }

    void OnPrevPage();
    void OnNextPage();
    void OnSearch();
    void OnClearSelection();
    void OnBindSeries();
    void OnUnbindSeries();
    void OnNewSeries();
    void OnEditSeries();
    void OnDeleteSeries();
    void OnCustomColourNo();
    // The swatch menu at a point of the dialog: none outside every visible swatch.
    void ShowSwatchMenu(QPoint dialogPoint);
    void OnTreeRightClick(QPoint treePoint);

protected:
    bool OnInitDialog() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    enum class Filter
    {
        All,
        ColourSystem,
        ColourNo
    };

    void CreateSwatches();
    void CountColours();
    void RememberMarkedSwatches(bool clearMarks);
    void LoadPage();
    void UpdatePageLabel();
    void BuildSeriesTree();
    void OnTreeSelChanged();
    void ClearMarks();
    void StartFilter(Filter filter, const QString &value);
    // The condition of the filter and its bound values.
    QString Condition(QVariantList &values) const;
    void HideSwatchesFrom(int index);
    void Inform(const QString &text);

    ColourContext &m_context;
    std::array<CPantoneSwatch *, PageSize> m_swatches{};
    int m_nCount = 0;
    int m_nLastPage = -1;
    int m_nPage = 0;
    // (patch colour, key) -> key: two colours of one patch colour are both kept.
    QMap<QPair<COLORREF, QString>, QString> m_selection;
    Filter m_filter = Filter::All;
    QString m_strFilterValue;
    QString m_strMenuMID;
    QString m_strMenuDIYNo;
    QString m_strRootMID;
    QWidget *m_swatchArea;
    QLabel *m_pageLabel;
    QPushButton *m_prev;
    QPushButton *m_next;
    QLineEdit *m_search;
    QTreeWidget *m_tree;
};
