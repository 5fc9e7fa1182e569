#pragma once
// The recordset wrapper of QoSQLDll: one connection that the caller opens and hands in, and
// one recordset through which every statement of the drawing program runs.
//
// Error convention: the methods that run a statement or read or write a value report their
// failures in a message box (form A: a caption and a warning icon; form B: the application's
// title) and return false, 0 or an empty text; the methods so documented also set m_bError,
// which only Open and ExecSql reset. The thin state and navigation methods report nothing.
// Every method that takes statement text also takes the statement's bound parameters.
#include "AdoRecordset.h"
#include "RowValues.h"
#include "UserNameAndBranchCode.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QComboBox;
class QListWidget;

using SqlParameters = qelvo::ado::Parameters;
// A copy of a blob in memory, positioned at its start; its owner frees it.
using MemoryStream = QBuffer;

// ADO data type numbers that GetFieldType answers with.
enum AdoDataType : int
{
    adEmpty = 0,
    adInteger = 3,
    adDouble = 5,
    adBoolean = 11,
    adBigInt = 20,
    adDBTimeStamp = 135,
    adVarWChar = 202,
    adLongVarBinary = 205,
};

class CSQLDataSetBase
{
public:
    CSQLDataSetBase();
    virtual ~CSQLDataSetBase();
    // Copies share the connection and the recordset.
    CSQLDataSetBase(const CSQLDataSetBase &other) = default;
    CSQLDataSetBase &operator=(const CSQLDataSetBase &other) = default;

    // Recordset and statements.
    int Open(QString table, QString sql, const SqlParameters &parameters = {});
    void QueryRecordSet(QString sql, const SqlParameters &parameters = {});
    bool ExecSql(QString sql, const SqlParameters &parameters = {});
    // False after a reported failure.
    bool DeleteSql(QString sql, const SqlParameters &parameters = {});
    bool IsOpen();
    void Close();
    int IsReEmpty();
    bool IsEof();
    bool IsBof();
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    void Move(unsigned count);
    long GetFieldCount();
    int GetDBRowCount();
    int GetIsTrace() { return m_bTrace; }
    void SetIsTrace(int trace) { m_bTrace = trace; }
    void ExitConnect();

    // Fields of the current row.
    QString GetFieldValue(QString field);
    QString GetFieldValue(int position);
    int GetFieldValueN(QString field);
    double GetFieldValueD(QString field);
    int GetFieldValueB(QString field);
    int GetCollect(long position, bool &value);
    // The name in the system's ANSI code page.
    int GetCollect(const char *field, bool &value);
    int PutCollect(long position, bool value);
    int PutCollect(QString field, bool value);
    int GetFieldType(long position);
    int GetFieldType(QString field);
    QString LoadListColumnStr(long position);
    void SetFieldValue(QString field, QString text);
    void SetFieldValue(unsigned position, QString text);
    void SetFieldValue(QString field, int value);
    void SetFieldValue(QString field, double value, int report);
    bool Update();
    void UpDataDBFieldVal(QString sql, QString field, QString text, const SqlParameters &parameters = {});
    void UpDataDBFieldVal(QString sql, QString field, int value, const SqlParameters &parameters = {});

    // Single-value queries.
    long GetRowsCount(QString sql, const SqlParameters &parameters = {});
    int GetDBRecordNum(QString sql, const SqlParameters &parameters = {});
    int DBIsHaveRecord(QString sql, const SqlParameters &parameters = {});
    int IsCurFieldReturnInfo(QString sql, QString field, const SqlParameters &parameters = {});
    QString GetCurStrFieldVal(QString sql, QString field, const SqlParameters &parameters = {});

    // Blob files.
    void UpDateDBStreamFile(QString file, QString sql, QString field, const SqlParameters &parameters = {});
    void ReadDBStreamFileToBuffer(std::unique_ptr<QBuffer> &stream, void *buffer, QString sql, QString field,
                                  const SqlParameters &parameters = {});
    void ReadDBStreamFile(QString folder, QString fileName, QString sql, QString field,
                          const SqlParameters &parameters = {});
    void DaoReadDXFResFiles(QString folder, QString suffix, QString sql, QString nameField, QString blobField,
                            const SqlParameters &parameters = {});
    void ZokuReadDBStreamFiles(QString folder, QString suffix, QString sql, QString nameField,
                               QString blobField, const SqlParameters &parameters = {});
    // The file's bytes; an invalid value when the file cannot be read.
    QVariant GetFileBLOB(QString path);

