#include "ViewRegistry.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char *ViewClassProperty = "viewClass";

} // namespace

ViewRegistry &ViewRegistry::Program()
{
    static ViewRegistry registry;
    return registry;
}

void ViewRegistry::Register(const QString &name, const QString &base, ViewFactory factory)
{
    m_classes.insert(name, ViewClass{base, std::move(factory)});
}

void ViewRegistry::Unregister(const QString &name)
{
    m_classes.remove(name);
}

QStringList ViewRegistry::MadeNames() const
{
    QStringList names;
    for (auto it = m_classes.cbegin(); it != m_classes.cend(); ++it)
        if (it->factory)
            names << it.key();
    names.sort();
    return names;
}

bool ViewRegistry::HasFactory(const QString &name) const
{
    const auto found = m_classes.constFind(name);
    return found != m_classes.constEnd() && static_cast<bool>(found->factory);
}

bool ViewRegistry::IsKindOf(const QString &name, const QString &base) const
{
    QString current = name;
    // The chain is at most as long as the table, which also ends a loop of bases.
    for (qsizetype steps = 0; steps <= m_classes.size() && !current.isEmpty(); ++steps) {
        if (current == base)
            return true;
        const auto found = m_classes.constFind(current);
        if (found == m_classes.constEnd())
            return false;
        current = found->base;
    }
    return false;
}

QWidget *ViewRegistry::Create(const QString &name, ViewDocument &document, QWidget *parent) const
{
    const auto found = m_classes.constFind(name);
    if (found == m_classes.constEnd() || !found->factory)
        return nullptr;
    QWidget *view = found->factory(document, parent);
    if (view)
        view->setProperty(ViewClassProperty, name);
    return view;
}

QString ViewRegistry::ClassName(const QWidget *view)
{
    if (!view)
        return {};
    const QVariant name = view->property(ViewClassProperty);
    return name.isValid() ? name.toString() : QString::fromLatin1(view->metaObject()->className());
}

ToolViewActions *ViewRegistry::Actions(QWidget *view)
{
    return dynamic_cast<ToolViewActions *>(view);
}
