// The drawing document: one drawing (its kernel layer) bound to its TBX_File row. It opens the
// row's drawing into a working folder, writes it back, keeps the paper state, logs the editing
// time, saves itself on its timer and puts the chosen tool's view into its window.
// A child frame names its document by the property DocumentProperty. The tool views reach
// its layer, view mapping, page frame and modified flag through CQoViewDocument.
#pragma once

#include "DrawingLabels.h"
#include "DrawingRecordStamp.h"
#include "ElementPictures.h"

#include "draw/colours/ColourSchemeDocument.h"
#include "draw/views/base/CQoViewDocument.h"
#include "kernel/CZqLayer.h"
#include "platform/FileLock.h"
#include "platform/ado/RecordVersions.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class CChildFrame;

class CSketchloomDoc : public QObject, public CQoViewDocument
{
    Q_OBJECT

public:
    static constexpr const char *DocumentProperty = "sketchloomDocument";
    // The lock file by which a document holds its working folder.
    static constexpr const char *FolderLockName = ".working.lock";
    // The folder word of a style-task drawing's working folder.
    static constexpr const char *StyleTaskFolderWord = "款式任务";
    // Paper states of the row.
    static constexpr int NotStarted = 0;
    static constexpr int InProgress = 1;
    static constexpr int Published = 2;
    static constexpr int Audited = 3;
    static constexpr int Printed = 4;
    // The branch code of the rows the drawing program adds.
    static constexpr const char *NewRowBranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

    CSketchloomDoc();
    ~CSketchloomDoc() override;

    CZqLayer &Layer() override { return *m_pLayer; }
    const QString &GetTitle() const { return m_strTitle; }
    void SetTitle(const QString &title);
    bool IsModified() const override;
    // Stores the flag; an edit of the layer after a cleared flag counts as a new change.
    void SetModifiedFlag(bool modified = true) override;
    CChildFrame *frame() const { return m_pFrame; }
    void SetFrame(CChildFrame *frame) { m_pFrame = frame; }

    // New drawing: a new file key, "File" + n as title, an empty working folder, the timer.
    bool OnNewDocument();
    // The working folder of a style-task drawing, "款式任务" + the drawing's number, made
    // empty and held; the folder the drawing worked in so far is released and removed. False
    // (with a message) when the task folder cannot be made; the drawing then keeps its folder.
    bool UseStyleTaskFolder();
    // A framework open by path always fails; drawings open through the operations below.
    bool OnOpenDocument(const QString &path);
    // Starts (or restarts) the auto-save timer; the timer procedure is OnAutoSaveTimer.
    void StartAutoSaveTimer(unsigned milliseconds);
    void KillDocumentTimer();
    const QTimer *autoSaveTimer() const { return m_pTimer.get(); }
    void OnAutoSaveTimer();

    // Puts a view of the class into the document's frame; true when one is active afterwards.
    bool SwitchToolView(const QString &viewClass);

    // Opening a record.
    bool LoadFromDB(const QString &mid, const QString &fileName, const QString &paperState);
    // False (nothing written, the document unbound) when the row has no blob or the blob
    // cannot be written to the working folder (the one of folderName, else of the file name).
    bool ExtractRecordFile(const QString &fileName, const QString &mid, const QString &folderName = {});
    // Reads the working file into the layer; false (with the kernel's text shown) when the
    // kernel refuses it, and the document is then unbound from its row.
    bool UpdateTitle();
    // The drawing as it stands becomes the first step of its undo history.
    void StartEditHistory();
    // Command 33081: a drawing file chosen from disk, in a document of its own (this one only
    // when it is a new, untouched drawing).
    void OnOpenLocalFile();
    // A new drawing without a record, unchanged and empty.
    bool IsUntouchedDrawing() const;
    // A drawing file by path into this document, which must not be bound to a record: copied
    // into a working folder of its name and read from there, titled by its name; the file
    // itself is only read. It gets a new file key. False when refused (a bound document, not a
    // file, or no working folder).
    bool OpenLocalFile(const QString &path);
    // DXF files chosen from disk added to the drawing as one undo step and fitted into the view;
    // a notice names the files refused and the records left out. False when the choice was
    // cancelled.
    bool ImportDxfFiles();
    // A working file of a recent folder into the layer; false (with the reason shown) when
    // another document holds the folder or the kernel refuses the file.
    bool OpenWorkingFile(const QString &folder, const QString &fileName, int number);
    // The report of this drawing's type (File Print).
    void PrintReport();
    // The opening time: now, as text and value.
    void MarkOpenTime();
    QString GetRecordMaker();
    void AddToOpenRecords();
    void RemoveFromOpenRecords();
    // The working file: working folder + program title + working file number + ".qod".
    QString WorkingFilePath() const;
    // Moves the drawing into a working folder of its own named after name: the first of
    // "name", "name~2", ... that does not exist yet; no folder is emptied, and the one left
    // goes only when it is empty. The drawing's file name becomes name. False (the drawing
    // stays in its folder) when none could be made.
    bool MoveToFreshFolder(const QString &name);
    // This new drawing becomes a colour scheme (type 5) of the style task: the task's stored
    // drawing copied into a working folder of the scheme's name (name~n while another holds it),
    // read, given a key of its own and the scheme laid into it as one undo step. Without the
    // stored drawing it stays empty, still a colour scheme.
    void MakeColourScheme(const SchemeDocument &scheme);

