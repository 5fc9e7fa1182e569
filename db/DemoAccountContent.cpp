/*
 * Fills the rows of a demo account set with the files, pictures, colours and measurements that
 * they show. fill() fixes one time text, gives bytes to the stored files that lack them, then
 * walks the template sheets in the order of their numbers, adding a style at the first sheet of
 * each series. Shapes are picked by a row's position, so the same rows in the same order get the
 * same shapes. A statement that fails stores its text in m_errorText and ends the run; undoing the
 * rows already written is left to the caller's transaction.
 */
#include "DemoAccountContent.h"

#include "Catalogs.h"
#include "Connection.h"
#include "DemoFileContent.h"

#include <QSqlQuery>
#include <QUuid>

#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace qelvo::db {

namespace {

// number and english are plain ASCII and read as Latin-1, but name is UTF-8 and needs
// QString::fromUtf8.
struct Colour
{
    const char *number;
    const char *name;
    const char *english;
};

constexpr const char *UploadingComputer = "DEMO-PC";

// addStyle writes the same two names as one text into cColors, so a change here has to be made
// there too.
constexpr Colour SheetColours[] = {{"01", "本白", "Off-white"}, {"02", "藏青", "Navy"}};

QString newKey()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// Rounds to the nearest kilobyte: 1535 bytes give 2047 / 1024 = 1, 1536 bytes give 2048 / 1024 =
// 2, and anything under 512 bytes gives 0.
qint64 kilobytes(qint64 bytes)
{
    return (bytes + 512) / 1024;
}

} // namespace

// The class must match exactly; any other text, the empty one included, gets the chart for tops at
// the end.
QList<DemoAccountContent::Measure> DemoAccountContent::measuresOf(const QString &styleClass)
{
    if (styleClass == u"裤子"_s)
        return {{"裤长", 100.0, 2.0}, {"腰围", 72.0, 4.0}, {"臀围", 98.0, 4.0}, {"脚口", 40.0, 1.0}};
    if (styleClass == u"裙装"_s)
        return {{"裙长", 98.0, 2.0}, {"胸围", 88.0, 4.0}, {"腰围", 70.0, 4.0}, {"肩宽", 37.0, 1.0}};
    return {{"衣长", 70.0, 2.0}, {"胸围", 104.0, 4.0}, {"肩宽", 45.0, 1.2}, {"袖长", 60.0, 1.5}};
}

// Zero changed rows count as success, so an UPDATE that matches nothing does not stop the fill.
bool DemoAccountContent::run(const QString &sql, const QVariantList &values)
{
    if (m_main.execute(sql, values) >= 0)
        return true;
    m_errorText = m_main.errorText();
    return false;
}

// The pictures live in another catalog than the sheets; the qualified name lets the main
// connection write to both.
QString DemoAccountContent::picturesTable() const
{
    return ado::Catalogs::qualified(QLatin1String(ado::Catalogs::picture), u"JqPicture"_s);
}

// Makes each shape's picture once and keeps it in m_pictures. The pointer leads into that hash,
// and a later call that inserts may move the entry, so use it before asking for the next picture.
// Null means failure, with the reason in m_errorText.
const DemoDrawingFiles *DemoAccountContent::sheetPicture(int index)
{
    const int shape = index % DemoDrawing::ShapeCount;
    auto found = m_pictures.find(shape);
    if (found == m_pictures.end()) {
        DemoDrawingFiles files;
        if (!DemoDrawing::makeSheetPicture({shape, shape + 1, shape + 2}, &files, &m_errorText))
            return nullptr;
        found = m_pictures.insert(shape, files);
    }
    return &found.value();
}

