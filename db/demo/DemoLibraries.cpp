/*
 * Fills the demo libraries of an account set in one fixed sequence, with a single row writer
 * shared by every step. The colour card and the themes come early because later steps take colours
 * and theme keys from them. Local helpers add what ties the libraries together: sample pictures
 * for a seeded sheet, a design task for the styles, and fabric fills in one style's drawing. The
 * first step that fails ends the sequence, and its reason becomes the error text.
 */
#include "DemoLibraries.h"

#include "DemoBasicData.h"
#include "DemoColourLibrary.h"
#include "DemoDesignResources.h"
#include "DemoDrawing.h"
#include "DemoLibraryPicture.h"
#include "DemoMaterialLibrary.h"
#include "DemoRowWriter.h"
#include "DemoStyleTemplates.h"
#include "platform/Kilobytes.h"

#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

// Sample pictures of the seed's first sheet: one a colour and size.
bool fillSamplePictures(DemoRowWriter &writer, const QList<DemoLibraryColour> &colours)
{
    bool ok = false;
    const QVariant sheet =
        writer.first(u"SELECT MIN(MID) FROM JqTemplete WHERE cTempleteNo = 'YB-0001'"_s, {}, &ok);
    if (!ok)
        return false;
    // No such sheet or no colours means there is nothing to illustrate, which counts as success.
    if (sheet.isNull() || colours.isEmpty())
        return true;
    const QString now = writer.now();
    struct Sample
    {
        const char *number, *name, *size, *description;
        int colour;
    };
    const Sample samples[] = {{"01", "本白", "M", "首件样衣，领口需收小 0.5 cm", 0},
                              {"01", "本白", "L", "放码样，尺寸合格", 1},
                              {"02", "藏青", "M", "色样确认", 2}};
    int serial = 0;
    for (const Sample &sample : samples) {
        // The picture row refers to its sample row through this key, and is written only when the
        // sample row went in.
        const QString key = DemoRowWriter::newKey();
        // Evaluated from left to right as (colour * 40) % size, so the samples take entries 0, 40
        // and 80 of a list of 200.
        const QColor colour = colours.at(sample.colour * 40 % colours.size()).colour;
        const QByteArray picture = DemoLibraryPicture::element(3 + sample.colour, colour, 200);
        const QByteArray thumbnail = DemoLibraryPicture::element(3 + sample.colour, colour, 80);
        if (!writer.run(u"INSERT INTO JqTempletPic (MID, LID, iSerialNo, cPicCode, cPicName, cColorNo, "
                        u"cColor, cSize, "
                        "cPrinter, tFinalliDate, cDescription, cMaker, tMakeDate, cBranchCode) "
                        "VALUES (?, ?, ?, 'Other', ?, ?, ?, ?, 'admin', ?, ?, 'admin', ?, ?)"_s,
                        {key, sheet, ++serial,
                         u"样衣_%1_%2.png"_s.arg(QLatin1String(sample.number), QLatin1String(sample.size)),
                         QLatin1String(sample.number), QString::fromUtf8(sample.name),
                         QLatin1String(sample.size), now, QString::fromUtf8(sample.description), now,
                         QLatin1String(DemoRowWriter::Branch)}) ||
            !writer.run(
                u"INSERT INTO %1 (MID, LID, iPicture, iMinPicture, cPictureName, cFileType, iPicSize, "
                "cBranchCode, cMaker, tMakeDate) VALUES (?, ?, ?, ?, ?, '.png', ?, ?, 'admin', ?)"_s.arg(
                    DemoRowWriter::picturesTable()),
                {DemoRowWriter::newKey(), key, picture, thumbnail, u"样衣.png"_s,
                 KilobytesRoundedUp(picture.size()), QLatin1String(DemoRowWriter::Branch), now}))
            return false;
    }
    return true;
}

// One design task of the first theme that every demo style belongs to, so that a demo drawing's
// theme pictures show in the style reference strip.
bool fillDesignTask(DemoRowWriter &writer, const QStringList &themeKeys)
{
    bool ok = false;
    const QVariant theme =
        writer.first(u"SELECT cTheme FROM FashionManage WHERE MID = ?"_s, {themeKeys.value(0)}, &ok);
    // Unlike the missing sheet above, a theme that is not found fails the fill, because the task
    // takes its cTheme from it.
    if (!ok || !theme.isValid())
        return false;
    const QString task = DemoRowWriter::newKey();
    // The task goes in first, then the styles are pointed at it; a style that already has a task
    // keeps it.
    return writer.run(u"INSERT INTO MarketAnalysis (MID, cTheme, cDesigner) VALUES (?, ?, 'admin')"_s,
                      {task, theme}) &&
           writer.run(u"UPDATE JqBasicStyle SET cDesignTaskMID = ? WHERE cDesignTaskMID IS NULL OR "
                      "cDesignTaskMID = ''"_s,
                      {task});
}

// The fabrics a dressed drawing wears: materials of three weaves (nine colour variants of
// three materials make one weave).
constexpr int DressingFabrics[] = {0, 9, 18};