    // Paper state and ownership.
    int GetPaperState() const;
    bool IsNotStarted() const { return GetPaperState() == NotStarted; }
    bool IsInProgress() const { return GetPaperState() == InProgress; }
    bool IsPublished() const { return GetPaperState() == Published; }
    bool IsAudited() const { return GetPaperState() == Audited; }
    void SetNotStarted() { m_strPaperState = QStringLiteral("0"); }
    void SetChangedFlag() { m_strPaperState = QStringLiteral("1"); }
    void SetPublished() { m_strPaperState = QStringLiteral("2"); }
    void SetAudited() { m_strPaperState = QStringLiteral("3"); }
    QString ReadPaperState();
    QString GetDBPaperState();
    bool IsOwnRecord() const;
    static QString StateLabel(const QString &paperState, const QString &fallback);
    // A file name as a folder name that stays inside the working root: "/", "\\", ":", ".."
    // and control characters become "_", a name of only dots and blanks is "_", and a name
    // longer than MaxFolderNameBytes is cut and followed by "~" and a hash of the whole.
    static QString SafeFolderName(const QString &name);
    static constexpr int MaxFolderNameBytes = 120;
    // Whether the cleaned folder lies strictly inside the working root.
    static bool IsInsideWorkingRoot(const QString &folder);

    // Saving.
    void OnFileSave();
    void SaveDrawing();
    bool CheckSaveAllowed();
    bool SaveInPlace();
    bool SaveWithDialog();
    void SaveUnmodified();
    bool WriteBackToRecord();
    int SaveIfChanged();
    // The close question; false cancels the close.
    bool SaveModified();
    void OnCloseDocument();
    void MarkTitleModified();
    void ClearTitleModified();
    // Saved: not modified, in progress, stored.
    void MarkSaved();

    // Saves by document type. Each writes its rows in one transaction and counts as saved
    // (not modified, popup) only after the commit; a failed statement changes nothing.
    void SaveStyleTask();
    void SaveProductStyle();
    void SaveTemplateDrawing();
    void SaveLinkedTemplateDrawings();
    void SaveSubDrawing();
    void SaveColorScheme();
    void SaveLinkedColorSchemes();
    void SaveStoryboard();
    void SaveReferencePicture();
    void SaveMaterialBoard();
    // The style's material demand rows (key empty: m_strStyleMID); false after a failed
    // statement, with the call's rows as they were.
    bool SaveColorMatching(const QString &key);
    bool SaveClothColorMatching();
    bool SaveProductStylePictures();
    bool SaveColorSchemeRecord();
    // Claims the edit stamp of the row the save writes (kind: its table) within the save's
    // transaction; a row the drawing was opened from, or rowExpected, must still exist.
    DrawingRecordStamp::Claim ClaimRecord(const QString &kind, const QString &key, bool rowExpected);
    // After a save refused by its claim was rolled back: tells the user who saved or deleted
    // the row and offers to reload it or to store the drawing as a new record. Nothing when
    // the save was not refused by its claim.
    void AnswerRefusedSave();
    // The stamp of the sheet's row of this template drawing's kind, when the drawing is made.
    void ReadTemplateRowStamp();
    // The colour into the style's colour list once per editing span (after the commit).
    bool AddStyleColor();
    bool SaveLabelsToWorkUpGuide(const QString &key, const QString &picturePath, CSketchloomDoc &source);
    bool StoreLabelRows(const QString &key, const QString &picturePath, const QList<DrawingLabel> &labels);
    bool SavePartPicturesToWorkUpGuide();
    bool SaveSpecsToMeasure(const QString &templetMID);
    bool StoreMeasureRows(const QString &templetMID, const QList<DrawingLabel> &labels);

    // Save commands.
    void OnSaveAsStyleTemplate();
    void OnSaveCurrent();
    bool OnUpdateSaveTaskFiles() const;
    void OnSaveTaskFiles();
    bool OnUpdateSaveAsStyleTask() const;
    void OnSaveAsStyleTask();

    // Edit log.
    void AddEditLog(const QString &moveType, const QString &description, int startNow);
    void UpdateEditLog(const QString &moveType, const QString &description);

