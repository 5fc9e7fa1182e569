#include "ApplicationLooks.h"

#include "guikit/RibbonBar.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

constexpr const char *LookValue = "ApplicationLook";

struct Tint
{
    QColor window;
    QColor base;
    QColor text;
    QColor highlight;
};

Tint office2007Tint(int style)
{
    switch (style) {
    case 1:
        return {QColor(83, 83, 83), QColor(235, 235, 235), QColor(20, 20, 20), QColor(255, 189, 105)};
    case 2:
        return {QColor(195, 214, 224), QColor(255, 255, 255), QColor(20, 30, 40), QColor(110, 168, 200)};
    case 3:
        return {QColor(208, 212, 221), QColor(255, 255, 255), QColor(30, 30, 30), QColor(150, 160, 180)};
    default:
        return {QColor(191, 219, 255), QColor(255, 255, 255), QColor(21, 66, 139), QColor(255, 210, 120)};
    }
}

Tint office2010Tint(int style)
{
    switch (style) {
    case 1:
        return {QColor(233, 236, 240), QColor(255, 255, 255), QColor(40, 40, 40), QColor(255, 221, 120)};
    case 2:
        return {QColor(105, 105, 105), QColor(245, 245, 245), QColor(15, 15, 15), QColor(255, 200, 90)};
    default:
        return {QColor(207, 221, 238), QColor(255, 255, 255), QColor(30, 57, 91), QColor(255, 221, 120)};
    }
}

} // namespace

QString ApplicationLooks::WorkspaceKey()
{
    return QStringLiteral("Software\\BCGP AppWizard-Generated Applications\\Sketchloom_S\\Settings");
}

int ApplicationLooks::Normalise(int look)
{
    return look < First || look > Last ? First : look;
}

int ApplicationLooks::Stored(const Registry &registry)
{
    return Normalise(registry.readDword(WorkspaceKey(), QLatin1String(LookValue)).value_or(Default));
}

void ApplicationLooks::DeleteWorkspace(Registry &registry)
{
    registry.deleteTree(WorkspaceKey());
}

QPalette ApplicationLooks::palette() const
{
    Tint tint;
    if (m_look == 33505)
        tint = {QColor(223, 233, 245), QColor(255, 255, 255), QColor(30, 30, 30), QColor(51, 153, 255)};
    else if (m_office2010)
        tint = office2010Tint(m_office2010Style);
    else
        tint = office2007Tint(m_office2007Style);
    QPalette made(tint.window);
    made.setColor(QPalette::Base, tint.base);
    made.setColor(QPalette::AlternateBase, tint.window.lighter(110));
    made.setColor(QPalette::Button, tint.window.lighter(108));
    made.setColor(QPalette::Highlight, tint.highlight);
    made.setColor(QPalette::HighlightedText, Qt::black);
    const QColor foreground = tint.window.lightness() < 128 ? QColor(Qt::white) : tint.text;
    made.setColor(QPalette::WindowText, foreground);
    made.setColor(QPalette::ButtonText, foreground);
    made.setColor(QPalette::Text, tint.text);
    // Disabled texts halfway to their background, so that a disabled command looks disabled.
    const auto greyed = [](const QColor &text, const QColor &background) {
        return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                      (text.blue() + background.blue()) / 2);
    };
    made.setColor(QPalette::Disabled, QPalette::WindowText, greyed(foreground, tint.window));
    made.setColor(QPalette::Disabled, QPalette::ButtonText, greyed(foreground, made.color(QPalette::Button)));
    made.setColor(QPalette::Disabled, QPalette::Text, greyed(tint.text, tint.base));
    return made;
}

int ApplicationLooks::Apply(int look, RibbonBar &ribbon, QWidget &frame, Registry &registry)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_look = Normalise(look);
    ribbon.setBackstageMode(false);
    ribbon.setScenicText(QString());
    m_office2010 = m_look >= 33506;
    if (m_look <= 33504) {
        const int styles[] = {0, 1, 3, 2};
        if (m_look != 33504)
            m_office2007Style = styles[m_look - First];
        ribbon.setScenicMode(false);
    } else if (m_look == 33505) {
        ribbon.setScenicMode(true);
    } else {
        m_office2010Style = m_look - 33506;
        ribbon.setScenicMode(true);
        ribbon.setScenicText(QStringLiteral("File"));
        ribbon.setBackstageMode(true);
    }
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (application &&
        application->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        application->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    frame.setPalette(palette());
    frame.update();
    registry.writeDword(WorkspaceKey(), QLatin1String(LookValue), quint32(m_look));
    QGuiApplication::restoreOverrideCursor();
    return m_look;
}
