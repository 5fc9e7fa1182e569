// Texts in the system's ANSI code page (default CP936), converted with iconv.
#pragma once

#include <QByteArray>
#include <QString>

namespace ZqAnsi {

QByteArray FromUnicode(const QString &text);
QString ToUnicode(const QByteArray &bytes);

} // namespace ZqAnsi
