#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The report program's stand-in: one line per start in reporter.log beside the program, the
// arguments separated by one blank.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QFile log(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("reporter.log")));
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return 1;
    log.write(arguments.join(QLatin1Char(' ')).toUtf8() + '\n');
    return 0;
}
