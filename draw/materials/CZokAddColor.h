// The add-colour dialog (dialog 879 "增加颜色") of the colour-scheme dialog: a tree of the
// themes (theme mode) or of the custom plates and their entries (custom mode), and a 10 x 10
// grid of the chosen theme's or entry's colour rows in key order, one scroll step a page of
// 100. "增加" hands the chosen colour to the open scheme dialog at once and leaves this one
// open; OK hands it to the opener. A chosen grid position that shows no colour hands nothing:
// "增加" does nothing and OK ends as cancelled.
#pragma once

#include "MaterialContext.h"

#include "draw/colours/PlateStore.h"
#include "draw/colours/SchemeElements.h"
#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/FillColorRegion.h"

#include <array>
#include <optional>

class CColorButton;
class QLabel;
class QRadioButton;
class QScrollBar;
class QTreeWidget;

class CZokAddColor : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 879;
    static constexpr int ThemeRadio = 1201, CustomRadio = 1202, TreeCaption = 1204, TreeId = 1203;
    static constexpr int GridFrame = 1153, PageBar = 1127, AddButton = 1121, OkButton = 1, CancelButton = 2;
    static constexpr int FirstSwatch = 120888, Columns = 10, Swatches = 100;

    // The scheme dialog that "增加" appends to; none: "增加" keeps the colour only.
    CZokAddColor(MaterialContext &context, SchemeElements *scheme, QWidget *parent = nullptr);

    void OnModeChanged(int mode);
    void OnSelChangedTree();
    void OnSwatchClicked(int controlId);
    void OnAdd();
    void OnOK();
    // The colour of the chosen swatch while it shows one.
    std::optional<COLORREF> ChosenColour() const;

    int m_nMode = 0;
    COLORREF m_crResult = 0;
    QString m_sKey;
    bool m_bTopNode = false;
    int m_nTotal = 0;
    std::array<CColorButton *, Swatches> m_aSwatches{};
    CColorButton *m_pCurSwatch = nullptr;
    // The colour rows shown, in grid order.
    QList<PlateMember> m_rows;
    QTreeWidget *m_wndTree;
    QScrollBar *m_pPageBar;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    // The row the chosen swatch shows; none while it shows nothing.
    const PlateMember *ChosenRow() const;
    void FillTree();
    void SetupPageBar();
    void LoadGrid();

    MaterialContext &m_context;
    SchemeElements *m_pScheme;
    QLabel *m_pTreeCaption;
    QRadioButton *m_radTheme;
    QRadioButton *m_radCustom;
};
