/*
 * Runs LibreOffice once per workbook on a private copy and hands back the path of the result. Each
 * run gets its own numbered folder, while the profile folder is shared by the runs. Failures
 * return an empty text and fill *error, which must not be null; success leaves it untouched.
 */
#include "OfficeConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

OfficeConverter::OfficeConverter(XlsReaders readers) : m_readers(std::move(readers)) {}

QString OfficeConverter::convert(const QString &source, const QString &format, const QString &suffix,
                                 QString *error)
{
    const QString name = QFileInfo(source).fileName();
    if (!m_work.isValid()) {
        *error = QStringLiteral("无法建立转换工作簿用的临时文件夹");
        return {};
    }
    const QDir work(m_work.path());
    // Every copy has the same base name, so a folder per run keeps results apart.
    const QString run = QStringLiteral("run%1").arg(++m_runs);
    // The first run of "Report.XLS" works on "run1/workbook.xls".
    const QString input =
        work.filePath(run + QStringLiteral("/workbook.") + QFileInfo(source).suffix().toLower());
    const QString output = work.filePath(run + QStringLiteral("/out"));
    // mkpath also makes the run folder above "out", which the copy needs, so it has to come first.
    if (!work.mkpath(output) || !QFile::copy(source, input)) {
        *error = QStringLiteral("无法读取工作簿“%1”").arg(name);
        return {};
    }
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") +
            QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nologo"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"),
        format,
        QStringLiteral("--outdir"),
        output,
        input,
    };
    const LimitedProcess::Result result =
        LimitedProcess::run(m_readers.officeProgram, arguments, m_readers.limits, work.path());
    // LibreOffice names its output after the input's base name and the target's extension, so
    // suffix must match format: "xls" goes with "xls:MS Excel 97".
    const QString converted = QDir(output).filePath(QStringLiteral("workbook.") + suffix);
    switch (result.outcome) {
    case LimitedProcess::Outcome::NotStarted:
        *error = QStringLiteral("无法启动 LibreOffice（%1）").arg(m_readers.officeProgram);
        return {};
    case LimitedProcess::Outcome::TimedOut:
        *error = QStringLiteral("转换工作簿“%1”超过 %2 秒仍未完成，已停止")
                     .arg(name)
                     .arg(m_readers.limits.seconds);
        return {};
    case LimitedProcess::Outcome::Crashed:
    case LimitedProcess::Outcome::TooMuchOutput:
        *error = QStringLiteral("转换工作簿“%1”的程序异常退出，文件可能已损坏").arg(name);
        return {};
    case LimitedProcess::Outcome::Finished:
        break;
    }
    // An exit code of 0 is not enough: the converted file must exist too.
    if (result.exitCode != 0 || !QFileInfo(converted).isFile()) {
        *error = QStringLiteral("工作簿“%1”已损坏或不是 Excel 工作簿，无法读取").arg(name);
        return {};
    }
    // The path is good only while this converter lives, since QTemporaryDir deletes the folder
    // with it.
    return converted;
}