// The first style's drawing wears three fabrics and one plain colour, so that the drawing's
// fabrics and trims show beside it in the drawing program.
bool dressStyleDrawing(DemoRowWriter &writer, const QList<DemoLibraryColour> &colours, QString *error)
{
    bool ok = false;
    // The fills are added to the stored drawing, so only rows whose iFile is already set qualify;
    // the lowest style number comes first.
    const QList<QVariantList> drawings =
        writer.rows(u"SELECT f.MID, f.iFile FROM TBX_File f JOIN JqBasicStyle s ON s.MID = f.LID "
                    "WHERE f.cType = 'Draw' AND f.cFileType = 'ProductStyle' AND f.iFile IS NOT NULL "
                    "ORDER BY s.cCompStyleNo"_s,
                    {}, &ok);
    if (!ok)
        return false;
    const QList<QVariantList> fabrics = writer.rows(
        u"SELECT MID, cMaterialNo, cMaterialName, cBigType, cUnit, cColorNo, cColor FROM JqMaterial "
        "WHERE cPrintType = 'MainMat' ORDER BY cMaterialNo"_s,
        {}, &ok);
    if (!ok)
        return false;
    if (drawings.isEmpty() || colours.isEmpty())
        return true;
    QList<DemoFill> fills;
    for (const int place : DressingFabrics) {
        // With fewer fabrics the later places drop out: 12 fabrics leave places 0 and 9.
        if (place >= fabrics.size())
            continue;
        const QVariantList &fabric = fabrics.at(place);
        const QVariant picture =
            writer.first(u"SELECT iPicture FROM %1 WHERE LID = ? AND iPicture IS NOT NULL"_s.arg(
                             DemoRowWriter::picturesTable()),
                         {fabric.at(0)}, &ok);
        if (!ok)
            return false;
        // The column numbers used below follow the SELECT of the fabrics, so both must change
        // together: column 1, the material number, goes to slot 3.
        DemoFill fill;
        // A null picture becomes empty bytes, which dress() treats as a plain colour fill.
        fill.picture = picture.toByteArray();
        // The material record's slots: key, big type, number, name, unit, colour number, colour.
        for (const auto &[slot, column] : {std::pair{1, 0}, {2, 3}, {3, 1}, {4, 2}, {5, 4}, {7, 5}, {8, 6}})
            fill.material.append({slot, fabric.at(column).toString()});
        fill.colourName = fabric.at(6).toString();
        fill.colourNo = fabric.at(5).toString();
        fills.append(fill);
    }
    // A third of the way through the list: with 200 colours, 200 / 3 = 66, counted from zero.
    const DemoLibraryColour &plain = colours.at(colours.size() / 3);
    fills.append({QByteArray(), {}, plain.colour, plain.name, plain.number});
    // dress() puts its reason in error, while a failed query leaves it untouched; fill() relies on
    // this to choose the message.
    DemoDrawingFiles dressed;
    if (!DemoDrawing::dress(drawings.first().at(1).toByteArray(), fills, &dressed, error))
        return false;
    // Drawing, pictures and size are replaced in one statement, so they keep describing the same
    // content. The size is rounded to the nearest kilobyte.
    return writer.run(
        u"UPDATE TBX_File SET iFile = ?, iImage = ?, iMinPicture = ?, iFileSize = ? WHERE MID = ?"_s,
        {dressed.drawing, dressed.picture, dressed.thumbnail, qint64((dressed.drawing.size() + 512) / 1024),
         drawings.first().at(0)});
}

} // namespace

bool DemoLibraries::fill()
{
    DemoRowWriter writer(m_main);
    // The writer's time goes into rows written later, so an empty one stops the fill before
    // anything is inserted.
    if (writer.now().isEmpty()) {
        m_errorText = writer.errorText();
        return false;
    }
    // DemoDesignResources keeps a reference to this object's colour list, which is still empty
    // here and is filled by fillCard(). The object must therefore be declared before its users, so
    // that it outlives them.
    DemoColourLibrary colours(writer);
    DemoMaterialLibrary materials(writer, colours.colours());
    DemoDesignResources resources(writer, colours.colours());
    DemoStyleTemplates templates(writer);
    DemoBasicData basics(writer);
    QString dressingError;
    // The && chain fixes the order and skips the rest after a failure: the card precedes the steps
    // that pick colours, the themes precede the use of their keys, and the materials precede the
    // dressing, which reads JqMaterial.
    const bool ok = colours.fillCard() && colours.fillPlates({u"admin"_s, u"u1"_s, u"u2"_s}) &&
                    colours.fillThemes() && materials.fillMaterials() && materials.fillPartGroups() &&
                    materials.fillThemeMaterials(colours.themeKeys()) &&
                    fillDesignTask(writer, colours.themeKeys()) && resources.fillElementRoom() &&
                    resources.fillResourceBank() && fillSamplePictures(writer, colours.colours()) &&
                    templates.fill() && basics.fill() &&
                    dressStyleDrawing(writer, colours.colours(), &dressingError);
    // A reason from the drawing step wins; otherwise the failure is taken to be the writer's.
    if (!ok)
        m_errorText = dressingError.isEmpty() ? writer.errorText() : dressingError;
    return ok;
}

} // namespace qelvo::db
