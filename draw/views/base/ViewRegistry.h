// The run-time classes of the drawing's views: each has a name, the name of its base class
// and, once its module provides one, a factory that makes its widget for a document. The tool
// switch finds a tool's class here by name; the frame's tool table maps tool numbers to names.
// A module of tool views registers its classes once at start, before the first drawing opens.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class CZqLayer;
class QWidget;

// What a view reaches of the drawing document it shows.
class ViewDocument
{
public:
    virtual CZqLayer &Layer() = 0;

protected:
    ~ViewDocument() = default;
};

// What the document asks of the tool view it shows; a tool view implements it, the plain
// document view does not.
class ToolViewActions
{
public:
    // Renders the layer and the tool overlay again.
    virtual void RefreshView() = 0;
    // Fits the whole drawing into the view and redraws.
    virtual void ZoomToFit() = 0;
    // Runs a frame command of the view's command map; false when the map has none for it.
    virtual bool OnViewCommand(int command) = 0;
    // The update handler of a command of the view's map; false when the map has none.
    virtual bool OnUpdateViewCommand(int command, bool &enabled) = 0;

protected:
    ~ToolViewActions() = default;
};

// Makes the view widget for document as a child of parent; null when it cannot.
using ViewFactory = std::function<QWidget *(ViewDocument &document, QWidget *parent)>;

class ViewRegistry
{
public:
    // The program's classes.
    static ViewRegistry &Program();

    // Adds or replaces a class; base is empty for a root, factory empty while the class has
    // no view yet.
    void Register(const QString &name, const QString &base, ViewFactory factory = {});
    void Unregister(const QString &name);
    bool Contains(const QString &name) const { return m_classes.contains(name); }
    bool HasFactory(const QString &name) const;
    // The classes that have a factory, sorted by name.
    QStringList MadeNames() const;
    // True when name is base or derives from it through the registered bases.
    bool IsKindOf(const QString &name, const QString &base) const;
    // The view of class name, carrying its class name; null when the class has no factory or
    // the factory fails.
    QWidget *Create(const QString &name, ViewDocument &document, QWidget *parent) const;

    // The run-time class name of a view: the name it was made under, else its Qt class name.
    static QString ClassName(const QWidget *view);
    static ToolViewActions *Actions(QWidget *view);

private:
    struct ViewClass
    {
        QString base;
        ViewFactory factory;
    };

    QHash<QString, ViewClass> m_classes;
};
