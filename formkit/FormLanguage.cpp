/*
 * Overlays a form's built-in texts with those in the settings file named after its class.
 * CreateFormEvent() and CreateLoginFormEvent() share one walk over the form's named descendants,
 * and text() settles each string, so reading and exporting take the same path. applyCaption() sees
 * an object first; what it declines goes to applyTo(), unless only captions are wanted. The grid
 * hook and the connections take effect only in walks that start after they are set.
 * SetLanguagestr() works without a form and overlays a list of messages.
 */
#include "FormLanguage.h"

#include "ClientDataSet.h"
#include "GridColumns.h"
#include "ProfileValue.h"

#include <IniFile.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString FormCaption = u"FormCaption"_s;
const QString ConTrol = u"ConTrol"_s;
const QString ConTrolHint = u"ConTrolHint"_s;
const QString Confirmation = u"Confirmation"_s;

// Entries must be in upper case: bindsQueries() raises both of a form's names before its
// case-sensitive search here.
const QStringList FormsWithBoundQueries = {
    u"PUBLICFRM"_s,
    u"PUBLICFRM2"_s,
    u"SIZEFRM"_s,
    u"GUIDEFRM"_s,
    u"DETAILFRM"_s,
    u"EDITFILEINFOAFTERFRAGFILEFRM"_s,
    u"BASICUNITFRM"_s,
    u"ASSOCIATEDFILEFRM"_s,
    u"SIZETEMPLATEFRM"_s,
    u"DOWNLOADPATTERNFILESFRM"_s,
    u"CUSTOMERSFRM"_s,
    u"MATERIALFRM"_s,
    u"CUTTINGTABLEFRM"_s,
    u"TEMPLATEEXCEPTIONFRM"_s,
    u"UPLOADACCESSORYFRM"_s,
    u"NEWTASKFRM"_s,
    u"DELETEFILEFRM"_s,
    u"FILEHISTORYVERSIONFRM"_s,
    u"FILEBACKUPFRM"_s,
    u"ACCESSORYFRM"_s,
    u"OUTPUTPRINTRECORDFRM"_s,
    u"SYNCSTATEFRM"_s,
    u"INITFRM"_s,
};

// A page's parent is the stack inside the QTabWidget, so the tab widget is the page's grandparent.
// The indexOf() test turns away other widgets at that depth; null means the widget is no page.
QTabWidget *tabWidgetOfPage(const QWidget *widget)
{
    const QWidget *stack = widget->parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(const_cast<QWidget *>(widget)) >= 0 ? tabs : nullptr;
}

bool isOnToolBar(const QAction *action)
{
    const QList<QObject *> owners = action->associatedObjects();
    return std::any_of(owners.begin(), owners.end(), [](QObject *o) { return qobject_cast<QToolBar *>(o); });
}

// Parts that Qt's own widgets make for themselves (scroll and float buttons).
bool isQtInternal(const QObject *object)
{
    // Without this test, named parts of this kind would have their captions exported and replaced
    // like the form's own.
    return object->objectName().startsWith(u"qt_"_s) || qobject_cast<const QTabBar *>(object->parent());
}

// An empty text stays empty, since left() returns the whole string for a negative length.
QString withoutLastCharacter(const QString &text)
{
    return text.left(text.size() - 1);
}
} // namespace

FormLanguage::FormLanguage(const QString &folder, bool exportMode) : folder_(folder), exportMode_(exportMode)
{
}

QString FormLanguage::filePath(const QString &className) const
{
    return QDir(folder_).filePath(className + u".ini"_s);
}

// The object name is compared as it stands, the class name without a leading T: a class TSizeFrm
// becomes TSIZEFRM, then SIZEFRM, and is found.
bool FormLanguage::bindsQueries(const QWidget *form)
{
    const QString name = form->objectName().toUpper();
    QString className = QString::fromLatin1(form->metaObject()->className()).toUpper();
    if (className.startsWith(u'T'))
        className.remove(0, 1);
    return FormsWithBoundQueries.contains(name) || FormsWithBoundQueries.contains(className);
}

// In export mode the current text is stored first and then read back, so the caller still gets the
// file's answer. Otherwise the current text is only the fallback for a missing key, and the file
// is not written.
QString FormLanguage::text(IniFile &file, const QString &section, const QString &key,
                           const QString &current) const
{
    if (exportMode_)
        file.writeString(section, key, ProfileValue(current));
    return file.readString(section, key, current);
}

void FormLanguage::CreateFormEvent(QWidget *form) const
{
    applyToForm(form, false);
}

void FormLanguage::CreateLoginFormEvent(QWidget *form) const
{
    applyToForm(form, true);
}

