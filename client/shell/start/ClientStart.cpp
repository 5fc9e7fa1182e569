#include "ClientStart.h"

#include "LanguageExport.h"
#include "LocalFileWindows.h"
#include "MainFrmDiskWatching.h"
#include "MessageBoxPresenter.h"
#include "NeighbourWindows.h"
#include "OpenTaskCounter.h"
#include "OperationLogViewers.h"
#include "PictureFromField.h"
#include "QuickFileOperations.h"
#include "SecondStart.h"
#include "SheetViewers.h"
#include "SheetWindows.h"
#include "SingleInstanceTakeOver.h"
#include "TAccessoryFrm.h"
#include "TBindFrm.h"
#include "TCaptureFrm.h"
#include "TDataModule2.h"
#include "TDetailFrm.h"
#include "TDownloadPatternFilesFrm.h"
#include "TGuideFrm.h"
#include "TLoginFrm.h"
#include "TMainFrm.h"
#include "TNewTaskFrm.h"
#include "TOpenMarkFrm.h"
#include "TPublicFrm2.h"
#include "TSysMgr.h"
#include "platform/AppPaths.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/NamedMutex.h"
#include "platform/ado/DatabaseSettings.h"

#include <QApplication>
#include <QDir>

namespace {
// The main window's current task, to which a new file is bound; nullopt clears the sheet's
// fields and the flag.
void SetCurrentTask(TMainFrm &window, const std::optional<WorkTask> &task)
{
    const WorkTask fields = task.value_or(WorkTask{});
    window.CurrentSheetKey = fields.key;
    window.CurrentSheetNo = fields.sheetNo;
    window.CurrentStyleNo = fields.styleNo;
    if (task) {
        window.CurrentStyleType = fields.styleType;
        window.CurrentStyleSeries = fields.styleSeries;
        window.CurrentSheetType = fields.progressVersion;
    }
    window.SheetContextSet = task.has_value();
}

} // namespace

void ClientStart::wireNeighbourWindows(TMainFrm &window)
{
    NeighbourWindows &neighbours = Neighbours();
    neighbours.openCaptureEditor = [&window] {
        TCaptureFrm editor(DataModule2().formLanguage(), &window);
        editor.LastEditedFileMID = window.LastEditedFileMID;
        editor.pickFileRecord = [&editor](const QString &caption, const QString &statement,
                                          const QVariantList &values, const QString &currentKey) {
            return TBindFrm::PickFileRecord(caption, statement, values, currentKey, &editor);
        };
        editor.CuttingCaptureMode = window.CuttingCaptureMode;
        editor.hideDataBrowser = [&window] {
            if (QWidget *browser = window.dataBrowser())
                browser->hide();
        };
        editor.exec();
        if (!editor.CuttingCapturePath.isEmpty())
            window.CuttingCapturePath = editor.CuttingCapturePath;
    };
    neighbours.captureForCuttingTable = [&window] {
        window.CuttingCaptureMode = true;
        Neighbours().openCaptureEditor();
        const QString path = window.CuttingCapturePath;
        window.CuttingCaptureMode = false;
        window.CuttingCapturePath.clear();
        return path;
    };
    neighbours.openSettingsHelp = [&window] { OpenGuideHelp(&window); };
    InstallPictureViewer();
    InstallSheetWindows(neighbours);
    neighbours.refreshDataBrowser = [&window] { window.refreshDataBrowser(); };
    InstallOperationLogViewers(neighbours, &window);
    neighbours.showAttachments = &ShowAccessoryDialog;
    neighbours.showNoticeSettings = &ShowNoticeSettings;
    neighbours.resetQuickButtonsFor = [&window](const QString &fileKey) {
        QuickFileOperations &quick = window.quickFileOperations();
        if (!fileKey.isEmpty() && quick.pendingKey() == fileKey)
            quick.ResetQuickOps();
    };
    neighbours.createDataBrowser = [&window](QWidget *owner) -> QWidget * {
        DetailFrmContext context;
        context.titlePrefix = window.windowTitle();
        context.openTaskCount = [&window] { return window.openTasks().TaskCount(); };
        context.setBrowserTag = [&window](int tag) { window.setDataBrowserTag(tag); };
        if (auto *disk = dynamic_cast<MainFrmDiskWatching *>(window.watchers())) {
            context.uploadFile = [disk](const QString &file, bool makeThumbnail, bool &registered) {
                return disk->registration().UploadChangedFile(file, makeThumbnail, &registered);
            };
        }
        context.setCurrentTask = [&window](const std::optional<WorkTask> &task) {
            SetCurrentTask(window, task);
        };
        context.workFolder = &window.FileLoadDir;
        context.lastDownloaded = &window.LastDownloadedPatternMIDs;
        context.downloadedSinceStart = &window.DownloadedPatternMIDs;
        context.fileOpened = [&window](const QString &fileKey, const QString &sheetKey) {
            window.LastEditedFileMID = fileKey;
            window.CurrentSheetMID = sheetKey;
            if (!sheetKey.isEmpty() && window.SyncShowTemplateInfo)
                window.dxBarLargeButton1Click();
        };
        return new TDetailFrm(DataModule2(), std::move(context), owner);
    };
    neighbours.openWorkItems = [&window](bool followUp) {
        TPublicFrm2 items(&window);
        items.page = followUp ? TPublicFrm2::Page::FollowUp : TPublicFrm2::Page::SelfPick;
        if (auto *disk = dynamic_cast<MainFrmDiskWatching *>(window.watchers()))
            items.fileTypes = &disk->fileTypes();
        items.setCurrentTask = [&window](const WorkTask &task) { SetCurrentTask(window, task); };
        items.exec();
    };
    neighbours.countFollowUpWorkItems = [] {
        TDataModule2 &data = DataModule2();
        return TPublicFrm2::CountFollowUpWorkItems(data.ADOConnection1(), data.cUserCode);
    };
    InstallMarkerProgramChooser(&window);
    neighbours.downloadPatternFiles = [&window](const QString &caption) {
        TDownloadPatternFilesFrm download(
            DataModule2(),
            {&window.FileLoadDir, {&window.LastDownloadedPatternMIDs, &window.DownloadedPatternMIDs}},
            &window);
        download.setWindowTitle(caption);
        download.exec();
    };
    neighbours.openSettingsCentre = [&window] {
        GuideDialogs dialogs = GuideDialogs::standard();
        dialogs.writeLanguageFiles = [] { LanguageExport::WriteEveryForm(DataModule2()); };
        OpenSettingsCentre(
            0, [&window] { window.reLogin(); }, &window, std::move(dialogs));
    };
}