bool DemoAccountContent::fillFiles()
{
    // Read to the end and the query closed before the first UPDATE, so that no cursor is open on
    // TBX_File while its rows change.
    std::vector<std::pair<QString, QString>> rows; // key, extension
    {
        // COALESCE keeps rows whose cType is NULL, which a bare comparison would lose. Rows that
        // already have bytes are passed over. The full ordering decides which shape a row gets.
        const auto found =
            m_main.select(u"SELECT MID, cFileExt FROM TBX_File WHERE COALESCE(cType, '') <> 'Draw' "
                          "AND iFile IS NULL ORDER BY tMakeDate, cFileName, MID"_s);
        if (!found) {
            m_errorText = m_main.errorText();
            return false;
        }
        while (found->next())
            rows.emplace_back(found->value(0).toString(), found->value(1).toString());
    }
    // Keyed by extension in lower case and shape, so ".PRJ" and ".prj" share their bytes and each
    // combination is made just once.
    std::map<std::pair<QString, int>, QByteArray> contents;
    // Pictures of a single shape, kept apart from m_pictures, whose entries combine three.
    std::map<int, DemoDrawingFiles> pictures;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto &[key, extension] = rows.at(i);
        const int shape = static_cast<int>(i % DemoDrawing::ShapeCount);
        // operator[] adds an empty entry on first use, and empty is the sign that the bytes still
        // have to be made. References into a std::map survive later insertions.
        QByteArray &bytes = contents[{extension.toLower(), shape}];
        if (bytes.isEmpty() && !DemoFileContent::make(extension, shape, &bytes, &m_errorText))
            return false;
        if (!pictures.contains(shape) &&
            !DemoDrawing::makeSheetPicture({shape}, &pictures[shape], &m_errorText))
            return false;
        const DemoDrawingFiles &picture = pictures.at(shape);
        // Uploaded from another computer: opened for editing, a file goes to the client's own
        // editing folder, never to the folder it came from.
        if (!run(u"UPDATE TBX_File SET iFile = ?, iImage = ?, iMinPicture = ?, iFileSize = ?, cComputerName "
                 u"= ? "
                 "WHERE MID = ?"_s,
                 {bytes, picture.picture, picture.thumbnail, kilobytes(bytes.size()),
                  QLatin1String(UploadingComputer), key}))
            return false;
    }
    return true;
}

// owner becomes LID: the style's key for a style drawing, the sheet's key for a spec drawing. The
// sheet's maker is entered as designer, maker and last editor alike.
bool DemoAccountContent::addDrawingRow(const QString &owner, const QString &kind, const QString &name,
                                       const Sheet &sheet)
{
    return run(
        u"INSERT INTO TBX_File (MID, LID, cType, cFileType, cFileName, cFileExt, cTempletNo, cStyleNo, "
        "cPaperState, bIssuanced, cDesigner, cBranchCode, cMaker, tMakeDate, cModifyMan, tModifyDate) "
        "VALUES (?, ?, 'Draw', ?, ?, '.qod', ?, ?, '1', 0, ?, ?, ?, ?, ?, ?)"_s,
        {newKey(), owner, kind, name, sheet.number, sheet.styleNo, sheet.maker, sheet.branch, sheet.maker,
         m_now, sheet.maker, m_now});
}

bool DemoAccountContent::addStyle(const Sheet &sheet, int index)
{
    const QString style = newKey();
    // One further than the index fillSheet uses for the same sheet, so the style starts from the
    // next shape.
    const DemoDrawingFiles *picture = sheetPicture(index + 1);
    if (!picture)
        return false;
    const QString name = sheet.name.isEmpty() ? sheet.styleClass : sheet.name;
    // The style row goes first, then each sheet with this style number is pointed at its key. The
    // chain stops at the first failure. YB-0001 and YB-0002 get no spec drawing row here; for them
    // the last condition is already true.
    return run(u"INSERT INTO JqBasicStyle (MID, cCompStyleNo, cStyleName, cSizes, cColors, cMaker, "
               u"tMakeDate, "
               "cModifyMan, tModifyDate, cBranchCode) VALUES (?, ?, ?, 'S|M|L', ?, ?, ?, ?, ?, ?)"_s,
               {style, sheet.styleNo, name, u"本白|藏青"_s, sheet.maker, m_now, sheet.maker, m_now,
                sheet.branch}) &&
           run(u"UPDATE JqTemplete SET StyLid = ? WHERE cCompStyleNo = ?"_s, {style, sheet.styleNo}) &&
           run(u"INSERT INTO %1 (MID, LID, iPicture, iMinPicture, cPictureName, cFileType, iPicSize, "
               u"cBranchCode, "
               "cMaker, tMakeDate) VALUES (?, ?, ?, ?, ?, 'Plate', ?, ?, ?, ?)"_s.arg(picturesTable()),
               {newKey(), style, picture->picture, picture->thumbnail, u"款式图_%1.jpg"_s.arg(sheet.styleNo),
                kilobytes(picture->picture.size()), sheet.branch, sheet.maker, m_now}) &&
           addDrawingRow(style, u"ProductStyle"_s, u"款式图_%1"_s.arg(sheet.styleNo), sheet) &&
           (sheet.number == u"YB-0001"_s || sheet.number == u"YB-0002"_s ||
            addDrawingRow(sheet.key, u"Spec"_s, u"规格图_%1"_s.arg(sheet.number), sheet));
}

