// What the two pages that start the drawings of an issued template sheet share: the list of
// the sheets issued to the current user as designer, the check boxes of the drawing kinds and
// the creation of those drawings. The spec and sewing-style drawings start as copies of the
// stored drawing of the sheet's style, each in a working folder of its own, and are bound to
// no row until their first save stores them as the sheet's own drawings; the process-flow
// drawing starts empty.
#pragma once

#include "CTaskSheetPage.h"

#include <QStringList>

class QCheckBox;
class QTableWidget;

class CTemplateTaskPage : public CTaskSheetPage
{
    Q_OBJECT

public:
    // The result a double click ends the sheet with.
    static constexpr int DoubleClickResult = 4;
    static constexpr int ColumnCount = 27;

    // Creates the checked kinds of drawing for the row clicked last; nothing without one.
    void CreateTaskDocuments();
    // A click on the list: the row, -1 beside the rows.
    void OnTemplateClick(int row);
    // A double click on the list: ends the sheet with 4 and creates the drawings of that
    // row with the kinds the boxes show; a row outside the list is ignored.
    void OnTemplateDblClick(int row);
    void OnSpecCheck() { m_bSpec = !m_bSpec; }
    void OnSewingCheck() { m_bSewing = !m_bSewing; }
    void OnProcessCheck() { m_bProcess = !m_bProcess; }

    QTableWidget *list() const { return m_listTemplates; }
    QCheckBox *specBox() const { return m_chkSpec; }
    QCheckBox *sewingBox() const { return m_chkSewing; }

    // MID of each listed template sheet, index = list row.
    QStringList m_arTemplateKeys;
    // The number and style name of the sheet last used to create drawings.
    QString m_strTempletNo;
    QString m_strStyleName;
    int m_nSelected = -1;
    int m_bSpec = 0;
    int m_bSewing = 0;
    int m_bProcess = 0;

protected:
    struct Controls
    {
        int templateId;
        const char *caption;
        int listId;
        int specId;
        int sewingId;
    };
    CTemplateTaskPage(const Controls &controls, QWidget *parent);

    // The language texts, the list's columns and rows, the boxes ticked as the page opens.
    void OnInitDialog() override;
    // The process-flow box of the page; none when the page has none.
    virtual QCheckBox *processBox() const { return nullptr; }

    QTableWidget *m_listTemplates;
    QCheckBox *m_chkSpec;
    QCheckBox *m_chkSewing;

private:
    struct Kinds
    {
        bool spec, sewing, process;
    };
    void SetupList();
    void LoadTemplates();
    void CreateDocuments(int row, Kinds kinds, bool endSheet);
    bool eventFilter(QObject *watched, QEvent *event) override;
};
