/*
 * Exports a stored .prj file to the output folder, with its picture and printed output where they
 * exist, logs the export and starts the output program. Program and folder come from the client
 * settings file; a missing or outdated one is asked for and stored again. The steps run in a fixed
 * order of checks, settings, files, log and program start, and a failure stops the rest. The
 * helpers rely on the stop calls not returning, so they carry no error results.
 */
#include "PrintOutput.h"

#include "DatabaseErrorStop.h"
#include "FileRecordLookup.h"
#include "HistoryCopies.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <IniFile.h>
#include <Shell.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString OutputSection = QStringLiteral("Output");

QString outputProgram(IniFile &settings)
{
    TSysMgr &sys = SysMgr();
    const QString program = settings.readString(OutputSection, QStringLiteral("OutputExe"));
    // A remembered program counts only while its file still exists; otherwise the user is asked
    // again and the new choice replaces the old one.
    if (!program.isEmpty() && QFileInfo(program).isFile())
        return program;
    if (!Neighbours().askYesCancel(u'\n' + sys.Text(166)))
        StopSilently();
    const QString chosen = Neighbours().chooseProgram(sys.Text(162), ProgramFileFilter(sys.Text(25)));
    if (chosen.isEmpty())
        StopSilently();
    settings.writeString(OutputSection, QStringLiteral("OutputExe"), chosen);
    return chosen;
}

QString outputFolder(IniFile &settings)
{
    TSysMgr &sys = SysMgr();
    QString folder = settings.readString(OutputSection, QStringLiteral("OutputPath"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        if (!Neighbours().askYesCancel(u'\n' + sys.Text(167)))
            StopSilently();
        // Drops the unusable old path, so the folder dialog is not handed a folder that no longer
        // exists.
        folder.clear();
        if (!Neighbours().browseForFolder(sys.Text(163), sys.Text(39), folder))
            StopSilently();
        folder = WithOneTrailingSlash(folder);
        settings.writeString(OutputSection, QStringLiteral("OutputPath"), folder);
        // The exclusion is not taken back at the end of this function, because the files are
        // written only after it returns.
        sys.AddExcludedPath(folder);
    }
    // Callers append the file name directly, so the slash is ensured for a value read from the
    // settings too.
    return WithOneTrailingSlash(folder);
}

void writeOutput(const QString &path, const QByteArray &bytes)
{
    // The path is handed over before the write, so this happens even when writing fails.
    Neighbours().keepPendingDelete(path);
    QSaveFile file(path);
    // The commit is reached only after a complete write, so a partial file does not appear under
    // the final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        SysMgr().ErrorMSNPop(QStringLiteral("打印输出文件无法写入：%1\n%2").arg(path, file.errorString()));
        StopSilently();
    }
}

// The picture beside the file: its name in lower case with ".prj" replaced by ".emf".
QString picturePath(const QString &target)
{
    // Only the file name is lowered, the folder keeps its case: "Front.PRJ" gives "front.emf".
    const QFileInfo info(target);
    return info.dir().filePath(
        info.fileName().toLower().replace(QStringLiteral(".prj"), QStringLiteral(".emf")));
}

void writePrintedOutput(const QString &fileKey, const QString &folder, const QString &fileName,
                        const QString &extension)
{
    // Upper-casing both sides makes the removal independent of case: "Front.prj" becomes
    // "FRONT.PRJ", then "FRONT", then "FRONT.out" with a lower-case ending. This exact text is the
    // lookup key as well as the name on disk.
    QString outName = fileName.toUpper();
    outName.replace(extension.toUpper(), QString());
    outName += QStringLiteral(".out");
    qelvo::ado::Recordset stored =
        SelectOrStop(DataModule2().ADOConnection2(),
                     QStringLiteral("SELECT Files FROM JqFileStorage WHERE FileName = ? "
                                    "AND COALESCE(FileType, '') = '.out' AND LID = ?"),
                     QVariantList{outName, fileKey});
    // A missing or null output is skipped without a message, and the export goes on.
    if (stored.recordCount() > 0 && !stored.field(0).isNull())
        writeOutput(folder + outName, stored.field(0).toBytes());
}

} // namespace

// Nothing is rolled back on a stop: files already written stay in the folder. The row checks come
// before the settings, so a refused file does not make the user choose a program or folder first.
void OutputFileForPrint(const QString &fileKey)
{
    TDataModule2 &data = DataModule2();
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    std::optional<qelvo::ado::Recordset> record = FileRecordOrWarn(
        QStringLiteral("MID, iFile, iImage, cFileName, cFileExt, bPrinted, cMaker, cSort"), fileKey);
    // An empty result ends the export with no further message from here.
    if (!record)
        StopSilently();
    qelvo::ado::Recordset &row = *record;
    const QString extension = row.field(QStringLiteral("cFileExt")).toText();
    if (extension.compare(u".prj", Qt::CaseInsensitive) != 0)
        sys.RefuseWith(sys.Text(165));
    if (row.field(QStringLiteral("iFile")).isNull())
        sys.RefuseWith(sys.Text(33));

    // One settings object serves both helpers, which may write to it.
    IniFile settings(ClientSettingsFile::path(sys.programFolder()));
    const QString program = outputProgram(settings);
    const QString folder = outputFolder(settings);

    const QString fileName = row.field(QStringLiteral("cFileName")).toText();
    const QString sort = row.field(QStringLiteral("cSort")).toText();
    const QString target = folder + fileName;
    // The project file is required, while the picture and the printed output depend on their
    // columns. An existing file of the same name in the folder is replaced.
    writeOutput(target, row.field(QStringLiteral("iFile")).toBytes());
    if (!row.field(QStringLiteral("iImage")).isNull())
        writeOutput(picturePath(target), row.field(QStringLiteral("iImage")).toBytes());
    if (row.field(QStringLiteral("bPrinted")).toBool())
        writePrintedOutput(fileKey, folder, fileName, extension);

    const QString remark = FormatMessage(sys.Text(150), {sort}) + QStringLiteral("\r\n") +
                           FormatMessage(sys.Text(143), {QStringLiteral("打印输出")});
    // Backup and log come after the files, so a failed write stops the export before either is
    // recorded.
    BackupFileRowOfKind(fileKey, QStringLiteral("OutputPrint"));
    // ShowOutputPrintLog finds this entry by the file key in LID and the literal 'OutputPrint', so
    // the two must stay in step. A negative result is the failure signal of execute.
    if (connection.execute(QStringLiteral("INSERT INTO OperationLogFile (MID, LID, cDesc, cMaker, tMakeDate, "
                                          "cOperateType, cSort) VALUES (?, ?, ?, ?, %1, 'OutputPrint', ?)")
                               .arg(connection.dialect().serverTime()),
                           QVariantList{NewGuidText(), fileKey, remark, data.cUserCode, sort}) < 0)
        StopOnDatabaseError(connection);
    QString error;
    // Started last, so that the files are in place. The program gets no arguments, so the exported
    // path is not passed to it. A failed start leaves the files and the log entry standing.
    if (!Shell::startProgram(program, {}, Shell::ShowMode::Normal, &error)) {
        sys.ErrorMSNPop(QStringLiteral("打印输出程序无法启动：%1\n%2").arg(program, error));
        StopSilently();
    }
}
