#include "DetailFrmDrops.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "SilentStop.h"
#include "TDetailFrm.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

DetailFrmDrops::DetailFrmDrops(TDetailFrm &window, TDataModule2 &data, DroppedFileWalk::Upload upload,
                               std::function<void(const QStringList &files)> deleteSources)
    : QObject(&window), m_window(window), m_context(data, window.Ary_Txt)
{
    m_context.uploadFile = std::move(upload);
    m_context.deleteSourcesAfterUpload = std::move(deleteSources);
    m_context.showUploadedFiles = [this](const QString &firstKey) {
        m_window.RefreshActiveFilter();
        ClientDataSet &files = m_window.ADOQuery3();
        if (!firstKey.isEmpty() && !files.isEmpty()) {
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
}

void DetailFrmDrops::FilesDropped(const QString &target, const QStringList &paths)
{
    RunUserOperation([&] {
        DroppedFileUpload upload(m_context);
        if (target == u"cxGrid1"_s) {
            upload.FileGridDrop(paths);
        } else if (target == u"cxGrid3"_s) {
            const ClientDataSet &sheets = m_window.Qry_Template();
            upload.UploadSheetAttachments(
                paths, sheets.recNo() >= 0 ? sheets.field(u"MID"_s).toText() : QString(), QString());
        }
    });
}
