// The theme plate's pictures as the reference strips and the theme tree read them: the theme
// of the drawing's design task, the theme's pictures (reference sources or the others), the
// themes by their type, and the drawing's sample pictures of its template sheets. Every value
// is bound; a failed statement is reported by the data set and reads as no row.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CSQLDataSetBase;

namespace ThemePictureRecords {

// One FashionThemePlate row with its picture bytes (empty when it has none).
struct ThemePicture
{
    QString key;
    QString name;
    QString description;
    QString typeCode;
    QByteArray picture;
};

enum class Listing
{
    // Rows of type "PicSrc" (the style reference strip).
    ReferenceSources,
    // Every other row, those without a type too (the theme tree's column).
    OtherPictures
};

// The FashionManage key of the theme the design task names; empty without a task, a task
// row, a theme name or a theme row.
QString CurrentThemeKey(CSQLDataSetBase &data, const QString &designTaskKey);
// The theme's pictures with a picture, by name. An empty theme key lists nothing: rows without
// a theme belong to no drawing.
QList<ThemePicture> ListPictures(CSQLDataSetBase &data, const QString &themeKey, Listing listing);

// The themes under their types, in the order of the rows (by type, then theme); a theme's
// number counts the themes over all types from 1.
struct ThemeType
{
    QString type;
    QStringList themes;
    QList<int> numbers;
};
struct ThemeTree
{
    QList<ThemeType> types;
    // The theme keys by number - 1.
    QStringList keys;
};
ThemeTree ReadThemeTree(CSQLDataSetBase &data);

} // namespace ThemePictureRecords