QString ClientStart::alreadyRunningText()
{
    return QStringLiteral("\nKT development system 已运行!");
}

bool ClientStart::reLogSet(const QString &programFolder)
{
    const IniFile ini(ClientSettingsFile::path(programFolder));
    return ini.readInt(QLatin1String(DatabaseSettings::Section), QStringLiteral("ReLog"), 0) != 0;
}

qint32 ClientStart::mainWindowHandle()
{
    return IniFile(TMainFrm::driveSettingsPath())
        .readInt(QStringLiteral("AutoInfo"), QStringLiteral("MainFrmHandle"), 0);
}

int ClientStart::run(const QStringList &arguments, InstallLayout::Kind layout, MessageBoxPresenter &boxes)
{
    QApplication::setApplicationDisplayName(QLatin1String(ApplicationTitle));
    const QString programFolder = AppPaths::programFolder();
    SysMgr().messageDisplay().setBoxPresenter(boxes);

    NamedMutex mutex{QString::fromLatin1(MutexName)};
    bool reLogStart = false;
    if (mutex.create() == NamedMutex::Result::AlreadyExists) {
        switch (SecondStart::decide(reLogSet(programFolder), arguments)) {
        case SecondStart::Action::RunFullInstance:
            reLogStart = true;
            break;
        case SecondStart::Action::WarnAlreadyRunning:
            boxes.showBox(MessageBoxPresenter::BoxKind::Warning, alreadyRunningText());
            return 0;
        case SecondStart::Action::HandOver:
            SecondStart::handOver({arguments.at(0), arguments.at(1)}, mainWindowHandle());
            return 0;
        }
    }

    TDataModule2::StartOptions options;
    options.layout = layout;
    options.programPath = QApplication::applicationFilePath();
    options.arguments = arguments;
    options.programFolder = programFolder;
    TDataModule2 module(options, boxes);
    SetDataModule2(&module);
    module.DataModuleCreate([](TDataModule2 &data) {
        TLoginFrm login(data);
        login.StartUpdate();
        return login.exec() == QDialog::Accepted;
    });
    int exitCode = 0;
    if (!module.DBName.isEmpty()) {
        InstallLocalFileWindows();
        TMainFrm mainWindow(module);
        auto watching = std::make_unique<MainFrmDiskWatching>();
        watching->registration().setNewFileDialog([&mainWindow](NewFileValues &values) {
            return ShowNewFileDialog(
                &mainWindow, values,
                {mainWindow.LastDownloadedPatternMIDs, mainWindow.DownloadedPatternMIDs});
        });
        mainWindow.installWatchers(std::move(watching));
        wireNeighbourWindows(mainWindow);
        mainWindow.setWindowTitle(QLatin1String(reLogStart ? ReLogCaption : ApplicationTitle));
        // The tool bar hides to the tray: the run ends when it closes, not with its last window.
        QApplication::setQuitOnLastWindowClosed(false);
        QObject::connect(&mainWindow, &TMainFrm::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        SingleInstanceTakeOver takeOver(mutex, ClientSettingsFile::path(programFolder));
        takeOver.start();
        mainWindow.show();
        exitCode = QApplication::exec();
        Neighbours() = NeighbourWindows();
    }
    SetDataModule2(nullptr);
    return exitCode;
}
