// The drawing's storage: the drawing file (.qod), the working folder and its numbered
// snapshot files, undo and redo. CZqLayer derives from it and supplies the drawing itself.
//
// Snapshot n lives in folder/prefix + n + suffix; the current state is always complete in the
// file of the current index. Every file is written to a temporary name, flushed to disk and
// renamed into place, so a crash leaves the previous complete file. The recent steps are also
// held in memory, where undo and redo find them first; the files are written from them on a
// thread of their own.
#pragma once

#include "ZqLineReach.h"
#include "ZqSnapshotFiles.h"
#include "ZqSnapshotWriter.h"
#include "ZqUndoHistory.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CArchive;
class QIODevice;

class CStorageFormat
{
public:
    // Version of the .qod layout this kernel writes; older versions read through the upgrade
    // steps of the reader.
    static constexpr quint32 kQodVersion = 8;
    // Snapshot files kept at most; older ones are deleted.
    static constexpr int kDefaultHistoryCap = 200;
    // GetReDoState value the callers set to block undo and redo (any non-zero value blocks).
    static constexpr int kReDoBlocked = 12000;

    CStorageFormat() = default;
    CStorageFormat(const CStorageFormat &) = delete;
    CStorageFormat &operator=(const CStorageFormat &) = delete;
    virtual ~CStorageFormat();

    // The drawing file the reader and writer use.
    void SetFileName(const QString &path) { m_strFileName = path; }
    const QString &GetFileName() const { return m_strFileName; }
    // Reads the drawing file into the drawing; the history restarts at snapshot 1. Non-zero on
    // success; on failure the drawing is left as it was and GetLastError says why.
    int DaoDataRead();
    int ZkDataRead() { return DaoDataRead(); }
    // Writes the whole drawing to path (temporary file, flush, rename). Non-zero on success.
    int DaoDataSave(const QString &path);
    // The recovery copy "timeFile.qod" in folder (or the file path given).
    int DaoOnTimeStoreFile(const QString &path);
    // Writes "file.ini" (the drawing's file marks) into the working folder.
    int InitFilesSign();
    const QString &GetLastError() const { return m_strLastError; }

    // The drawing as .qod bytes, and back; FromQodBytes leaves the drawing as it was on failure.
    QByteArray ToQodBytes();
    bool FromQodBytes(const QByteArray &bytes);

    // Folder helpers.
    static int findfile(const QString &folder);
    // Deletes the folder with everything in it; non-zero when it is gone.
    static int del_file(const QString &folder);
    // Creates folder (with parents) on drive (a prefix, may be empty); non-zero on success.
    static int createnewfolder(const QString &folder, const QString &drive);
    // programFolder/File/TempFile/title
    static QString GetWorkingFolder(const QString &programFolder, const QString &title);
    // The number in a snapshot file name: the digits just before the suffix; -1 when none.
    static int ParseFileNumber(const QString &fileName, const QString &suffix);
    // The newest snapshot file of a folder by creation time ("file.ini" skipped); empty if none.
    static QString NewestSnapshotFile(const QString &folder);

    // Snapshot names: folder, prefix and suffix (given by the document).
    void SetTempFileInfo(const QString &folder, const QString &prefix, const QString &suffix);
    const QString &GetTempFolder() const { return m_strTempFolder; }
    const QString &GetTempPrefix() const { return m_strTempPrefix; }
    const QString &GetTempSuffix() const { return m_strTempSuffix; }
    // The path of snapshot n, once the pending writes have finished, so the file may be read.
    QString GetSnapshotPath(int n) const;
    // The file holding the current state, complete.
    QString GetCurrentFilePath() const { return GetSnapshotPath(m_nCurIndex); }
    // Waits for the snapshot files still being written; false (GetLastError says why) when one
    // could not be written.
    bool WaitSnapshotWrites();
    // True while the current snapshot holds the drawing as it stands: no edit since it was
    // stored, or since the drawing was read from it or from a file.
    bool IsSnapshotCurrent() const { return EditCount() == m_nSnapshotEdits; }
    // True when the drawing as it stands is, byte for byte, its current snapshot (edits since
    // it was stored or read that came to nothing included), so a further step would change
    // nothing; the snapshot then counts as current again.
    bool MatchesCurrentSnapshot();
    // For a tool that put the drawing back after a temporary change: when the drawing's bytes
    // equal before (ToQodBytes, taken while the snapshot was current), the snapshot counts as
    // current again. True then; false and nothing changed otherwise.
    bool AcceptRestored(const QByteArray &before);
    // Makes the current snapshot hold the drawing as it stands and waits for its file: stores
    // one when the drawing changed since the last; false (GetLastError says why) when the
    // snapshot could not be stored or written.
    bool FinishSnapshot();
    int GetCurFileIndex() const { return m_nCurIndex; }
    int GetFileCount() const { return m_nFileCount; }
    // The working-file number: the current index. Setting it starts the history there.
    void SetCurFileIndex(int n);
    // The previous step is within the history and held in memory or still on disk.
    quint8 GetCanUndo() const;
    quint8 GetCanRedo() const { return m_nCurIndex < m_nFileCount ? 1 : 0; }
    void SetHistoryCap(int cap) { m_nHistoryCap = cap < 2 ? 2 : cap; }
    // Bytes the snapshot files of the working folder may take together; beyond it the oldest
    // files go (their steps stay undoable while held in memory). The current file always stays.
    void SetSnapshotBytesCap(qint64 bytes);
    qint64 GetSnapshotBytes() const { return m_files->TotalBytes(); }

