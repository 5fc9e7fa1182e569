// The employee picker (dialog 743, "ERP员工表") of the user dialogs: the JqEmployee rows whose
// code and name contain the typed filters, the row clicked last handed to the owner by OK
// (two signals, 1087 and 1088, with the same record). Nothing is written.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSQLDataSetBase;
class QLineEdit;
class QPushButton;
class QTableWidget;

struct StruPersonInfo
{
    QString m_strName;
    QString m_strCode;
    QString m_strKey;
};

class CERPPersonneTableDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 743;
    static constexpr int CodeFilterId = 1311;
    static constexpr int NameFilterId = 1310;
    static constexpr int QueryButtonId = 1313;
    static constexpr int GridId = 1312;

    explicit CERPPersonneTableDlg(CSQLDataSetBase &data, QWidget *parent = nullptr);

    void OnQuery();
    // A data row (from 0) clicked; the header row is no person.
    void OnGridClick(int row);
    void OnGridDblClick(int row);
    void OnOK();

    QTableWidget *Grid() const { return m_grid; }
    const StruPersonInfo &Person() const { return m_person; }
    QString m_strCodeFilter;
    QString m_strNameFilter;

signals:
    // Messages 1087 and 1088: the chosen person, for the owner to copy.
    void personPicked(const StruPersonInfo &person);
    void personPicked2(const StruPersonInfo &person);

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillHeader();
    // Appends a row of the three read-only cells; false when the data set failed reading them.
    bool AppendPersonRow();

    CSQLDataSetBase &m_data;
    StruPersonInfo m_person;
    QLineEdit *m_codeFilter;
    QLineEdit *m_nameFilter;
    QPushButton *m_query;
    QPushButton *m_ok;
    QTableWidget *m_grid;
};
