#pragma once

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

// Helpers for the parts of an .xlsx package: relationship targets, and a reader that refuses
// document type declarations (so no entity of a hostile file is ever expanded).
namespace XlsxParts {

// The folder of a part ("xl/worksheets/sheet1.xml" -> "xl/worksheets").
QString folderOf(const QString &part);
// The relationships part of a part ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels").
QString relsOf(const QString &part);
// Relationship ids to the part names they target, resolved against the source part's folder.
QHash<QString, QString> relationships(const QByteArray &relsXml, const QString &sourcePart);
// The refusal of a part that holds a document type declaration.
QString dtdRefusal();
// The next start element, or false at the end, on a read error or on a DTD (error set).
bool nextStart(QXmlStreamReader &xml, QString *error);
// The text of the descendants of the current element named `textName`, phonetic runs left out;
// reads to the element's end.
QString collectText(QXmlStreamReader &xml, QStringView textName);
// An attribute by its local name, whatever its prefix.
QString attribute(const QXmlStreamReader &xml, QStringView localName);

// The element text with the attribute of its first tag set (added or replaced).
QString setAttribute(const QString &element, const QString &name, const QString &value);
// An attribute's value in the first tag of an element text.
QString attributeOf(const QString &element, const QString &name);
QString escaped(const QString &text);

} // namespace XlsxParts