    // Blob column transfer.
    // The whole file into the column of the current row; false when it could not be read or
    // stored (the caller reports).
    bool DrawAppendChunk(QString field, QString path);
    void ReadDBIStreamFile(std::unique_ptr<MemoryStream> &out, QString sql, QString field,
                           const SqlParameters &parameters = {});
    void DaoReadSteamFromDatabase(QString field, std::unique_ptr<MemoryStream> &out);
    void DaoReadDBIStreamVector(std::vector<std::unique_ptr<MemoryStream>> &list, QString sql, QString field,
                                const SqlParameters &parameters = {});
    void DaoReadDBStreamFiles(QString folder, QString sql, QString field,
                              const SqlParameters &parameters = {});

    // Copying and moving rows between a table and its twin.
    void CopyOneRecordToOtherTable(QString sourceTable, QString keyColumn, QString keyValue,
                                   QString targetTable);
    void CutOneRecordToOtherTable(QString sourceTable, QString keyColumn, QString keyValue,
                                  QString targetTable);
    void CutOnlyOneRecordToOtherTable(QString sourceTable, QString keyColumn, QString keyValue,
                                      QString targetTable, QString serialNo, int deleted);

    // Reports, in form B, a transaction of the connection that could not be begun or
    // committed, and sets the error flag: the report that a group of statements written
    // through this library hands its scoped transaction.
    void TransactionFailed(qelvo::ado::Connection &connection);

    // Operation log.
    void NewQoLogManager(QString moveType, QString moveDescribe, QString startTime, QString endTime,
                         double timeLength, QString fileMID, QString fileName, QString owner,
                         QString operatorName, QString branchCode);
    void UpDataQoLogManager(QString sql, QString moveType, QString moveDescribe, QString startTime,
                            QString endTime, double timeLength, const SqlParameters &parameters = {});
    void RecordQoLogManagerInfo(QString moveType, QString moveDescribe, QString fileMID, QString operatorName,
                                QString branchCode);

    // Key words (TBX_KeyWords).
    void ShowListBoxInfo(QListWidget &listBox, QString group, QString column, int byMaker, QString maker);
    void ShowGpName(QComboBox &comboBox, QString column, int byMaker, QString maker);
    void AddKeyWord(QString group, QString keyWord, QString maker);
    void EditGPAndSubName(QString group, QString groupName, QString subName);

    // Users and rights (SysUserDef).
    void AddRightManageInfo(QString userCode, QString userName, QString password, QString empCode,
                            QString search, QString erase, QString destroy, QString audit, QString output,
                            QString editMaterial, QString governor);
    void EditRightManage(QString userCode, QString userName, QString password, QString search, QString erase,
                         QString destroy, QString audit, QString output, QString editMaterial,
                         QString governor);
    void EditModifPass(QString userCode, QString password);
    int CheckUserCodeAndOldPass(QString userCode, QString password);
    bool CheckUserCode(QString userCode);
    int IsTBXUser(QString userCode);
    ST_USERNAME_AND_BRANCHCODE GetUserNameAndBranchCode(QString userCode);

