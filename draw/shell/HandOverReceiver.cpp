/*
 * Takes the block left by a second start and carries out its request in the running program.
 * Receive drives the work: ReadBlock copies the block into a Request, Accepts compares a launch
 * with the session held in theApp, and the request's values are stored there before the record or
 * file is opened. The sender keeps the block only while its message is being handled, so the copy
 * has to be made within that time.
 */
#include "HandOverReceiver.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DocumentDialogs.h"
#include "GlobalHelpers.h"
#include "InstanceHandOver.h"

#include "ScreenMaximised.h"
#include "TransientForFrame.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/NamedMemory.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>

namespace HandOverReceiver {

namespace {

constexpr int IDS_USER_DIFFERS = 62261;
constexpr int IDS_CATALOG_DIFFERS = 62260;
constexpr int IDS_SERVER_DIFFERS = 62262;

// Makes comparisons ignore case and outer blanks: " admin " and "Admin" both become "ADMIN".
QString Normalised(const QString &text)
{
    return text.trimmed().toUpper();
}

void Show(const QString &text)
{
    AfxShowMessageBox(AfxGetAppTitle(), text, MB_OK);
}

// The slot's text of the copied block.
QString Slot(const QByteArray &block, int slot)
{
    QString text;
    // Slot 8, for example, starts at byte 8 * 512 = 4096. A slot filled with 256 units has no
    // closing zero, so the count ends the loop.
    const auto *units =
        reinterpret_cast<const char16_t *>(block.constData() + slot * InstanceHandOver::SlotBytes);
    for (qsizetype i = 0; i < InstanceHandOver::SlotUnits && units[i]; ++i)
        text += QChar(units[i]);
    return text;
}

} // namespace

std::optional<Request> ReadBlock(bool reportUnreadable)
{
    QByteArray block;
    {
        // The scope closes the memory before the slots are decoded. QByteArray copies the bytes,
        // so nothing below refers to the mapping.
        NamedMemory memory;
        if (!memory.open(QLatin1String(InstanceHandOver::BlockName))) {
            // A block that does not exist stays unreported even when reports are asked for; only
            // other failures to open are shown.
            if (!memory.notFound() && reportUnreadable)
                Show(QStringLiteral("failed in open the map file"));
            return std::nullopt;
        }
        if (memory.size() < InstanceHandOver::BlockSize) {
            if (reportUnreadable)
                Show(QStringLiteral("failed in open the map file"));
            return std::nullopt;
        }
        block = QByteArray(reinterpret_cast<const char *>(memory.constData()), InstanceHandOver::BlockSize);
    }
    Request request;
    request.userCode = Slot(block, 2);
    request.server = Slot(block, 4);
    request.catalog = Slot(block, 5);
    request.file = Slot(block, 6);
    request.recordKey = Slot(block, 8);
    request.table = Slot(block, 9);
    request.column = Slot(block, 10);
    request.kind = Slot(block, 11);
    request.templateKey = Slot(block, 12);
    request.callerWindow = Slot(block, 13);
    return request;
}

QString NormalisedServer(const QString &server, const QString &localAddress)
{
    const QString text = Normalised(server);
    // The check for an empty address keeps a blank server name from matching a failed lookup and
    // turning into the loopback address.
    if (text == QLatin1String(".") || (!localAddress.isEmpty() && text == Normalised(localAddress)))
        return QStringLiteral("127.0.0.1");
    return text;
}

QString LocalAddress()
{
    // fromName blocks until the lookup ends, so a slow name service holds up the caller.
    const QHostInfo host = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : host.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString().trimmed();
    }
    return QString();
}

// Compares user, catalog and server in that order and stops at the first difference, so the
// address lookup runs only after the first two match.
bool Accepts(const Request &request)
{
    const QString user = Normalised(request.userCode);
    const QString ownUser = Normalised(theApp.m_strUserCode);
    if (user != ownUser) {
        Show(AfxStrToUniCodeStr(IDS_USER_DIFFERS) + QStringLiteral("a:") + user + QStringLiteral("b:") +
             ownUser);
        return false;
    }
    const QString catalog = Normalised(request.catalog);
    const QString ownCatalog = Normalised(theApp.m_strDBName);
    if (catalog != ownCatalog) {
        Show(catalog + QStringLiteral(" || ") + ownCatalog);
        Show(AfxStrToUniCodeStr(IDS_CATALOG_DIFFERS));
        return false;
    }
    const QString local = LocalAddress();
    if (NormalisedServer(request.server, local) != NormalisedServer(theApp.m_strDBServer, local)) {
        Show(AfxStrToUniCodeStr(IDS_SERVER_DIFFERS));
        return false;
    }
    return true;
}

void Receive(CMainFrame &frame, quint32 message)
{
    const bool launchMessage = message == WM_OPEN_LAUNCH_ARGS;
    if (launchMessage)
        frame.show();
    const std::optional<Request> request = ReadBlock(launchMessage);
    if (!request)
        return;
    // A path is sent in both slot 6 and slot 8, so file equals recordKey and this is false. A
    // launch leaves slot 6 empty and puts its key in slot 8, which gives true.
    const bool launch = request->file != request->recordKey && !request->recordKey.isEmpty();
    if (launch && !Accepts(*request))
        return;
    // For a path the sender leaves these slots empty, so values from an earlier launch are
    // cleared.
    theApp.m_strTableName = request->table;
    theApp.m_strColumnName = request->column;
    theApp.m_strFileKind = request->kind;
    theApp.m_strTemplateKey = request->templateKey;
    if (launchMessage) {
        theApp.m_strCallerWndText = request->callerWindow;
        // The first nonzero window is kept. Text that is no number converts to 0, which leaves the
        // place open for a later launch.
        if (theApp.m_hCallerWnd == 0)
            theApp.m_hCallerWnd = WindowHandle(request->callerWindow.toLongLong());
    }
    if (launch || !request->file.isEmpty()) {
        ShowMaximisedOnScreen(frame);
        TransientForFrame::RaiseWithItsWindows(frame);
    }
    if (launch) {
        if (theApp.m_pDocumentDialogs)
            theApp.m_pDocumentDialogs->OpenRecord(request->recordKey, theApp.m_strTableName,
                                                  theApp.m_strColumnName, theApp.m_strFileKind,
                                                  theApp.m_strTemplateKey);
    } else if (QFileInfo(request->file).isFile()) {
        // The new drawing comes first so that the file goes into it and not into the drawing the
        // user had open. If the file fails to open, the title is not updated.
        theApp.NewDrawing();
        if (CSketchloomDoc *document = AfxGetActiveDoc()) {
            if (document->OpenLocalFile(request->file))
                document->UpdateTitle();
        }
    }
    frame.activateWindow();
}

} // namespace HandOverReceiver
