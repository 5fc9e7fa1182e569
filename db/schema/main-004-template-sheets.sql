-- Template sheets and the rows they own (LID = the sheet's MID).

CREATE TABLE JqTemplete (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cTempleteNo TEXT,
    cCompStyleNo TEXT,
    cStyleType TEXT,
    cStyleSeries TEXT,
    cStandardSize TEXT,
    cStyleCName TEXT,
    cStyleEName TEXT,
    cTempleteType TEXT,
    cTempleteMan TEXT,
    cTechnician TEXT,
    cTempPlaner TEXT,
    cCustomerName TEXT,
    cCustomerCode TEXT,
    cCustAddress TEXT,
    cCustMan TEXT,
    cCustStyleNo TEXT,
    cCustOrderNo TEXT,
    cCompOrderNo TEXT,
    tStartDate DATETIME,
    tTempleteDate DATETIME,
    tCheckDate DATETIME,
    tTempPlanDate DATETIME,
    cStandard TEXT,
    cWash TEXT,
    cDescription TEXT,
    cTest TEXT,
    cGrade TEXT,
    cTempleteTypeNo TEXT,
    cBatchNo TEXT,
    dScort REAL,
    dShrink REAL,
    iMarker REAL,
    cWashing TEXT,
    cWorkUnit TEXT,
    cTempleteFrom TEXT,
    cSizeFrom TEXT,
    cPaperFrom TEXT,
    cClothName TEXT,
    cMatState TEXT,
    cStatus TEXT,
    cOrderStatus TEXT,
    cSynchState TEXT,
    cType TEXT,
    cSize TEXT,
    fNum REAL,
    IsInch FLAG,
    cSizeExplain TEXT,
    cRemark TEXT,
    bCustMakeSure FLAG,
    tMakeSureDate DATETIME,
    cComeFromTempNo TEXT,
    cCustSupplierCode TEXT,
    cDocumentor TEXT,
    cDesigner TEXT,
    cUnit TEXT,
    cAuditMan TEXT,
    tAuditDate DATETIME,
    iAddType INTEGER,
    ModelName TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cModifyMan TEXT,
    tModifyDate DATETIME,
    cBranchCode TEXT
);
CREATE INDEX JqTemplete_cTempleteNo ON JqTemplete (cTempleteNo);
CREATE INDEX JqTemplete_cCompStyleNo ON JqTemplete (cCompStyleNo);

CREATE TABLE JqNeedMaterial (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    MLID TEXT,
    cCuttingType_TBX TEXT,
    cCuttingMaterial_TBX TEXT,
    cWidth TEXT,
    cTypeName TEXT,
    cMaterialName TEXT,
    cMaterialNo TEXT,
    cDesc TEXT
);
CREATE INDEX JqNeedMaterial_LID ON JqNeedMaterial (LID);

CREATE TABLE TBX_CuttingTable (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cCutNo TEXT,
    cMaterialMID TEXT,
    cMaterialNo TEXT,
    cMaterialName TEXT,
    cWidth TEXT,
    cLength TEXT,
    cDescription TEXT,
    cCuttingLengh TEXT,
    cUnit TEXT,
    iCutPieceNum INTEGER,
    iPrintTime INTEGER,
    iNotOrder INTEGER,
    iHadOrder INTEGER,
    iOverNum INTEGER,
    iOtherPiece INTEGER,
    iSuit INTEGER,
    dDiscount REAL,
    dUnitNum REAL,
    bPCS FLAG,
    iImage BLOB,
    iFile BLOB
);
CREATE INDEX TBX_CuttingTable_LID ON TBX_CuttingTable (LID);

-- The editor inserts sizes without a key; the table makes one.
CREATE TABLE JqStyleSize (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    SID TEXT,
    iSerialNo INTEGER,
    cSize TEXT
);
CREATE INDEX JqStyleSize_LID ON JqStyleSize (LID);
CREATE INDEX JqStyleSize_SID ON JqStyleSize (SID);

CREATE TABLE WorkUpGuide (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cType TEXT,
    iSerialNo INTEGER,
    cContent TEXT,
    iImage BLOB,
    iMinPicture BLOB,
    cMaker TEXT,
    cBranchCode TEXT,
    tMakeDate DATETIME
);
CREATE INDEX WorkUpGuide_LID ON WorkUpGuide (LID);

CREATE TABLE JqMeasure (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cDesc TEXT,
    cPositionCN TEXT,
    fNum REAL,
    cSize TEXT,
    iSerialNo INTEGER,
    cSerialNo TEXT,
    cSizeType TEXT
);
CREATE INDEX JqMeasure_LID ON JqMeasure (LID);

-- One row of system settings.
CREATE TABLE QoSetSystem (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    c15 FLAG,
    c21 INTEGER,
    c22 INTEGER,
    c23 INTEGER,
    c24 INTEGER,
    i1 INTEGER
);