    // Style files (TBX_File).
    void NewStreamQofFileToDB(QString filePath, QString imagePath, QString minPicturePath,
                              QString styleImagePath, QString maker, QString sort, QString issuanceTime,
                              QString fileName, QString basicSize, int sizeNum, int cutPieceNum,
                              int fittingsNum, int cutPieceNumAll, int fittingsNumAll, QString branchCode,
                              QString description, QString templetNo, QString mid, QString unit, QString type,
                              QString modifyMan, QString paperState);
    int UpDataIsTaskQofFile(QString sql, QString filePath, QString imagePath, QString minPicturePath,
                            QString styleImagePath, QString maker, QString sort, QString issuanceTime,
                            QString basicSize, int sizeNum, int cutPieceNum, int fittingsNum,
                            int cutPieceNumAll, int fittingsNumAll, QString description, QString templetNo,
                            QString fileName, QString mid, QString unit, QString type, QString modifyMan,
                            QString paperState, const SqlParameters &parameters = {});
    int UpDateDBQofAllFile(QString sql, QString filePath, QString imagePath, QString minPicturePath,
                           QString styleImagePath, QString maker, QString sort, QString issuanceTime,
                           QString basicSize, int sizeNum, int cutPieceNum, int fittingsNum,
                           int cutPieceNumAll, int fittingsNumAll, QString description, QString templetNo,
                           QString fileName, QString modifyMan, QString paperState,
                           const SqlParameters &parameters = {});
    void UpDateOnlyiFile(QString sql, QString filePath, const SqlParameters &parameters = {});
    int EditOtherFileInfoToDB(QString sql, QString fileName, QString paperState,
                              const SqlParameters &parameters = {});

    // Paper state, audit and deletion marks (TBX_File or the caller's selection).
    void SetMakingState(QString sql, const SqlParameters &parameters = {});
    void UpDataDBIsIssueInfo(QString sql, QString text, QString stateColumn, QString flagColumn,
                             QString textColumn, const SqlParameters &parameters = {});
    void SetQofFileAuditState(QString sql, QString auditMan, QString auditDate, int serialNo,
                              const SqlParameters &parameters = {});
    void UpDataDBAuditInfo(QString sql, QString auditMan, QString auditDate, QString stateColumn,
                           QString auditManColumn, QString dateColumn, int serialNo,
                           const SqlParameters &parameters = {});
    void SetAutoAuditMarkFile(QString sql, QString auditDate, QString auditMan, int serialNo,
                              const SqlParameters &parameters = {});
    void UpDataTbxFileSlaveDelAndDelTime(QString mid);

    // Stored file rows (TBX_File).
    QString GetFileTempletNo(QString mid);
    QString GetQofFileState(QString mid);
    void SetQofFileEditState(QString sql, QString mid, const SqlParameters &parameters = {});
    void NewTbxFileInfo(QString mid, QString filePath, int cutPieceNum, int materialNum, int cuttingNum,
                        QString templetNo, QString description, QString type);
    void UpDateTbxFileInfo(QString sql, QString mid, QString filePath, int cutPieceNum, int materialNum,
                           int cuttingNum, QString templetNo, QString description, QString type,
                           const SqlParameters &parameters = {});
    int NewTBX_FileInfo(QString mid, QString fileName, QString fileType, QString unusedText, QString dealType,
                        int unusedNumber, int importance, QString filePath);
    int UpDataTBX_FileInfo(QString sql, QString dealType, int refresh, QString filePath,
                           const SqlParameters &parameters = {});
    void DaoAddStyleToDB(QString mid, QString lid, QString imagePath, QString minPicturePath,
                         QString filePath, QString type, QString fileType, QString fileName,
                         QString branchCode, QString maker, QString templetNo, QString designer,
                         QString styleNo, QString fileExt, QString modifyMan);
    void DaoUpdateStyleToDB(QString mid, QString imagePath, QString minPicturePath, QString filePath,
                            QString modifyMan);
    void DaoAddCrSchemesToDB(QString fileName, QString mid, QString lid, QString filePath, QString imagePath,
                             QString minPicturePath, QString type, QString colorNo, QString designer,
                             QString maker, QString modifyMan, QString branchCode, QString fileType);
    void DaoUpdateCrSchemesToDB(QString mid, QString minPicturePath, QString imagePath, QString filePath);
    void InsertMatchToTbxFile(QString mid, QString lid, QString fileName, QString type, QString fileType,
                              QString filePath, QString imagePath, QString minPicturePath, QString maker,
                              QString makeDate);

