/*
 * Runs a frameless palette that draws its own caption, docks by timer and holds two quick buttons.
 * Hover events start the timer, and each tick hands the dock state, the frame and the cursor to
 * PaletteDocking, whose answer moves the window or stops the timer. The two radio fields hold the
 * mode that the quick buttons read, and WriteRadios copies it to the controls.
 */
#include "CFreeToolButtonDlg.h"

#include "CFreeToolButton.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int CaptionHeight = 18;

} // namespace

CFreeToolButtonDlg::CFreeToolButtonDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_caption(new QWidget(this)),
      m_moveRadio(new QRadioButton(QStringLiteral("动"), this)),
      m_stillRadio(new QRadioButton(QStringLiteral("静"), this)),
      m_pBtnNew(new CFreeToolButton(*this, QStringLiteral("Btn_FileNew"))),
      m_pBtnOpen(new CFreeToolButton(*this, QStringLiteral("Btn_FileOpen"))), m_timer(new QTimer(this))
{
    // The window system's frame would take the presses on it: the palette draws its own.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("快捷按钮"));
    // Without this attribute Qt sends no hover events, and event() would never start the timer.
    setAttribute(Qt::WA_Hover);
    // The caption takes its strip from the client area, so the window grows by its height and the
    // controls move down by the same amount below.
    resize(DialogUnitsX(206), DialogUnitsY(224) + CaptionHeight);
    m_caption->setGeometry(0, 0, width(), CaptionHeight);
    m_caption->setAutoFillBackground(true);
    m_caption->setBackgroundRole(QPalette::Mid);
    auto *close = new QToolButton(m_caption);
    close->setObjectName(QStringLiteral("close"));
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    auto *captionRow = new QHBoxLayout(m_caption);
    captionRow->setContentsMargins(4, 0, 0, 0);
    captionRow->addStretch();
    captionRow->addWidget(close);
    m_caption->installEventFilter(this);

    auto *show = new QPushButton(QStringLiteral(">"), this);
    auto *back = new QPushButton(QStringLiteral("<"), this);
    SetControlId(show, ShowButtonsId);
    SetControlId(back, BackButtonId);
    SetControlId(m_moveRadio, MoveRadioId);
    SetControlId(m_stillRadio, StillRadioId);
    PlaceInDialogUnits(show, 77, 87, 6, 23);
    PlaceInDialogUnits(back, 199, 85, 6, 26);
    PlaceInDialogUnits(m_moveRadio, 9, 207, 24, 10);
    PlaceInDialogUnits(m_stillRadio, 36, 207, 24, 10);
    for (QWidget *control : {static_cast<QWidget *>(show), static_cast<QWidget *>(back),
                             static_cast<QWidget *>(m_moveRadio), static_cast<QWidget *>(m_stillRadio)})
        control->move(control->pos() + QPoint(0, CaptionHeight));
    // Each radio button is a group of its own; the palette keeps them exclusive.
    m_moveRadio->setAutoExclusive(false);
    m_stillRadio->setAutoExclusive(false);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    int left = 0;
    for (CFreeToolButton *button : {m_pBtnNew, m_pBtnOpen}) {
        // Both buttons carry the same control id, so only their object names tell them apart.
        SetControlId(button, 108);
        button->setIcon(icon);
        // They sit side by side at x 0 and 20, directly under the caption, and stay hidden until
        // OnShowButtons.
        button->setGeometry(left, CaptionHeight, 20, 20);
        button->hide();
        left += 20;
    }

    connect(close, &QToolButton::clicked, this, &QWidget::close);
    connect(show, &QPushButton::clicked, this, &CFreeToolButtonDlg::OnShowButtons);
    connect(m_moveRadio, &QRadioButton::clicked, this, &CFreeToolButtonDlg::OnMoveMode);
    connect(m_stillRadio, &QRadioButton::clicked, this, &CFreeToolButtonDlg::OnStillMode);
    m_timer->setInterval(TimerInterval);
    // OnTimer takes the cursor as an argument, so a step can also be run for a chosen position.
    connect(m_timer, &QTimer::timeout, this, [this] { OnTimer(QCursor::pos()); });
}

bool CFreeToolButtonDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    WriteRadios();
    return true;
}

void CFreeToolButtonDlg::WriteRadios()
{
    // In these fields 0 means selected and 1 not selected.
    m_moveRadio->setChecked(m_nMoveRadio == 0);
    m_stillRadio->setChecked(m_nStillRadio == 0);
}

void CFreeToolButtonDlg::OnShowButtons()
{
    m_pBtnNew->show();
    m_pBtnOpen->show();
}

void CFreeToolButtonDlg::OnMoveMode()
{
    m_nMoveRadio = 0;
    m_nStillRadio = 1;
    // Writing both radios also undoes the toggle of a click: without auto-exclusion, clicking the
    // selected one would clear it.
    WriteRadios();
}

void CFreeToolButtonDlg::OnStillMode()
{
    m_nMoveRadio = 1;
    m_nStillRadio = 0;
    WriteRadios();
}

int CFreeToolButtonDlg::RunningTimer() const
{
    // 0 stands for no timer running. There is one QTimer, and the dock state decides which of the
    // two timer ids is reported.
    if (!m_timer->isActive())
        return 0;
    return m_dock.hidden ? PaletteDocking::HiddenTimer : PaletteDocking::ShownTimer;
}

void CFreeToolButtonDlg::OnHover()
{
    // start() on a running timer begins its interval again, so each hover event puts the next tick
    // a full 20 ms away.
    m_timer->start();
    m_dock.hoverSeen = true;
}

void CFreeToolButtonDlg::OnTimer(const QPoint &cursor)
{
    const PaletteDocking::Step step = PaletteDocking::TimerStep(m_dock, frameGeometry(), cursor);
    // Stored before the move, so that any event the move sets off finds the new state.
    m_dock = step.state;
    // Docking changes only the height on the screen; x stays, and an unchanged top causes no move.
    if (step.top != frameGeometry().top())
        move(x(), step.top);
    if (step.stopTimer)
        m_timer->stop();
}

void CFreeToolButtonDlg::RunQuickCommand()
{
    // Calling an empty std::function throws, so a palette without a command does nothing.
    if (m_quickCommand)
        m_quickCommand();
}

bool CFreeToolButtonDlg::event(QEvent *event)
{
    // The event still goes on to the base class; hovering is only observed here.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        OnHover();
    return CBCGPBaseLanguageDlg::event(event);
}

bool CFreeToolButtonDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The palette follows a left drag of its own caption.
    if (watched == m_caption) {
        // The cast is made for every event type, but the pointer is used only in the mouse cases
        // below.
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                m_ptLast = mouse->globalPosition().toPoint();
                m_bDragging = true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // The release of any button ends the drag, not just the left one.
            m_bDragging = false;
            break;
        case QEvent::MouseMove:
            if (m_bDragging) {
                const QPoint cursor = mouse->globalPosition().toPoint();
                // Moves by the cursor's step: from (100, 100) to (104, 103) shifts the palette by
                // 4 and 3. Resetting m_ptLast afterwards keeps steps from being added twice.
                move(pos() + cursor - m_ptLast);
                m_ptLast = cursor;
            }
            break;
        default:
            break;
        }
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
