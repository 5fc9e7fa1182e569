#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QTabWidget;
class TPublicFrm;
struct NewDrawingSheetChoice;

// Page 5 of the general dialog, "新增工艺开发": the kinds of the new drawings ("缝制样式图",
// "规格图", both ticked at first) and their sheet, either a new one described on the tab
// "新建板单" (the new-sheet page, moved here, with its size file) or a stored sheet that still
// lacks a drawing of the ticked kinds, picked on "选择板单" (the sheet-picking page's list and
// picture, moved here).
class NewDrawingSheetPage final : public QWidget
{
    Q_OBJECT
public:
    NewDrawingSheetPage(TPublicFrm &frame, QWidget *parent);

    QCheckBox *workUpBox() const { return m_workUp; }
    QCheckBox *specBox() const { return m_spec; }
    QTabWidget *cxPageControl6() const { return m_tabs; }
    QLabel *cxLabel8() const { return m_hint; }
    bool kindTicked() const;

    void cxTabSheet6Show();
    void cxCheckBox3Click();
    // The dialog's size for the shown tab.
    void fitDialog();

    // The opener: true on OK with the choice; the new-sheet page's fields prefill nothing.
    static bool ChooseNewDrawingSheet(TPublicFrm &dialog, const QString &caption,
                                      NewDrawingSheetChoice &choice);

private:
    TPublicFrm &m_frame;
    QCheckBox *m_workUp;
    QCheckBox *m_spec;
    QTabWidget *m_tabs;
    QWidget *m_newTab;
    QWidget *m_pickTab;
    QLabel *m_hint;
};