    // Materials (JqMaterial, JqSupplierMaterial, JqComplexMat). The editor's add and rewrite
    // give false after a reported failure.
    bool NewMatInfo(QString materialNo, QString materialName, QString width, QString bigType,
                    QString middleType, QString smallType, QString oldMatNo, QString matEHName,
                    QString barcode, QString shortcode, QString supplierName, QString customerName,
                    QString custMaterialNo, QString shortName, QString local, QString brand, QString colorNo,
                    QString color, QString colorEN, QString specs, QString specs2, QString specs3,
                    QString unit, QString styleNo, QString variety, QString variety2, QString gauzeNum,
                    QString size, QString kWeight, QString description, int active, QString makeDate,
                    QString length, QString length2, QString length3, QString thickness, QString grain,
                    QString setupMode, QString branchCode, QString widthUnit);
    void NewMatInfo(QString maker, QString materialNo, QString materialName, QString bigType,
                    QString middleType, QString smallType, QString supplierName, QString brand,
                    QString kWeight, QString colorNo, QString color, QString colorSystem, QString unit,
                    QString length, QString length2, QString length3, QString thickness, QString setupMode,
                    QString texture, QString unusedText1, QString unusedText2, QString clothBookNo,
                    QString clothBook, QString clothBookPage, QString handFeel, QString branchCode,
                    QString makeDate, int active, QString mid);
    bool UpDateMatInfo(QString sql, QString materialNo, QString materialName, QString width, QString bigType,
                       QString middleType, QString smallType, QString oldMatNo, QString matEHName,
                       QString barcode, QString shortcode, QString supplierName, QString customerName,
                       QString custMaterialNo, QString shortName, QString local, QString brand,
                       QString colorNo, QString color, QString colorEN, QString specs, QString specs2,
                       QString specs3, QString unit, QString styleNo, QString variety, QString variety2,
                       QString gauzeNum, QString size, QString kWeight, QString description, int active,
                       QString makeDate, QString length, QString length2, QString length3, QString thickness,
                       QString grain, QString setupMode, QString widthUnit,
                       const SqlParameters &parameters = {});
    void NewSupplierInfo(QString materialNo, QString materialName, QString lid, QString supplierName,
                         QString supplierNo, QString unusedText, double price, QString branchCode,
                         int serialNo);
    void NewComplexMat(QString lid, QString materialNo, QString materialName, QString width, int serialNo,
                       QString materialMID);
    void ReplaceComplexMat(QString sql, QString materialNo, QString materialName, QString width,
                           QString materialMID, const SqlParameters &parameters = {});
    void DaoUpdateMaterialWenLu(QString mid, QString grain);

    // Picture catalog rows (JqPicture, JqFileStorage).
    void AddAdjunctFileInfo(QString lid, QString fileName, QString fileType, double fileSize,
                            QString filePath, QString fileUser, QString fileDate);
    void UpDataAdjunctFileInfo(QString sql, double fileSize, QString filePath, QString fileDate,
                               const SqlParameters &parameters = {});
    void NewMatPicTojqPicture(QString lid, QString picturePath);
    void DaoAddToJqErpPitur(QString unusedText, QString lid, QString picturePath, QString minPicturePath,
                            QString branchCode, QString fileType);
    void DaoUpdateJqErpPicture(QString lid, QString picturePath, QString minPicturePath);

    int m_bError;
    std::shared_ptr<qelvo::ado::Connection> m_pConnection;
    std::shared_ptr<AdoRecordset> m_pRecordset;
    int m_bTrace;
    int m_nRowCount;

