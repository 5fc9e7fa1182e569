/*
 * Turns the user's typing, slider moves and ticks into fields of the corner dart tool and has the
 * tool build the dart again after each. A typed value is stored twice, in the tool and as the base
 * its slider adds to, and a slider move writes base plus offset to the tool and the box. After the
 * build, the readouts are measured from the legs the tool now holds, so Rebuild has to run before
 * UpdateReadouts. The handlers do nothing to the dart while there is no tool.
 */
#include "CCornerDartPane.h"

#include "CQoViewHost.h"
#include "CZqCornerDartTool.h"
#include "DartGeometry.h"

#include "draw/dialogs/ControlId.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// One slider position in the kernel's length, not in the unit shown in the box: the range of -10
// to 10 positions moves a value by -1.0 to 1.0 at most.
constexpr double kSliderStep = 0.1;

QLineEdit *DartEdit(QWidget *parent, int id, bool readOnly = false)
{
    auto *edit = new QLineEdit(parent);
    SetControlId(edit, id);
    edit->setReadOnly(readOnly);
    return edit;
}

// The range is set before the value, and both before the constructor connects anything, so
// creating the slider starts no build.
QSlider *DartSlider(QWidget *parent, int id)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    SetControlId(slider, id);
    slider->setRange(-CCornerDartPane::SliderRange, CCornerDartPane::SliderRange);
    slider->setValue(0);
    return slider;
}

QCheckBox *DartCheck(QWidget *parent, int id, const QString &text)
{
    auto *check = new QCheckBox(text, parent);
    SetControlId(check, id);
    return check;
}

// A slider between its end labels.
QWidget *SliderWithEnds(QWidget *parent, QSlider *slider)
{
    // The slider arrives as a child of the pane; adding it to this layout makes the row its
    // parent, and the row then owns and deletes it.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("－10"), row));
    layout->addWidget(slider, 1);
    layout->addWidget(new QLabel(QStringLiteral("10"), row));
    return row;
}

// Goes through the tool without a test, so callers check the tool first.
int DartUnit(const CZqCornerDartTool *tool)
{
    return tool->Host().LengthUnit();
}

} // namespace

CCornerDartPane::CCornerDartPane(CZqCornerDartTool *dartTool, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), view(toolView), tool(dartTool),
      widthEdit(DartEdit(this, 1081)), lengthEdit(DartEdit(this, 1344)), widthSlider(DartSlider(this, 1364)),
      lengthSlider(DartSlider(this, 1426)), baseReadout(DartEdit(this, 1046, true)),
      sideReadout(DartEdit(this, 1047, true)), heightReadout(DartEdit(this, 1048, true)),
      foldLineCheck(DartCheck(this, 1427, QStringLiteral("省折线"))),
      foldDirectionCheck(DartCheck(this, 1411, QStringLiteral("折方向"))),
      horizontalCheck(DartCheck(this, 1412, QStringLiteral("水平")))
{
    setWindowTitle(QStringLiteral("角省"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("宽度："), this), 0, 0);
    grid->addWidget(widthEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("厘米"), this), 0, 2);
    grid->addWidget(SliderWithEnds(this, widthSlider), 0, 3, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("长度："), this), 1, 0);
    grid->addWidget(lengthEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("厘米"), this), 1, 2);
    grid->addWidget(SliderWithEnds(this, lengthSlider), 1, 3, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("长度1："), this), 2, 0);
    grid->addWidget(baseReadout, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("长度2："), this), 2, 2);
    grid->addWidget(sideReadout, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("高度："), this), 2, 4);
    grid->addWidget(heightReadout, 2, 5);
    grid->addWidget(foldLineCheck, 3, 0, 1, 2);
    grid->addWidget(foldDirectionCheck, 3, 2, 1, 2);
    grid->addWidget(horizontalCheck, 3, 4, 1, 2);
    auto *buttons = new QDialogButtonBox(this);
    SetControlId(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), 1);
    SetControlId(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), 2);
    grid->addWidget(buttons, 4, 0, 1, 6);
    // Matches the unticked fold line box; OnFoldLine unlocks the direction from then on.
    foldDirectionCheck->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCornerDartPane::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCornerDartPane::reject);
    // The boxes react to the user's typing only and the sliders to the user's moves only, so
    // the texts the sliders write do not rebuild the dart a second time.
    connect(lengthEdit, &QLineEdit::textEdited, this, &CCornerDartPane::OnChangeLength);
    connect(widthEdit, &QLineEdit::textEdited, this, &CCornerDartPane::OnChangeWidth);
    connect(lengthSlider, &QSlider::actionTriggered, this, &CCornerDartPane::OnLengthSlider);
    connect(widthSlider, &QSlider::actionTriggered, this, &CCornerDartPane::OnWidthSlider);
    connect(foldLineCheck, &QCheckBox::clicked, this, &CCornerDartPane::OnFoldLine);
    connect(foldDirectionCheck, &QCheckBox::clicked, this, &CCornerDartPane::OnFoldDirection);
    connect(horizontalCheck, &QCheckBox::clicked, this, &CCornerDartPane::OnHorizontal);
}