    // Bookkeeping of the bound row.
    int m_bTitleMarked = 0;
    int m_bStoredMark = 0;
    QString m_strProgramDrive;
    QString m_strProgramFolder;
    QString m_strFileName;
    QString m_strStateLabel;
    QString m_strOpenTime;
    QDateTime m_openTime;
    QString m_strMaker;
    QString m_strLastLogTime;
    QDateTime m_lastLogTime;
    int m_nSerialNo = 0;
    int m_bAutoSave = 0;
    int m_bHasColor = 0;
    int m_nColorType = 0;
    QString m_strColorNo;
    QString m_strColor;
    QString m_strColorEN;
    QString m_strColorSerial;
    QString m_strTaskCustomer;
    QString m_strTaskCustomerMID;
    QString m_strTaskBrand;
    QString m_strTaskSeason;
    int m_nDocType = 0;
    // The number n of the "File" + n that the new drawing was given.
    int m_nFileNumber = 0;
    QString m_strDesignTaskMID;
    QString m_strTempletMID;
    QString m_strSheetNo;
    // The size text of the template sheet of the drawing's task.
    QString m_strSize;
    QString m_strStyleNo;
    QString m_strStyleTaskMID;
    QString m_strStyleFileName;
    QString m_strStyleMID;
    QString m_strSchemeLID;
    // The theme-plate row (FashionThemePlate) the drawing shows; it is open while the drawing is.
    QString m_strBoardKey;
    // The plate's picture column the drawing was opened from; a reload reads it again.
    QString m_strBoardColumn;
    QString m_strSubSourceKey;
    int m_bStyleColorAdded = 0;
    // Set while a save that added the style colour is not committed yet.
    int m_bPendingStyleColor = 0;
    // The row a save wrote, bound after its commit.
    QString m_strPendingKey;
    QString m_strSchemeFileName;
    QStringList m_labelRowKeys;
    QStringList m_partRowKeys;
    QStringList m_measureRowKeys;
    QMap<int, QString> m_mapMatch;
    QStringList m_matchKeys;
    QString m_strThemeMID;
    std::unique_ptr<CZqLayer> m_pLayer;
    QString m_strMID;
    // The edit stamp of the row the drawing is saved into, as it was opened or last saved here.
    DrawingRecordStamp m_recordStamp;
    int m_bBlankRecord = 0;
    QString m_strPaperState;
    // The element-id run of this drawing while another drawing is active.
    int m_nStaticID = 0;

private:
    // Whether another document or program works in the folder (its lock is held).
    bool HeldByOther(const QString &folder) const;
    // Empties or makes the folder and holds it; the folder, or empty (with a message) when it
    // cannot be made or lies outside the working root.
    QString TakeWorkingFolder(const QString &folder);
    // Deletes the folder with its content, only when it lies strictly inside the working root
    // and no other document or program holds it; false when refused.
    bool RemoveWorkingFolder(const QString &folder);
    static bool IsSameFolder(const QString &first, const QString &second);
    // The working folder of a record's file: its safe name, or the next free "name~n" while
    // another document or program holds that.
    QString RecordFolder(const QString &fileName) const;
    void SetWorkingFolder(const QString &folder);
    // Reads the working file of the layer and takes its topstitch colour; false with the
    // kernel's reason shown.
    bool ReadWorkingFile(const QString &path);
    // Whether the layer's working folder exists; a message (unless auto-saving) when not.
    bool HasWorkingFolder();
    // The message of a working folder that cannot be made or used.
    void RefuseWorkingFolder(const QString &folder) const;
    // The popup of the save paths; nothing while auto-saving.
    void Popup(int picture, int textId);

    // The values of a drawing row that the template and sub-drawing saves add.
    struct DrawingRowValues
    {
        QString mid;
        QString lid;
        QString fileType;
        QString fileName;
        QString sheetNo;
        QString styleNo;
    };
    // The row of this drawing: its bound row, else the sheet's row of that kind; empty for none.
    QString FindTemplateRow(const QString &templetMID, const QString &fileType);
    // Adds the row (rowKey empty, then set to its key) or updates rowKey's row.
    bool StoreDrawingRow(const DrawingRowValues &row, const DrawingPictures &pictures, QString &rowKey);
    // This drawing's row of the sheet's template and its size chart or work-up rows.
    bool StoreTemplateDrawing(CSketchloomDoc &sheet, const DrawingPictures &pictures,
                              const QString &picturePath);
    // After a committed save: bound to the row it wrote, saved.
    void BindSavedRow();
    bool StoreColorScheme();
    void SaveColorSchemes(const QList<CSketchloomDoc *> &documents);
    void MarkBoardSaved();
    // The row's blob, counts, modifier and state and the edit log, in one transaction under
    // the row's stamp: a save over another user's save or delete since it was opened is
    // refused (AnswerRefusedSave asks what to do).
    bool WriteRecordRow(int groups);
    // Tells who saved the record since it was opened and reopens it from the row on Yes.
    void OfferReload();
    // Tells who deleted the record and, on Yes, stores the drawing as a new record.
    void OfferStoreAsNew();
    // Unbinds the drawing from its deleted row and saves it again as a first save.
    void StoreAsNewRecord();
    // The user's code or name is the record's maker, compared without case.
    bool IsUserTheMaker() const;

    QString m_strTitle;
    bool m_bModified = false;
    quint64 m_nSavedChangeCount = 0;
    CChildFrame *m_pFrame = nullptr;
    std::unique_ptr<QTimer> m_pTimer;
    FileLock m_folderLock;
};
