#include "Spreadsheet.h"

#include "OfficeConverter.h"
#include "XlsCellsReply.h"
#include "XlsxMarks.h"
#include "XlsxWorkbook.h"
#include "ZipEntries.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The first bytes of a compound document, the container of an .xls workbook.
const QByteArray CompoundMark = QByteArray::fromHex("d0cf11e0a1b11ae1");

} // namespace

Spreadsheet::Spreadsheet() : Spreadsheet(XlsReaders::standard()) {}

Spreadsheet::Spreadsheet(XlsReaders readers) : m_readers(std::move(readers)) {}

Spreadsheet::~Spreadsheet() = default;

bool Spreadsheet::open(const QString &path)
{
    m_path = path;
    m_error.clear();
    m_notice.clear();
    m_sheets.clear();
    m_active = 0;
    m_marks.reset();
    m_converter.reset();
    m_converted.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("无法打开工作簿“%1”").arg(QFileInfo(path).fileName());
        return false;
    }
    const QByteArray magic = file.read(CompoundMark.size());
    file.close();
    if (magic.startsWith("PK"))
        return openXlsx(path);
    if (magic == CompoundMark)
        return openXls(path);
    m_error = QStringLiteral("“%1”不是本程序可以读取的工作簿").arg(QFileInfo(path).fileName());
    return false;
}

bool Spreadsheet::openXlsx(const QString &path)
{
    auto package = std::make_unique<ZipEntries>();
    XlsxWorkbook workbook;
    if (!package->read(path, &m_error) || !workbook.read(*package, &m_error))
        return false;
    m_sheets = workbook.sheets;
    m_active = workbook.activeSheet;
    m_marks = std::make_unique<XlsxMarks>(std::move(package), workbook.sheetParts);
    return true;
}

bool Spreadsheet::openXls(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (m_readers.officeProgram.isEmpty() && m_readers.cellsProgram.isEmpty()) {
        m_error = QStringLiteral("没有安装 LibreOffice（libreoffice-calc-nogui），无法读取 .xls 工作簿“%1”")
                      .arg(name);
        return false;
    }
    // The cell reader first: a damaged workbook is refused with its reason, where the office
    // program would turn it into an empty one.
    if (!m_readers.cellsProgram.isEmpty() && !readXlsCells(path))
        return false;
    if (m_readers.officeProgram.isEmpty()) {
        m_notice =
            QStringLiteral("没有安装 LibreOffice（libreoffice-calc-nogui）：工作簿“%1”只读取了单元格文字，"
                           "图片、行高、列宽不可用，也不能写入标记。")
                .arg(name);
        return true;
    }
    m_sheets.clear();
    m_converter = std::make_unique<OfficeConverter>(m_readers);
    m_converted = m_converter->convert(path, QStringLiteral("xlsx"), QStringLiteral("xlsx"), &m_error);
    if (m_converted.isEmpty() || !openXlsx(m_converted)) {
        m_sheets.clear();
        m_marks.reset();
        m_converted.clear();
        return false;
    }
    return true;
}

bool Spreadsheet::readXlsCells(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const LimitedProcess::Result result =
        LimitedProcess::run(m_readers.cellsProgram, {path}, m_readers.limits);
    switch (result.outcome) {
    case LimitedProcess::Outcome::NotStarted:
        m_error = QStringLiteral("无法启动读取 .xls 工作簿的程序（%1）").arg(m_readers.cellsProgram);
        return false;
    case LimitedProcess::Outcome::TimedOut:
        m_error = QStringLiteral("读取工作簿“%1”超过 %2 秒仍未完成，已停止")
                      .arg(name)
                      .arg(m_readers.limits.seconds);
        return false;
    case LimitedProcess::Outcome::Crashed:
    case LimitedProcess::Outcome::TooMuchOutput:
        m_error = QStringLiteral("读取工作簿“%1”的程序异常退出，文件可能已损坏").arg(name);
        return false;
    case LimitedProcess::Outcome::Finished:
        break;
    }
    return XlsCellsReply::read(result.output, m_sheets, &m_error);
}

QString Spreadsheet::sheetName(int index) const
{
    return index >= 1 && index <= sheetCount() ? m_sheets.at(index - 1).name : QString();
}

bool Spreadsheet::activate(int index)
{
    if (index < 1 || index > sheetCount()) {
        m_error = QStringLiteral("工作簿没有第 %1 个工作表").arg(index);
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
    m_error = QStringLiteral("工作簿没有名为“%1”的工作表").arg(name);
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
        m_error = QStringLiteral("单元格（%1, %2）在工作表之外").arg(row).arg(column);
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
    m_error = QStringLiteral("这个 .xls 工作簿只读取了单元格文字，不能写入标记");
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
    if (m_converted.isEmpty())
        return m_marks->save(m_path, &m_error);
    // Marks of an .xls: into its .xlsx, converted back, and the result put in place whole.
    if (!m_marks->save(m_converted, &m_error))
        return false;
    const QString xls =
        m_converter->convert(m_converted, QStringLiteral("xls:MS Excel 97"), QStringLiteral("xls"), &m_error);
    if (xls.isEmpty())
        return false;
    QFile converted(xls);
    QSaveFile target(m_path);
    if (!converted.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
        target.write(converted.readAll()) < 0 || !target.commit()) {
        m_error = QStringLiteral("无法写回工作簿“%1”").arg(QFileInfo(m_path).fileName());
        return false;
    }
    return true;
}
