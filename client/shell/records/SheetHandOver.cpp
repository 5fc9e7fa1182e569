#include "SheetHandOver.h"

#include "DatabaseErrorStop.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/MessagePort.h"
#include "platform/NamedMemory.h"
#include "platform/ado/Recordset.h"

using namespace Qt::Literals::StringLiterals;

bool SheetHandOver::ReadRequest(HandOverBlock::Request &request)
{
    NamedMemory block;
    if (!block.open(QString::fromLatin1(HandOverBlock::Name), NamedMemory::Access::ReadOnly))
        return false;
    request = HandOverBlock::read(block);
    return true;
}

bool SheetHandOver::Handle(QWidget *owner, const HandOverBlock::Request &request, const QStringList &texts,
                           const std::function<void()> &closeBrowser)
{
    if (request.first.isEmpty() || request.second.isEmpty())
        return false;
    qelvo::ado::Recordset sheet =
        SelectOrStop(DataModule2().ADOConnection1(),
                     u"SELECT MID, cTempleteNo, cCompStyleNo FROM JqTemplete WHERE MID = ?"_s,
                     QVariantList{request.first});
    if (sheet.recordCount() == 0) {
        SysMgr().WarningMSNPop(FormatMessage(texts.value(26), {request.second}));
        return false;
    }
    const QString suffix = FormatMessage(
        texts.value(25), {sheet.field(u"cTempleteNo"_s).toText(), sheet.field(u"cCompStyleNo"_s).toText()});
    if (closeBrowser)
        closeBrowser();
    Neighbours().showHandedOverSheet(owner, request.first, suffix);
    const WindowHandle drawing = DrawingProgramWindow();
    if (drawing != 0)
        MessagePort::SendMessage(drawing, WM_SHEET_SHOWN, 0, 0, SheetShownWaitMs);
    return true;
}

WindowHandle SheetHandOver::DrawingProgramWindow()
{
    return IniFile(AppPaths::inDriveRoot(u"SoftConfig.ini"_s)).readInt(u"AutoInfo"_s, u"h_Penrod"_s, 0);
}
