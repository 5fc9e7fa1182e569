// The punch-hole type dialog (1613 "设置打孔类型") of the punch-hole tool: the hole type, its
// seven sizes as texts with their sliders, and "默认孔形不显示对话框", which places later holes
// without the dialog. Every change rebuilds the tool's preview at the click point and the view
// redraws. Typed texts act as they are edited, sliders as they move under the user's hand;
// texts a handler writes and slider positions set by the dialog act on nothing.
#pragma once

#include "CInchFractionDlg.h"
#include "PunchHoleGeometry.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"
#include "kernel/CZqPoint.h"

#include <array>

class CZqDaKongTool;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSlider;

class CPunchHoleTypeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1613;
    static constexpr int kZeroRadiusMessage = 61711;
    static constexpr int kFlatSupportMessage = 61712;
    static constexpr int kHalfSupportMessage = 61713;
    static constexpr int kStarCountMessage = 61714;
    // The seven values in the order the builders take them.
    enum Value
    {
        Radius = 0,
        Support,
        Length,
        Width,
        Side,
        Count,
        Angle,
        ValueCount
    };

    using Runner = ClassRunner<CPunchHoleTypeDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CPunchHoleTypeDlg>::Set(std::move(runner)); }

    CPunchHoleTypeDlg(CZqDaKongTool *engine, QWidget *view);

    // The installed runner, else the window modally; the number of the button that closed it.
    int Run();

    // The values as the builders take them (d0..d6).
    PunchHoleParams Params() const { return values; }
    void SelectType(int holeType);
    // The edit handlers, in the order RecomputeAll runs them.
    void OnRadiusEdited();
    void OnSupportEdited();
    void OnLengthEdited();
    void OnWidthEdited();
    void OnSideEdited();
    void OnCountEdited();
    void OnAngleEdited();
    void RecomputeAll();
    void OnSliderMoved(int value);
    void OnOK();

    CZqDaKongTool *engine;
    QWidget *view;
    CZqPoint clickPoint;
    int unit = 0;
    int type = 0;
    int skipDialog = 0;
    PunchHoleParams values{0.15, 0.0, 0.0, 0.0, 3.0, 5.0, 0.0};
    std::array<QLineEdit *, ValueCount> edits{};
    std::array<QSlider *, ValueCount> sliders{};
    std::array<QRadioButton *, 6> typeButtons{};
    QCheckBox *skipCheck;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Rebuild(bool starAtLeastFive = false);
    // Shows the text in the value's edit without running its handler.
    void SetText(Value value, const QString &text);
    QString Text(Value value) const;
    double LayerLength(Value value) const;
    // The stored value as text, the default when it is 0.
    QString Stored(double value, const char *fallback) const;
    void SetSliderQuietly(Value value, int minimum, int maximum, int position);
    // Support against the width (flat) or the diameter (half); resetText on a refusal.
    void CheckSupport(const char *resetText);
    void AppendInchFraction(Value value);

    CInchFractionDlg fractionPopup;
};
