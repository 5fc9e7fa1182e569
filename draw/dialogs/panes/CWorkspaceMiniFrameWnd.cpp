/*
 * Lays out a dock bar's caption as one row: title, stretch, the coded buttons, then float and
 * close. The coded buttons sit in a nested layout of their own, so they can be reordered without
 * moving the others. The bar's signals keep the row current: a new title goes to the label, and a
 * change between docked and floating reorders the coded buttons through SetCaptionButtons.
 */
#include "CWorkspaceMiniFrameWnd.h"

#include "libs/sqldb/AfxTexts.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int ButtonSize = 16;

QToolButton *MakeButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(false);
    // Without a focus policy a click on the caption leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CWorkspaceMiniFrameWnd::CWorkspaceMiniFrameWnd(QDockWidget &bar, std::function<void(int)> onPressButton)
    : QWidget(&bar), m_bar(bar), m_onPressButton(std::move(onPressButton)),
      m_caption(new QLabel(bar.windowTitle())), m_buttons(new QHBoxLayout)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(m_caption);
    row->addStretch();
    m_buttons->setSpacing(2);
    row->addLayout(m_buttons);
    // Made in rising hit code, which captionButton relies on to index the list: code 34 is at 34 -
    // 33 = 1 and has tip text 62293 + 1 = 62294.
    for (int hit = FirstHitCode; hit <= LastHitCode; ++hit) {
        QToolButton *button = MakeButton(this);
        button->setObjectName(QStringLiteral("CaptionButton%1").arg(hit));
        button->setProperty("hitCode", hit);
        button->setToolTip(AfxStrToUniCodeStr(TipTextNumber(hit)));
        // The hit code is captured by value, since the loop variable is gone when a click comes.
        // onPressButton must hold a callable.
        connect(button, &QToolButton::clicked, this, [this, hit] { m_onPressButton(hit); });
        m_captionButtons.push_back(button);
    }
    QToolButton *floatButton = MakeButton(this);
    floatButton->setObjectName(QStringLiteral("FloatButton"));
    floatButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    connect(floatButton, &QToolButton::clicked, &bar, [&bar] { bar.setFloating(!bar.isFloating()); });
    QToolButton *closeButton = MakeButton(this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(closeButton, &QToolButton::clicked, &bar, &QDockWidget::close);
    row->addWidget(floatButton);
    row->addWidget(closeButton);
    connect(&bar, &QDockWidget::windowTitleChanged, m_caption, &QLabel::setText);
    connect(&bar, &QDockWidget::topLevelChanged, this, &CWorkspaceMiniFrameWnd::SetCaptionButtons);
    // topLevelChanged reports later changes only, so the starting order is set here.
    SetCaptionButtons(bar.isFloating());
}

// Takes the buttons out of the nested layout and adds them again; removeWidget does not delete
// them. Left to right they stand 33, 34, 35 docked and 35, 34, 33 floating.
void CWorkspaceMiniFrameWnd::SetCaptionButtons(bool floating)
{
    for (QToolButton *button : m_captionButtons)
        m_buttons->removeWidget(button);
    // The buttons are set from the frame's own buttons outwards, so the first set stands
    // rightmost.
    std::vector<QToolButton *> order = m_captionButtons;
    if (floating)
        std::reverse(order.begin(), order.end());
    for (QToolButton *button : order)
        m_buttons->addWidget(button);
    update();
}

std::vector<QToolButton *> CWorkspaceMiniFrameWnd::captionButtons() const
{
    std::vector<QToolButton *> order;
    for (int i = 0; i < m_buttons->count(); ++i)
        if (auto *button = qobject_cast<QToolButton *>(m_buttons->itemAt(i)->widget()))
            order.push_back(button);
    return order;
}

QToolButton *CWorkspaceMiniFrameWnd::captionButton(int hitCode) const
{
    if (hitCode < FirstHitCode || hitCode > LastHitCode)
        return nullptr;
    return m_captionButtons[hitCode - FirstHitCode];
}

void CWorkspaceMiniFrameWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
}
