/*
 * Fills the openers of a NeighbourWindows with lambdas, so that a caller holding that object can
 * open these windows without knowing their classes. The modal openers build their window on the
 * stack, run it and hand the outcome back through the return value or reference parameters;
 * RunSheetServices() is called at each opening, not at installation. Two windows can outlive the
 * call that made them: the splash, shared through a weak pointer, and the size chart, tracked by a
 * QPointer. The editor openers go through RunSheetEditor, so that an open size chart is told when
 * the editor has closed.
 */
#include "SheetWindows.h"

#include "AttachmentCategoryPage.h"
#include "BindSheetPage.h"
#include "DesignFilePage.h"
#include "NeighbourWindows.h"
#include "NewDrawingSheetPage.h"
#include "NewSheetPage.h"
#include "PublicFrmTexts.h"
#include "RemarkPage.h"
#include "SpreadsheetBindingPage.h"
#include "TAssociatedFileFrm.h"
#include "TBasicUnitFrm.h"
#include "TCustomersFrm.h"
#include "TCuttingTableFrm.h"
#include "TMaterialFrm.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TSizeTemplateFrm.h"
#include "TSubTableInfoOfTemplateFrm.h"
#include "TSysUserFrm.h"
#include "TWaitLoadingFrm.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace {

// Returned by reference so that showSizeChart can store a new window in it. The QPointer turns
// null by itself when the window is deleted, so readers need only a null test.
QPointer<TSubTableInfoOfTemplateFrm> &shownSizeChart()
{
    static QPointer<TSubTableInfoOfTemplateFrm> window;
    return window;
}

// The editor's saves raise the stamps the shown size-chart window read; once it closes, the
// window follows them.
void RunSheetEditor(TSizeFrm &editor)
{
    editor.exec();
    // Looked up only after exec() has returned, since the size chart may be opened or closed while
    // the editor runs its loop.
    if (TSubTableInfoOfTemplateFrm *window = shownSizeChart())
        window->FollowSheetEditor();
}

} // namespace

TSubTableInfoOfTemplateFrm *ShownSizeChart()
{
    return shownSizeChart();
}

