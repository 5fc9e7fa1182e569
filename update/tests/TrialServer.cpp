// A loopback update server for trying the update client by hand:
//   update_trial_server FOLDER [PORT]
// serves every file below FOLDER (sub-folders as the files' sub-folders) until ended.
#include "LoopbackUpdateServer.h"
#include "TimeText.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: update_trial_server FOLDER [PORT]\n");
        return 2;
    }
    const QDir root(arguments.at(1));
    const CodePage codePage = CodePage::system();
    QList<LoopbackUpdateServer::File> files;
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString folder = root.relativeFilePath(info.path());
        folder = folder == QLatin1String(".")
                     ? QString()
                     : folder.replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\');
        files.append({codePage.fromUnicode(info.fileName()), codePage.fromUnicode(folder), file.readAll(),
                      TimeText(info.lastModified()).toLatin1()});
    }
    LoopbackUpdateServer server;
    server.setFiles(files);
    if (!server.listen(quint16(arguments.value(2, QStringLiteral("1010")).toUInt()))) {
        std::fprintf(stderr, "cannot listen on port %s\n",
                     qPrintable(arguments.value(2, QStringLiteral("1010"))));
        return 1;
    }
    std::printf("serving %lld files on 127.0.0.1:%u\n", static_cast<long long>(files.size()), server.port());
    std::fflush(stdout);
    return app.exec();
}
