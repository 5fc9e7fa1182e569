#include "ComponentTexts.h"

#include "ComponentTextEscape.h"
#include "ComponentTextTable.h"
#include "ComponentTranslator.h"
#include "platform/IniDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace {

constexpr const char *FileName = "cxResourceString.ini";
constexpr const char *Section = "ResourceString";

// The applied texts, by identifier: the stand-in for the components' resource strings.
QHash<QString, QString> &appliedTexts()
{
    static QHash<QString, QString> texts;
    return texts;
}

ComponentTranslator *translator()
{
    static ComponentTranslator *instance = nullptr;
    if (!instance && QCoreApplication::instance()) {
        instance = new ComponentTranslator;
        instance->setParent(QCoreApplication::instance());
    }
    return instance;
}

QHash<QString, QString> storedValues(const IniDocument &document)
{
    QHash<QString, QString> values;
    for (const IniDocument::Entry &entry : document.entries(QLatin1String(Section))) {
        const QString key = entry.first.toCaseFolded();
        if (!values.contains(key))
            values.insert(key, entry.second);
    }
    return values;
}

// Takes each row's value from the stored ones (by its key, else by its earlier key, else
// its built-in text), applies the applied rows and installs the translator anew; gives
// the values to write back, in table order.
QList<IniDocument::Entry> applyTexts(const QHash<QString, QString> &stored)
{
    QList<IniDocument::Entry> values;
    values.reserve(componentTexts().size());
    ComponentTranslator *qtTexts = translator();
    for (const ComponentText &row : componentTexts()) {
        auto value = stored.constFind(row.identifier.toCaseFolded());
        if (value == stored.constEnd() && !row.earlierKey.isEmpty())
            value = stored.constFind(row.earlierKey.toCaseFolded());
        const QString written = value != stored.constEnd() ? *value : EscapedComponentText(row.builtIn);
        values.append({row.identifier, written});
        if (!row.applied)
            continue;
        const QString text = UnescapedComponentText(written);
        appliedTexts().insert(row.identifier, text);
        for (const QtSourceText &qt : row.qtTexts) {
            if (qtTexts)
                qtTexts->setText(qt.context, qt.source, text);
        }
    }
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts);
        QCoreApplication::installTranslator(qtTexts);
    }
    return values;
}

} // namespace

QString ComponentTexts::text(const QString &identifier)
{
    const auto applied = appliedTexts().constFind(identifier);
    if (applied != appliedTexts().constEnd())
        return *applied;
    for (const ComponentText &row : componentTexts()) {
        if (row.identifier == identifier)
            return row.builtIn;
    }
    return {};
}

QString ComponentTextFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("language_Helper/CH_CN/"));
}

void LoadComponentTexts(const QString &languageFolder)
{
    const QString path = QDir(languageFolder).filePath(QLatin1String(FileName));
    QFile file(path);
    const bool existed = file.open(QIODevice::ReadOnly);
    const QByteArray before = existed ? file.readAll() : QByteArray();
    file.close();
    IniDocument document = existed ? IniDocument::fromBytes(before, CodePage::system())
                                   : IniDocument(TextEncoding::Ansi, CodePage::system());
    const QList<IniDocument::Entry> values = applyTexts(storedValues(document));
    if (document.setValues(QLatin1String(Section), values) && (!existed || document.toBytes() != before)) {
        QSaveFile out(path);
        const QByteArray bytes = document.toBytes();
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
            out.commit();
    }
}

void ApplyComponentTexts(const QString &languageFolder)
{
    QFile file(QDir(languageFolder).filePath(QLatin1String(FileName)));
    QHash<QString, QString> stored;
    if (file.open(QIODevice::ReadOnly))
        stored = storedValues(IniDocument::fromBytes(file.readAll(), CodePage::system()));
    applyTexts(stored);
}
