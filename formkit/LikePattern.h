#pragma once

#include <QRegularExpression>
#include <QString>

// A SQL LIKE pattern ("%" any run, "_" one character) as a case-insensitive expression
// that must match the whole value.
QRegularExpression LikePattern(const QString &pattern);
