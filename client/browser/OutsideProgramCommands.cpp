/*
 * Starts programs and web pages for the data browser after checking that what they need is there.
 * MakeMarkerFromFiles is the longest path: it settles the work folder, writes the qualifying files
 * there, reports the outcome and starts the marker program. Web links go through openWebAddress,
 * with addresses from the client's settings file or a built-in default. Refusals run through
 * RefuseWith, and the code after such a call counts on it not returning.
 */
#include "OutsideProgramCommands.h"

#include "DatabaseErrorStop.h"
#include "DownloadNames.h"
#include "ExcludedFolderScope.h"
#include "FilePathExtRows.h"
#include "InformationPrompt.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "NewFileOfType.h"
#include "PathText.h"
#include "StoredFileWriter.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/PlainFileName.h"
#include "platform/ReportCommandLine.h"
#include "platform/Shell.h"
#include "platform/SystemSettings.h"
#include "platform/ado/Connection.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// OpenMessenger puts the support account in place of %1.
const QString DefaultMessengerLink = u"https://wpa.qq.com/msgrd?v=3&uin=%1&site=qq&menu=yes"_s;

// A web address in the desktop's browser; only http and https addresses are opened, so a
// setting never names a program or a local file to run.
void openWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s) ||
        !QDesktopServices::openUrl(url))
        SysMgr().WarningMSNPop(u"无法打开网址：%1"_s.arg(address));
}

// Trimmed, so a setting of mere blanks counts as no link.
QString linkSetting(const TDataModule2 &data, const char *key)
{
    const IniFile settings(ClientSettingsFile::path(data.options().programFolder));
    return settings.readString(QLatin1String(OutsideProgramCommands::LinksSection), QLatin1String(key))
        .trimmed();
}

bool isOneOf(const QString &value, std::initializer_list<const char *> words)
{
    for (const char *word : words)
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

OutsideProgramCommands::OutsideProgramCommands(TDataModule2 &data, QStringList formTexts, Context context)
    : m_data(data), m_texts(std::move(formTexts)), m_context(std::move(context))
{
}

// Asks just when the remembered folder is blank or no longer a directory, and stores the choice in
// the context so that the next command need not ask. The result ends in one slash, so callers can
// append a file name directly.
QString OutsideProgramCommands::workFolderOrAsk()
{
    TSysMgr &sys = SysMgr();
    QString folder = m_context.workFolder ? *m_context.workFolder : QString();
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
        if (!Neighbours().askYesCancel(u"\r\n"_s + sys.Text(128)))
            sys.RefuseWith(sys.Text(130));
        // Cleared so that the old, unusable path cannot pass for the user's choice.
        folder.clear();
        if (!Neighbours().browseForFolder(sys.Text(38), sys.Text(39), folder) || folder.isEmpty())
            sys.RefuseWith(sys.Text(129));
        if (m_context.workFolder)
            *m_context.workFolder = WithOneTrailingSlash(folder);
    }
    return WithOneTrailingSlash(folder);
}

