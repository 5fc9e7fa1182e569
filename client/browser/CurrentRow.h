#pragma once

#include <QString>

class ClientDataSet;

// Whether the data set is open on a current row.
bool HasCurrentRow(const ClientDataSet &rows);
// The current row's field as text; empty without a current row.
QString CurrentText(const ClientDataSet &rows, const QString &field);
