// The rules every material dialog keeps on the rows of a material: unique code and name, the
// one picture of the editor and the local picture cache folder "MaterialPic".
#pragma once

#include "kernel/StruMatInfo.h"
#include "platform/ado/RecordVersions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class CSQLDataSetBase;

class MaterialRecords
{
public:
    explicit MaterialRecords(CSQLDataSetBase &data) : m_data(data) {}

    // Rows carrying the code (name); with a key, only the rows of other materials. An add
    // refuses a count above 0, so does an update, which passes its own key.
    int CountCode(const QString &code, const QString &exceptKey = QString());
    int CountName(const QString &name, const QString &exceptKey = QString());
    // The first refusal of a material's code and name, in the order the dialogs test them: a
    // code another material has, an empty code, a name another material has, an empty name.
    enum class CodeNameCheck
    {
        Free,
        CodeTaken,
        CodeEmpty,
        NameTaken,
        NameEmpty,
    };
    CodeNameCheck CheckCodeAndName(const QString &code, const QString &name, const QString &exceptKey);
    // The message number of a refusal (61746, 61744, 61743, 61742); 0 for Free.
    static int RefusalMessage(CodeNameCheck check);
    // The key of the material with that code and name (the lowest key when several); "" for none.
    QString FindKey(const QString &code, const QString &name);
    bool IsComposite(const QString &key);
    // The material's edit stamp as an editor opens it (RecordVersions, kind JqMaterial).
    qelvo::ado::RecordStamp Stamp(const QString &key);
    // Raises it from the stamp the editor opened with, in the data set's open transaction;
    // false when another user saved the material since (the popup text then names them) or
    // the statement failed (an empty text).
    bool RaiseStamp(const QString &key, qelvo::ado::RecordStamp &stamp, const QString &user,
                    QString &refusal);
    // The material's row as a material record (defaults elsewhere): key, type, code, name,
    // unit, width, colour, components, specs, weight, price, currency, lengths, grain,
    // thickness and set-up mode; with flags also the composite flag and the width unit. None
    // without a row.
    std::optional<StruMatInfo> Record(const QString &key, bool withFlags);
    // Deletes the material and its own component rows (those whose LID is its key) in one
    // transaction; rows naming it as a component stay. The material's edit stamp is raised as
    // user, so an editor that has it open is refused. False (both kept) after a failure.
    bool DeleteMaterial(const QString &key, const QString &user);
    // Deletes a material of the library with the rows that name it, in one transaction: the
    // part bindings naming it, its pictures in the picture catalog, then its row, raising its
    // edit stamp as user. A failing statement keeps every row (false).
    bool DeleteLibraryMaterial(const QString &key, const QString &user);

    // Whether the picture catalog holds a picture of the material.
    bool HasPicture(const QString &key);
    // The first stored picture of the material (lowest row key with a picture); empty for none.
    QByteArray ReadPicture(const QString &key);
    // Replaces the picture of the material's first picture row (lowest row key), or adds a
    // row when it has none; a missing file stores nothing. False after a failure.
    bool StorePicture(const QString &key, const QString &filePath);

    // A key that may name a file of the cache folder: not empty, without "/", "\" or "..".
    static bool IsCacheKey(const QString &key);
    // The cached picture file of the material under the program folder, written from its
    // first stored picture when missing; "" when it has no picture or the key is refused.
    QString CachePicture(const QString &programFolder, const QString &key);

private:
    int Count(const QString &column, const QString &value, const QString &exceptKey);
    // Runs the delete statements, each bound with the material's key, and raises its edit
    // stamp as user, in one transaction; false (nothing deleted) after a failure.
    bool DeleteRaisingStamp(const QStringList &statements, const QString &key, const QString &user);
    QString FirstPictureRow(const QString &key, bool withPicture);

    CSQLDataSetBase &m_data;
};
