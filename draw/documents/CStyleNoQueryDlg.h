// The style number query (dialog 904 "款号查询"): styles found by company or customer style
// number, optionally only those of the active drawing's design task, with the selected
// style's thumbnail and the drawings that combine it with other styles. It ends with 1102 and
// the keys of at most three ticked styles, or 1103 as by its cancel button. Ticked rows stay
// at the top over every reload. Tests put their own run in place of the window.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

#include <QMap>
#include <QStringList>

class CDocPictureBox;
class CSketchloomApp;
class QCheckBox;
class QLineEdit;
class QScrollBar;
class QTableWidget;

class CStyleNoQueryDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 904;
    static constexpr int ResultChosen = 1102;
    static constexpr int ResultCancel = 1103;
    static constexpr int ColumnCount = 7;
    static constexpr int KeyColumn = 6;
    static constexpr int MaxChosen = 3;
    static constexpr int CombinationBoxes = 4;
    // The branch whose styles the query lists.
    static constexpr const char *DefaultBranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

    using Runner = ClassRunner<CStyleNoQueryDlg>;

    struct StyleQueryRow
    {
        QString compStyleNo, custStyleNo, styleName, standard, description, key;
        int ticked = 0;
    };

    explicit CStyleNoQueryDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    // The window, or the installed run in its place.
    int DoModal();
    void OnFilterChanged();
    // Shows the style of the grid row: thumbnail and combinations, once per row.
    void ShowStyle(int row);
    void OnOK();

    QTableWidget *grid() const { return m_grid; }
    QLineEdit *companyFilter() const { return m_editCompany; }
    QLineEdit *customerFilter() const { return m_editCustomer; }
    QCheckBox *sameTaskBox() const { return m_chkSameTask; }
    QScrollBar *combinationScroll() const { return m_scroll; }
    CDocPictureBox *thumbnail() const { return m_thumbnail; }
    CDocPictureBox *combinationBox(int index) const { return m_boxes[index]; }

    // A style the list leaves out; empty leaves out rows with an empty key.
    QString m_strExcludeMID;
    // The chosen styles' keys after 1102, in key order.
    QStringList m_setChosenStyles;
    QList<StyleQueryRow> m_rows;
    // MID -> LID of the shown style's combination drawings.
    QMap<QString, QString> m_mapCombinations;
    int m_nShownRow = -1;
    // How often a style's pictures were read.
    int m_nStyleLoads = 0;

protected:
    bool OnInitDialog() override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupGrid();
    void LoadStyles();
    void CollectTickedRows();
    void CollectChosenStyles();
    void LoadCombinations(const QString &styleKey);
    void DrawCombinations();

    CSketchloomApp &m_app;
    QTableWidget *m_grid;
    QLineEdit *m_editCompany;
    QLineEdit *m_editCustomer;
    QCheckBox *m_chkSameTask;
    QScrollBar *m_scroll;
    CDocPictureBox *m_thumbnail;
    CDocPictureBox *m_boxes[CombinationBoxes];
};
