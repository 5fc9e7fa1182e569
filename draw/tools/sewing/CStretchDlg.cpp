#include "CStretchDlg.h"

#include "CZqLSHGongjuTool.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/CZqMeasure.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Dialog units of template 175 in pixels.
QRect StretchControlRect(int x, int y, int width, int height)
{
    return QRect(x * 3 / 2, y * 8 / 5 + 4, width * 3 / 2, height * 8 / 5);
}

QPushButton *StretchButton(QWidget *parent, int id, const QString &text, const QRect &rect)
{
    auto *button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    button->setGeometry(rect);
    return button;
}

} // namespace

QString &CStretchDlg::LastStretchAmount()
{
    static QString amount;
    return amount;
}

QString CStretchDlg::WithInchFraction(const QString &text, const QString &fraction)
{
    if (text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('/')))
        return QStringLiteral("0") + fraction;
    return text + fraction;
}

CStretchDlg::CStretchDlg(CZqLSHGongjuTool *stretchEngine, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), engine(stretchEngine), view(toolView),
      unitMode(stretchEngine ? stretchEngine->UnitMode() : 0), amountEdit(new QLineEdit(this)),
      downButton(StretchButton(this, 1044, QStringLiteral("下"), StretchControlRect(91, 33, 22, 15))),
      upButton(StretchButton(this, 1042, QStringLiteral("上"), StretchControlRect(90, 2, 22, 15))),
      leftButton(StretchButton(this, 1043, QStringLiteral("左"), StretchControlRect(67, 18, 22, 15))),
      rightButton(StretchButton(this, 1045, QStringLiteral("右"), StretchControlRect(113, 18, 22, 15)))
{
    setWindowTitle(QStringLiteral("拉伸"));
    amountText =
        LastStretchAmount().isEmpty() ? CZqMeasure::lenunit(unitMode, 0, 10.0, 1) : LastStretchAmount();
    SetControlId(amountEdit, 1055);
    amountEdit->setGeometry(StretchControlRect(24, 19, 38, 14));
    auto *label = new QLabel(QStringLiteral("移动量"), this);
    SetControlId(label, 1030);
    label->setGeometry(StretchControlRect(1, 22, 23, 9));
    // The caption keeps its whole width; the box starts after it.
    const int captionWidth = std::max(label->width(), label->sizeHint().width());
    label->resize(captionWidth, label->height());
    QRect box = amountEdit->geometry();
    box.setLeft(std::max(box.left(), label->geometry().right() + 3));
    amountEdit->setGeometry(box);
    QPushButton *ok = StretchButton(this, 1, QStringLiteral("确定"), StretchControlRect(141, 4, 41, 16));
    ok->setDefault(true);
    QPushButton *cancel = StretchButton(this, 2, QStringLiteral("取消"), StretchControlRect(142, 24, 41, 16));
    connect(ok, &QPushButton::clicked, this, &CStretchDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CStretchDlg::reject);
    connect(upButton, &QPushButton::clicked, this, &CStretchDlg::OnUp);
    connect(leftButton, &QPushButton::clicked, this, &CStretchDlg::OnLeft);
    connect(downButton, &QPushButton::clicked, this, &CStretchDlg::OnDown);
    connect(rightButton, &QPushButton::clicked, this, &CStretchDlg::OnRight);
    connect(amountEdit, &QLineEdit::textChanged, this, &CStretchDlg::OnChangeAmount);
    for (QWidget *control :
         {static_cast<QWidget *>(amountEdit), static_cast<QWidget *>(upButton),
          static_cast<QWidget *>(leftButton), static_cast<QWidget *>(downButton),
          static_cast<QWidget *>(rightButton), static_cast<QWidget *>(ok), static_cast<QWidget *>(cancel)})
        control->installEventFilter(this);
    setFixedSize(WidthPixels, HeightPixels);
}

int CStretchDlg::Run()
{
    if (ClassRunner<CStretchDlg>::Get()) {
        Create();
        return ClassRunner<CStretchDlg>::Get()(*this);
    }
    return DoModal();
}

bool CStretchDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    amountEdit->setText(amountText);
    RepaintView();
    const QPoint cursor = QCursor::pos();
    setGeometry(cursor.x(), cursor.y() - AboveCursor, WidthPixels, HeightPixels);
    amountEdit->setFocus();
    amountEdit->selectAll();
    return true;
}

void CStretchDlg::RepaintView()
{
    // The view renders the drawing and the tool's copies again and shows them.
    if (engine && engine->GetView())
        engine->Refresh();
    else if (view)
        view->update();
}

void CStretchDlg::OnChangeAmount()
{
    amountText = amountEdit->text();
    LastStretchAmount() = amountText;
}

void CStretchDlg::Press(bool horizontal, int sign)
{
    ++pressCount;
    if (!engine)
        return;
    engine->m_bHorizontal = horizontal;
    engine->m_bVertical = !horizontal;
    engine->m_dAmount = 0.0;
    amountText = amountEdit->text();
    const double length = CZqMeasure::LenToPixel(unitMode, amountText);
    engine->m_dAmount = sign * length;
    engine->m_bStretched = true;
    engine->ApplyStretch(engine->m_dAmount);
    RepaintView();
}

void CStretchDlg::AppendFraction()
{
    // The popup leaves its fraction in the shared length text (an earlier one when closed
    // without a pick).
    fractionPopup.DoModal();
    amountText = WithInchFraction(amountEdit->text(), CZqMeasure::m_strlen);
    amountEdit->setText(amountText);
    RepaintView();
    OnChangeAmount();
    amountEdit->setFocus();
    amountEdit->setCursorPosition(static_cast<int>(amountEdit->text().size()));
}

bool CStretchDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && unitMode > 1) {
        // The full stop and the keypad's decimal key both arrive as Key_Period.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Period) {
            if (watched == amountEdit)
                AppendFraction();
            return true;
        }
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
