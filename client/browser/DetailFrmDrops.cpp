/*
 * Sends dropped files to the upload that suits the list they landed on. The constructor fills a
 * shared context with callbacks that refresh the window, and each drop builds a short-lived
 * DroppedFileUpload on it. The object is a child of the window it refers to, so the callbacks must
 * not be run once that window is gone.
 */
#include "DetailFrmDrops.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "FourGridPage.h"
#include "SilentStop.h"
#include "TDetailFrm.h"

#include <QToolButton>
#include <QTreeWidget>

#include <utility>

using namespace Qt::Literals::StringLiterals;

DetailFrmDrops::DetailFrmDrops(TDetailFrm &window, TDataModule2 &data, DroppedFileWalk::Upload upload,
                               std::function<void(const QStringList &files)> deleteSources)
    : QObject(&window), m_window(window), m_context(data, window.Ary_Txt)
{
    m_context.uploadFile = std::move(upload);
    m_context.deleteSourcesAfterUpload = std::move(deleteSources);
    m_context.showUploadedFiles = [this](const QString &firstKey) {
        // The refresh comes first, so that the search below runs on the refreshed rows.
        m_window.RefreshActiveFilter();
        ClientDataSet &files = m_window.ADOQuery3();
        if (!firstKey.isEmpty() && !files.isEmpty()) {
            // Signals of the data set are held back while the current row moves; the block ends
            // with these braces.
            const QSignalBlocker detached(files);
            files.locate({u"MID"_s}, {firstKey});
        }
        m_window.controls().cxGrid1->setFocus();
    };
    m_context.showSheet = [this](const QString &sheetKey) {
        SendClientMessage(&m_window, WM_BROWSER_REFRESH);
        m_window.LocateFileRow(m_window.Qry_Template(), sheetKey);
    };
    m_context.refreshList = [this] { SendClientMessage(&m_window, WM_BROWSER_REFRESH); };
    m_context.showStyleFiles = [this] { m_window.fourGrid().RerunStyleSelection(); };
}

void DetailFrmDrops::FilesDropped(const QString &target, const QStringList &paths)
{
    RunUserOperation([&] {
        DroppedFileUpload upload(m_context);
        // A target that matches no branch is ignored.
        if (target == u"cxGrid1"_s) {
            upload.FileGridDrop(paths);
        } else if (target == u"cxGrid3"_s) {
            const ClientDataSet &sheets = m_window.Qry_Template();
            // A negative record number means no current sheet, and an empty key is passed then.
            upload.UploadSheetAttachments(
                paths, sheets.recNo() >= 0 ? sheets.field(u"MID"_s).toText() : QString(), QString());
        } else if (target == u"cxGrid_CAD"_s) {
            upload.PatternGridDrop(paths, m_window.controls()._lbbtn_CAD->isEnabled());
        } else if (target == u"ImageEnDBView3"_s || target == u"LayoutControl_Template"_s) {
            // The four-grid view's sheet: the tree's selection again, then the sheet.
            FourGridPage &fourGrid = m_window.fourGrid();
            // A copy, so the replaced showSheet holds for this drop only and m_context keeps its
            // own for later ones.
            DropUploadContext onStyle = m_context;
            onStyle.showSheet = [this, &fourGrid](const QString &sheetKey) {
                m_window.fourGrid().RerunStyleSelection();
                m_window.LocateFileRow(fourGrid.Qry_2(), sheetKey);
            };
            const ClientDataSet &sheet = fourGrid.Qry_2();
            const ClientDataSet &pictures = fourGrid.Qry_1();
            // The style number is read only from an open, non-empty data set; otherwise it is
            // empty.
            DroppedFileUpload(onStyle).UploadSheetAttachments(
                paths, sheet.recNo() >= 0 ? sheet.field(u"MID"_s).toText() : QString(),
                pictures.isActive() && !pictures.isEmpty() ? pictures.field(u"cCompStyleNo"_s).toText()
                                                           : QString());
        }
    });
}
