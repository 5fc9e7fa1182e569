/*
 * Helpers that find, write and read the files of the DXF tests and run the Python scripts.
 * DxfEntities wraps its lines in a section and passes them to DxfLines, whose bytes are ready for
 * DxfScratch::Write.
 */
#include "DxfTestFiles.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QString DataFile(const QString &name)
{
    return QDir(QStringLiteral(QELVO_TEST_DATA)).filePath(name);
}

QString DxfScratch::Write(const QString &name, const QByteArray &bytes)
{
    // The file is closed, and so flushed, when it goes out of scope, so a caller can read it as
    // soon as it has the path.
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

QString DxfScratch::Path(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

QByteArray DxfLines(const QStringList &lines)
{
    return CodePage("CP936").fromUnicode(lines.join(QLatin1Char('\n'))) + '\n';
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines must be whole pairs of code and value; with an odd number the closing 0 would be taken
// as a value and ENDSEC as a code.
QByteArray DxfEntities(const QStringList &lines)
{
    return DxfLines(QStringList{QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"),
                                QStringLiteral("ENTITIES")} +
                    lines +
                    QStringList{QStringLiteral("0"), QStringLiteral("ENDSEC"), QStringLiteral("0"),
                                QStringLiteral("EOF")});
}

bool RunPythonScript(const QString &script, const QStringList &arguments, QByteArray &output,
                     bool *missingEzdxf)
{
    QProcess python;
    python.start(QStringLiteral(QELVO_PYTHON3),
                 QStringList{QDir(QStringLiteral(QELVO_DXF_SCRIPTS)).filePath(script)} + arguments);
    // The limit is in milliseconds, so a script has one minute.
    const bool finished = python.waitForFinished(60000);
    output = python.readAllStandardOutput();
    const QByteArray errors = python.readAllStandardError();
    if (missingEzdxf)
        *missingEzdxf =
            errors.contains("No module named 'ezdxf'") || python.error() == QProcess::FailedToStart;
    if (!finished || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        // Error text is added only on failure, which keeps the output of a successful run
        // parseable as JSON.
        output += errors;
        return false;
    }
    return true;
}