    // Cut-piece cost and geometry rows (TBX_CuttingCost, TBX_CuttingInfo).
    void AddCaiPianInfo(QString lid, int cid, QString pieceName, QString size, int num, double direction,
                        double verticalShrink, double horizontalShrink, double netArea, double grossArea,
                        double netPerimeter, double grossPerimeter, double area, double useRate, int blade,
                        QString description);
    void AddPartDatasToCPCostTable(QString lid, QString tid, int cid, QString materialType, QString pieceName,
                                   int num, QString picturePath, QString position, QString description,
                                   QString length, QString width);
    void AddGongYiDatasToCPCostTable(QString lid, QString tid, int cid, QString materialType,
                                     QString pieceName, int num, QString picturePath, QString position,
                                     QString description, QString length, QString width);
    void UpDatePartDatasToCPCostTable(QString lid, QString cid, QString position, QString description,
                                      QString length, QString width);
    void AddCaiPianCost(QString lid, QString tid, int cid, QString pieceName, QString size, int num,
                        double grossPerimeter, double rate, double useRate, QString description,
                        double length, double width, QString barcode, QString filePath, QString picturePath,
                        QString materielType, QString materielName, int blade, QString code,
                        QString cutPieceKind, QString structure, QString calcFormula, QString materialMID,
                        QString materialName, double netArea, double grossArea, double modifyRate,
                        double modifyRateW);
    void UpDateCaiPianCost(QString lid, QString tid, int cid, QString pieceName, QString size, int num,
                           double grossPerimeter, double rate, double useRate, QString description,
                           double length, double width, QString barcode, QString filePath,
                           QString picturePath, QString materielType, QString materielName, int blade,
                           QString code, QString cutPieceKind, QString structure, QString calcFormula,
                           QString materialMID, QString materialName, double netArea, double grossArea,
                           double modifyRate, double modifyRateW);

    // Cut-piece materials and assortment settings (TBX_CuttingMat, TBX_CuttingType, JqNeedMaterial).
    void AddCPMatInfo(QString fileMID, QString lid, QString materialMID, QString bigType, QString materialNo,
                      QString materialName, QString unit, QString width, QString colorNo, QString color,
                      QString colorEN, QString variety, QString variety2, QString specs, QString specs2,
                      QString specs3, QString kWeight, double price, QString moneyUnit, double unitRate,
                      double unitNum, QString mShow, QString complexMat, QString length, QString length2,
                      QString length3, QString grain, QString thickness, QString setupMode, int num,
                      QString position, int front, int back);
    void UpDateCPMatInfo(QString sql, QString fileMID, QString lid, QString materialMID, QString bigType,
                         QString materialNo, QString materialName, QString unit, QString width,
                         QString colorNo, QString color, QString colorEN, QString variety, QString variety2,
                         QString specs, QString specs2, QString specs3, QString kWeight, double price,
                         QString moneyUnit, double unitRate, double unitNum, QString mShow,
                         QString complexMat, QString length, QString length2, QString length3, QString grain,
                         QString thickness, QString setupMode, int num, QString position, int front, int back,
                         const SqlParameters &parameters = {});
    void AddCPAssortSetInfo(QString cuttingType, QString cuttingMat, int color, QString description);
    void EditCPAssortSetInfo(QString mid, QString cuttingType, QString cuttingMat, int color,
                             QString description);
    void AddAssortDispInfo(QString lid, QString cuttingType, QString cuttingMaterial, QString width,
                           QString typeName, QString materialName, QString materialNo, QString description);
    void EditCaiPianAssort(QString mid, QString cuttingType, QString cuttingMaterial, QString width,
                           QString typeName, QString materialName, QString materialNo, QString description);

    // Mask manager rows (TBX_MaskMgr) and the template sheet's people (JqTemplete).
    void AddMaskMgrInfo(QString lid, QString custOrderNo, QString customer, QString mstAdviceNo,
                        QString styleNo, QString custStyleNo, QString designer, QString platemakinMan,
                        QString templetNo, QString basicSpec, QString orderStyle, QString productLabel,
                        QString makeDate, QString deliveryDate, QString description, QString templeteDate);
    void EditMaskMgr(QString lid, QString mid, QString custOrderNo, QString customer, QString mstAdviceNo,
                     QString styleNo, QString custStyleNo, QString designer, QString platemakinMan,
                     QString templetNo, QString basicSpec, QString orderStyle, QString productLabel,
                     QString makeDate, QString deliveryDate, QString description, QString templeteDate);
    // 1 when a mask manager row has the template number, else 0.
    int CheckTempletNo(QString templetNo);
    void EditERPJqTemplete(QString mid, QString templeteMan, QString technician);

