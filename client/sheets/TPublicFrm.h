#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class QStackedWidget;
class SheetPickPage;
class TypeTreePage;

// The general dialog that serves many small tasks on pages whose tabs are hidden: the
// opener sets the page and its inputs, shows the dialog modally and reads the results.
// Built so far: the category-tree page (1) and the sheet-picking page (7).
class TPublicFrm final : public QDialog
{
    Q_OBJECT
public:
    enum Page
    {
        CategoryTreePage = 1,
        SheetPickingPage = 7,
        PageCount = 28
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

    // Opens the category tree of the root for editing (tool bar shown), captioned.
    static void EditCategoryTree(const SheetServices &services, QWidget *parent, const QString &caption,
                                 const QString &rootName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void InitMessages();
    void FormShow();
    bool FormKeyPress(int key);

    SheetServices m_services;
    QStackedWidget *m_pages;
    TypeTreePage *m_tree;
    SheetPickPage *m_sheets;
};
