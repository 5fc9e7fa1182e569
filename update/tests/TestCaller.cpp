// Stand-in for a program that calls the update client. Started with "hold" it runs while
// the file "hold" exists beside it; started with any other arguments it appends them to
// "caller.log" beside it and ends.
#include <QCoreApplication>
#include <QFile>
#include <QThread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("hold")}) {
        for (int i = 0; i < 600 && QFile::exists(folder + QStringLiteral("hold")); ++i)
            QThread::msleep(50);
        return 0;
    }
    QFile log(folder + QStringLiteral("caller.log"));
    if (log.open(QIODevice::Append))
        log.write(arguments.join(QLatin1Char(' ')).toUtf8() + '\n');
    return 0;
}
