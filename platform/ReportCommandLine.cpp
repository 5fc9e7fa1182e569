#include "ReportCommandLine.h"

#include "DrawingCommandLine.h"
#include "DrawingSecretHandOver.h"

QStringList ReportCommandLine::handOver(DrawingSecretHandOver &secrets, const QString &keyText) const
{
    return arguments(secrets.deposit({password, QString()}), keyText);
}

QStringList ReportCommandLine::arguments(const QString &passwordBlock, const QString &keyText) const
{
    QStringList parts;
    for (const QString &value : {server, catalog, user, passwordBlock})
        parts << DrawingCommandLine::encipher(value, keyText);
    parts << kind << condition;
    if (!caller.isEmpty())
        parts << caller;
    return parts;
}

std::optional<ReportCommandLine> ReportCommandLine::read(const QStringList &arguments, const QString &keyText)
{
    if (arguments.size() < ClientCount)
        return std::nullopt;
    QString values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<QString> value = DrawingCommandLine::decipher(arguments.at(i), keyText);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    ReportCommandLine line;
    line.server = values[0];
    line.catalog = values[1];
    line.user = values[2];
    DrawingSecretHandOver::Secrets secrets;
    if (DrawingSecretHandOver::isHandOverName(values[3]) && DrawingSecretHandOver::redeem(values[3], secrets))
        line.password = secrets.databasePassword;
    line.kind = arguments.at(KindPart);
    line.condition = arguments.at(KindPart + 1);
    line.caller = arguments.value(KindPart + 2);
    return line;
}
