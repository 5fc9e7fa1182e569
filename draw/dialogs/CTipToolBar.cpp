#include "CTipToolBar.h"

#include "ControlId.h"

#include "libs/sqldb/AfxTexts.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

constexpr const char *UserButtonProperty = "userButton";
const QString Separator = QStringLiteral("\\n");

// Sees the double clicks inside the bar before their receiver; the double click goes on.
class ZoomBoxFilter : public QObject
{
public:
    explicit ZoomBoxFilter(CTipToolBar &bar) : QObject(&bar), m_bar(bar) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_bar.m_onZoomBoxDoubleClick &&
            watched->isWidgetType() && m_bar.isAncestorOf(static_cast<QWidget *>(watched))) {
            const QWidget *focus = QApplication::focusWidget();
            if (focus && ControlId(focus) == CTipToolBar::ZoomBoxControl)
                m_bar.m_onZoomBoxDoubleClick();
        }
        return false;
    }

private:
    CTipToolBar &m_bar;
};

QString withoutAmpersands(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

CTipToolBar::CTipToolBar(QWidget *parent) : QToolBar(parent), m_zoomFilter(new ZoomBoxFilter(*this))
{
    qApp->installEventFilter(m_zoomFilter);
}

CTipToolBar::~CTipToolBar()
{
    qApp->removeEventFilter(m_zoomFilter);
}

QString CTipToolBar::TipPart(const QString &text)
{
    const qsizetype last = text.lastIndexOf(Separator);
    return last < 0 ? text : text.mid(last + Separator.size());
}

QString CTipToolBar::DescriptionPart(const QString &text)
{
    const qsizetype last = text.lastIndexOf(Separator);
    return last < 0 ? QString() : text.left(last);
}

void CTipToolBar::SetUserButton(QAction *action, bool user)
{
    action->setProperty(UserButtonProperty, user);
}

int CTipToolBar::OnToolHitTest(const QPoint &point, QString *tip, QString *description) const
{
    if (!m_bToolTips)
        return -1;
    QAction *action = actionAt(point);
    if (!action || action->isSeparator())
        return -1;
    const int command = CommandId(action);
    const bool validCommand = command != 0 && command != -1;
    const bool userButton = action->property(UserButtonProperty).toBool();
    const QString buttonText = action->text();
    if (tip || description) {
        QString shown;
        if ((validCommand && !userButton) || buttonText.isEmpty()) {
            const bool userTool = command >= m_nFirstUserTool && command <= m_nLastUserTool;
            shown = userTool ? buttonText : withoutAmpersands(TipPart(AfxStrToUniCodeStr(command)));
        } else {
            shown = withoutAmpersands(buttonText);
        }
        if (shown.isEmpty())
            return -1;
        if (validCommand && m_bShowShortcuts && !action->shortcut().isEmpty())
            shown += QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) +
                     QLatin1Char(')');
        if (tip)
            *tip = shown;
        if (description)
            *description = window() != this ? DescriptionPart(AfxStrToUniCodeStr(command)) : QString();
    }
    return command == -1 ? 0 : command;
}

bool CTipToolBar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QToolBar::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QString tip;
    QString description;
    if (OnToolHitTest(help->pos(), &tip, &description) < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QAction *action = actionAt(help->pos());
    const QString text = description.isEmpty() ? tip : tip + QLatin1Char('\n') + description;
    QToolTip::showText(help->globalPos(), text, this, actionGeometry(action));
    return true;
}
