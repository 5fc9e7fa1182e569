#pragma once

#include <QList>
#include <QString>

#include <utility>

class ClientDataSet;

namespace qelvo::ado {
class Recordset;
}

// What a material line copies from its material: (JqNeedMaterial column, JqMaterial
// column), the material's MID going into MLID.
const QList<std::pair<QString, QString>> &MaterialLineColumns();
// Writes the material's values into the current line, which is in edit or insert state.
void CopyMaterialIntoLine(const qelvo::ado::Recordset &material, ClientDataSet &line);

// Returns when the fabrics and trims of the template sheet may be edited by the user;
// otherwise warns and stops the user's operation silently.
void CheckSheetMaterialsEditable(const QString &sheetKey);

// Whether the sheet's material lines hold the material (MLID); on a match the lines stay on
// that row, otherwise they go back to the row they were on.
bool FindMaterialInList(const QString &materialKey, ClientDataSet &lines);

// Lets the user choose materials and adds those the sheet does not have yet as new lines
// numbered after the existing ones.
void PickMaterials(const QString &sheetKey, ClientDataSet &lines, int &added, int &present);