// Each selected key ends in one of three ways: its row is gone (missing), it fails the conditions
// (refused) or it is written (downloaded). These results decide the message, the refresh and
// whether the marker program starts.
void OutsideProgramCommands::MakeMarkerFromFiles(const QStringList &selectedKeys,
                                                 const QString &fileExtension, const QString &markerExtension)
{
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const QString title = FormatMessage(sys.Text(126), {fileExtension, markerExtension});
    // Counts the user's iType 4 entries that point to a ".pla" entry of iType 0. An invalid result
    // means the query failed, unlike a count of 0, which means no program is set up. Checking this
    // first spares the user the folder question when the command cannot go on.
    const QVariant programs = connection.scalar(
        u"SELECT COUNT(*) FROM FilePathExt WHERE iType = 4 AND cLogUser = ? AND LID IN (SELECT MID FROM "
        u"FilePathExt WHERE cName = '.pla' AND iType = 0)"_s,
        QVariantList{m_data.cUser});
    if (!programs.isValid())
        StopOnDatabaseError(connection);
    if (programs.toInt() == 0)
        sys.RefuseWith(FormatMessage(sys.Text(127), {markerExtension}));
    const QString folder = workFolderOrAsk();
    if (selectedKeys.isEmpty())
        sys.RefuseWith(m_texts.value(14));

    // When this flag is set, a file also needs a non-empty cSort.
    const bool progressVersions = FilePathExtRows(connection, sys).ReadSystemFlag(u"b13"_s, true);
    int downloaded = 0;
    int missing = 0;
    QStringList refused;
    DownloadNames names(folder);
    {
        // The block ends this scope right after the download loop, before the messages appear and
        // the marker program starts.
        const ExcludedFolderScope excluded(folder);
        m_context.lists.clearLast();
        for (const QString &key : selectedKeys) {
            const qelvo::ado::Recordset row = SelectOrStop(
                connection,
                u"SELECT MID, cFileName, iFile, iImage, cConfirmState, cFileType_, cSort, tLastAccessTime "
                u"FROM TBX_File WHERE MID = ?"_s,
                QVariantList{key});
            // The row was deleted after the list was loaded; it is counted apart from the refused
            // files and leads to the refresh below.
            if (row.recordCount() == 0) {
                ++missing;
                continue;
            }
            const QString name = row.field(u"cFileName"_s).toText();
            // The state must be exactly "1", while the type may be in any case. A "grading" file
            // with a source, state "1" and an empty cSort qualifies when the flag is off and is
            // refused when it is on.
            const bool qualifies = !row.field(u"iFile"_s).isNull() &&
                                   row.field(u"cConfirmState"_s).toText() == u"1"_s &&
                                   isOneOf(row.field(u"cFileType_"_s).toText(), {"Pattern", "Grading"}) &&
                                   (!progressVersions || !row.field(u"cSort"_s).toText().isEmpty());
            // The stored name becomes part of a path, so one that is not a plain file name is
            // refused too.
            if (!qualifies || !IsPlainFileName(name)) {
                refused << name;
                continue;
            }
            const QDateTime time = row.field(u"tLastAccessTime"_s).toDateTime();
            const QString target = folder + names.claim(name);
            StoredFileWriter::write(target, row.field(u"iFile"_s).toBytes(), time);
            // The picture's name is derived from the name actually claimed for the project, so it
            // follows a project that was saved under another name. It is claimed in turn, as it
            // shares the folder with the other downloads.
            const QByteArray picture = row.field(u"iImage"_s).toBytes();
            if (StoredFileWriter::isPatternProject(target) && !picture.isEmpty())
                StoredFileWriter::write(
                    folder + names.claim(QFileInfo(StoredFileWriter::metafileOf(target)).fileName()), picture,
                    time);
            // Recorded after the writes, so a file whose writing throws is not listed as
            // downloaded.
            m_context.lists.add(key);
            ++downloaded;
        }
    }
    QString condition = u"(条件：1.打版/放码文件;2.据库源文件不为空;3.文件经过样品确认"_s;
    if (progressVersions)
        condition += u";4.进度版本不能为空"_s;
    QString refusedLines;
    // The names are appended after arg has run, so a "%1" inside a file name stays as it is.
    for (qsizetype i = 0; i < refused.size(); ++i)
        refusedLines += u"\r\n(%1) "_s.arg(i + 1) + refused.at(i);
    QString shownFolder = folder;
    // Removes the one slash that workFolderOrAsk guarantees at the end.
    shownFolder.chop(1);
    const qsizetype n = selectedKeys.size();
    if (downloaded > 0) {
        if (refused.isEmpty())
            ShowInformationPrompt(u"共选择文件%1个，已下载至目录："_s.arg(n) + shownFolder, 0, title, 0);
        else
            ShowInformationPrompt(u"共选择文件%1个,%2个已下载至目录："_s.arg(n).arg(downloaded) +
                                      shownFolder + u"\r\n以下%1个不符合要求"_s.arg(refused.size()) +
                                      condition + u"),无法下载:"_s + refusedLines,
                                  1, title, 0);
    } else {
        ShowInformationPrompt(u"所选文件不符合要求"_s + condition + u"),无法继续操作"_s + refusedLines, 1,
                              title, 0);
    }
    if (!names.renamed().isEmpty())
        sys.WarningMSNPop(u"以下文件与本次下载的其他文件同名，已另名保存：\r\n"_s +
                          names.renamed().join(u"\r\n"_s));
    // Missing rows show that the displayed list is out of date.
    if (missing > 0 && m_context.refresh)
        m_context.refresh();
    // Without a written file there is nothing to work on, so the marker program is not started.
    if (downloaded > 0)
        OpenMarkerProgram(markerExtension);
}

