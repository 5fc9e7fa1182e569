// The one-line input of the Pantone colour card (dialog 667 "Pantone色系"), in one of four
// modes: a new series, a new name for a series (its bound colours follow), the series to bind
// colours to (handed back, nothing written), and a colour's custom colour number. It ends
// with OK only after the input was checked and, in the writing modes, stored.
#pragma once

#include "draw/dialogs/CResizableDialog.h"

#include <QMap>

class ColourContext;
class QComboBox;
class QLabel;
class QLineEdit;

class CPantoneSeriesDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 667;
    static constexpr int SeriesCombo = 1177;
    static constexpr int ComboLabel = 1243;
    static constexpr int EditLabel = 1244;
    static constexpr int InputEdit = 1116;
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int ResultOk = 1;

    enum Mode
    {
        NewSeries = 1,
        RenameSeries = 2,
        ChooseSeries = 3,
        CustomColourNo = 4
    };

    explicit CPantoneSeriesDlg(ColourContext &context, QWidget *parent = nullptr);

    int DoModal();

    int m_nMode = 0;
    // Rename input.
    QString m_strSeriesMID;
    QString m_strSeriesName;
    // Choice.
    QString m_strChosenMID;
    QString m_strChosenName;
    // Custom number input and, after OK, the typed number.
    QString m_strColourMID;
    QString m_strCustomNo;

    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    void FillSeriesCombo();
    void Refuse(const QString &message);

    ColourContext &m_context;
    QString m_strRootMID;
    QMap<QString, QString> m_nameByMID;
    QComboBox *m_combo;
    QLabel *m_comboLabel;
    QLabel *m_editLabel;
    QLineEdit *m_edit;
};
