/*
 * Walks the chosen worksheets block by block and stores each block as a template sheet with its
 * sizes, quantities, chart, process, fabric, packing and pictures. run() loads the settings and
 * the column types, importBlock() reads a block completely and collects its deletes and inserts as
 * a list, and store() executes that list. Nothing of a block is written until all its parts have
 * been read. A skipped block lets the run go on, while a failed one ends it and leaves the blocks
 * stored earlier in place.
 */
#include "TemplateSheetImport.h"

#include "FilePathExtRows.h"
#include "ImportCellValue.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PictureConvert.h"
#include "PictureShrink.h"
#include "SheetPictureFile.h"
#include "SizeChartTab.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "TemplateSheetBlock.h"
#include "UserAccountStore.h"

#include "platform/Spreadsheet.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The texts of the rule dialog's catalogue for each part's error.
enum Part
{
    // The numbers are indexes into m_texts: fail() shows the entry at the given part, so they must
    // follow the order of that catalogue.
    MainPart = 8,
    ProcessPart = 9,
    FabricPart = 10,
    ColourPart = 11,
    ChartPart = 12,
    PackingPart = 13
};

constexpr int PictureLimitKind = 2;

QString insertStatement(const QString &table, const QStringList &columns)
{
    // Table and column names become part of the SQL text, while values are bound to one
    // placeholder per column; the value list must therefore have the order of `columns`.
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u", "_s),
                                                    qelvo::ado::Placeholders(columns.size()));
}

QVariant blob(const QByteArray &bytes)
{
    // An empty array becomes a NULL typed as binary, so a missing picture is stored as NULL and
    // not as a value of length zero.
    return bytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(bytes);
}

// The text of a chart value as read: whole numbers without a point.
QString numberText(double value)
{
    // 52.0 becomes "52" and 52.5 stays "52.5". Fifteen significant digits keep binary rounding out
    // of the text; from 1e15 upwards the format changes to an exponent.
    return QString::number(value, 'g', 15);
}

} // namespace

TemplateSheetImport::TemplateSheetImport(const SheetServices &services, Spreadsheet &book,
                                         const QStringList &texts)
    : m_services(services), m_book(book), m_texts(texts)
{
}

bool TemplateSheetImport::run(const TempleteInputRule &rule, const QStringList &sheets,
                              const TemplateSheetImportOptions &options)
{
    m_rule = rule;
    m_options = options;
    m_bitmaps = {};
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    FilePathExtRows settings(connection, m_services.sys);
    m_shrink = settings.ReadSystemFlag(u"bCheck"_s, false);
    m_limitKb = settings.GetSizeSetting(PictureLimitKind, 0);
    m_sharedStyleNumbers = settings.ReadSystemFlag(u"b2"_s, true);
    qelvo::ado::Recordset columns(connection);
    // The condition is never true, so no rows are fetched; only the names and types of the columns
    // are wanted.
    if (!columns.open(u"SELECT * FROM JqTemplete WHERE 1 = 0"_s))
        return fail(MainPart);
    for (int i = 0; i < columns.fieldCount(); ++i) {
        // Keyed in lower case so that a mapping finds its column whatever its spelling; the
        // table's own spelling is kept as the name used in the SQL.
        m_columns.insert(columns.fieldName(i).toLower(),
                         Column{columns.fieldName(i), ImportFieldKind(columns.fieldType(i))});
    }
    const int height = rule.allRows.trimmed().toInt();
    // Never used by name: the returned object has to live until run() is left, by whichever
    // return.
    const std::shared_ptr<void> waiting = m_services.neighbours.waitLoading();
    for (const QString &sheet : sheets) {
        if (!m_book.activate(sheet))
            return fail(MainPart);
        m_pictures = ExtractPictures(m_book);
        m_bitmaps.startSheet();
        // In bind mode the loop runs once, at offset 0. Otherwise 100 used rows and a height of 40
        // give the offsets 0, 40 and 80, so a last block that is only partly filled is read as
        // well.
        const int rows = m_options.bindMode ? height : m_book.usedRows();
        // Stored and Skipped both lead to the next block. A failure returns at once without the
        // summary, its message having been shown already.
        for (int offset = 0; offset < rows; offset += height)
            if (importBlock(offset) == Outcome::Failed)
                return false;
        showSummary();
    }
    return true;
}

