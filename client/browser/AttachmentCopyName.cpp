/*
 * Builds the copy name from a checked file name and key, first folding in a differing stored type.
 */
#include "AttachmentCopyName.h"

#include "WatchedFileParts.h"
#include "platform/PlainFileName.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

bool IsBracedGuidText(const QString &text)
{
    static const QRegularExpression guid(
        u"^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"_s);
    return guid.match(text).hasMatch();
}

QString AttachmentCopyName(const QString &fileName, const QString &fileType, const QString &key)
{
    if (!IsPlainFileName(fileName) || !IsBracedGuidText(key))
        return {};
    QString name = fileName;
    QString extension = ExtensionOfFile(name);
    if (!fileType.isEmpty() && fileType.compare(extension, Qt::CaseInsensitive) != 0) {
        // "plan.doc" with type ".pdf" and key K becomes "plan$K$.pdf", and in the end
        // "plan$K$『K』.pdf".
        name = name.left(name.size() - extension.size()) + u'$' + key + u'$' + fileType;
        extension = ExtensionOfFile(name);
    }
    QString base = name;
    if (!extension.isEmpty())
        base.remove(extension);
    const QString copy = base + u"『"_s + key + u"』"_s + extension;
    // Checked again because fileType has entered the name without a check of its own.
    return IsPlainFileName(copy) ? copy : QString();
}