void InstallSheetWindows(NeighbourWindows &neighbours)
{
    // One splash for nested waits: it goes with the last guard.
    auto shownSplash = std::make_shared<std::weak_ptr<TWaitLoadingFrm>>();
    // The caller holds the returned pointer for as long as it waits. Its type is erased to void,
    // yet releasing the last copy still destroys the TWaitLoadingFrm, because the shared_ptr keeps
    // the deleter it was made with. The lambda itself stores only a weak pointer; a strong one
    // would keep the splash up as long as the opener exists.
    neighbours.waitLoading = [shownSplash]() -> std::shared_ptr<void> {
        if (std::shared_ptr<TWaitLoadingFrm> splash = shownSplash->lock())
            return splash;
        auto splash = std::make_shared<TWaitLoadingFrm>();
        splash->showNow();
        *shownSplash = splash;
        return splash;
    };
    neighbours.openSheetEditor = [](const QString &sheetKey, int openMode) {
        const SheetServices services = RunSheetServices();
        // Covers the construction of the editor. Without the reset() further down, the guard would
        // last until this lambda returns, which is after the editor was closed.
        std::shared_ptr<void> waiting = services.neighbours.waitLoading();
        TSizeFrm editor(services, QApplication::activeWindow());
        editor.SheetMID = sheetKey;
        editor.StartTab = openMode;
        // The splash goes before the window's own modal loop starts.
        waiting.reset();
        RunSheetEditor(editor);
    };
    neighbours.editSheet = [](const QString &sheetKey, const QString &editState, const QString &caption) {
        TSizeFrm editor(RunSheetServices(), QApplication::activeWindow());
        // Unlike openSheetEditor, this path takes no splash guard, and it sets an edit state and a
        // title instead of a start tab.
        editor.SheetMID = sheetKey;
        editor.EditMode = editState;
        editor.setWindowTitle(caption);
        RunSheetEditor(editor);
    };
    neighbours.showHandedOverSheet = [](QWidget *owner, const QString &sheetKey,
                                        const QString &captionSuffix) {
        // The parent is the widget handed in, where the other editor openers take the active
        // window.
        TSizeFrm editor(RunSheetServices(), owner);
        editor.SheetMID = sheetKey;
        // Called with the sheet key already set and before the modal loop starts.
        editor.ShowWithoutHeader(captionSuffix);
        RunSheetEditor(editor);
    };
    neighbours.pickUser = [](QWidget *parent, const QString &mode, const QString &caption) {
        return TSysUserFrm::PickUser(RunSheetServices(), parent, mode, caption);
    };
    neighbours.keepBasicUnits = [] {
        TBasicUnitFrm units(RunSheetServices(), QApplication::activeWindow());
        units.exec();
    };
    neighbours.keepMaterials = [] {
        TMaterialFrm materials(RunSheetServices(), QApplication::activeWindow());
        materials.setWindowTitle(QStringLiteral("面料辅料"));
        materials.exec();
    };
    neighbours.keepCustomers = [](const QString &caption) {
        TCustomersFrm customers(RunSheetServices(), QApplication::activeWindow());
        // An empty caption leaves the title the window already has.
        if (!caption.isEmpty())
            customers.setWindowTitle(caption);
        customers.exec();
    };
    neighbours.keepColoursAndSizes = [] {
        TPublicFrm::KeepColoursAndSizes(RunSheetServices(), QApplication::activeWindow(),
                                        PublicFrmTexts().value(134));
    };
    neighbours.keepSizeTemplates = [] {
        TSizeTemplateFrm templates(RunSheetServices(), false, QApplication::activeWindow());
        templates.exec();
    };
    neighbours.editRemark = [](QString &text, const QStringList &recentValues) {
        // This and the next openers that build a TPublicFrm share one pattern: a fresh dialog goes
        // to the static function of one page class, whose result is returned. The dialog is
        // destroyed when the lambda ends, so a page must not keep a reference to it.
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return RemarkPage::EditRemark(dialog, text, recentValues);
    };
    neighbours.bindSheetNumber = [](const QString &caption, bool numberButton, QString &sheetNo,
                                    QString &styleNo) {
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return BindSheetPage::BindSheetNumber(dialog, caption, numberButton, sheetNo, styleNo);
    };
    neighbours.chooseAttachmentCategory = [](const QString &caption, const QStringList &picks,
                                             QString &text) {
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return AttachmentCategoryPage::ChooseAttachmentCategory(dialog, caption, picks, text);
    };
    neighbours.bindSpreadsheets = [](const QString &caption, const QStringList &attachmentKeys,
                                     const QStringList &sheetNumbers) {
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return SpreadsheetBindingPage::BindSpreadsheets(dialog, caption, attachmentKeys, sheetNumbers);
    };
    neighbours.nameDesignFile = [](const QString &extension, QString &fileName) {
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return DesignFilePage::NameDesignFile(dialog, extension, fileName);
    };
    neighbours.completeSheetDetails = [](SheetDetails &details) {
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return NewSheetPage::CompleteSheetDetails(dialog, details);
    };
    neighbours.chooseNewDrawingSheet = [](const QString &caption, NewDrawingSheetChoice &choice) {
        TPublicFrm dialog(RunSheetServices(), QApplication::activeWindow());
        return NewDrawingSheetPage::ChooseNewDrawingSheet(dialog, caption, choice);
    };
    neighbours.pickAssociatedFile = [](const QString &statement, const QVariantList &values, QString &name,
                                       QString &key) {
        TAssociatedFileFrm files(RunSheetServices(), statement, values, QApplication::activeWindow());
        // On cancel the caller's name and key stay untouched; they are written only after
        // acceptance.
        if (files.exec() != QDialog::Accepted)
            return false;
        name = files.chosenName();
        key = files.chosenKey();
        return true;
    };
    neighbours.pickMaterials = [](const QString &caption, QStringList &pickedKeys) {
        TMaterialFrm picker(RunSheetServices(), QApplication::activeWindow());
        // The class that keepMaterials opens as a plain list serves here as a picker, so a change
        // to TMaterialFrm reaches both uses.
        TMaterialFrm::SetUpMultiSelect(picker, caption);
        if (picker.exec() != QDialog::Accepted)
            return false;
        // Replaces the caller's list instead of adding to it; a cancelled pick leaves it as it
        // was.
        pickedKeys = picker.tickedMaterials();
        return true;
    };
    neighbours.openCuttingTables = [](const QString &caption, const QString &sheetKey) {
        TCuttingTableFrm tables(RunSheetServices(), QApplication::activeWindow());
        tables.setWindowTitle(caption);
        tables.OwnerKey = sheetKey;
        tables.exec();
    };
    neighbours.showSizeChart = [](const QString &sheetKey, bool refresh, int left, std::optional<int> top,
                                  int width) {
        // One window for the run; closing it ends it, and the next view opens a new one.
        TSubTableInfoOfTemplateFrm *window = ShownSizeChart();
        if (!window) {
            window = new TSubTableInfoOfTemplateFrm(RunSheetServices());
            window->setAttribute(Qt::WA_DeleteOnClose);
            // Covers a window still open when the application quits. With the window as context
            // object the connection ends together with it, so a window closed earlier is not
            // deleted a second time.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { delete window; });
            shownSizeChart() = window;
            // Forces N1Click below for a new window, even when the caller passed false and the key
            // equals the window's initial SheetMID.
            refresh = true;
        }
        // For the same sheet without a refresh the window is only placed, shown and raised.
        // SheetMID is set first so that N1Click finds the new key.
        if (refresh || window->SheetMID != sheetKey) {
            window->SheetMID = sheetKey;
            window->N1Click();
        }
        // Below the style picture as far as the screen allows, at least 300 high.
        const QRect screen = window->screen()->availableGeometry();
        // Without a top, the window's current y is the starting point.
        int y = top.value_or(window->y());
        // With a screen from 0 to 1079, y = 700 leaves a height of 379. At y = 900 only 179 would
        // remain, so the height becomes 300 and y moves up to 779, but never above the top of the
        // screen.
        int height = qMin(520, screen.bottom() - y);
        if (height < 300) {
            height = 300;
            y = qMax(screen.top(), screen.bottom() - height);
        }
        window->setGeometry(left, y, width, height);
        window->show();
        window->raise();
    };
    neighbours.editCategoryTree = [](const QString &caption, const QString &rootTypeName) {
        TPublicFrm::EditCategoryTree(RunSheetServices(), QApplication::activeWindow(), caption, rootTypeName);
    };
}
