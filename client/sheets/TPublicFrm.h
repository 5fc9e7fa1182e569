#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class AttachmentCategoryPage;
class BasicColourPage;
class BasicSizePage;
class BindSheetPage;
class DesignFilePage;
class NewDrawingSheetPage;
class NewSheetPage;
class QStackedWidget;
class RemarkPage;
class SheetPickPage;
class SpreadsheetBindingPage;
class TypeTreePage;

// The general dialog that serves many small tasks on pages whose tabs are hidden: the
// opener sets the page and its inputs, shows the dialog modally and reads the results.
// Built so far: the attachment category (0), the category tree (1), the new drawings' sheet (5),
// the remark (6), the sheet picking (7), the basic sizes (10) and colours (17), the spreadsheet
// batch binding (21), the sheet binding (22), the new sheet and the design-file name (27,
// sub-pages 0 and 1) and the upkeep view of both lists side by side.
class TPublicFrm final : public QDialog
{
    Q_OBJECT
public:
    enum Page
    {
        AttachmentKindPage = 0,
        CategoryTreePage = 1,
        NewCraftPage = 5,
        RemarkEditPage = 6,
        SheetPickingPage = 7,
        BasicSizesPage = 10,
        BasicColoursPage = 17,
        SpreadsheetBatchPage = 21,
        BindPage = 22,
        CopyPage = 27,
        // "选择颜色尺码": both basic lists for upkeep, nothing picked.
        ColourSizeUpkeepPage = 28,
        PageCount = 29
    };

    explicit TPublicFrm(SheetServices services, QWidget *parent = nullptr);
    ~TPublicFrm() override;

    // Inputs, set before showing.
    int iShowPage = 0;
    QString sRootName;
    bool bShowSelList = false;
    int iPickLevel = -1;
    bool bNewSheet = false;
    bool bOpenMore = false;
    QString sFileExt;
    QString sSizeList;
    // Result of page 5.
    bool bPickExisting = false;

    QStringList Ary_Txt;
    const SheetServices &services() const { return m_services; }
    QStackedWidget *cxPageControl1() const { return m_pages; }
    TypeTreePage &treePage() const { return *m_tree; }
    SheetPickPage &sheetPage() const { return *m_sheets; }
    RemarkPage &remarkPage() const { return *m_remark; }
    BasicSizePage &sizePage() const { return *m_sizes; }
    BasicColourPage &colourPage() const { return *m_colours; }
    // Page 27's sub-pages: 0 the new sheet, 1 the design file.
    QStackedWidget *cxPageControl3() const { return m_copyPages; }
    NewSheetPage &newSheetPage() const { return *m_newSheet; }
    DesignFilePage &designFilePage() const { return *m_designFile; }
    NewDrawingSheetPage &newDrawingSheetPage() const { return *m_newDrawing; }
    BindSheetPage &bindPage() const { return *m_bind; }
    AttachmentCategoryPage &categoryPage() const { return *m_category; }
    SpreadsheetBindingPage &spreadsheetPage() const { return *m_spreadsheets; }

    // Refuses to close (message 37) while a basic colour is being added or edited; closing the
    // window and Esc both ask it (QDialog closes through reject).
    bool FormCloseQuery();
    void reject() override;

    // Opens the category tree of the root for editing (tool bar shown), captioned.
    static void EditCategoryTree(const SheetServices &services, QWidget *parent, const QString &caption,
                                 const QString &rootName);
    // "选择颜色尺码": the basic colours (left) and sizes (right) for upkeep.
    static void KeepColoursAndSizes(const SheetServices &services, QWidget *parent, const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitMessages();
    void FormShow();
    void FormResize();
    bool FormKeyPress(int key);
    void showUpkeepPage();

    SheetServices m_services;
    QStackedWidget *m_pages;
    QList<QWidget *> m_pageWidgets;
    TypeTreePage *m_tree;
    SheetPickPage *m_sheets;
    RemarkPage *m_remark;
    BasicSizePage *m_sizes;
    BasicColourPage *m_colours;
    QStackedWidget *m_copyPages;
    NewSheetPage *m_newSheet;
    DesignFilePage *m_designFile;
    NewDrawingSheetPage *m_newDrawing;
    BindSheetPage *m_bind;
    AttachmentCategoryPage *m_category;
    SpreadsheetBindingPage *m_spreadsheets;
    QWidget *m_upkeep;
};
