#pragma once

#include "DroppedFileUpload.h"

#include <QObject>

class TDataModule2;
class TDetailFrm;

// The data browser's drop targets: files and folders on the file list and on the four-grid
// view's pattern grid are uploaded, spreadsheets on the sheet list become attachments of its
// current sheet, on the four-grid view's sheet picture or sheet layout of the four-grid sheet.
class DetailFrmDrops final : public QObject
{
    Q_OBJECT
public:
    DetailFrmDrops(TDetailFrm &window, TDataModule2 &data, DroppedFileWalk::Upload upload,
                   std::function<void(const QStringList &files)> deleteSources);

    DropUploadContext &context() { return m_context; }
    // A drop on the target of that object name.
    void FilesDropped(const QString &target, const QStringList &paths);

private:
    TDetailFrm &m_window;
    DropUploadContext m_context;
};
