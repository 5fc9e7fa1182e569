#include "ImportCellValue.h"

#include "platform/ado/DateTimeText.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString ImportFieldKind(qelvo::ado::FieldType type)
{
    using qelvo::ado::FieldType;
    switch (type) {
    case FieldType::Text:
        return u"String"_s;
    case FieldType::Integer:
        return u"Integer"_s;
    case FieldType::Real:
        return u"Float"_s;
    case FieldType::Flag:
        return u"Boolean"_s;
    case FieldType::DateTime:
        return u"DateTime"_s;
    case FieldType::Blob:
        break;
    }
    return {};
}

std::optional<QVariant> ImportCellValue(const QString &kind, const QString &text)
{
    if (kind == u"Boolean") {
        const QString upper = text.trimmed().toUpper();
        return QVariant(upper == u"YES" || upper == u"TRUE");
    }
    if (kind == u"Float" || kind == u"Money" || kind == u"Integer") {
        if (text.trimmed().isEmpty())
            return QVariant();
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        if (kind == u"Integer") {
            if (number != double(qint64(number)))
                return std::nullopt;
            return QVariant(qint64(number));
        }
        return QVariant(number);
    }
    if (kind == u"DateTime") {
        if (text.trimmed().isEmpty())
            return QVariant();
        const QDateTime moment = qelvo::ado::parseDateTimeText(text.trimmed());
        if (!moment.isValid())
            return std::nullopt;
        return QVariant(moment);
    }
    return QVariant(text);
}
