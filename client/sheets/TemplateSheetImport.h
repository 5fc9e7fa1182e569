#pragma once

#include "SheetServices.h"
#include "SpreadsheetPictureBitmaps.h"
#include "SpreadsheetPictures.h"
#include "TempleteInputRule.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

class Spreadsheet;
class TemplateSheetBlock;

// How the opener of the rule dialog wants sheets imported.
struct TemplateSheetImportOptions
{
    bool bindMode = false; // a worksheet is AllRows high instead of its used rows
    bool overwriteSheets = false;
    QString presetSheetMID;
    QString replaceKey;
    QString replacedSheetNo;
};

// Imports every sheet block of the chosen worksheets as a stored template sheet: the header
// row from the main block's captions, sizes and colour quantities, size chart, fabric,
// process text and picture, packing text and style picture. A block whose sheet number or
// style number is empty, or whose number is stored already (unless overwriting), is skipped
// and counted into the worksheet's summary. Each block is stored in one transaction; an
// error shows its part's text and ends the import, earlier blocks staying stored.
class TemplateSheetImport
{
public:
    // texts: the rule dialog's message catalogue.
    TemplateSheetImport(const SheetServices &services, Spreadsheet &book, const QStringList &texts);

    // False after an import error (shown).
    bool run(const TempleteInputRule &rule, const QStringList &sheets,
             const TemplateSheetImportOptions &options);
    QString lastSheetMID() const { return m_lastSheetMID; }

private:
    enum class Outcome
    {
        Stored,
        Skipped,
        Failed
    };
    struct Statement
    {
        int part; // the text shown when it fails
        bool pictures;
        QString sql;
        QVariantList values;
    };
    struct Picture
    {
        QByteArray picture;
        QByteArray thumbnail;
    };

    Outcome importBlock(int offset);
    bool fail(int part);
    // The header row from the main block, with the number and style tests.
    Outcome readHeader(class TemplateSheetBlock &block, QVariantMap &header, QString &replacedKey);
    std::optional<Picture> stylePicture(const QByteArray &bitmap);
    // The bitmap of the first picture in a block of the sheet, empty without one.
    QByteArray blockPicture(const TemplateSheetBlock &block, TempleteInputRule::Block which);
    bool store(const QString &sheet, const QList<Statement> &statements);
    void showSummary();

    const SheetServices &m_services;
    Spreadsheet &m_book;
    const QStringList &m_texts;
    TempleteInputRule m_rule;
    TemplateSheetImportOptions m_options;
    QList<SpreadsheetPictureRow> m_pictures;
    SpreadsheetPictureBitmaps m_bitmaps; // over the whole run: one workbook
    struct Column
    {
        QString name;
        QString kind; // as ImportFieldKind names it
    };
    QMap<QString, Column> m_columns; // JqTemplete's columns by lower-case name
    bool m_shrink = false;
    int m_limitKb = 0;
    bool m_sharedStyleNumbers = true;
    QString m_duplicates;
    int m_emptyNumbers = 0;
    int m_emptyStyles = 0;
    QString m_pictureNote;
    QString m_lastSheetMID;
};
