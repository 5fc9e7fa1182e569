#include "XlsCellsReply.h"

#include <QBuffer>
#include <QDataStream>

#include <functional>

namespace {

const QByteArray SheetsMark = QByteArrayLiteral("QELVO-XLS-CELLS");
const QByteArray FailureMark = QByteArrayLiteral("QELVO-XLS-ERROR");
constexpr quint32 Version = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;
// The fewest bytes of one cell in the stream: row, column and the text's length.
constexpr qint64 CellBytes = 12;

QByteArray stream(const QByteArray &mark, const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes = mark;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QDataStream out(&buffer);
    out.setVersion(StreamVersion);
    out << Version;
    write(out);
    return bytes;
}

bool readSheet(QDataStream &in, SpreadsheetSheet &sheet)
{
    qint32 lastRow = 0;
    qint32 lastColumn = 0;
    quint32 count = 0;
    in >> sheet.name >> lastRow >> lastColumn >> count;
    if (in.status() != QDataStream::Ok || lastRow < 0 || lastRow > SpreadsheetSheet::kMaxRows ||
        lastColumn < 0 || lastColumn > SpreadsheetSheet::kMaxColumns ||
        qint64(count) * CellBytes > in.device()->bytesAvailable())
        return false;
    for (quint32 i = 0; i < count; ++i) {
        qint32 row = 0;
        qint32 column = 0;
        QString text;
        in >> row >> column >> text;
        if (in.status() != QDataStream::Ok || row < 1 || row > lastRow || column < 1 || column > lastColumn)
            return false;
        sheet.setCell(row, column, text);
    }
    return true;
}

} // namespace

namespace XlsCellsReply {

QByteArray sheets(const QList<SpreadsheetSheet> &sheets)
{
    return stream(SheetsMark, [&](QDataStream &out) {
        out << quint32(sheets.size());
        for (const SpreadsheetSheet &sheet : sheets) {
            out << sheet.name << qint32(sheet.lastRow) << qint32(sheet.lastColumn)
                << quint32(sheet.cells.size());
            for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
                out << qint32(it.key() >> 32) << qint32(it.key() & 0xffffffffu) << it.value();
        }
    });
}

QByteArray failure(const QString &reason)
{
    return stream(FailureMark, [&](QDataStream &out) { out << reason; });
}

bool read(const QByteArray &reply, QList<SpreadsheetSheet> &sheets, QString *error)
{
    sheets.clear();
    const bool failed = reply.startsWith(FailureMark);
    if (!failed && !reply.startsWith(SheetsMark)) {
        *error = QStringLiteral("读取 .xls 文件的程序给出的结果已损坏");
        return false;
    }
    QBuffer buffer;
    buffer.setData(reply);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(failed ? FailureMark.size() : SheetsMark.size());
    QDataStream in(&buffer);
    in.setVersion(StreamVersion);
    quint32 version = 0;
    in >> version;
    bool ok = in.status() == QDataStream::Ok && version == Version;
    if (ok && failed) {
        QString reason;
        in >> reason;
        *error =
            in.status() == QDataStream::Ok ? reason : QStringLiteral("读取 .xls 文件的程序给出的结果已损坏");
        return false;
    }
    quint32 count = 0;
    in >> count;
    ok = ok && in.status() == QDataStream::Ok && count <= 0xffff;
    for (quint32 i = 0; ok && i < count; ++i) {
        SpreadsheetSheet sheet;
        ok = readSheet(in, sheet);
        sheets << sheet;
    }
    if (!ok || !in.atEnd()) {
        sheets.clear();
        *error = QStringLiteral("读取 .xls 文件的程序给出的结果已损坏");
        return false;
    }
    return true;
}

} // namespace XlsCellsReply
