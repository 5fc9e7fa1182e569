#pragma once

#include <QString>

// The name of an attachment's editing copy in the attachment folder, from which the
// folder's watcher finds the row again: "base『key』ext" ("plan.doc" of key K gives
// "plan『K』.doc"). A stored type that differs from the name's extension first turns the
// name into "base$key$type". Only a plain file name and a braced GUID key give a copy
// name; anything else gives an empty name.
QString AttachmentCopyName(const QString &fileName, const QString &fileType, const QString &key);

// Whether the text is a GUID with braces, "{" 8-4-4-4-12 hexadecimal digits "}".
bool IsBracedGuidText(const QString &text);
