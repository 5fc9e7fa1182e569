#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class ClientDataSet;

namespace qelvo::ado {
class Connection;
class Recordset;
} // namespace qelvo::ado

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

// Runs write, a change of the sheet's material lines outside the sheet editor's tab, in one
// transaction of the connection that also raises the lines' edit stamp as user, so that the
// tab, listed before, refuses to write over it. A failing statement stops as
// StopOnDatabaseError.
void WriteSheetMaterials(qelvo::ado::Connection &connection, const QString &sheetKey, const QString &user,
                         const std::function<void()> &write);

// Lets the user choose materials and adds those the sheet does not have yet as new lines
// numbered after the existing ones. The lines are added through store, which runs its
// argument in one transaction holding the lines' stamp and is false when it wrote nothing
// (then none is counted added); without one, through WriteSheetMaterials.
using MaterialLinesStore = std::function<bool(const std::function<void()> &add)>;
void PickMaterials(const QString &sheetKey, ClientDataSet &lines, int &added, int &present,
                   const MaterialLinesStore &store = {});
