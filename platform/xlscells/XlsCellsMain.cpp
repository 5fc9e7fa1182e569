// qelvo-xls-cells PATH: reads the cell texts of a binary .xls workbook through freexl and
// writes them to the standard output (XlsCellsReply). The client runs it as a process of its
// own, so a workbook that crashes freexl ends this program, not the client.
#include "XlsCellsReply.h"
#include "XlsWorkbook.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 3;
    if (arguments.size() != 2) {
        out.write(XlsCellsReply::failure(QStringLiteral("用法：qelvo-xls-cells 工作簿")));
        return 2;
    }
    XlsWorkbook workbook;
    QString error;
    if (!workbook.read(arguments.at(1), &error)) {
        out.write(XlsCellsReply::failure(error));
        return 1;
    }
    out.write(XlsCellsReply::sheets(workbook.sheets));
    return 0;
}
