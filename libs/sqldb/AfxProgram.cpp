/*
 * Combines the folder reported by AppPaths with the executable's own file name, and converts text
 * to a byte buffer that the caller owns.
 */
#include "AfxProgram.h"

#include "platform/AppPaths.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

QString AfxGetModuleFileName()
{
    // applicationFilePath() needs an application object; until one exists, the link to the running
    // executable is resolved instead.
    const QString file = QCoreApplication::instance()
                             ? QCoreApplication::applicationFilePath()
                             : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(file).fileName();
}

QString AfxGetFileAllPath()
{
    const QString folder = AppPaths::programFolder();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString AfxGetModuleFilePath()
{
    return AfxGetFileAllPath() + AfxGetModuleFileName();
}

char *AfxStringUniCodeTopChar(QString text)
{
    const QByteArray bytes = CodePage::system().fromUnicode(text);
    char *copy = new char[bytes.size() + 1];
    std::memcpy(copy, bytes.constData(), bytes.size());
    copy[bytes.size()] = '\0';
    return copy;
}
