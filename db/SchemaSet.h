#pragma once

#include <QList>
#include <QString>

namespace qelvo::db {

// Which catalog a schema file belongs to, told by the start of its name.
enum class CatalogKind
{
    System,  // "system-..."
    Picture, // "picture-..."
    Main,    // "main-...": the main catalog of an account set
};

struct SchemaFile
{
    QString name; // file name, the key under which it is recorded as applied
    QString text;
};

// The schema files of one folder, in name order per catalog.
class SchemaSet
{
public:
    bool load(const QString &folder, QString *error);
    QList<SchemaFile> files(CatalogKind kind) const;

private:
    QList<SchemaFile> m_system;
    QList<SchemaFile> m_picture;
    QList<SchemaFile> m_main;
};

} // namespace qelvo::db
