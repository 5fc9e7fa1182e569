-- The data browser's reads: the selection mark of stored files, the named person and the
-- running number of the state-change log, the sync state of notices, the remaining sheet
-- columns and the category tree.

ALTER TABLE TBX_File ADD COLUMN IsSelect FLAG;

ALTER TABLE MessageCenter ADD COLUMN cSynchState TEXT;
CREATE INDEX MessageCenter_cDestFunc ON MessageCenter (cReceiver, cDestFunc, bViewed);

ALTER TABLE JqTemplete ADD COLUMN bIssuanced FLAG;
ALTER TABLE JqTemplete ADD COLUMN tPaperTempEnd DATETIME;
ALTER TABLE JqTemplete ADD COLUMN bViewed FLAG;

-- The log numbers its rows itself: the table is built anew with the number as its key,
-- the rows kept in the order they were made.
CREATE TABLE OperationLogFile_016 (
    iSerialNo IDENTITY,
    MID TEXT NOT NULL DEFAULT NEWID UNIQUE,
    LID TEXT,
    cOperateType TEXT,
    cOperator TEXT,
    cDesc TEXT,
    cSort TEXT,
    cMaker TEXT,
    tMakeDate DATETIME
);
INSERT INTO OperationLogFile_016 (MID, LID, cOperateType, cDesc, cSort, cMaker, tMakeDate)
SELECT MID, LID, cOperateType, cDesc, cSort, cMaker, tMakeDate FROM OperationLogFile ORDER BY tMakeDate, MID;
DROP TABLE OperationLogFile;
ALTER TABLE OperationLogFile_016 RENAME TO OperationLogFile;
CREATE INDEX OperationLogFile_LID ON OperationLogFile (LID, cOperateType);

-- Categories: a root row has an empty or null PreMID; the style classes are the children
-- of the root named "款式", their series the grandchildren.
CREATE TABLE JqNormalType (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    PreMID TEXT,
    cTypeName TEXT,
    cTypeNo TEXT,
    cBranchCode TEXT,
    iSerialNo INTEGER
);
CREATE INDEX JqNormalType_PreMID ON JqNormalType (PreMID, iSerialNo);