// The class name comes from the meta-object, so a form class without Q_OBJECT would use its base
// class's file. It serves both as the file name and as the key of the window caption.
void FormLanguage::applyToForm(QWidget *form, bool captionsOnly) const
{
    if (folder_.isEmpty())
        return;
    const QString className = QString::fromLatin1(form->metaObject()->className());
    IniFile file(filePath(className), CodePage::system(), TextEncoding::Utf8);
    form->setWindowTitle(text(file, FormCaption, className, form->windowTitle()));
    // A grid hook may replace parts of its grid (filter-row editors) while the walk goes on.
    const QList<QObject *> found = form->findChildren<QObject *>();
    // Guarded pointers turn null when their object is destroyed, so a child deleted by the grid
    // hook is skipped below instead of being dereferenced.
    const QList<QPointer<QObject>> children(found.begin(), found.end());
    for (QObject *child : children) {
        // The object name is the key in the file, so an unnamed child has nothing to look up.
        if (!child || child->objectName().isEmpty() || isQtInternal(child))
            continue;
        // applyCaption() must run in either mode; its false result is what lets applyTo() try the
        // remaining types.
        if (!applyCaption(file, child) && !captionsOnly)
            applyTo(file, form, child);
    }
}

bool FormLanguage::applyCaption(IniFile &file, QObject *object) const
{
    const QString name = object->objectName();
    if (auto *label = qobject_cast<QLabel *>(object)) {
        label->setText(text(file, ConTrol, name, label->text()));
        // Reads the label again after setText(), so the tool tip follows the translated text:
        // "Size:" gives the tip "Size".
        label->setToolTip(withoutLastCharacter(label->text()));
    } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
        group->setTitle(text(file, ConTrol, name, group->title()));
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        // A tool button with a default action takes its text from that action, which the walk
        // handles as an object of its own. The button still counts as handled.
        auto *toolButton = qobject_cast<QToolButton *>(button);
        if (!toolButton || !toolButton->defaultAction())
            button->setText(text(file, ConTrol, name, button->text()));
    } else {
        return false;
    }
    return true;
}

// The order of the tests matters: grids, docks, menus and combo boxes are widgets too, so the
// plain QWidget test for tab pages has to come last.
void FormLanguage::applyTo(IniFile &file, QWidget *form, QObject *object) const
{
    const QString name = object->objectName();
    if (auto *grid = qobject_cast<QTableView *>(object)) {
        // Captions are set before the hook runs, so the hook already meets the translated headers.
        applyToGrid(file, grid);
        if (gridHook_)
            gridHook_(form, grid);
    } else if (auto *dock = qobject_cast<QDockWidget *>(object)) {
        dock->setWindowTitle(text(file, ConTrol, name, dock->windowTitle()));
    } else if (auto *menu = qobject_cast<QMenu *>(object)) {
        menu->setTitle(text(file, ConTrol, name, menu->title()));
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        action->setText(text(file, ConTrol, name, action->text()));
        // Only actions on a tool bar get a hint of their own, under the same key in a separate
        // section.
        if (isOnToolBar(action))
            action->setToolTip(text(file, ConTrolHint, name, action->toolTip()));
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        // Each entry has its own key: entry 2 of a combo box cbSize is read from "cbSizeItems2".
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(
                i, text(file, ConTrol, name + u"Items"_s + QString::number(i), combo->itemText(i)));
    } else if (auto *dataSet = qobject_cast<ClientDataSet *>(object)) {
        // The form decides whether its data sets are bound at all, the tag decides to which
        // connection. The pointer handed over is null if setConnections() was not called.
        if (bindsQueries(form) && (dataSet->tag() == 0 || dataSet->tag() == 1))
            dataSet->setConnection(dataSet->tag() == 0 ? mainConnection_ : pictureConnection_);
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        if (QTabWidget *tabs = tabWidgetOfPage(widget)) {
            const int index = tabs->indexOf(widget);
            tabs->setTabText(index, text(file, ConTrol, name, tabs->tabText(index)));
        }
    }
}

// The grid needs its model by now, since the captions are set on the model; without one nothing is
// translated.
void FormLanguage::applyToGrid(IniFile &file, QTableView *grid) const
{
    QAbstractItemModel *model = grid->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString columnName =
            model->headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
        // A column without a name has no stable key and keeps its caption.
        if (columnName.isEmpty())
            continue;
        // Grid and column name are joined without a separator: grdFiles and Name give
        // "grdFilesName".
        const QString key = grid->objectName() + columnName;
        const QString caption = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        model->setHeaderData(column, Qt::Horizontal, text(file, ConTrol, key, caption), Qt::DisplayRole);
    }
}

void FormLanguage::SetLanguagestr(QStringList &texts, int count, const QString &className) const
{
    // Padding comes before the folder test, so callers can index 0 to count - 1 even without
    // language files. A longer list is not cut, and its entries from count on stay untouched.
    while (texts.size() < count)
        texts.append(QString());
    if (folder_.isEmpty())
        return;
    IniFile file(filePath(className), CodePage::system(), TextEncoding::Utf8);
    for (int i = 0; i < count; ++i)
        texts[i] = text(file, Confirmation, u"Ary_Txt"_s + QString::number(i), texts[i]);
}
