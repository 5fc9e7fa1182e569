#pragma once

#include "FourGridQueries.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class BrowseListPane;
class BrowsePager;
class BrowseVariables;
class FieldPictureView;
class ClientDataSet;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SheetLayoutControl;

namespace qelvo::ado {
class Connection;
}

// What the four-grid view takes from the data browser window.
struct FourGridContext
{
    qelvo::ado::Connection *connection = nullptr;
    BrowseVariables *variables = nullptr;
    BrowsePager *pager = nullptr;
    const QStringList *formTexts = nullptr;
    // The page list of the four-grid condition; the row count.
    std::function<void()> fillPageList = [] {};
    // The window caption for the function (title prefix, " - ", the button's caption).
    std::function<void()> showTitle = [] {};
    std::function<void(const QString &)> warn = [](const QString &) {};
    std::function<void(const QString &)> reportFailure = [](const QString &) {};
    // Back to the row of the key, the row handler run once.
    std::function<void(ClientDataSet &, const QString &)> locateRow = [](ClientDataSet &, const QString &) {};
    // The current row of a pattern-file list double-clicked.
    std::function<void(ClientDataSet &)> openFile = [](ClientDataSet &) {};
    // The jump cells "转至板单" of the sheet table and "转至版型开发" of the pattern files.
    std::function<void()> jumpToSheet = [] {};
    std::function<void()> jumpToFile = [] {};
    // The sheet editor on the four-grid sheet (the sheet table's Column2).
    std::function<void()> openSheetEditor = [] {};
    // The four-grid sheet changed (its key; empty without a row).
    std::function<void(const QString &)> sheetChanged = [](const QString &) {};
};

// Function 3 of the data browser: the style tree of all template sheets beside either the
// product-picture cards of a category or series (with the paging and query bar) or the four
// panels of one style (the sheet, its pictures, its pattern files and process drawings).
class FourGridPage final : public QWidget
{
    Q_OBJECT
public:
    // Form text of a command that needs a current row.
    static constexpr int NoRowText = 218;

    explicit FourGridPage(FourGridContext context, QWidget *parent = nullptr);
    ~FourGridPage() override;

    ClientDataSet &Qry_ProductPic() const { return *m_productPic; }
    ClientDataSet &Qry_1() const { return *m_pictures; }
    ClientDataSet &Qry_2() const { return *m_style; }
    ClientDataSet &Qry_3() const { return *m_drawings; }
    ClientDataSet &Qry_4() const { return *m_patterns; }
    ClientDataSet &Qry_Accompany() const { return *m_accompany; }

    QToolButton *LBtn_Template; // a new drawing file without sheet
    QTreeWidget *TreeView_Style;
    QLineEdit *cxButtonEdit1;
    QStackedWidget *cxPageControl3;
    QWidget *cxTabSheet9;
    QWidget *cxTabSheet1;
    QWidget *queryBar;
    QCheckBox *cxCheckBox4;
    QComboBox *cxComboBox3;
    QCheckBox *cxCheckBox5;
    QCheckBox *cxCheckBox6;
    QDateEdit *cxDateEdit3;
    QCheckBox *cxCheckBox7;
    QDateEdit *cxDateEdit4;
    QPushButton *cxButton6;
    BrowseListPane *cxGrid4;
    QSplitter *panels;
    QLabel *dxDockPanel_Template;
    QTabWidget *PgCntrl_Templete;
    QSplitter *cxSplitter7;
    BrowseListPane *cxGrid_Template;
    BrowseListPane *cxGrid11;
    SheetLayoutControl *LayoutControl_Template;
    FieldPictureView *ImageEnDBView3; // the four-grid sheet's style picture
    QToolButton *Img1;                // "转至板单信息" over the picture while the pointer is on it
    QPushButton *cxButton9;           // "跳转" under the picture
    QWidget *materialsTab;            // "面料辅料": the material panel stands here in this function
    QTabWidget *PgCntrl_Style;
    BrowseListPane *productPictures; // ImageEnDBView2
    BrowseListPane *cxGrid_CAD;
    QLabel *ImageEnDBView6; // the current pattern file's thumbnail
    BrowseListPane *cxGrid_Design;

    void LoadStyleTree();
    void SelectStyleNode(const QString &category, const QString &series, int depth, const QString &styleNo);
    // The tree again with its selection; or, with firstWhenNone, its first node when none
    // was selected (the function's refresh).
    void RefreshStyleTree(bool firstWhenNone = true);
    void TreeView_StyleChange();
    // The selected node's change handler again (nothing without a selected node).
    void RerunStyleSelection();
    void OpenStyleFiles(const SqlFragment &drawingCondition, const SqlFragment &patternCondition);
    FourGridQueries::QueryBar queryBarState() const;

    void cxTabSheet8Show();
    // A later visit of the function: the cards focused, or the style's panels again.
    void Revisit();
    // The paging bar stands above the cards while the function is shown.
    void holdPagingBar(QWidget *bar);
    void showQueryBar(bool shown);

    void cxButtonEdit1PropertiesButtonClick();
    void cxCheckBox4Click();
    void cxCheckBox6Click();
    void cxCheckBox7Click();
    void cxButton6Click();
    void cxGrid4DBCardView1CellDblClick();
    // "查看" of the accompanying pieces (also their double-click): the piece's picture.
    void N_ViewAccompanyClick();
    // The accompanying pieces of the four-grid sheet again (none without a sheet).
    void RefreshAccompanyingPieces();
    // The sheet's style picture double-clicked: the picture large.
    void ImageEnDBView3DblClick();
    // The pattern file's thumbnail double-clicked: its preview picture.
    void ImageEnDBView6DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTree();
    void buildCards();
    void buildPanels();
    void connectControls();
    void showSheetsOf(const SqlFragment &styleCondition);
    void showStyle(QTreeWidgetItem *styleNode);
    void Qry_2AfterScroll();
    void showPatternThumbnail();
    void showSearchPrompt();
    bool open(ClientDataSet &dataSet, const SqlFragment &statement);
    QString text(int index) const;
    void selectWithoutChange(QTreeWidgetItem *item);

    FourGridContext m_context;
    std::unique_ptr<ClientDataSet> m_productPic;
    std::unique_ptr<ClientDataSet> m_pictures;
    std::unique_ptr<ClientDataSet> m_style;
    std::unique_ptr<ClientDataSet> m_drawings;
    std::unique_ptr<ClientDataSet> m_patterns;
    std::unique_ptr<ClientDataSet> m_accompany;
    QMetaObject::Connection m_styleRowHandler;
};
