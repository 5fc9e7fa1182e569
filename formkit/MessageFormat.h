#pragma once

#include <QString>
#include <QVariantList>

// Fills a catalogue format text: each "%s", "%S" or "%d" takes the next argument in
// order, "%%" is a percent sign. Missing arguments leave their directive as it stands.
QString FormatMessage(const QString &pattern, const QVariantList &arguments);
