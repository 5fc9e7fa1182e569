// The number a text begins with, as the C library reads it; 0 when it begins with none.
#pragma once

#include <QString>

#include <cstdlib>

inline double LeadingNumber(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}
