// Items of theme plates and style boards (FashionThemePlate): material plates, references,
// storyboard pictures and colours, each with a picture and a thumbnail.
#include "CSQLDataSetBase.h"

namespace {

const QString themePlateTable = QStringLiteral("FashionThemePlate");
const QString themePlateCaption = QStringLiteral("TBX_File");

} // namespace

void CSQLDataSetBase::DaoSaveMatPlate(QString mid, QString lid, QString tid, QString picturePath,
                                      QString thumbnailPath, QString type, QString colorNo, QString name,
                                      QString color)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("TID"), tid)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cColorNo"), colorNo)
        .text(QStringLiteral("cName"), name)
        .text(QStringLiteral("iColor"), color)
        .file(QStringLiteral("iPic"), picturePath)
        .file(QStringLiteral("iMinPicture"), thumbnailPath);
    AddTableRow(themePlateTable, values, OperationReport::formA(themePlateCaption));
}

bool CSQLDataSetBase::DaoSavePatternReference(QString mid, QString lid, QString name, QString description,
                                              QString picturePath, QString thumbnailPath, QString type,
                                              QString kind)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cName"), name)
        .text(QStringLiteral("cDesc"), description)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cKind"), kind)
        .file(QStringLiteral("iPic"), picturePath)
        .file(QStringLiteral("iMinPicture"), thumbnailPath);
    return AddTableRow(themePlateTable, values, OperationReport::formA(themePlateCaption));
}

bool CSQLDataSetBase::DaoSaveColorToJqBasicColor(QString mid, QString colorNo, QString name, QString unused,
                                                 QString color, QString lid, QString maker, QString kind)
{
    Q_UNUSED(unused)
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("cColorNo"), colorNo)
        .text(QStringLiteral("cName"), name)
        .text(QStringLiteral("iColor"), color)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cKind"), kind);
    return AddTableRow(themePlateTable, values, OperationReport::formA(QStringLiteral("JqBasicColor")));
}

void CSQLDataSetBase::DaoUpdateMatPlate(QString mid, QString picturePath, QString thumbnailPath)
{
    RowValues values;
    values.file(QStringLiteral("iPic"), picturePath).file(QStringLiteral("iMinPicture"), thumbnailPath);
    EditRowByKey(QStringLiteral("FashionThemePlate"), QStringLiteral("MID"), mid, values,
                 OperationReport::formB(), false);
}

void CSQLDataSetBase::DaoUpdateStoryPic(QString mid, QString picturePath, QString thumbnailPath)
{
    DaoUpdateMatPlate(mid, picturePath, thumbnailPath);
}

void CSQLDataSetBase::DaoUpdateRefence(QString mid, QString picturePath, QString thumbnailPath)
{
    DaoUpdateMatPlate(mid, picturePath, thumbnailPath);
}
