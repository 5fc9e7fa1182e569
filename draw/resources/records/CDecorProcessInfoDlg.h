// The decoration process dialog (1732, "图饰工艺信息"): a decoration's name, count, spacing
// and scale for the line-array tool. OK needs a name and ends with IDOK; the spacing is
// converted from the length unit the dialog was made with into layer units. In an inch unit
// the full-stop key opens the inch-fraction popup for the spacing and does nothing elsewhere.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <functional>

class QLineEdit;

class CDecorProcessInfoDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1732;
    static constexpr int NameId = 1591;
    static constexpr int CountId = 1592;
    static constexpr int SpacingId = 1046;
    static constexpr int ScaleId = 1593;
    static constexpr int ResultOk = 1;

    // Runs the inch-fraction popup modally; the chosen fraction is left in CZqMeasure::m_strlen.
    using FractionPopup = std::function<void(QWidget *parent)>;

    CDecorProcessInfoDlg(int lengthUnit, FractionPopup fractionPopup, QWidget *parent = nullptr);

    // Takes the four texts; without a name says so and stays open, else ends with IDOK.
    void OnOK();
    // The spacing text after the popup's fraction: appended to a plain number, else after "0".
    static QString SpacingWithFraction(const QString &spacing, const QString &fraction);

    QLineEdit *NameEdit() const { return m_pName; }
    QLineEdit *CountEdit() const { return m_pCount; }
    QLineEdit *SpacingEdit() const { return m_pSpacing; }
    QLineEdit *ScaleEdit() const { return m_pScale; }

    QString m_strName;
    double m_dSpacing = 0;
    int m_nCount = 0;
    double m_dScale = 0;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnFractionKey();

    int m_nLengthUnit;
    FractionPopup m_fractionPopup;
    QLineEdit *m_pName;
    QLineEdit *m_pCount;
    QLineEdit *m_pSpacing;
    QLineEdit *m_pScale;
};