    // Layout files, cutting tables and marker links (TBX_LayoutFiles, TBX_LayoutFiles_Slave,
    // TBX_CuttingTable, TBX_MarkFileList).
    void NewStreamQomFileToDB(QString filePath, QString fileName, QString state, QString maker, int printtime,
                              int cutPieceNum, int matreielNum, int cuttingNum, double rate, double discount,
                              QString branchCode);
    void UpDataDBQomAllFile(QString sql, QString filePath, QString state, QString maker, int printtime,
                            int cutPieceNum, int matreielNum, int cuttingNum, double rate, double discount,
                            const SqlParameters &parameters = {});
    void UpDataLayoutFileSlaveDelAndDelTime(QString mid);
    void NewCuttingTable(QString lid, QString cutNo, QString materialMID, QString materialNo,
                         QString materialName, QString width, int cutPieceNum, QString length, int printTime,
                         QString description, QString picturePath, double discount, int notOrder,
                         int hadOrder, int overNum, int otherPiece, QString cuttingLengh, QString unit,
                         double unitNum, int suit, int pieceFlag);
    void UpDataCuttingTable(QString sql, QString materialMID, QString materialNo, QString materialName,
                            QString width, int cutPieceNum, QString length, int printTime,
                            QString description, QString picturePath, double discount, int notOrder,
                            int hadOrder, int overNum, int otherPiece, QString cuttingLengh, QString unit,
                            double unitNum, int suit, int pieceFlag, const SqlParameters &parameters = {});
    void NewMarkFileList(QString mid, QString lid);

    // Theme plate rows (FashionThemePlate).
    void DaoSaveMatPlate(QString mid, QString lid, QString tid, QString picturePath, QString thumbnailPath,
                         QString type, QString colorNo, QString name, QString color);
    // False when the row could not be appended (the data set reported it).
    bool DaoSavePatternReference(QString mid, QString lid, QString name, QString description,
                                 QString picturePath, QString thumbnailPath, QString type, QString kind);
    // A colour item of a plate; unused is not stored. False after a reported failure.
    bool DaoSaveColorToJqBasicColor(QString mid, QString colorNo, QString name, QString unused, QString color,
                                    QString lid, QString maker, QString kind);
    void DaoUpdateStoryPic(QString mid, QString picturePath, QString thumbnailPath);
    void DaoUpdateRefence(QString mid, QString picturePath, QString thumbnailPath);
    void DaoUpdateMatPlate(QString mid, QString picturePath, QString thumbnailPath);

    // Element, fitting and resource rows (ProductElement, TBX_Fittings, ResBank).
    void DaoSaveBasicToElement(QString mid, QString lid, QString picturePath, QString type, QString remark);
    void DaoSaveAcctoFitting(QString mid, QString name, QString type, QString maker, QString filePath);
    // 1 when the row was stored, else 0.
    int DaoAddResBank(QString mid, QString lid, QString code, QString name, QString filePath,
                      QString branchCode);

    // Template sheet detail rows (WorkUpGuide, JqMeasure, TBX_CuttingTable).
    void DaoSaveLabelToWorkUpGuide(QString mid, QString lid, QString type, QString serialNo, QString content,
                                   QString picturePath, QString maker, QString branchCode,
                                   QString thumbnailPath);
    void DaoSaveElementToWorkUpGuide(QString mid, QString lid, QString type, QString serialNo,
                                     QString content, QString picturePath, QString maker, QString branchCode);
    void DaoSaveSpecToJqMeasure(QString mid, QString lid, QString description, QString position,
                                QString value, QString size, QString serialNo, QString serialNoText,
                                QString sizeType);
    void NewTBXCuttingInfo(QString mid, QString lid, QString materialName, QString width, int cutPieceNum,
                           QString length, QString filePath, double discount, int suit, QString unit,
                           double unitNum);
    void UpDateTBXCuttingInfo(QString sql, QString mid, QString lid, QString materialName, QString width,
                              int cutPieceNum, QString length, QString filePath, double discount, int suit,
                              QString unit, double unitNum, const SqlParameters &parameters = {});

