/*
 * Holds a panel's buttons in one body widget that is rearranged for the full and small sizes and
 * moved into a popup window when collapsed. The buttons are added first; measure() then lays them
 * out both ways and stores a width for each size. The page compares those widths and calls
 * setPanelSize(), which moves the body if needed and lays it out again. The size hints come from
 * the stored values, not from the live layout.
 */
#include "RibbonPanelBox.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int RowsOfSmallButtons = 3;
constexpr QSize SmallIconSize(16, 16);

} // namespace

RibbonPanelBox::RibbonPanelBox(const QString &caption, QWidget *parent)
    : QWidget(parent), m_caption(caption), m_body(new QWidget(this)), m_grid(new QGridLayout(m_body)),
      m_captionLabel(new QLabel(caption, m_body)), m_dropDown(new QToolButton(this)),
      m_dropDownWindow(new QFrame(this, Qt::Popup))
{
    setProperty("panelCaption", caption);
    m_grid->setContentsMargins(2, 0, 2, 0);
    m_grid->setSpacing(1);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_captionLabel->setEnabled(false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_body);
    column->addWidget(m_dropDown);
    m_dropDown->setObjectName(QStringLiteral("RibbonPanelDropDown"));
    m_dropDown->setProperty("panelCaption", caption);
    m_dropDown->setText(caption + QStringLiteral(" \u25BE"));
    m_dropDown->setToolTip(caption);
    m_dropDown->setAutoRaise(true);
    m_dropDown->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Lets the collapsed button fill the height of the panel, which stays that of the full size.
    m_dropDown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_dropDown->hide();
    connect(m_dropDown, &QToolButton::clicked, this, &RibbonPanelBox::openDropDown);
    m_dropDownWindow->setObjectName(QStringLiteral("RibbonPanelWindow"));
    m_dropDownWindow->setFrameShape(QFrame::StyledPanel);
    auto *windowColumn = new QVBoxLayout(m_dropDownWindow);
    windowColumn->setContentsMargins(2, 2, 2, 2);
}

void RibbonPanelBox::addButton(QAbstractButton *button, bool large, QSize largeIconSize)
{
    button->setParent(m_body);
    m_entries.push_back({button, large, largeIconSize});
    // A button pressed in the opened panel closes it, as a menu entry closes its menu.
    connect(button, &QAbstractButton::clicked, m_dropDownWindow, &QWidget::hide);
    // The first button with a picture lends it to the drop-down button; later ones do not replace
    // it.
    if (m_dropDown->icon().isNull() && !button->icon().isNull()) {
        m_dropDown->setIcon(button->icon());
        m_dropDown->setIconSize(large ? largeIconSize : SmallIconSize);
    }
}

void RibbonPanelBox::measure()
{
    // Style and font must be applied before the size hints are read.
    m_body->ensurePolished();
    m_dropDown->ensurePolished();
    layOut(true);
    m_widths[int(RibbonPanelSize::Small)] = m_body->sizeHint().width();
    // Full comes after small on purpose: the height is read from this arrangement, and a full or
    // collapsed panel needs it left in place. Only a small panel is laid out once more below.
    layOut(false);
    m_widths[int(RibbonPanelSize::Full)] = m_body->sizeHint().width();
    m_height = m_body->sizeHint().height();
    m_widths[int(RibbonPanelSize::Collapsed)] = m_dropDown->sizeHint().width();
    if (m_size == RibbonPanelSize::Small)
        layOut(true);
    updateGeometry();
}

bool RibbonPanelBox::hasLargeButtons() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry &entry) { return entry.large; });
}

const std::vector<QAbstractButton *> RibbonPanelBox::buttons() const
{
    std::vector<QAbstractButton *> all;
    for (const Entry &entry : m_entries)
        all.push_back(entry.button);
    return all;
}

void RibbonPanelBox::layOut(bool smallButtons)
{
    // This deletes the layout items only; the buttons and the caption label stay children of the
    // body.
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    int column = 0;
    int smallRow = 0;
    // Small a and b, large L, small c: at full size a and b share column 0, L takes column 1 over
    // three rows and c starts column 2. With small buttons a, b and L fill column 0 and c starts
    // column 1.
    for (const Entry &entry : m_entries) {
        auto *tool = qobject_cast<QToolButton *>(entry.button);
        const bool large = entry.large && !smallButtons;
        // Only large tool buttons change their look between sizes; small buttons and check boxes
        // keep the style they came with.
        if (tool && entry.large) {
            const bool captioned = !tool->text().isEmpty();
            tool->setIconSize(large ? entry.largeIconSize : SmallIconSize);
            tool->setToolButtonStyle(!captioned ? Qt::ToolButtonIconOnly
                                     : large    ? Qt::ToolButtonTextUnderIcon
                                                : Qt::ToolButtonTextBesideIcon);
        }
        if (large) {
            // A half-filled column of small buttons is closed first, or the large button would
            // overlap it.
            if (smallRow > 0)
                ++column;
            m_grid->addWidget(entry.button, 0, column++, RowsOfSmallButtons, 1, Qt::AlignTop);
            smallRow = 0;
            continue;
        }
        m_grid->addWidget(entry.button, smallRow, column, Qt::AlignLeft);
        if (++smallRow == RowsOfSmallButtons) {
            smallRow = 0;
            ++column;
        }
    }
    // The caption spans the columns in use, counting a partly filled last one; an empty panel
    // still gives a span of 1.
    m_grid->addWidget(m_captionLabel, RowsOfSmallButtons, 0, 1, std::max(1, column + (smallRow > 0 ? 1 : 0)));
    m_grid->invalidate();
}

void RibbonPanelBox::setPanelSize(RibbonPanelSize size)
{
    if (size == m_size)
        return;
    m_size = size;
    auto *column = static_cast<QVBoxLayout *>(layout());
    if (size == RibbonPanelSize::Collapsed) {
        // The popup shows the panel at full size, even when it was small before.
        layOut(false);
        m_dropDownWindow->layout()->addWidget(m_body);
        m_dropDown->show();
    } else {
        if (m_body->parentWidget() != this) {
            m_body->setParent(this);
            // Index 0 puts the body back above the drop-down button.
            column->insertWidget(0, m_body);
        }
        m_dropDownWindow->hide();
        m_dropDown->hide();
        layOut(size == RibbonPanelSize::Small);
    }
    // Changing a widget's parent hides it, so the body has to be shown again.
    m_body->show();
    updateGeometry();
}

void RibbonPanelBox::openDropDown()
{
    // The popup needs its final width before it can be kept on the screen.
    m_dropDownWindow->adjustSize();
    QPoint at = m_dropDown->mapToGlobal(QPoint(0, m_dropDown->height()));
    if (const QScreen *screen = m_dropDown->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1919 a popup 300 wide starts at 1619 at most, so a button at 1800
        // opens it there. The inner maximum keeps the upper bound from falling below the lower
        // one, which std::clamp does not allow; a popup wider than the screen starts at its left
        // edge.
        at.setX(
            std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - m_dropDownWindow->width())));
    }
    m_dropDownWindow->move(at);
    m_dropDownWindow->show();
}

QSize RibbonPanelBox::sizeHint() const
{
    return QSize(m_widths[int(m_size)], m_height);
}

QSize RibbonPanelBox::minimumSizeHint() const
{
    // The row cannot squeeze a panel below its present size; it gets narrower only through
    // setPanelSize().
    return sizeHint();
}