// Prints for function 2 alone, and needs a sheet key and the report program in the program folder.
// These checks come before the login data is gathered, so a refused call starts no hand-over.
void OutsideProgramCommands::Print(int function, const QString &sheetKey)
{
    TSysMgr &sys = SysMgr();
    if (function != 2)
        sys.RefuseWith(u"本功能暂不支持打印功能"_s);
    if (sheetKey.isEmpty())
        sys.RefuseWith(sys.Text(81));
    const QString program =
        QDir(m_data.options().programFolder).filePath(QLatin1String(ReportCommandLine::ProgramName));
    if (!QFileInfo(program).isFile())
        sys.RefuseWith(sys.Text(80));
    // m_reportSecrets is a member and so outlives this call; entries already redeemed are released
    // before the next hand-over.
    m_reportSecrets.releaseRedeemed();
    ReportCommandLine line;
    line.server = m_data.DBIpAddress;
    line.catalog = m_data.DBName;
    line.user = m_data.DBUser;
    line.password = m_data.DBPassWord;
    line.kind = u"Template"_s;
    line.condition = sheetKey;
    Shell::startProgram(program, line.handOver(m_reportSecrets, SystemSettings().sharedKeyText()));
}

QString OutsideProgramCommands::helpProgram() const
{
    return QDir(m_data.options().programFolder).filePath(QLatin1String(HelpProgram));
}

// True exactly when OpenHelp has something to try: the local help program or an address.
bool OutsideProgramCommands::CanOpenHelp() const
{
    return QFileInfo(helpProgram()).isFile() || !linkSetting(m_data, "HelpAddress").isEmpty();
}

void OutsideProgramCommands::OpenHelp()
{
    const QString address = linkSetting(m_data, "HelpAddress");
    QString error;
    // The local program comes first and gets the address, if set, as its sole argument. If it
    // fails to start, the error is shown and the browser is not tried instead.
    if (QFileInfo(helpProgram()).isFile()) {
        if (!Shell::startProgram(helpProgram(), address.isEmpty() ? QStringList() : QStringList{address},
                                 Shell::ShowMode::Normal, &error))
            SysMgr().ErrorMSNPop(error);
    } else if (!address.isEmpty()) {
        openWebAddress(address);
    }
}

QString OutsideProgramCommands::HomePage() const
{
    return linkSetting(m_data, "HomePage");
}

void OutsideProgramCommands::OpenHomePage()
{
    // Without a configured home page the command does nothing, not even warn.
    if (!HomePage().isEmpty())
        openWebAddress(HomePage());
}

void OutsideProgramCommands::OpenMessenger()
{
    const IniFile settings(ClientSettingsFile::path(m_data.options().programFolder));
    const QString section = QLatin1String(LinksSection);
    const QString link = settings.readString(section, u"MessengerLink"_s, DefaultMessengerLink);
    const QString account = settings.readString(section, u"SupportAccount"_s);
    // The account is percent-encoded so that its characters cannot split the query: "a&b" becomes
    // "a%26b". A configured link without %1 is opened unchanged.
    openWebAddress(QString(link).replace(u"%1"_s, QString::fromLatin1(QUrl::toPercentEncoding(account))));
}