bool DemoAccountContent::fillSheet(const Sheet &sheet, int index)
{
    const DemoDrawingFiles *picture = sheetPicture(index);
    if (!picture)
        return false;
    // The picture is stored twice, once under this JqTempletPic row and once directly under the
    // sheet, so it can be found by either key.
    const QString link = newKey();
    const QString pictureName = u"成品图_%1.jpg"_s.arg(sheet.number);
    // Only the table name is put into the text, because SQL cannot bind an identifier; the values
    // stay bound.
    const QString insertPicture = u"INSERT INTO %1 (MID, LID, iPicture, iMinPicture, cPictureName, iPicSize, "
                                  u"cBranchCode, cMaker, tMakeDate) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(picturesTable());
    const qint64 size = kilobytes(picture->picture.size());
    if (!run(u"INSERT INTO JqTempletPic (MID, LID, iSerialNo, cPicCode, cPicName, cMaker, tMakeDate, "
             u"cBranchCode) "
             "VALUES (?, ?, 0, 'Product', ?, ?, ?, ?)"_s,
             {link, sheet.key, pictureName, sheet.maker, m_now, sheet.branch}) ||
        !run(insertPicture, {newKey(), link, picture->picture, picture->thumbnail, pictureName, size,
                             sheet.branch, sheet.maker, m_now}) ||
        !run(insertPicture, {newKey(), sheet.key, picture->picture, picture->thumbnail, pictureName, size,
                             sheet.branch, sheet.maker, m_now}))
        return false;
    int serial = 0;
    for (const Colour &colour : SheetColours)
        if (!run(u"INSERT INTO JqStyleColor (MID, LID, iSerialNo, cColorNo, cColor, cColorEn, iColType) "
                 "VALUES (?, ?, ?, ?, ?, ?, 0)"_s,
                 {newKey(), sheet.key, serial++, QLatin1String(colour.number), QString::fromUtf8(colour.name),
                  QLatin1String(colour.english)}))
            return false;
    QStringList sizes;
    {
        const auto found =
            m_main.select(u"SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo, MID"_s,
                          QVariantList{sheet.key});
        while (found && found->next())
            sizes << found->value(0).toString();
    }
    if (sizes.isEmpty())
        sizes = {u"S"_s, u"M"_s, u"L"_s};
    // Position of the size the base measurements belong to: M where the sheet has it, otherwise
    // its first size.
    const qsizetype base = sizes.indexOf(u"M"_s) < 0 ? 0 : sizes.indexOf(u"M"_s);
    int line = 0;
    for (const Measure &measure : measuresOf(sheet.styleClass)) {
        ++line;
        // Each size lies its distance from the base times the step away. With S, M, L the base is
        // 1, so a chest of 104 with step 4 gives 100, 104 and 108, and a shoulder of 45 with step
        // 1.2 gives 43.8, 45 and 46.2. The sizes of one measurement share its line number, which
        // starts at 1.
        for (qsizetype s = 0; s < sizes.size(); ++s)
            if (!run(u"INSERT INTO JqMeasure (MID, LID, cPositionCN, fNum, cSize, iSerialNo, cSerialNo, "
                     u"cSizeType, "
                     "cUnit) VALUES (?, ?, ?, ?, ?, ?, ?, '', 'CM')"_s,
                     {newKey(), sheet.key, QString::fromUtf8(measure.position),
                      QString::number(measure.baseSize + measure.step * double(s - base)), sizes.at(s), line,
                      QString::number(line)}))
                return false;
    }
    return true;
}

bool DemoAccountContent::fill()
{
    // Taken once, so the rows written with m_now carry one and the same time.
    m_now = m_main.serverTimeText();
    if (m_now.isEmpty()) {
        m_errorText = m_main.errorText();
        return false;
    }
    if (!fillFiles())
        return false;
    std::vector<Sheet> sheets;
    {
        const auto found =
            m_main.select(u"SELECT MID, cTempleteNo, cCompStyleNo, cStyleType, cStyleSeries, "
                          "cStyleCName, cMaker, cBranchCode FROM JqTemplete ORDER BY cTempleteNo, MID"_s);
        if (!found) {
            m_errorText = m_main.errorText();
            return false;
        }
        while (found->next()) {
            const auto text = [&found](int column) { return found->value(column).toString(); };
            // The columns fill Sheet by position, so the SELECT list and the order of the struct's
            // fields have to change together.
            sheets.push_back({text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)});
        }
    }
    std::set<QString> styledSeries;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const Sheet &sheet = sheets.at(i);
        const int index = static_cast<int>(i);
        // The seed's sheets each stand for a style of their own; demo sheets one a series.
        const QString series =
            sheet.number.startsWith(u"YB-D"_s) ? sheet.styleClass + u'/' + sheet.series : sheet.number;
        // insert().second is true only for a series not met before. Of the demo rows, YB-D001 to
        // YB-D008 and YB-D031 to YB-D034 are all 上衣/衬衫, and just YB-D001 brings a style.
        if (!fillSheet(sheet, index) || (styledSeries.insert(series).second && !addStyle(sheet, index)))
            return false;
    }
    return true;
}

} // namespace qelvo::db
