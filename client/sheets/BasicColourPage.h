#pragma once

#include "ClientDataSet.h"

#include <QWidget>

class DataSetGrid;
class EditPanel;
class ListEditBar;
class QLabel;
class QPushButton;
class TPublicFrm;

// Page 17 of the general dialog, "基本颜色": the basic colours with a tick column, kept
// (each posted row is written at once) and picked. Ticks live in this page only.
class BasicColourPage final : public QWidget
{
    Q_OBJECT
public:
    BasicColourPage(TPublicFrm &frame, QWidget *parent);
    ~BasicColourPage() override;

    // Set by the caller before the page is shown: only the colours it accepts are listed.
    ClientDataSet::Filter colourFilter;

    ClientDataSet &Qry_BasicColor() const { return *m_colours; }
    DataSetGrid *colourGrid() const { return m_grid; }
    ListEditBar *toolBar() const { return m_bar; }
    EditPanel *editPanel() const { return m_panel; }
    QLabel *swatch() const { return m_swatch; }
    QWidget *listPane() const { return m_listPane; }
    QWidget *buttons() const { return m_buttons; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The page's width that shows every column of the list whole.
    int listWidth() const;
    // The data-set rows of the ticked colours in list order.
    QList<int> tickedRows() const;
    bool editing() const;

    void cxTabSheet19Show();
    void tb_ColorAddClick();
    void tb_ColorEditClick();
    void tb_ColorDelClick();
    void tb_ColorSaveClick();
    void tb_ColorCancelClick();
    // "C": the colour dialog's choice (invalid: cancelled) becomes the swatch and iColType.
    void cxButton22Click();
    // The choice the colour dialog returns; tests answer it.
    std::function<QColor(const QColor &current)> chooseColour;

    // iColType holds a Windows colour value: red in the low byte, then green, then blue.
    static int ColourValue(const QColor &colour);
    static QColor ColourOf(const QVariant &value);

private:
    void openColours();
    void setEditState(bool editing);
    void showSwatch(const QVariant &value);

    TPublicFrm &m_frame;
    ClientDataSet *m_colours;
    DataSetGrid *m_grid;
    ListEditBar *m_bar;
    EditPanel *m_panel;
    QLabel *m_swatch;
    QWidget *m_listPane;
    QWidget *m_buttons;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QVariant m_chosenColour;
};