// Always returns false, so a bool method can report the error and give up in one statement.
bool TemplateSheetImport::fail(int part)
{
    m_services.data.boxes().showBox(MessageBoxPresenter::BoxKind::Error, m_texts.value(part));
    return false;
}

void TemplateSheetImport::showSummary()
{
    QString summary;
    if (!m_duplicates.trimmed().isEmpty())
        summary += FormatMessage(m_texts.value(14), {m_duplicates});
    if (m_emptyNumbers > 0)
        summary += FormatMessage(m_texts.value(33), {m_emptyNumbers});
    if (m_emptyStyles > 0)
        summary += FormatMessage(m_texts.value(34), {m_emptyStyles});
    summary += m_pictureNote + m_bitmaps.note();
    // The closing text is added only when there is something to tell; a run without skips or notes
    // shows no box.
    if (summary.isEmpty())
        return;
    m_services.data.boxes().showBox(MessageBoxPresenter::BoxKind::Information, summary + m_texts.value(35));
}

// Copies the mapped values into `header` and decides whether the block is imported. Stored means
// here only that importBlock() may go on. Skipped leaves `header` half filled, which does no harm
// because the caller then drops it.
TemplateSheetImport::Outcome TemplateSheetImport::readHeader(TemplateSheetBlock &block, QVariantMap &header,
                                                             QString &replacedKey)
{
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    QList<std::pair<QString, QString>> values;
    if (!block.mainValues(values)) {
        fail(MainPart);
        return Outcome::Failed;
    }
    for (const auto &[field, text] : values) {
        // A stored mapping names a column of the sheet table, never anything else.
        const auto [column, kind] = m_columns.value(field.toLower());
        const std::optional<QVariant> value = ImportCellValue(kind, text);
        // An unknown field gives a default Column with an empty name, and a text that does not fit
        // the column's type gives no value; either ends the whole import.
        if (column.isEmpty() || !value) {
            fail(MainPart);
            return Outcome::Failed;
        }
        // Replaces what importBlock() put in beforehand, so a mapped column wins over its default,
        // and of two mappings to one column the later wins.
        header.insert(column, *value);
        if (column.compare(u"cTempleteNo"_s, Qt::CaseInsensitive) == 0) {
            // A block with an empty sheet number is counted and passed over, as happens with the
            // unused blocks at the end of a worksheet.
            if (text.isEmpty()) {
                ++m_emptyNumbers;
                return Outcome::Skipped;
            }
            qelvo::ado::Recordset stored(connection);
            if (!stored.open(
                    u"SELECT MID, cMaker, tMakeDate FROM JqTemplete WHERE COALESCE(cTempleteNo, '') = ?"_s,
                    QVariantList{text})) {
                fail(MainPart);
                return Outcome::Failed;
            }
            if (stored.recordCount() > 0) {
                // Overwriting keeps the stored sheet's maker and creation date in place of the
                // current user and time; the modification fields stay new.
                header.insert(u"cMaker"_s, stored.field(u"cMaker"_s).value());
                header.insert(u"tMakeDate"_s, stored.field(u"tMakeDate"_s).value());
                if (!m_options.overwriteSheets) {
                    // Builds a list such as "A01,A02," for the summary.
                    m_duplicates += text + u","_s;
                    return Outcome::Skipped;
                }
                // Importing under the old key lets the deletes by LID in importBlock() reach the
                // rows of the replaced sheet.
                replacedKey = stored.field(u"MID"_s).toText();
            }
        } else if (column.compare(u"cCompStyleNo"_s, Qt::CaseInsensitive) == 0) {
            if (text.isEmpty()) {
                ++m_emptyStyles;
                return Outcome::Skipped;
            }
            // The query runs only when style numbers must be unique and sheets are not being
            // overwritten. A match is reported at once and is not counted for the summary.
            if (!m_sharedStyleNumbers && !m_options.overwriteSheets &&
                connection
                        .scalar(u"SELECT COUNT(*) FROM JqTemplete WHERE COALESCE(cCompStyleNo, '') = ?"_s,
                                QVariantList{text})
                        .toInt() > 0) {
                m_services.sys.WarningMSNPop(m_texts.value(30));
                return Outcome::Skipped;
            }
        }
    }
    return Outcome::Stored;
}

