// The library rows of TBX_Fittings and the part folders they mirror: a group container of the
// fastener, accessory or style-template library is one row (kind and name) whose iFile holds
// the container file. A stored container goes into its row (one insert when the row is
// missing); a mirrored folder is emptied and rewritten from its kind's rows, a kept folder
// only gets the groups it lacks.
#pragma once

#include <QString>
#include <QStringList>

class CSQLDataSetBase;

namespace FittingRecords {

enum class Kind
{
    Fastener,
    Accessory,
    StyleTemplate
};

// The part folder of tail (empty, or "1" to "5") under the program folder, ending with "/".
QString PartFolder(const QString &tail);
// A row of the kind with that name (NULL names, types and owners read as empty).
bool Exists(CSQLDataSetBase &data, Kind kind, const QString &name);
// Puts the container file into the row of the kind and name, inserting the row (for a style
// template with its category) when there is none; inserts at most once. A missing file
// writes nothing.
void StoreContainer(CSQLDataSetBase &data, Kind kind, const QString &name, const QString &file,
                    const QString &category = QString());
// The key of the kind's row of that name (the lowest when several); "" for none.
QString Key(CSQLDataSetBase &data, Kind kind, const QString &name);
// Deletes the rows of the kind and name, the part links under the first one's key and the
// container file, all only when such a row exists.
void DeleteGroup(CSQLDataSetBase &data, Kind kind, const QString &name, const QString &file);
// The type a style template without one is listed under.
QString DefaultTemplateType();
// The distinct types of the style templates (none as "<Default>"), one of those that differ
// only in letter case, sorted without letter case.
QStringList StyleTemplateTypes(CSQLDataSetBase &data);
// Empties the folder and writes one container file for each row of the kind with a file.
void RefillFolder(CSQLDataSetBase &data, Kind kind, const QString &folder);
// Writes the container file of each row of the kind with a file that the folder lacks; the
// files the folder holds stay as they are.
void AddMissingFiles(CSQLDataSetBase &data, Kind kind, const QString &folder);

} // namespace FittingRecords
