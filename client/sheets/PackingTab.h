#pragma once

#include "SheetRowsTab.h"

class ChoiceDelegate;
class QLabel;

// The editor's tab "包装/装箱/大烫要求": the sheet's packing, boxing and pressing
// requirements (JqPackImage) with one picture each, shown beside the list; while a row is
// edited a double click on its picture cell takes a picture file.
class PackingTab final : public SheetRowsTab
{
    Q_OBJECT
public:
    PackingTab(TSizeFrm &editor, QWidget *page);

    QLabel *picture() const { return m_picture; }
    void cxTabSheet9Show();
    // A double click on a row's cell of that field.
    void cellDoubleClicked(const QString &field);

protected:
    void fillNewRow() override;

private:
    void showCurrent();
    void takePictureFile();
    void viewPicture();

    ChoiceDelegate *m_kinds;
    QLabel *m_picture;
};