// Goes through temporary files because the JPEG conversion works on paths. Returns nothing when
// the bitmap cannot be written, or when it exceeds the limit and shrinking is off.
std::optional<TemplateSheetImport::Picture> TemplateSheetImport::stylePicture(const QByteArray &bitmap)
{
    const QString folder = QDir(m_services.data.options().programFolder).filePath(u"TempFolder/ViewFiles"_s);
    QDir().mkpath(folder);
    const QString bitmapPath = QDir(folder).filePath(u"Temp.bmp"_s);
    const QString jpegPath = QDir(folder).filePath(u"Temp.jpg"_s);
    // The bitmap as a JPEG of at most the thumbnail's side.
    const auto shrunk = [&bitmapPath] {
        const QString jpeg = ConvertBmpToJpeg(bitmapPath);
        return jpeg.isEmpty() ? QByteArray() : PictureThumbnail(jpeg);
    };
    std::optional<Picture> result;
    QFile file(bitmapPath);
    // The byte count is compared so that a partly written bitmap is never converted.
    if (file.open(QIODevice::WriteOnly) && file.write(bitmap) == bitmap.size()) {
        // Closing flushes the data before the converter opens the same path.
        file.close();
        // A limit of 0 or less means no limit: the bitmap is stored as it is, with a JPEG
        // thumbnail beside it.
        if (m_limitKb <= 0 || PictureFitsLimit(bitmap.size(), m_limitKb)) {
            result = Picture{bitmap, shrunk()};
        } else if (m_shrink) {
            // A picture over the limit is stored as its thumbnail in both columns.
            const QByteArray small = shrunk();
            result = Picture{small, small};
        } else {
            // Assigned, not appended, so several oversized pictures produce one note.
            m_pictureNote = FormatMessage(m_services.sys.Text(22), {m_limitKb});
        }
    }
    // The results are already in memory, so both files can go, and the next picture can use the
    // same names.
    QFile::remove(jpegPath);
    QFile::remove(bitmapPath);
    return result;
}

QByteArray TemplateSheetImport::blockPicture(const TemplateSheetBlock &block, TempleteInputRule::Block which)
{
    const SpreadsheetPictureRow *picture = block.firstPicture(m_pictures, which);
    return picture ? m_bitmaps.take(*picture) : QByteArray();
}

