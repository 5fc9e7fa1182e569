#pragma once

#include "SpreadsheetSheet.h"
#include "XlsReaders.h"

#include <QList>
#include <QString>

#include <memory>

class OfficeConverter;
class XlsxMarks;
class ZipEntries;

// A workbook as the spreadsheet imports use it: worksheets by number (from 1) and name, the
// active one's used range, cell texts, row heights and column widths in points and pictures.
// An .xlsx workbook is also marked in place (row font colours, fills, first-cell comments) and
// saved through a temporary file renamed into place. An .xls workbook is first read for its
// cell texts by qelvo-xls-cells (a damaged one is refused there), then converted to .xlsx by
// the office program, read and marked the same way, its marks converted back into the .xls on
// save; both run outside the client's process. Without the office program only the cell texts
// are read, and notice() says so. A damaged or hostile file is an error (errorText), never a
// crash; so is a reader that crashes or runs out of time.
class Spreadsheet
{
public:
    Spreadsheet();
    explicit Spreadsheet(XlsReaders readers);
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet &) = delete;
    Spreadsheet &operator=(const Spreadsheet &) = delete;

    bool open(const QString &path);
    QString errorText() const { return m_error; }
    // What the user should know about a workbook that opened with less than all it holds.
    QString notice() const { return m_notice; }
    QString path() const { return m_path; }

    int sheetCount() const { return int(m_sheets.size()); }
    QString sheetName(int index) const;
    bool activate(int index);
    bool activate(const QString &name);
    int activeSheet() const { return m_active + 1; }

    // The numbers of the last row and column that hold a value (0 on an empty sheet).
    int usedRows() const;
    int usedColumns() const;
    // One cell's text; a row or column below 1 is an error (false, errorText set).
    bool cell(int row, int column, QString &text);
    double rowHeight(int row) const;
    double columnWidth(int column) const;
    QList<SpreadsheetPicture> pictures() const;

    bool canMark() const { return m_marks != nullptr; }
    // Colours are 0x00BBGGRR values; the fill is a colour index of the standard palette.
    bool setRowFontColor(int row, quint32 colorRef);
    bool setRowFill(int row, int colorIndex);
    QString comment(int row, int column) const;
    bool deleteComment(int row, int column);
    bool addComment(int row, int column, const QString &text);
    bool save();

private:
    const SpreadsheetSheet *active() const;
    bool refuseMark();
    bool openXlsx(const QString &path);
    bool openXls(const QString &path);
    bool readXlsCells(const QString &path);

    XlsReaders m_readers;
    std::unique_ptr<OfficeConverter> m_converter;
    // The .xlsx an .xls was converted into, read and marked in its place.
    QString m_converted;
    QString m_path;
    QString m_error;
    QString m_notice;
    QList<SpreadsheetSheet> m_sheets;
    int m_active = 0;
    std::unique_ptr<XlsxMarks> m_marks;
};
