/*
 * Feeds two text boxes into the array engine while the dialog is open. Each edit goes through one
 * slot, which reads both boxes, turns the texts into numbers, stores them in the engine, has the
 * copies built again and asks for a redraw. The texts are also kept in the dialog, and they fill
 * the boxes when it is initialised.
 */
#include "CCircularArrayDlg.h"

#include "CZqHuaWeiTool.h"

#include "draw/dialogs/ControlId.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <cstdlib>

namespace {

// Dialog units of template 1195 (Tahoma 9) in pixels.
QRect ArrayControlRect(int x, int y, int width, int height)
{
    // Multiplies before dividing, as integer division drops the fraction: x = 35 gives 245 / 4 =
    // 61.
    return QRect(x * 7 / 4, y * 15 / 8, width * 7 / 4, height * 15 / 8);
}

// Returns the control with its own type, so it can be made, numbered and placed within a member
// initialiser.
template <typename Control> Control *ArrayControl(int id, const QRect &rect, Control *control)
{
    SetControlId(control, id);
    control->setGeometry(rect);
    return control;
}

// The integer a text begins with, as the C library reads it (0 when none; clamped to int).
int LeadingInteger(const QString &text)
{
    // The byte array is a named local so that its data outlives the call that reads it.
    const QByteArray bytes = text.toLatin1();
    const long value = std::strtol(bytes.constData(), nullptr, 10);
    // Matters where long is wider than int, as the cast alone would change a large value. "12abc"
    // gives 12.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The number a text begins with, as the C library reads it (0 when none).
double LeadingReal(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}

} // namespace

CCircularArrayDlg::CCircularArrayDlg(CZqHuaWeiTool *arrayEngine, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), engine(arrayEngine), view(toolView),
      countEdit(ArrayControl(1434, ArrayControlRect(35, 7, 50, 12), new QLineEdit(this))),
      angleEdit(ArrayControl(1325, ArrayControlRect(35, 25, 50, 12), new QLineEdit(this)))
{
    setWindowTitle(QStringLiteral("圆周阵列"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    setFont(font);
    ArrayControl(1030, ArrayControlRect(7, 9, 26, 8), new QLabel(QStringLiteral("数量:"), this));
    ArrayControl(1031, ArrayControlRect(7, 27, 26, 8), new QLabel(QStringLiteral("角度:"), this));
    auto *ok =
        ArrayControl(1, ArrayControlRect(108, 6, 50, 14), new QPushButton(QStringLiteral("确定"), this));
    auto *cancel =
        ArrayControl(2, ArrayControlRect(108, 24, 50, 14), new QPushButton(QStringLiteral("取消"), this));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CCircularArrayDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CCircularArrayDlg::reject);
    // Just the size of the converted rectangle is used.
    setFixedSize(ArrayControlRect(0, 0, 171, 45).size());
}

int CCircularArrayDlg::Run()
{
    // An installed runner takes the place of the modal loop and its result is returned. The dialog
    // is created first, so the runner has it to work on.
    if (ClassRunner<CCircularArrayDlg>::Get()) {
        Create();
        return ClassRunner<CCircularArrayDlg>::Get()(*this);
    }
    return DoModal();
}

bool CCircularArrayDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The boxes are filled before the signals are connected, so opening the dialog does not
    // rebuild the copies.
    countEdit->setText(countText);
    angleEdit->setText(angleText);
    connect(countEdit, &QLineEdit::textChanged, this, &CCircularArrayDlg::OnCountOrAngleChanged);
    connect(angleEdit, &QLineEdit::textChanged, this, &CCircularArrayDlg::OnCountOrAngleChanged);
    return true;
}

void CCircularArrayDlg::OnCountOrAngleChanged()
{
    countText = countEdit->text();
    angleText = angleEdit->text();
    // The texts are already stored by now, so they follow the boxes even without an engine.
    if (!engine)
        return;
    engine->m_nCount = LeadingInteger(countText);
    engine->m_dAngle = LeadingReal(angleText);
    engine->RebuildCircularArray();
    // An engine with a view redraws through it; otherwise the view given to the dialog is updated,
    // if there is one.
    if (engine->GetView())
        engine->Refresh();
    else if (view)
        view->update();
}