// BuildDart reads the tool's fields, so a handler must store its new value before it calls this.
void CCornerDartPane::Rebuild()
{
    if (tool)
        tool->BuildDart();
}

void CCornerDartPane::Repaint()
{
    if (view)
        view->update();
}

// base and value are references to a field of the pane and one of the tool, which lets width and
// length share this code.
void CCornerDartPane::TakeTypedValue(QLineEdit *edit, QSlider *slider, double &base, double &value)
{
    if (tool) {
        value = base = CZqMeasure::LenToPixel(DartUnit(tool), edit->text());
        // Emits no actionTriggered, so putting the slider back to the middle does not come back
        // through TakeSliderValue and overwrite the typed text.
        slider->setValue(0);
        Rebuild();
        UpdateReadouts();
    }
    Repaint();
}

void CCornerDartPane::TakeSliderValue(QLineEdit *edit, QSlider *slider, double base, double &value)
{
    if (tool) {
        // actionTriggered comes before the slider's value() changes, so the new place has to be
        // read from sliderPosition(). The base stays put while the slider moves, so offsets do not
        // add up: with base 20.0, position 3 gives 20.3 and a later position -2 gives 19.8.
        value = slider->sliderPosition() * kSliderStep + base;
        // The tool keeps the computed value; the formatted text is for display and is not read
        // back.
        edit->setText(CZqMeasure::lenunit(DartUnit(tool), 0, value, 1));
        Rebuild();
        UpdateReadouts();
    }
    Repaint();
}

void CCornerDartPane::OnChangeLength()
{
    if (tool)
        TakeTypedValue(lengthEdit, lengthSlider, baseLength, tool->m_Length);
}

void CCornerDartPane::OnLengthSlider()
{
    if (tool)
        TakeSliderValue(lengthEdit, lengthSlider, baseLength, tool->m_Length);
}

void CCornerDartPane::OnChangeWidth()
{
    if (tool)
        TakeTypedValue(widthEdit, widthSlider, baseWidth, tool->m_Width);
}

void CCornerDartPane::OnWidthSlider()
{
    if (tool)
        TakeSliderValue(widthEdit, widthSlider, baseWidth, tool->m_Width);
}

void CCornerDartPane::OnFoldLine()
{
    const bool ticked = foldLineCheck->isChecked();
    // The tool looks at the direction just while it builds fold lines, so the box can be clicked
    // only with the fold line on.
    foldDirectionCheck->setEnabled(ticked);
    if (!ticked)
        foldDirectionCheck->setChecked(false);
    if (!tool)
        return;
    tool->m_bFoldLine = ticked ? 1 : 0;
    Rebuild();
    UpdateReadouts();
}

void CCornerDartPane::OnFoldDirection()
{
    if (!tool)
        return;
    tool->m_bFoldDirection = foldDirectionCheck->isChecked() ? 1 : 0;
    Rebuild();
    UpdateReadouts();
}

void CCornerDartPane::OnHorizontal()
{
    if (tool) {
        tool->m_bHorizontal = horizontalCheck->isChecked() ? 1 : 0;
        // The readouts stay as they are: the horizontal switch moves the adjoining curves B and C,
        // while the legs come from the two seam parts, which it does not touch.
        Rebuild();
    }
    Repaint();
}

void CCornerDartPane::UpdateReadouts()
{
    if (!tool)
        return;
    const int unit = DartUnit(tool);
    const DartReadouts readouts = MeasureDart(tool->m_Leg1, tool->m_Leg2);
    // The tool empties both legs at the start of a build and leaves them empty when the width or
    // dart point allows no dart. The boxes then go blank instead of showing lengths of a dart that
    // is not there.
    const bool built = tool->m_Leg1.GetPtSize() >= 2 && tool->m_Leg2.GetPtSize() >= 2;
    baseReadout->setText(built ? CZqMeasure::lenunit(unit, 0, readouts.base, 1) : QString());
    sideReadout->setText(built ? CZqMeasure::lenunit(unit, 0, readouts.side, 1) : QString());
    heightReadout->setText(built ? CZqMeasure::lenunit(unit, 0, readouts.height, 1) : QString());
}
