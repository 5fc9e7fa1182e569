/*
 * Places the first point of a new pen line at a length along a curve, changed by a typed
 * increment. Typing, the other end box and the two step buttons all end in PlaceFromTexts, which
 * turns the text fields into lengths and calls PlaceStartPoint to rewrite the tool's pen curve.
 * The text fields are the working state, so they are read from the boxes before each placement.
 * The direction lives in the tool as placingForward, while the current curve and its index are
 * kept here.
 */
#include "CLinePositionDlg.h"

#include "draw/views/family/CZhiNengInPutDlg.h"

#include "CQoViewHost.h"
#include "CZqPenLineTool.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/ZqCurveGeometry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *NumberedEdit(QWidget *parent, int id)
{
    auto *edit = new QLineEdit(parent);
    SetControlId(edit, id);
    return edit;
}

// In a dialog, push buttons are auto-default unless told otherwise; switched off here, Enter in a
// text box does not step to another curve.
QPushButton *NumberedButton(QWidget *parent, int id, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

int LengthUnit(const CZqPenLineTool *tool)
{
    return tool->Host().LengthUnit();
}

} // namespace

CLinePositionDlg::CLinePositionDlg(CZqPenLineTool *lineTool, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), view(toolView), tool(lineTool),
      incrementEdit(NumberedEdit(this, 1438)),
      nextButton(NumberedButton(this, 1043, QStringLiteral("下一条"))),
      previousButton(NumberedButton(this, 1042, QStringLiteral("上一条"))),
      lengthEdit(NumberedEdit(this, 1344)), otherEndCheck(new QCheckBox(QStringLiteral("另一端"), this))
{
    setWindowTitle(QStringLiteral("画线定位"));
    SetControlId(otherEndCheck, 1199);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("长度："), this), 0, 0);
    grid->addWidget(lengthEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("增量："), this), 1, 0);
    grid->addWidget(incrementEdit, 1, 1);
    grid->addWidget(otherEndCheck, 2, 0);
    grid->addWidget(previousButton, 2, 1);
    grid->addWidget(nextButton, 2, 2);
    auto *buttons = new QDialogButtonBox(this);
    SetControlId(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), 1);
    SetControlId(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), 2);
    grid->addWidget(buttons, 0, 2, 2, 1);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLinePositionDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLinePositionDlg::reject);
    // textEdited fires for the user's typing and not for setText, so code that changes the
    // increment itself has to call OnEditChange.
    connect(incrementEdit, &QLineEdit::textEdited, this, &CLinePositionDlg::OnEditChange);
    connect(otherEndCheck, &QCheckBox::clicked, this, &CLinePositionDlg::OnOtherEnd);
    connect(previousButton, &QPushButton::clicked, this, &CLinePositionDlg::OnPrevious);
    connect(nextButton, &QPushButton::clicked, this, &CLinePositionDlg::OnNext);
    incrementEdit->installEventFilter(this);
    lengthEdit->installEventFilter(this);
}

bool CLinePositionDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    lengthEdit->setText(lengthText);
    incrementEdit->setText(incrementText);
    // curveCount has to be set before the dialog opens. With a single curve there is nothing to
    // step to.
    previousButton->setEnabled(curveCount != 1);
    nextButton->setEnabled(curveCount != 1);
    // The length is measured from the curve and the clicked point, so it is shown but not typed.
    lengthEdit->setEnabled(false);
    return true;
}

void CLinePositionDlg::ReadTexts()
{
    lengthText = lengthEdit->text();
    incrementText = incrementEdit->text();
}

void CLinePositionDlg::PlaceStartPoint(const CZqCurve &along, double length, double increment)
{
    if (along.GetPtSize() == 0 || !tool)
        return;
    const double total = GetCurveLength(&along);
    // With a length of 30 and an increment of 20 the point lies at 50 going forward and at 10
    // going the other way.
    const double d = tool->placingForward ? length + increment : length - increment;
    CZqPoint start = clickPoint;
    // Going forward the distance is tested against the curve's length, the other way against 0. On
    // a curve of length 100, length 30 and increment 80 give 110, so start keeps the clicked
    // point.
    if ((tool->placingForward && d <= total) || (!tool->placingForward && d >= 0.0)) {
        PT_ON_CURVE_INFO at;
        start = GetCurvePartPoint(&along, d, at);
        // Leaves before the pen curve is cleared, so a failed lookup keeps the previous start
        // point.
        if (start.IsInfPt())
            return;
    }
    start.z = 0.0;
    CZqCurve &pen = tool->PenCurve();
    // The start point replaces whatever the pen curve held; repeated edits do not pile up points.
    pen.Clear();
    pen.Add(start, 1);
}

void CLinePositionDlg::PlaceFromTexts()
{
    const int unit = LengthUnit(tool);
    PlaceStartPoint(curve, CZqMeasure::LenToPixel(unit, lengthText),
                    CZqMeasure::LenToPixel(unit, incrementText));
    if (view)
        view->update();
    if (tool)
        tool->Refresh();
}

void CLinePositionDlg::OnEditChange()
{
    ReadTexts();
    PlaceFromTexts();
}

void CLinePositionDlg::OnOtherEnd()
{
    ReadTexts();
    // Flips the direction and keeps the measured length, so the same increment is now taken off
    // instead of added, or the reverse.
    if (tool)
        tool->placingForward = !tool->placingForward;
    PlaceFromTexts();
}

void CLinePositionDlg::StepCurve(int step)
{
    ReadTexts();
    if (!tool || curveCount <= 0 || tool->GetStartCurves().isEmpty())
        return;
    const int count = static_cast<int>(tool->GetStartCurves().size());
    // The second addition keeps the index from going negative, since % keeps the sign in C++. With
    // three curves, a step of -1 from index 0 gives 2, and a step of 1 from index 2 gives 0.
    curveIndex = ((curveIndex + step) % count + count) % count;
    curve = tool->GetStartCurves().at(curveIndex);
    // The length from the curve's begin point to the click, measured anew because the same click
    // lies at another length on each curve.
    const double length = GetCurvePartLength(&curve, curve.GetCurBeginPt(), clickPoint, -1.0);
    lengthText = CZqMeasure::lenunit(LengthUnit(tool), 0, length, 1);
    // PlaceFromTexts works from lengthText, so the start point follows the length as it is shown.
    // The typed increment is kept for the new curve.
    lengthEdit->setText(lengthText);
    tool->placingForward = 1;
    PlaceFromTexts();
}

void CLinePositionDlg::AppendFraction(QLineEdit *edit)
{
    // Closed without a pick, the popup leaves the typed text as it is.
    if (fractionPopup.DoModal() == QDialog::Accepted) {
        edit->setText(CZhiNengInPutDlg::WithInchFraction(edit->text(), CZqMeasure::m_strlen));
        // setText does not emit textEdited, so the new increment is applied by hand.
        OnEditChange();
    }
    edit->setFocus();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

bool CLinePositionDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // The filter runs before the box handles the key, so these texts are still the ones from
        // before this key press.
        ReadTexts();
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // The full stop and the keypad's decimal key both arrive as Key_Period.
        if (edit && key->key() == Qt::Key_Period && LengthUnit(tool) > 1) {
            AppendFraction(edit);
            // Eats the key, so no point is typed beside the fraction. In the other units the key
            // goes on to the box as a normal decimal point.
            return true;
        }
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
