#include "InputFieldRule.h"

#include <QRegularExpression>

namespace {

// The labels of the fields whose value is a length: never below 0.
bool IsLengthLabel(const QString &label)
{
    static const QStringList lengths = {
        QStringLiteral("长度"),   QStringLiteral("宽度"),  QStringLiteral("尺寸"),  QStringLiteral("间距"),
        QStringLiteral("半径值"), QStringLiteral("半径1"), QStringLiteral("半径2"), QStringLiteral("缩进")};
    return lengths.contains(label);
}

// A number as far as it is typed: a sign, digits with one decimal point, or whole inches
// followed by "'" and a fraction.
bool IsNumberSoFar(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d*\\.?\\d*$"));
    static const QRegularExpression inches(QStringLiteral("^\\d*'\\d*(/\\d*)?$"));
    return decimal.match(text).hasMatch() || inches.match(text).hasMatch();
}

} // namespace

namespace InputFieldRule {

QString Refusal(const QString &label, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    QString name = label;
    name.remove(QChar(u'：')).remove(QLatin1Char(':'));
    if (!IsNumberSoFar(trimmed))
        return QStringLiteral("“%1”只能输入数字").arg(name);
    if (IsLengthLabel(name) && trimmed.startsWith(QLatin1Char('-')))
        return QStringLiteral("“%1”须大于 0").arg(name);
    return QString();
}

} // namespace InputFieldRule
