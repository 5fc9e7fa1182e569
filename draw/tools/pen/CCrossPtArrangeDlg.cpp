/*
 * Lets the user set the step, zigzag line and part switch of the cross arrange tool and passes
 * each change on at once. OnInitDialog fills the boxes from the tool and connects the signals
 * afterwards; from then on a changed length runs OnLengthChanged, which arranges the points and
 * shows the new count. The string fields mirror the boxes, and the radius is kept just there, in
 * radiusText, without being passed to the tool. The event filter replaces the decimal point with a
 * fraction popup in the inch units.
 */
#include "CCrossPtArrangeDlg.h"

#include "CZqCrossPtPaiLieTool.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/CZqMeasure.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Dialog units of template 1584 in pixels.
QRect ArrangeControlRect(int x, int y, int width, int height)
{
    // Multiplies before the integer division and drops the remainder of each number on its own:
    // (30, 6, 40, 12) becomes (52, 11, 70, 22), and the 235 by 42 dialog is 411 by 78 pixels.
    return QRect(x * 7 / 4, y * 15 / 8, width * 7 / 4, height * 15 / 8);
}

// Hands back the pointer in its own type, so a control can be numbered and placed inside the
// constructor's initialiser list. There is no layout, so this rectangle is the control's final
// place.
template <typename Control> Control *ArrangeControl(int id, const QRect &rect, Control *control)
{
    SetControlId(control, id);
    control->setGeometry(rect);
    return control;
}

} // namespace

CCrossPtArrangeDlg::CCrossPtArrangeDlg(CZqCrossPtPaiLieTool *arrangeTool, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), tool(arrangeTool), view(toolView),
      lengthEdit(ArrangeControl(1344, ArrangeControlRect(30, 6, 40, 12), new QLineEdit(this))),
      countEdit(ArrangeControl(1434, ArrangeControlRect(100, 6, 30, 12), new QLineEdit(this))),
      radiusEdit(ArrangeControl(1315, ArrangeControlRect(180, 6, 48, 12), new QLineEdit(this))),
      zigzagCheck(ArrangeControl(1450, ArrangeControlRect(5, 26, 44, 10),
                                 new QCheckBox(QStringLiteral("辅助线"), this))),
      asPartCheck(ArrangeControl(1453, ArrangeControlRect(52, 26, 40, 10),
                                 new QCheckBox(QStringLiteral("配件"), this)))
{
    setWindowTitle(QStringLiteral("交点排列"));
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);
    ArrangeControl(1030, ArrangeControlRect(5, 8, 25, 8), new QLabel(QStringLiteral("长度："), this));
    ArrangeControl(1155, ArrangeControlRect(75, 8, 25, 8), new QLabel(QStringLiteral("数量："), this));
    ArrangeControl(1031, ArrangeControlRect(135, 8, 45, 8), new QLabel(QStringLiteral("圆环半径："), this));
    auto *ok =
        ArrangeControl(1, ArrangeControlRect(130, 24, 46, 14), new QPushButton(QStringLiteral("确定"), this));
    auto *cancel =
        ArrangeControl(2, ArrangeControlRect(182, 24, 46, 14), new QPushButton(QStringLiteral("取消"), this));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CCrossPtArrangeDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CCrossPtArrangeDlg::reject);
    setFixedSize(ArrangeControlRect(0, 0, 235, 42).size());
}

int CCrossPtArrangeDlg::Run()
{
    // An installed runner takes the place of the modal loop, and its return value becomes the
    // result. Create comes first so that the runner is handed a created dialog.
    if (ClassRunner<CCrossPtArrangeDlg>::Get()) {
        Create();
        return ClassRunner<CCrossPtArrangeDlg>::Get()(*this);
    }
    return DoModal();
}

bool CCrossPtArrangeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The count is a result of the length and not an input, so it cannot be typed.
    countEdit->setEnabled(false);
    if (tool)
        lengthText = CZqMeasure::lenunit(tool->LengthUnit(), 0, tool->GetStep(), 1);
    if (tool)
        countText = QString::number(tool->GetPointCount());
    // Filled before the connections below: textChanged also fires for setText, and the first fill
    // would otherwise arrange the points again.
    lengthEdit->setText(lengthText);
    countEdit->setText(countText);
    radiusEdit->setText(radiusText);
    for (QLineEdit *edit : {lengthEdit, radiusEdit})
        edit->installEventFilter(this);
    connect(lengthEdit, &QLineEdit::textChanged, this, &CCrossPtArrangeDlg::OnLengthChanged);
    connect(radiusEdit, &QLineEdit::textChanged, this, &CCrossPtArrangeDlg::ReadTexts);
    connect(zigzagCheck, &QCheckBox::clicked, this, &CCrossPtArrangeDlg::OnZigzagClicked);
    connect(asPartCheck, &QCheckBox::clicked, this, &CCrossPtArrangeDlg::OnAsPartClicked);
    return true;
}

// Must run before lengthText or radiusText is used, as both are copies that do not follow the
// boxes by themselves.
void CCrossPtArrangeDlg::ReadTexts()
{
    lengthText = lengthEdit->text();
    radiusText = radiusEdit->text();
}

void CCrossPtArrangeDlg::Redraw()
{
    // A tool with a view refreshes itself; otherwise the widget the dialog was given is updated,
    // if there is one.
    if (tool && tool->GetView())
        tool->Refresh();
    else if (view)
        view->update();
}

void CCrossPtArrangeDlg::OnLengthChanged()
{
    ReadTexts();
    if (!tool)
        return;
    // Keeps the tool's base point and changes the step alone. The count is asked for afterwards
    // because it depends on this arrangement.
    tool->Arrange(tool->GetBasePoint(), CZqMeasure::LenToPixel(tool->LengthUnit(), lengthText));
    countText = QString::asprintf("%d", tool->GetPointCount());
    countEdit->setText(countText);
    Redraw();
}

void CCrossPtArrangeDlg::OnZigzagClicked()
{
    if (tool)
        tool->SetZigzag(zigzagCheck->isChecked() ? 1 : 0);
    Redraw();
}

void CCrossPtArrangeDlg::OnAsPartClicked()
{
    if (tool)
        tool->SetAsPart(asPartCheck->isChecked() ? 1 : 0);
    Redraw();
}

bool CCrossPtArrangeDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Without a tool the unit is 0, so the full stop is typed as usual.
    const int unit = tool ? tool->LengthUnit() : 0;
    if (event->type() == QEvent::KeyPress && unit > 1 &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Period) {
        // In the inch units the decimal point picks a fraction for the length; elsewhere it is
        // swallowed.
        if (watched == lengthEdit && fractionPopup.DoModal() == QDialog::Accepted) {
            const QString text = lengthEdit->text();
            const bool hasFraction = text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('/'));
            // A text that already holds a foot mark or a slash, such as 3/8, is replaced by 0 and
            // the picked fraction; a plain 5 keeps its digits and gets the fraction behind it.
            // setText fires textChanged, so the points are arranged again from here without a
            // direct call.
            lengthEdit->setText(hasFraction ? QStringLiteral("0") + CZqMeasure::m_strlen
                                            : text + CZqMeasure::m_strlen);
            lengthEdit->setFocus();
            lengthEdit->setCursorPosition(static_cast<int>(lengthEdit->text().size()));
        }
        // Also reached after a cancelled popup, which leaves the text unchanged and types no
        // point.
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
