#pragma once

#include <QWidget>

class ClientDataSet;
class DataSetGrid;
class QLabel;
class QLineEdit;
class QSplitter;
class TPublicFrm;

// Page 7 of the general dialog: the template sheets of the branch, filtered by what the
// three boxes contain (taken literally) and ordered by the box changed last, with the
// style picture of the current sheet beside the list when its pane is open.
class SheetPickPage final : public QWidget
{
    Q_OBJECT
public:
    SheetPickPage(TPublicFrm &frame, QWidget *parent);
    ~SheetPickPage() override;

    ClientDataSet &Qry_TempList() const { return *m_sheets; }
    DataSetGrid *grid() const { return m_grid; }
    QLineEdit *sheetNoBox() const { return m_sheetNo; }
    QLineEdit *styleNoBox() const { return m_styleNo; }
    QLineEdit *styleNameBox() const { return m_styleName; }
    QSplitter *pictureSplitter() const { return m_splitter; }
    QLabel *picture() const { return m_picture; }
    // The MID of the current sheet; empty without one.
    QString chosenKey() const;

    void cxTabSheet8Show();
    void FilterTemplateList();
    // Page 5's list, without the filter boxes: the sheets that have no drawing of the
    // ticked kinds ("规格图" Spec, "缝制样式图" WorkUp), none when neither is ticked.
    void ListSheetsLacking(bool spec, bool workUp);
    // "确 定(&O)", Enter and a double-click on a row (on page 5 a stored sheet is picked).
    void confirm();
    // "查看": the current sheet in the sheet editor.
    void viewSheet();
    // The style picture in the picture viewer, captioned with the sheet number.
    void ImageEnDBView1DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pictureOpen() const;
    void showPicture();

    TPublicFrm &m_frame;
    ClientDataSet *m_sheets;
    ClientDataSet *m_pictures;
    DataSetGrid *m_grid;
    QWidget *m_filters;
    QLineEdit *m_sheetNo;
    QLineEdit *m_styleNo;
    QLineEdit *m_styleName;
    QSplitter *m_splitter;
    QLabel *m_picture;
    QString m_orderColumn;
};