TemplateSheetImport::Outcome TemplateSheetImport::importBlock(int offset)
{
    using Block = TempleteInputRule::Block;
    qelvo::ado::Connection &connection = m_services.data.ADOConnection1();
    const QString user = m_services.data.cUserCode;
    const QDateTime now = connection.serverTime();
    const QString branch = QString::fromLatin1(UserAccountStore::DefaultBranchCode);
    TemplateSheetBlock block(m_book, m_rule, offset);
    const auto failed = [this](int part) {
        fail(part);
        return Outcome::Failed;
    };

    // Defaults come first so that readHeader() can replace them with values from the worksheet.
    QVariantMap header{{u"ModelName"_s, m_rule.modelName},
                       {u"cMaker"_s, user},
                       {u"tMakeDate"_s, now},
                       {u"tModifyDate"_s, now},
                       {u"cModifyMan"_s, user}};
    const QByteArray styleBitmap = blockPicture(block, Block::BasicStyleImage);
    const std::optional<Picture> style = styleBitmap.isEmpty() ? std::nullopt : stylePicture(styleBitmap);
    QString replacedKey;
    if (const Outcome read = readHeader(block, header, replacedKey); read != Outcome::Stored)
        return read;
    // A preset key comes first, then the key of the sheet being overwritten, and only then a new
    // one.
    QString sheet = m_options.presetSheetMID;
    if (sheet.isEmpty())
        sheet = replacedKey.isEmpty() ? NewGuidText() : replacedKey;
    // Set after readHeader(), so a mapping to one of these columns cannot change the key that all
    // the dependent rows use.
    header.insert(u"MID"_s, sheet);
    header.insert(u"cBranchCode"_s, branch);

    // The list is executed in the order in which it is filled, so each delete must be added before
    // the inserts into its table. The part stored with a statement selects the message if it
    // fails.
    QList<Statement> statements;
    const auto add = [&statements](int part, const QString &sql, const QVariantList &values,
                                   bool pictures = false) {
        statements << Statement{part, pictures, sql, values};
    };
    const auto insert = [&add](int part, const QString &table, const QVariantMap &row,
                               bool pictures = false) {
        // A QVariantMap returns keys() and values() in the same key order, which keeps columns and
        // values paired.
        add(part, insertStatement(table, row.keys()), row.values(), pictures);
    };
    // The header is keyed by the table's own spelling, so the name is looked up in m_columns
    // first.
    const QString number = header.value(m_columns.value(u"ctempleteno"_s).name).toString();
    // Deletes by sheet number, since rows with these numbers may have another key than the one
    // deleted next.
    if (!m_options.replaceKey.isEmpty() && m_options.bindMode && m_options.overwriteSheets)
        add(MainPart, u"DELETE FROM JqTemplete WHERE COALESCE(cTempleteNo, '') IN (?, ?)"_s,
            {number, m_options.replacedSheetNo});
    add(MainPart, u"DELETE FROM JqTemplete WHERE MID = ?"_s, {sheet});

    // From here to the packing text only the worksheet is read; a part that fails returns before
    // store(), with the database untouched by this block.
    QStringList process;
    if (!block.texts(Block::WorkUpGuide, process))
        return failed(ProcessPart);
    QString fabric;
    if (!block.fabricValue(fabric))
        return failed(FabricPart);
    QStringList sizes;
    QList<TemplateSheetBlock::ColourLine> lines;
    if (!block.colours(sizes, lines))
        return failed(ColourPart);
    QList<TemplateSheetBlock::ChartPosition> positions;
    // Needs the sizes found by colours(), so it cannot be moved above it.
    if (!block.chart(sizes, positions))
        return failed(ChartPart);
    QString packing;
    if (!block.lastText(Block::Pack, packing))
        return failed(PackingPart);

    add(ColourPart, u"DELETE FROM JqStyleSize WHERE LID = ?"_s, {sheet});
    add(ColourPart, u"DELETE FROM JqSize WHERE LID = ?"_s, {sheet});
    for (int n = 0; n < sizes.size(); ++n)
        insert(ColourPart, u"JqStyleSize"_s,
               {{u"LID"_s, sheet}, {u"iSerialNo"_s, n + 1}, {u"cSize"_s, sizes.at(n)}});
    // One row is written for each colour and size, zeros included: two colours with 1, 2, 3 and 4,
    // 0, 5 give six rows and a total of 15.
    qint64 total = 0;
    for (int line = 0; line < lines.size(); ++line)
        for (int n = 0; n < sizes.size(); ++n) {
            const qint64 quantity = lines.at(line).quantities.value(n);
            total += quantity;
            insert(ColourPart, u"JqSize"_s,
                   {{u"iSerialNo"_s, line + 1},
                    {u"cColor"_s, lines.at(line).colour},
                    {u"tFinishDate"_s, now},
                    {u"cSize"_s, sizes.at(n)},
                    {u"fNum"_s, quantity},
                    {u"LID"_s, sheet},
                    {u"cAddress"_s, QString()},
                    {u"cPoNo"_s, QString()},
                    {u"cColorNo"_s, QString()},
                    {u"cColorEn"_s, QString()},
                    {u"cCupType"_s, QString()},
                    {u"iColType"_s, 0}});
        }
    // The sheet row repeats the sizes as "S|M|L" and the total quantity. Both must be in `header`
    // before its insert is added further down.
    header.insert(u"cSize"_s, sizes.join(u'|'));
    header.insert(u"fNum"_s, total);

    add(ChartPart, u"DELETE FROM JqMeasure WHERE LID = ?"_s, {sheet});
    // One row for each position and size, numbered by position; without sizes no chart rows are
    // stored, even if positions were read.
    for (int position = 0; position < positions.size(); ++position)
        for (int n = 0; n < sizes.size(); ++n) {
            QVariantMap row{{u"LID"_s, sheet},
                            {u"cBranchCode"_s, branch},
                            {u"iSerialNo"_s, position + 1},
                            {u"cPositionCN"_s, positions.at(position).name},
                            {u"cSize"_s, sizes.at(n)},
                            {u"fNum"_s, numberText(positions.at(position).values.value(n))},
                            {u"tRecDate"_s, QVariant(QMetaType(QMetaType::QDateTime))}};
            // These columns have no source in the worksheet and get an empty string, while
            // tRecDate gets a typed NULL.
            for (const QString &empty : {u"cSizeType"_s, u"cPositionEN"_s, u"cTolerance"_s, u"cTolerance_"_s,
                                         u"cDesc"_s, u"cFaW"_s, u"cSb"_s, u"cSaW"_s, u"cSbW"_s, u"cFb"_s,
                                         u"cFbW"_s, u"cBTemp"_s, u"cATemp"_s, u"cType"_s, u"cUnit"_s})
                row.insert(empty, QString());
            insert(ChartPart, u"JqMeasure"_s, row);
        }

    // Only the process picture's row is replaced: the sheet's drawings and other files stay.
    add(MainPart, u"DELETE FROM JqPicture WHERE LID = ?"_s, {sheet}, true);
    // The same cType and cFileType are used for the new row below; changing them in one place only
    // would leave old process pictures behind.
    add(ProcessPart, u"DELETE FROM TBX_File WHERE LID = ? AND cType = ? AND cFileType = ?"_s,
        {sheet, u"Draw"_s, u"WorkUp"_s});
    add(ProcessPart, u"DELETE FROM WorkUpGuide WHERE LID = ?"_s, {sheet});
    add(FabricPart, u"DELETE FROM JqNeedMaterial WHERE LID = ?"_s, {sheet});
    add(PackingPart, u"DELETE FROM JqPackImage WHERE LID = ?"_s, {sheet});
    // Written for every sheet, with an empty text when the block has no packing lines.
    insert(PackingPart, u"JqPackImage"_s,
           {{u"MID"_s, NewGuidText()}, {u"LID"_s, sheet}, {u"iSerialNo"_s, 1}, {u"cReamk"_s, packing}});
    // The delete from JqPicture was added regardless, so a block without a usable style picture
    // leaves the sheet with no row there.
    if (style)
        insert(MainPart, u"JqPicture"_s,
               {{u"MID"_s, NewGuidText()},
                {u"LID"_s, sheet},
                {u"iPicture"_s, blob(style->picture)},
                {u"iMinPicture"_s, blob(style->thumbnail)}},
               true);
    insert(FabricPart, u"JqNeedMaterial"_s,
           {{u"MID"_s, NewGuidText()},
            {u"LID"_s, sheet},
            {u"cBranchCode"_s, branch},
            {u"iSerialNo"_s, 1},
            {u"MLID"_s, NewGuidText()},
            {u"cMaterialName"_s, fabric}});
    // Added even without a picture, in which case blob() makes iImage NULL.
    insert(ProcessPart, u"TBX_File"_s,
           {{u"MID"_s, NewGuidText()},
            {u"LID"_s, sheet},
            {u"cType"_s, u"Draw"_s},
            {u"cFileType"_s, u"WorkUp"_s},
            {u"iImage"_s, blob(blockPicture(block, Block::WorkUpGuide))}});
    insert(MainPart, u"JqTemplete"_s, header);
    // Every line of the process requirement is a line of its own (one empty line without any).
    if (process.isEmpty())
        process << QString();
    for (int line = 0; line < process.size(); ++line)
        insert(ProcessPart, u"WorkUpGuide"_s,
               {{u"MID"_s, NewGuidText()},
                {u"LID"_s, sheet},
                {u"cBranchCode"_s, branch},
                {u"iSerialNo"_s, line + 1},
                {u"tMakeDate"_s, now},
                {u"cMaker"_s, user},
                {u"cContent"_s, process.at(line)}});
    if (!store(sheet, statements))
        return Outcome::Failed;
    // Changed only after a successful store, so it keeps the key of the last sheet completely
    // written.
    m_lastSheetMID = sheet;
    return Outcome::Stored;
}

