#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class TPublicFrm;

// Page 22 of the general dialog, "绑定": a sheet number (typed, picked from the stored ones or
// made by "生成" from the numbering rule) and a style number for a file. For a new sheet
// (bNewSheet) OK refuses a number already stored (89), an empty style number (46) and, unless
// flag b2 allows several sheets a style, a style another sheet uses (24); for a stored sheet it
// offers the sheet's own style number when the typed one differs (90).
class BindSheetPage final : public QWidget
{
    Q_OBJECT
public:
    BindSheetPage(TPublicFrm &frame, QWidget *parent);

    QComboBox *cxComboBox3() const { return m_number; }
    QLineEdit *cxTextEdit7() const { return m_style; }
    QPushButton *cxButton35() const { return m_make; }
    QPushButton *cxButton27() const { return m_ok; }

    void cxTabSheet22Show();
    void cxButton35Click();
    void cxComboBox3PropertiesCloseUp(int index);
    void cxButton27Click();

    // The opener: a new sheet's numbers, both prefilled; true on OK with the typed ones.
    static bool BindSheetNumber(TPublicFrm &dialog, const QString &caption, bool numberButton,
                                QString &sheetNo, QString &styleNo);

private:
    QString storedStyleOf(const QString &sheetNo) const;
    void refuseAt(QWidget *box, int message);

    TPublicFrm &m_frame;
    QComboBox *m_number;
    QLineEdit *m_style;
    QPushButton *m_make;
    QPushButton *m_ok;
};