    // Stores the next snapshot after an edit; snapshots above the current one are dropped.
    int DaoSaveTempFile();
    static int DaoSaveTempFile(CStorageFormat *storage);
    // changed 0 stores nothing; mode 2 starts a fresh history whose snapshot 1 is the current
    // file; other modes store the next snapshot. The text is not used.
    int DaoTempFileSave(int changed, int mode, const QString &text);
    static int DaoTempFileSave(CStorageFormat *storage, int changed, int mode, const QString &text);
    int SaveTempFile() { return DaoSaveTempFile(); }
    int tempfilesave(int mode, const QString &text) { return DaoTempFileSave(1, mode, text); }
    // 1 reads the previous snapshot, 2 the next. Non-zero when one was read.
    int DaoTempFileRead(int direction);
    // After DaoTempFileRead: when the read changed nothing but curves (the layer's values, the
    // other elements and everything after them stayed byte for byte), boxes in layer units
    // along the lines of the curves it took away and brought (one over each segment), with the
    // pixels their pens reach beyond; none when anything else may have changed.
    const std::optional<ZqLineBoxes> &GetReadCurveLines() const { return m_readCurveLines; }

    // Memory the undo steps held in memory may take; older steps then come from their files.
    void SetUndoMemoryBudget(qint64 bytes) { m_history.SetBudget(bytes); }
    qint64 GetUndoMemoryBytes() const { return m_history.HeldBytes(); }
    int GetHeldUndoSteps() const { return m_history.HeldSteps(); }

    // Counts snapshots, reads, undos and redos.
    int GetParity() const { return m_nParity; }
    void SetReDoState(int state) { m_nReDoState = state; }
    int GetReDoState() const { return m_nReDoState; }

protected:
    // Counts the drawing's edits; a snapshot is current while it stays as it was when stored.
    virtual quint64 EditCount() const { return 0; }
    // The whole drawing in one direction of the archive; version is the file's when loading.
    virtual void SerializeDrawing(CArchive &ar, quint32 version) = 0;
    // Reads a drawing of the given file version into a fresh drawing and, when the archive
    // reads clean, takes it over; false leaves this drawing unchanged.
    virtual bool LoadDrawing(CArchive &ar, quint32 version) = 0;
    // The drawing as an undo step; elements unchanged since the last step share its images, and
    // so does an element without an image whose stored form equals the one at its place in
    // current (the step the drawing stands at, or null), as after a drawing was read afresh.
    virtual std::shared_ptr<const ZqUndoStep> MakeUndoStep(const ZqElementImage::Counter &counter,
                                                           const ZqUndoStep *current) = 0;
    // Brings the drawing to the state of step, changing only what differs; false when the step
    // does not read clean (the caller then reads the step's file). curveLines gets the boxes
    // along the curves that changed when nothing else did, else none.
    virtual bool RestoreUndoStep(const ZqUndoStep &step, std::optional<ZqLineBoxes> *curveLines) = 0;

private:
    // Writes through a temporary file that is flushed and renamed into place; empty on success,
    // else what went wrong.
    static QString WriteFile(const QString &path, const std::function<bool(QIODevice *)> &write);
    bool WriteFileReporting(const QString &path, const std::function<bool(QIODevice *)> &write);
    // The header and a body, streamed to the device.
    static bool WriteQod(QIODevice *device, const std::function<bool(QIODevice *)> &body);
    bool WriteDrawing(QIODevice *device);
    bool ReadFile(const QString &path);
    QString SnapshotName(int n) const;
    bool WriteSnapshot(int n);
    // Queues the write of step as snapshot n's file.
    // rewrite: the file of a held step that an undo or redo made current again.
    void PostSnapshotWrite(int n, std::shared_ptr<const ZqUndoStep> step, bool rewrite = false);
    // Starts the record of the files on disk afresh (a new folder or history).
    void ResetSnapshotFiles();
    void DropSnapshotsAbove(int n);
    void TrimHistory();

    QString m_strFileName;
    QString m_strLastError;
    QString m_strTempFolder;
    QString m_strTempPrefix;
    QString m_strTempSuffix;
    int m_nCurIndex = 0;
    int m_nFileCount = 0;
    int m_nFirstIndex = 1;
    int m_nHistoryCap = kDefaultHistoryCap;
    // Set by a read: the next store rewrites the current snapshot instead of adding one.
    bool m_bFreshAfterRead = false;
    // The edit count when the current snapshot was stored or read.
    quint64 m_nSnapshotEdits = 0;
    int m_nParity = 0;
    std::optional<ZqLineBoxes> m_readCurveLines;
    int m_nReDoState = 0;
    ZqUndoHistory m_history;
    qint64 m_nSnapshotBytesCap = ZqSnapshotFiles::kDefaultCap;
    // Shared with the writer's jobs, which record and trim the files.
    std::shared_ptr<ZqSnapshotFiles> m_files = std::make_shared<ZqSnapshotFiles>();
    // Declared last: it finishes its jobs before anything else goes.
    mutable ZqSnapshotWriter m_writer;
};
