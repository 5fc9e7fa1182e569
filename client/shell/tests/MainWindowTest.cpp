#include "MainWindowTest.h"

#include "NeighbourWindows.h"
#include "TMainFrm.h"

using namespace Qt::Literals::StringLiterals;

void MainWindowTest::SetUp()
{
    RecordsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_savedDriveRoot = qgetenv("QELVO_DRIVE_ROOT");
    qputenv("QELVO_DRIVE_ROOT", m_driveRoot.path().toLocal8Bit());
    Neighbours().askOkCancel = [this](const QString &text) {
        asked << text;
        return answerOk;
    };
}

void MainWindowTest::TearDown()
{
    Neighbours() = NeighbourWindows();
    qputenv("QELVO_DRIVE_ROOT", m_savedDriveRoot);
    RecordsTest::TearDown();
}

std::unique_ptr<TMainFrm> MainWindowTest::makeWindow()
{
    return std::make_unique<TMainFrm>(data(), clock);
}

void MainWindowTest::addSheet(const QString &mid, const QString &man, const QVariant &type,
                              const QString &sheetNo, const QString &styleNo)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, mid},
                                {u"cTempleteMan"_s, man},
                                {u"cType"_s, type},
                                {u"cTempleteNo"_s, sheetNo},
                                {u"cCompStyleNo"_s, styleNo}});
}

void MainWindowTest::addFileType(const QString &mid, const QString &ext, const QString &type,
                                 const QString &user)
{
    insertRow(u"FilePathExt"_s,
              {{u"MID"_s, mid}, {u"iType"_s, 0}, {u"cName"_s, ext}, {u"cFileType"_s, type}});
    if (!user.isEmpty())
        insertRow(u"FilePathExt"_s,
                  {{u"MID"_s, mid + u"-on"_s}, {u"iType"_s, 4}, {u"LID"_s, mid}, {u"cLogUser"_s, user}});
}

void MainWindowTest::addFile(const QString &mid, const QString &sheet, const QString &ext,
                             const QString &kind)
{
    insertRow(u"TBX_File"_s, {{u"MID"_s, mid},
                              {u"LID"_s, sheet},
                              {u"cFileExt"_s, ext},
                              {u"cType"_s, kind},
                              {u"cFileName"_s, mid + ext},
                              {u"cMaker"_s, u"u1"_s}});
}
