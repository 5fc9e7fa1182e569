#include "XlsWorkbook.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace {

QString xlsCellText(const FreeXL_CellValue &value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SpreadsheetSheet::numberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
    default:
        return {};
    }
}

bool readXlsSheet(const void *handle, unsigned short index, SpreadsheetSheet &sheet, QString *error)
{
    const char *name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, index) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        *error = QStringLiteral("无法读取工作簿的第 %1 个工作表").arg(index + 1);
        return false;
    }
    sheet.name = name ? QString::fromUtf8(name) : QString();
    if (qint64(rows) * columns > XlsWorkbook::kCellLimit) {
        *error = QStringLiteral("工作表“%1”超出工作簿允许的大小").arg(sheet.name);
        return false;
    }
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, row, column, &value) == FREEXL_OK)
                sheet.setCell(int(row) + 1, int(column) + 1, xlsCellText(value));
        }
    return true;
}

} // namespace

bool XlsWorkbook::read(const QString &path, QString *error)
{
    sheets.clear();
    const void *handle = nullptr;
    // freexl reports some damaged workbooks as opened without giving a handle.
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK || !handle) {
        if (handle)
            freexl_close(handle);
        *error = QStringLiteral("“%1”已损坏或不是本程序可以读取的工作簿").arg(QFileInfo(path).fileName());
        return false;
    }
    unsigned int count = 0;
    bool ok = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) == FREEXL_OK;
    if (!ok)
        *error = QStringLiteral("无法读取工作簿的工作表");
    for (unsigned int i = 0; ok && i < count && i < 0xffff; ++i) {
        SpreadsheetSheet sheet;
        ok = readXlsSheet(handle, static_cast<unsigned short>(i), sheet, error);
        sheets << sheet;
    }
    freexl_close(handle);
    if (ok && sheets.isEmpty()) {
        *error = QStringLiteral("工作簿没有工作表");
        ok = false;
    }
    if (!ok)
        sheets.clear();
    return ok;
}
