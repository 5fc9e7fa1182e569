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

void LoadComponentTexts(const QString &languageFolder)
{
    const QString path = QDir(languageFolder).filePath(QLatin1String(FileName));
    QFile file(path);
    const bool existed = file.open(QIODevice::ReadOnly);
    const QByteArray before = existed ? file.readAll() : QByteArray();
    file.close();
    IniDocument document = existed ? IniDocument::fromBytes(before, CodePage::system())
                                   : IniDocument(TextEncoding::Ansi, CodePage::system());
    const QHash<QString, QString> stored = storedValues(document);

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
        if (qtTexts && !row.context.isEmpty())
            qtTexts->setText(row.context, row.source, text);
    }
    if (document.setValues(QLatin1String(Section), values) && (!existed || document.toBytes() != before)) {
        QSaveFile out(path);
        const QByteArray bytes = document.toBytes();
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
            out.commit();
    }
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts);
        QCoreApplication::installTranslator(qtTexts);
    }
}
