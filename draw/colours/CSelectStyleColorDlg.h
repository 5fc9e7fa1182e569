// The dialog that adds colour schemes to a style (dialog 395): the library colours the style
// does not use yet, narrowed by colour number, Chinese or English name; each ticked colour
// becomes a colour-scheme drawing, a copy of the style task's stored drawing labelled with it.
// It ends with 1102 after OK. Openers give the style task's record key, stored file name, style
// and design task, or leave them for the active drawing's. Tests put their own run in place
// of the window.
#pragma once

#include "ColourContext.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

class CSelectStyleColorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 395;
    static constexpr int ResultAdded = 1102;
    static constexpr int ResultCancel = 1103;
    static constexpr int GridId = 1126;
    static constexpr int NumberFilterId = 1371, ChineseFilterId = 1117, EnglishFilterId = 1118;
    static constexpr int TickColumn = 5;
    // Normal cells' background (red 255, green 255, blue 224).
    static constexpr unsigned CellBackground = 0xE0FFFF;

    using Runner = ClassRunner<CSelectStyleColorDlg>;

    explicit CSelectStyleColorDlg(ColourContext &context, QWidget *parent = nullptr);

    // The window, or the installed run in its place.
    int DoModal();
    // OK: one colour-scheme drawing per ticked colour, then 1102.
    void OnOK();

    QString m_strProductStyleMID;
    QString m_strStyleFileName;
    QString m_strStyleMID;
    QString m_strDesignTaskMID;
    // The ticked colours in the order ticked (colour number, names, packed colour).
    QList<NearestColour> m_pickedColours;
    QTableWidget *m_pGrid;
    QLineEdit *m_pNumberFilter;
    QLineEdit *m_pChineseFilter;
    QLineEdit *m_pEnglishFilter;

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    // Lists the colours the style lacks whose column holds the text (no column: all of them).
    void ListColours(const QString &column, const QString &text);
    void OnSearch(QLineEdit *box);
    void OnItemChanged(QTableWidgetItem *item);
    QString StyleKey() const;

    ColourContext &m_context;
    bool m_bFilling = false;
};
