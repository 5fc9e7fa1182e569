#include "ToolViewClass.h"

namespace {

QStringList Words(const char *text)
{
    return QString::fromLatin1(text ? text : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

bool ToolViewClass::Read(const ToolViewRow &source, QString *error)
{
    row = &source;
    roles.clear();
    for (const ToolViewMemberSpec &member : source.members)
        if (member.role)
            roles << QString::fromLatin1(member.role);
    const QString name = QString::fromLatin1(source.viewClass);
    attach = Words(source.attach);
    overlayOverridden = source.overlay != nullptr;
    overlay = Words(source.overlay);
    initExtra = Words(source.initExtra);
    const QStringList marks = {QStringLiteral("snap"), QStringLiteral("near"), QStringLiteral("base"),
                               QStringLiteral("Unit")};
    for (const QString &word : attach + overlay) {
        if (!roles.contains(word) && !marks.contains(word)) {
            if (error)
                *error = QStringLiteral("%1: no member or mark \"%2\"").arg(name, word);
            return false;
        }
    }
    const QStringList initSteps = {QStringLiteral("Erase"), QStringLiteral("ZipSew"), QStringLiteral("Post"),
                                   QStringLiteral("Fit"), QStringLiteral("R")};
    for (const QString &word : initExtra) {
        if (!initSteps.contains(word)) {
            if (error)
                *error = QStringLiteral("%1: no step \"%2\" after the attach").arg(name, word);
            return false;
        }
    }
    for (int m = 0; m < kToolMessageCount; ++m) {
        mapped[m] = source.cells[m] != nullptr;
        QString cellError;
        if (mapped[m] && !ParseToolSteps(QString::fromLatin1(source.cells[m]), roles, cells[m], &cellError)) {
            if (error)
                *error = name + QStringLiteral(": ") + cellError;
            return false;
        }
    }
    return true;
}
