#include "CRibbonStatusBar.h"

#include "FrameCommands.h"
#include "FrameRibbonPictures.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/base/CQoBaseView.h"
#include "guikit/CommandButton.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

#include <iterator>

namespace {

struct IconElement
{
    int id;
    const char *tip;
};
// Each shows its command's picture, as the ribbon does.
constexpr IconElement kIconElements[] = {
    {32993, "压框模式"},
    {32917, "线框/填充"},
    {32902, "物料显示"},
    {33015, "限定页面区域"},
};

void number(QWidget *element, int id)
{
    element->setProperty("elementId", id);
}

QLabel *statusLabel(const QString &text, const QString &widthTemplate, QWidget *parent)
{
    auto *made = new QLabel(text, parent);
    if (!widthTemplate.isEmpty())
        made->setMinimumWidth(made->fontMetrics().horizontalAdvance(widthTemplate) + 6);
    return made;
}

} // namespace

CRibbonStatusBar::CRibbonStatusBar(FrameCommands &commands, const QString &versionText, QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (const IconElement &element : kIconElements) {
        auto *made = new QToolButton(this);
        made->setAutoRaise(true);
        BindCommandButton(made, commands.action(element.id));
        made->setIcon(FrameRibbonPictures::Picture(element.id));
        made->setToolTip(QString::fromUtf8(element.tip));
        number(made, element.id);
        addWidget(made);
    }
    auto *region = static_cast<QToolButton *>(FindElement(33015));
    auto *subItems = new QMenu(region);
    for (const auto &[id, text] : {std::pair{33017, "限定/不限定区域"}, std::pair{33018, "设置限定区域"}}) {
        QAction *item = commands.action(id);
        if (item->text().isEmpty())
            item->setText(QString::fromUtf8(text));
        item->setToolTip(QString::fromUtf8(text));
        item->setIcon(FrameRibbonPictures::Picture(id));
        subItems->addAction(item);
    }
    region->setMenu(subItems);
    region->setPopupMode(QToolButton::MenuButtonPopup);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("StatusHint"));
    m_hint->setMinimumWidth(0);
    addWidget(m_hint, 1);

    QLabel *version = statusLabel(versionText, QString(), this);
    version->setToolTip(QStringLiteral("(BETA)版本"));
    number(version, 61919);
    addPermanentWidget(version);
    QLabel *toolName = statusLabel(QStringLiteral("test2"), QStringLiteral("xxxxxxxxxx"), this);
    number(toolName, ToolNameId);
    addPermanentWidget(toolName);
    auto *zoomBox = new QComboBox(this);
    zoomBox->setEditable(true);
    zoomBox->setInsertPolicy(QComboBox::NoInsert);
    zoomBox->addItems(CQoBaseView::ZoomBoxEntries());
    zoomBox->setCurrentIndex(ZoomBoxStartIndex);
    zoomBox->setFixedWidth(97);
    number(zoomBox, ZoomBoxId);
    SetControlId(zoomBox, ZoomBoxId);
    addPermanentWidget(zoomBox);
    QLabel *zoom = statusLabel(QStringLiteral("100%"), QStringLiteral("1000%"), this);
    zoom->setToolTip(QStringLiteral("Zoom"));
    number(zoom, 32772);
    addPermanentWidget(zoom);
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setFixedWidth(200);
    slider->setRange(0, 200);
    slider->setValue(100);
    slider->setToolTip(QStringLiteral("Zoom Slider"));
    number(slider, 32771);
    addPermanentWidget(slider);
}

QWidget *CRibbonStatusBar::FindElement(int id) const
{
    for (QWidget *child : findChildren<QWidget *>())
        if (child->property("elementId").toInt() == id)
            return child;
    return nullptr;
}

int CRibbonStatusBar::ProgressWidth(int freeWidth)
{
    return freeWidth < 20 ? 0 : std::min(freeWidth, 150);
}

int CRibbonStatusBar::freeWidth() const
{
    int taken = 0;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && (child->property("elementId").isValid() || child == m_inputBar))
            taken += child->width() + layout()->spacing();
    return std::max(0, width() - taken);
}

void CRibbonStatusBar::PlaceInputBar(QWidget *bar)
{
    const bool shown = !bar->isHidden();
    m_inputBar = bar;
    insertWidget(int(std::size(kIconElements)), bar);
    bar->setVisible(shown);
    // As high as its fields need, whichever controls a tool shows.
    const QLineEdit *field = bar->findChild<QLineEdit *>();
    const QMargins margins = bar->layout() ? bar->layout()->contentsMargins() : QMargins();
    const int barHeight =
        (field ? field->sizeHint().height() : bar->sizeHint().height()) + margins.top() + margins.bottom();
    bar->setFixedHeight(barHeight);
    setMinimumHeight(barHeight + 6);
}

void CRibbonStatusBar::ShowHint(const QString &text)
{
    m_hint->setText(text);
    m_hint->setToolTip(text);
}

void CRibbonStatusBar::ShowProgressBar(bool show, int upperBound)
{
    if (show) {
        const int width = ProgressWidth(freeWidth());
        if (width == 0)
            return;
        delete m_progress;
        m_progress = new QProgressBar(this);
        m_progress->setFixedSize(width, 22);
        m_progress->setRange(0, upperBound);
        m_progress->setValue(0);
        m_progress->setTextVisible(false);
        number(m_progress, ProgressId);
        addWidget(m_progress);
        m_progress->show();
    } else if (m_progress) {
        removeWidget(m_progress);
        delete m_progress;
        m_progress = nullptr;
    }
    repaint();
}

void CRibbonStatusBar::SetProgressPos(int position)
{
    if (!m_progress)
        return;
    m_progress->setValue(position);
    m_progress->repaint();
}
