// Records as JSON lists of lines, points, polylines and texts (the shape dump_dxf.py and
// make_corpus.py print), and the check that a record list holds what such a list says.
#pragma once

#include "CQoDXFRecordLists.h"

#include <QJsonObject>
#include <string>

QJsonObject RecordsJson(const CQoDXFRecordLists &records);
// Coordinates, heights and angles to six decimals; layers, texts and flags exactly.
void ExpectSeen(const QJsonObject &seen, const CQoDXFRecordLists &records, const std::string &where);
