-- Tables of the drawing program's database library: key words, cut-piece costs and
-- materials, the mask manager, layout files and the operation log.

CREATE TABLE QoLogManager (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cAttriFunction TEXT,
    cFileMID TEXT,
    cFileName TEXT,
    cMoveType TEXT,
    cMoveDescribe TEXT,
    tStartTime DATETIME,
    tEndTime DATETIME,
    iTimeLength INTEGER,
    cAttriPerson TEXT,
    cOperator TEXT,
    cBranchCode TEXT
);
CREATE INDEX QoLogManager_cFileMID ON QoLogManager (cFileMID, tStartTime);

-- iSerialNo orders the key words of a group; the table numbers new rows itself.
CREATE TABLE TBX_KeyWords (
    iSerialNo IDENTITY,
    GroupName TEXT,
    SubName TEXT,
    cMaker TEXT
);
CREATE INDEX TBX_KeyWords_GroupName ON TBX_KeyWords (GroupName);

CREATE TABLE TBX_CuttingCost (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    TID TEXT,
    CID INTEGER,
    cType TEXT,
    bFittings FLAG,
    cCuttingPieceName TEXT,
    cSize TEXT,
    iNum INTEGER,
    cPosition TEXT,
    cDescription TEXT,
    dLength REAL,
    dWidth REAL,
    dGrossPerimeter REAL,
    dRate REAL,
    dUseRate REAL,
    dNetArea REAL,
    dGrossArea REAL,
    dModifyRate REAL,
    dModifyRateW REAL,
    cBarcode TEXT,
    cCode TEXT,
    cCutPieceKind TEXT,
    cStructure TEXT,
    cCalcFormula TEXT,
    cMaterielType TEXT,
    cMaterielName TEXT,
    cMaterielNo TEXT,
    cMaterialMID TEXT,
    cMaterialName TEXT,
    cFabricWidthName TEXT,
    iBlade INTEGER,
    dUnitNum REAL,
    dUnitPrice REAL,
    dPrice REAL,
    cColor TEXT,
    cColorNo TEXT,
    cColorEn TEXT,
    cAngleLength TEXT,
    cSetupMode TEXT,
    cCalcName TEXT,
    iFile BLOB,
    iImage BLOB
);
CREATE INDEX TBX_CuttingCost_LID ON TBX_CuttingCost (LID, CID);

CREATE TABLE TBX_CuttingInfo (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    CID INTEGER,
    cCuttingPieceName TEXT,
    cSize TEXT,
    iNum INTEGER,
    cDiretion REAL,
    dVerticalShrink REAL,
    dHorizontalShrink REAL,
    dNetArea REAL,
    dGrossArea REAL,
    dNetPerimeter REAL,
    dGrossPerimeter REAL,
    dArea REAL,
    dUseRate REAL,
    iBlade INTEGER,
    cDescription TEXT
);
CREATE INDEX TBX_CuttingInfo_LID ON TBX_CuttingInfo (LID, CID);

CREATE TABLE TBX_CuttingMat (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cFileMID TEXT,
    LID TEXT,
    cMaterialMID TEXT,
    cBigType TEXT,
    cMaterialNo TEXT,
    cMaterialName TEXT,
    cUnit TEXT,
    cWidth TEXT,
    cColorNo TEXT,
    cColor TEXT,
    cColorEN TEXT,
    cVariety TEXT,
    cVariety2 TEXT,
    cSpecs TEXT,
    cSpecs2 TEXT,
    cSpecs3 TEXT,
    cKWeight TEXT,
    dPrice REAL,
    cMoneyUnit TEXT,
    dUnitRate REAL,
    dUnitNum REAL,
    bMShow FLAG,
    bComplexMat FLAG,
    cLength TEXT,
    cLength2 TEXT,
    cLength3 TEXT,
    cThickness TEXT,
    cGrain TEXT,
    cSetupMode TEXT,
    iNum INTEGER,
    cPosition TEXT,
    iFront INTEGER,
    iBack INTEGER,
    cStructure TEXT
);
CREATE INDEX TBX_CuttingMat_LID ON TBX_CuttingMat (LID);
CREATE INDEX TBX_CuttingMat_cFileMID ON TBX_CuttingMat (cFileMID);

CREATE TABLE TBX_CuttingType (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cCuttingType TEXT,
    cCuttingMat TEXT,
    iColor INTEGER,
    cDesc TEXT,
    cDescription TEXT
);

CREATE TABLE TBX_MaskMgr (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cCustOrderNo TEXT,
    cCustomer TEXT,
    cMstAdviceNo TEXT,
    cStyleNo TEXT,
    cCustStyleNo TEXT,
    cDesigner TEXT,
    cPlatemakinMan TEXT,
    cTempletNo TEXT,
    cBasicSpec TEXT,
    cOrderStyle TEXT,
    cProductLabel TEXT,
    tMakeDate DATETIME,
    tDeliveryDate DATETIME,
    cDescription TEXT,
    tTempleteDate DATETIME
);
CREATE INDEX TBX_MaskMgr_cTempletNo ON TBX_MaskMgr (cTempletNo);

CREATE TABLE TBX_LayoutFiles (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cFileName TEXT,
    cState TEXT,
    cMaker TEXT,
    iPrinttime INTEGER,
    iCutPieceNum INTEGER,
    iMatreielNum INTEGER,
    iCuttingNum INTEGER,
    dRate REAL,
    dDiscount REAL,
    cBranchCode TEXT,
    iFile BLOB
);

-- Layout-file rows set apart; the same columns, the history columns and the deletion mark.
CREATE TABLE TBX_LayoutFiles_Slave (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cFileName TEXT,
    cState TEXT,
    cMaker TEXT,
    iPrinttime INTEGER,
    iCutPieceNum INTEGER,
    iMatreielNum INTEGER,
    iCuttingNum INTEGER,
    dRate REAL,
    dDiscount REAL,
    cBranchCode TEXT,
    iFile BLOB,
    cBakMemo TEXT,
    cBakupType TEXT,
    iFileVersion INTEGER,
    bisdelete FLAG,
    tdeletetime DATETIME
);
