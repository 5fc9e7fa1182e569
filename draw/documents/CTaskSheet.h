// A property sheet of File > New: its pages in tabs with OK and Cancel, the kind of the page
// that became active last (each page writes it), and a page's request to end the sheet with a
// result of its own.
#pragma once

#include <QDialog>

class CTaskSheetPage;
class QTabWidget;

class CTaskSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CTaskSheet(const QString &caption, QWidget *parent = nullptr);

    // Adds the page as the next tab, captioned with the page's title.
    void AddPage(CTaskSheetPage *page);
    // Shows the sheet modally: 1 (OK), 2 (Cancel) or the result a page ended it with.
    int DoModal();
    void EndSheet(int result) { done(result); }
    void SetActivePage(int index);
    CTaskSheetPage *ActivePage() const;
    QTabWidget *tabs() const { return m_tabs; }
    void reject() override;

    // The kind of the page that became active last.
    int m_nPageKind = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnPageActivated(int index);

    QTabWidget *m_tabs;
};
