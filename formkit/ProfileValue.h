#pragma once

#include <QString>

// A value as it must be written to a settings file so that reading it back gives the
// same text: values with leading or trailing blanks, or wrapped in quotes, are quoted.
QString ProfileValue(const QString &value);
