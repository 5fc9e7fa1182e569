// The statements that find the drawings belonging with a drawing: rows collected as an ordered
// map from MID to LID, so they open in ascending order of their MID texts.
#pragma once

#include "libs/sqldb/CSQLDataSetBase.h"

#include <QSet>
#include <QString>

#include <map>

using DrawingRows = std::map<QString, QString>;

// MID and LID of the statement's rows; empty when it fails.
DrawingRows CollectDrawingRows(const QString &sql, const SqlParameters &parameters);
// The colour schemes of a style: the rows whose LID is any of the style's product-style
// drawings.
DrawingRows StyleColorSchemeRows(const QString &styleKey);
QSet<QString> StyleColorSchemeKeys(const QString &styleKey);
// The matching pictures that combine a drawing of the style, each once.
DrawingRows StyleMatchRows(const QString &styleKey);
