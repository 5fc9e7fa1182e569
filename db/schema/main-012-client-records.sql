-- Columns that the client's shared record steps read and write: sample confirmation and
-- binding state of stored files (in the file registry and its history twin alike), the
-- cleared review dates of a copied sheet, the material fields picked into a sheet.

ALTER TABLE TBX_File ADD COLUMN cConfirmDesc TEXT;
ALTER TABLE TBX_File ADD COLUMN cConfirmMan TEXT;
ALTER TABLE TBX_File ADD COLUMN bBinded FLAG;
ALTER TABLE TBX_File ADD COLUMN cCustomer TEXT;
ALTER TABLE TBX_File ADD COLUMN cTaskSource TEXT;
ALTER TABLE TBX_File ADD COLUMN cSynchState TEXT;
ALTER TABLE TBX_File ADD COLUMN cUploadType TEXT;
ALTER TABLE TBX_File ADD COLUMN cNotifier TEXT;
ALTER TABLE TBX_File ADD COLUMN tNotifyTime DATETIME;
ALTER TABLE TBX_File ADD COLUMN iFileVersion INTEGER;

ALTER TABLE TBX_File_Slave ADD COLUMN cConfirmDesc TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cConfirmMan TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN bBinded FLAG;
ALTER TABLE TBX_File_Slave ADD COLUMN cCustomer TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cTaskSource TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cSynchState TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cUploadType TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cNotifier TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN tNotifyTime DATETIME;

ALTER TABLE JqTemplete ADD COLUMN tPaperTempState DATETIME;
ALTER TABLE JqTemplete ADD COLUMN tTechnicDate DATETIME;
ALTER TABLE JqTemplete ADD COLUMN cPTAuditMan TEXT;
ALTER TABLE JqTemplete ADD COLUMN tPTtAuditDate DATETIME;

ALTER TABLE JqMaterial ADD COLUMN cPrintType TEXT;
ALTER TABLE JqMaterial ADD COLUMN dPrice REAL;
ALTER TABLE JqMaterial ADD COLUMN cMoneyUnit TEXT;
ALTER TABLE JqMaterial ADD COLUMN bComplexMat FLAG;
ALTER TABLE JqMaterial ADD COLUMN bSelected FLAG;

ALTER TABLE JqNeedMaterial ADD COLUMN cBranchCode TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN iSerialNo INTEGER;
ALTER TABLE JqNeedMaterial ADD COLUMN cMatState TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cVairy TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN sCustName TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN fPrice REAL;
ALTER TABLE JqNeedMaterial ADD COLUMN cColor TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cSpecs TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cSpecs2 TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cSpecs3 TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cCustMaterialNo TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cVariety2 TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cOldMatNo TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cMatEHName TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cUnit TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cColorNo TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cMoneyUnit TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cWidthUnit TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cGauzeNum TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN bComplexMat FLAG;
ALTER TABLE JqNeedMaterial ADD COLUMN cLength TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cLength2 TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cLength3 TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cThickness TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cGrain TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cSetupMode TEXT;

-- Child rows of a template sheet (LID = the sheet's MID) that a sheet copy carries over
-- through updateData and setcol; OMID names the row of the sheet's material demand or
-- packing that a row belongs to.
CREATE TABLE JqSize (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iSerialNo INTEGER,
    cColorNo TEXT,
    cColor TEXT,
    cColorEn TEXT,
    iColType INTEGER,
    cCupType TEXT,
    cSize TEXT,
    fNum REAL,
    cStyleNo TEXT,
    cStyleName TEXT,
    cStyleEn TEXT,
    cStyleMID TEXT,
    cAddress TEXT,
    cPoNo TEXT,
    tFinishDate DATETIME
);
CREATE INDEX JqSize_LID ON JqSize (LID);

CREATE TABLE JqStyleColor (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iSerialNo INTEGER,
    cColorNo TEXT,
    cColor TEXT,
    cColorEn TEXT
);
CREATE INDEX JqStyleColor_LID ON JqStyleColor (LID);

CREATE TABLE JqTempletPic (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iSerialNo INTEGER,
    cPicCode TEXT,
    cPicName TEXT,
    cFrom TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cBranchCode TEXT
);
CREATE INDEX JqTempletPic_LID ON JqTempletPic (LID);

CREATE TABLE JqOrderRemark (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cContent TEXT
);
CREATE INDEX JqOrderRemark_LID ON JqOrderRemark (LID);

CREATE TABLE JqMaterialDemand (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    OMID TEXT
);
CREATE INDEX JqMaterialDemand_LID ON JqMaterialDemand (LID);

CREATE TABLE JqPack (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    OMID TEXT
);
CREATE INDEX JqPack_LID ON JqPack (LID);

CREATE TABLE JqsetFabric (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    OMID TEXT
);
CREATE INDEX JqsetFabric_LID ON JqsetFabric (LID);