// The sheet's rows in one transaction of the main catalog, then its picture rows in one of
// the picture catalog (the two catalogs share no transaction): a failing picture write leaves
// the sheet stored with the pictures it had. The edit stamps of the header and of the tabs
// whose rows the import replaces are raised with the rows, so an editor that had the sheet
// open is refused rather than writing over the import.
bool TemplateSheetImport::store(const QString &sheet, const QList<Statement> &statements)
{
    // The size chart has a stamp for each of its two sides, and both are raised because the import
    // replaces all chart rows of the sheet.
    const QList<std::pair<QString, QString>> replacedStamps{
        {QString::fromLatin1(TSizeFrm::HeaderStampKind), sheet},
        {ColourSizeTab::StampKind, sheet},
        {SizeChartTab::StampKind, SizeChartTab::SideStampKey(sheet, false)},
        {SizeChartTab::StampKind, SizeChartTab::SideStampKey(sheet, true)},
        {u"WorkUpGuide"_s, sheet},
        {u"JqNeedMaterial"_s, sheet},
        {u"JqPackImage"_s, sheet}};
    // false comes first: the main catalog has to succeed before the picture catalog is touched.
    for (const bool pictures : {false, true}) {
        qelvo::ado::Connection &on =
            pictures ? m_services.data.ADOConnection2() : m_services.data.ADOConnection1();
        const bool stored = ScopedTransaction::Run(
            on, ScopedTransaction::Write,
            [&] {
                // Each pass takes only the statements marked for its catalog. A negative result
                // means failure; 0 is normal, as a delete for a new sheet finds nothing.
                for (const Statement &statement : statements)
                    if (statement.pictures == pictures && on.execute(statement.sql, statement.values) < 0)
                        return fail(statement.part);
                // Raised only in the first pass, in the same transaction as the rows they guard,
                // so neither is stored without the other.
                if (!pictures)
                    for (const auto &[kind, key] : replacedStamps)
                        if (!qelvo::ado::RecordVersions::RaiseAny(on, kind, key, m_services.data.cUserCode))
                            return fail(MainPart);
                return true;
            },
            [this](qelvo::ado::Connection &) { fail(MainPart); });
        // A failure in the second pass also ends the import, although the rows of the first are
        // already stored.
        if (!stored)
            return false;
    }
    return true;
}
