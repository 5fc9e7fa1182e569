#include "ToolViewClass.h"

#include "ToolSeams.h"

namespace {

QStringList Words(const char *text)
{
    return QString::fromLatin1(text ? text : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Empty when the class is made by exactly one of the registry, the seam list and the base view.
QString MemberClassError(const QString &toolClass, const ToolMakers &makers)
{
    if (toolClass == QLatin1String("m_ZipSewTool"))
        return QString();
    const bool registered = makers.Has(toolClass);
    const bool seam = FindToolSeam(toolClass) != nullptr;
    if (registered && seam)
        return QStringLiteral("tool \"%1\" is registered and in the seam list").arg(toolClass);
    if (!registered && !seam)
        return QStringLiteral("tool \"%1\" is neither registered nor in the seam list").arg(toolClass);
    return QString();
}

} // namespace

bool ToolViewClass::Read(const ToolViewRow &source, const ToolMakers &tools, QString *error)
{
    row = &source;
    makers = &tools;
    roles.clear();
    const QString name = QString::fromLatin1(source.viewClass);
    for (const ToolViewMemberSpec &member : source.members) {
        if (!member.role)
            continue;
        roles << QString::fromLatin1(member.role);
        const QString memberError = MemberClassError(QString::fromLatin1(member.toolClass), tools);
        if (!memberError.isEmpty()) {
            if (error)
                *error = name + QStringLiteral(": ") + memberError;
            return false;
        }
    }
    attach = Words(source.attach);
    overlayOverridden = source.overlay != nullptr;
    overlay.clear();
    QStringList overlayWords;
    for (QString word : Words(source.overlay)) {
        const ToolGate gate = StripToolGate(word);
        overlay.append({word, gate});
        overlayWords << word;
    }
    initExtra = Words(source.initExtra);
    const QStringList marks = {QStringLiteral("snap"), QStringLiteral("near"), QStringLiteral("base"),
                               QStringLiteral("Unit")};
    for (const QString &word : attach + overlayWords) {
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
