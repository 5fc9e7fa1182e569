/*
 * Reads a folder's .sql files into three lists, one per catalog, chosen by the prefix of the file
 * name. load() rejects the folder on an unknown prefix, an unreadable file or a missing main
 * catalog; files() then hands out one list.
 */
#include "SchemaSet.h"

#include <QDir>
#include <QFile>

namespace qelvo::db {

bool SchemaSet::load(const QString &folder, QString *error)
{
    // A load that fails midway keeps what it read until then, so the lists count only after true.
    m_system.clear();
    m_picture.clear();
    m_main.clear();
    const QDir dir(folder);
    if (!dir.exists()) {
        *error = QStringLiteral("The schema folder \"%1\" does not exist.").arg(folder);
        return false;
    }
    // Names sort as text: "main-10.sql" comes before "main-2.sql" unless the numbers are padded.
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // These tests are case-sensitive, so "Main-1.sql" ends in the error below.
        QList<SchemaFile> *target = name.startsWith(u"system-")    ? &m_system
                                    : name.startsWith(u"picture-") ? &m_picture
                                    : name.startsWith(u"main-")    ? &m_main
                                                                   : nullptr;
        if (!target) {
            *error = QStringLiteral("The schema file \"%1\" names no catalog (system-, picture- or main-).")
                         .arg(name);
            return false;
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error =
                QStringLiteral("The schema file \"%1\" cannot be read: %2").arg(name, file.errorString());
            return false;
        }
        target->append({name, QString::fromUtf8(file.readAll())});
    }
    if (m_main.isEmpty()) {
        *error = QStringLiteral("The schema folder \"%1\" holds no main-catalog file.").arg(folder);
        return false;
    }
    return true;
}

QList<SchemaFile> SchemaSet::files(CatalogKind kind) const
{
    switch (kind) {
    case CatalogKind::System:
        return m_system;
    case CatalogKind::Picture:
        return m_picture;
    case CatalogKind::Main:
        break;
    }
    return m_main;
}

} // namespace qelvo::db
