#include "Spreadsheet.h"

#include "XlsWorkbook.h"
#include "XlsxMarks.h"
#include "XlsxWorkbook.h"
#include "ZipEntries.h"

#include <QFile>

Spreadsheet::Spreadsheet() = default;
Spreadsheet::~Spreadsheet() = default;

bool Spreadsheet::open(const QString &path)
{
    m_path = path;
    m_error.clear();
    m_sheets.clear();
    m_active = 0;
    m_marks.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("\"%1\" cannot be opened").arg(path);
        return false;
    }
    const QByteArray magic = file.read(4);
    file.close();
    if (magic.startsWith("PK")) {
        auto package = std::make_unique<ZipEntries>();
        XlsxWorkbook workbook;
        if (!package->read(path, &m_error) || !workbook.read(*package, &m_error))
            return false;
        m_sheets = workbook.sheets;
        m_active = workbook.activeSheet;
        m_marks = std::make_unique<XlsxMarks>(std::move(package), workbook.sheetParts);
        return true;
    }
    XlsWorkbook workbook;
    if (!workbook.read(path, &m_error))
        return false;
    m_sheets = workbook.sheets;
    return true;
}

QString Spreadsheet::sheetName(int index) const
{
    return index >= 1 && index <= sheetCount() ? m_sheets.at(index - 1).name : QString();
}

bool Spreadsheet::activate(int index)
{
    if (index < 1 || index > sheetCount()) {
        m_error = QStringLiteral("the workbook has no worksheet %1").arg(index);
        return false;
    }
    m_active = index - 1;
    return true;
}

bool Spreadsheet::activate(const QString &name)
{
    for (int i = 0; i < sheetCount(); ++i)
        if (m_sheets.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return activate(i + 1);
    m_error = QStringLiteral("the workbook has no worksheet \"%1\"").arg(name);
    return false;
}

const SpreadsheetSheet *Spreadsheet::active() const
{
    return m_active < sheetCount() ? &m_sheets.at(m_active) : nullptr;
}

int Spreadsheet::usedRows() const
{
    return active() ? active()->lastRow : 0;
}

int Spreadsheet::usedColumns() const
{
    return active() ? active()->lastColumn : 0;
}

bool Spreadsheet::cell(int row, int column, QString &text)
{
    text.clear();
    if (!active() || row < 1 || column < 1) {
        m_error = QStringLiteral("the cell (%1, %2) is outside the worksheet").arg(row).arg(column);
        return false;
    }
    text = active()->cell(row, column);
    return true;
}

double Spreadsheet::rowHeight(int row) const
{
    return active() ? active()->rowHeight(row) : 0;
}

double Spreadsheet::columnWidth(int column) const
{
    return active() ? active()->columnWidth(column) : 0;
}

QList<SpreadsheetPicture> Spreadsheet::pictures() const
{
    return active() ? active()->pictures : QList<SpreadsheetPicture>();
}

bool Spreadsheet::refuseMark()
{
    m_error = QStringLiteral("an .xls workbook is not marked");
    return false;
}

bool Spreadsheet::setRowFontColor(int row, quint32 colorRef)
{
    if (!m_marks)
        return refuseMark();
    m_marks->setRowFontColor(m_active, row, colorRef);
    return true;
}

bool Spreadsheet::setRowFill(int row, int colorIndex)
{
    if (!m_marks)
        return refuseMark();
    m_marks->setRowFill(m_active, row, colorIndex);
    return true;
}

QString Spreadsheet::comment(int row, int column) const
{
    return m_marks ? m_marks->comment(m_active, row, column) : QString();
}

bool Spreadsheet::deleteComment(int row, int column)
{
    if (!m_marks)
        return refuseMark();
    m_marks->setComment(m_active, row, column, QString());
    return true;
}

bool Spreadsheet::addComment(int row, int column, const QString &text)
{
    if (!m_marks)
        return refuseMark();
    m_marks->setComment(m_active, row, column, text);
    return true;
}

bool Spreadsheet::save()
{
    if (!m_marks)
        return refuseMark();
    return m_marks->save(m_path, &m_error);
}
