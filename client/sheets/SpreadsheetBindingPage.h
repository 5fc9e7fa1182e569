#pragma once

#include <QStringList>
#include <QWidget>

class ChoiceDelegate;
class QCheckBox;
class QPushButton;
class TPublicFrm;
class UploadedAttachmentGrid;

// Page 21 of the general dialog, "批量上传Excel文件": spreadsheets just uploaded (rows of
// JqFileStorage without an owner) are bound to sheets by number, a number that matches no
// sheet making a bare sheet of it. OK stores the bindings and deletes the user's unbound
// uploads of the day in one transaction; Cancel deletes those uploads; Esc leaves them.
class SpreadsheetBindingPage final : public QWidget
{
    Q_OBJECT
public:
    SpreadsheetBindingPage(TPublicFrm &frame, QWidget *parent);

    UploadedAttachmentGrid *cxGrid22() const { return m_grid; }
    QCheckBox *overwriteBox() const { return m_overwrite; }
    QPushButton *cxButton25() const { return m_ok; }
    QPushButton *cxButton26() const { return m_cancel; }
    // The rows bound by the last OK.
    int boundCount() const { return m_bound; }

    void cxTabSheet21Show();
    void Qry_XLScMemoValidate(int row);
    void cxButton25Click();
    void cxButton26Click();

    // The opener: the uploaded rows of the keys, the sheet numbers offered; the number of
    // rows bound after OK, -1 otherwise.
    static int BindSpreadsheets(TPublicFrm &dialog, const QString &caption, const QStringList &attachmentKeys,
                                const QStringList &sheetNumbers);

private:
    void bindToSheets();

    TPublicFrm &m_frame;
    UploadedAttachmentGrid *m_grid;
    ChoiceDelegate *m_numbers;
    QCheckBox *m_overwrite;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    int m_bound = 0;
};