    // User name and system switches (SysUserDef, QoSetSystem).
    // The user's name; an empty text when no user has the code.
    QString DaoGetUserNameWCode(QString userCode);
    void UpDateQoSetSystem(QString sql, int c22, int c21, int i1, int c23, int c24,
                           const SqlParameters &parameters = {});

protected:
    // Form A with the error's description; caption "Error" when none is given.
    void dump_com_error(const QString &description, QString caption);

    // The shapes of the table operations.
    enum class EditOutcome
    {
        Failed,  // an error of the operation's own steps, reported
        NoRow,   // the selection found no row; nothing written or reported
        Stored,  // the first row was written and Update succeeded
        Unstored // the first row was written but Update failed (reported by Update)
    };
    // Opens the table without reading its rows, adds a row, writes the values and stores it.
    // The recordset stays on the added row. False after a reported failure.
    bool AddTableRow(QString table, const RowValues &values, const OperationReport &report);
    // Writes the values into the first row of the selection and stores it, closing the
    // recordset afterwards when closeAfter is set.
    EditOutcome EditFirstRow(QString sql, const SqlParameters &parameters, const RowValues &values,
                             const OperationReport &report, bool closeAfter);
    // 1 when the selection gives a row, else 0.
    int HasRow(QString sql, const SqlParameters &parameters);
    // The texts of one column of every row of the selection, in order; false after a failure.
    bool FillList(QString sql, const SqlParameters &parameters, QString column, QStringList &list);
    // EditFirstRow on the rows of the table whose key column equals the key.
    EditOutcome EditRowByKey(QString table, QString keyColumn, QString key, const RowValues &values,
                             const OperationReport &report, bool closeAfter);
    // The result of an edit that answers 1 or 0: 1 only for a stored row, so 0 after a reported
    // failure, a failed Update or a selection that found no row (another user deleted it).
    static int EditSucceeded(EditOutcome outcome);
    // The count test on the key, then the row itself as the current row of an ExecSql result;
    // false when no row has the key.
    bool SelectCountedRow(QString table, QString keyColumn, QString key);
    // Writes the values into the current row; false after a failed file column (not reported).
    bool WriteRowValues(const RowValues &values);
    // Drops what a failed operation left pending on the recordset.
    void DiscardPending();

private:
    // The field of the current row and, when asked, its declared type; ok false with the
    // error's description otherwise.
    qelvo::ado::FieldValue ReadField(const QString &field, bool &ok, QString &error,
                                     qelvo::ado::FieldType *type = nullptr);
    qelvo::ado::FieldValue ReadField(int position, bool &ok, QString &error, qelvo::ado::FieldType *type);
    bool WriteField(const QString &field, const QVariant &value, QString &error);
    // Reports a failed field access in form B and sets the error flag.
    void FieldFailed(const QString &error);
    // ReadField with the failure reported by FieldFailed.
    qelvo::ado::FieldValue ReadFieldReported(const QString &field, bool &ok, qelvo::ado::FieldType *type);
    // The bytes of the field of the current row (none for a null); false with the reason.
    bool ReadBlob(const QString &field, QByteArray &bytes, QString &error);
    // A memory stream holding the field's bytes; none for a null or empty field or a failure.
    std::unique_ptr<MemoryStream> CopyFieldToStream(const QString &field, bool &ok, QString &error);
    // Writes the field's bytes to the file, replacing it; false with the reason.
    bool SaveFieldToFile(const QString &field, const QString &path, QString &error);
    void SaveEveryRowToFiles(const QString &folder, const QString &suffix, const QString &sql,
                             const QString &nameField, const QString &blobField,
                             const SqlParameters &parameters);
    // DeleteSql with its success: false after its report.
    bool DeleteRows(const QString &sql, const SqlParameters &parameters);
    // Copies the rows of the source table that meet the condition into the target table and,
    // with deleteSource, deletes them from the source, both in one transaction.
    void MoveRows(const QString &sourceTable, const QString &keyColumn, const QString &targetTable,
                  const QString &condition, const QVariantList &values, bool deleteSource);
};
