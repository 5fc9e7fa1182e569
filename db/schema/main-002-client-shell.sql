-- Users, employees, refused file changes, marker links and the file-type and settings rows.

-- The system adds users by code without a uniqueness test, so the row's key is its own MID.
-- The stored password is compared exactly.
CREATE TABLE SysUserDef (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cUserCode TEXT NOT NULL,
    cUserName TEXT,
    cBranchCode TEXT,
    cPassWord CASETEXT,
    cEmpCode TEXT,
    cEmpName TEXT,
    cDesc TEXT,
    iHelpUserRight INTEGER,
    iHelpUserTabRight INTEGER,
    IsGovernor FLAG,
    bN_Search FLAG,
    bN_Delete FLAG,
    bN_Destroyed FLAG,
    bN_Audit FLAG,
    bN_Output FLAG,
    bN_EditMaterial FLAG,
    bN_User FLAG,
    bActive FLAG
);
CREATE INDEX SysUserDef_cUserCode ON SysUserDef (cUserCode);

CREATE TABLE SysUserRoleDef (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cUserCode TEXT,
    cSysRoleName TEXT
);
CREATE INDEX SysUserRoleDef_cUserCode ON SysUserRoleDef (cUserCode);

CREATE TABLE JqEmployee (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cEmployeeCode TEXT,
    cName TEXT,
    cPrimDept TEXT,
    cBranchCode TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cModifyMan TEXT,
    tModifyDate DATETIME
);
CREATE INDEX JqEmployee_cEmployeeCode ON JqEmployee (cEmployeeCode);

CREATE TABLE OverrideFiles (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cFileMID TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cIP TEXT,
    cComputerName TEXT,
    cFileName TEXT,
    cFilePath TEXT,
    bHandled FLAG,
    tHandleTime DATETIME
);
CREATE INDEX OverrideFiles_cMaker ON OverrideFiles (cMaker, cIP, cComputerName);

-- A marker file (LID) and a pattern file (MID) it was laid from; neither is unique, so
-- the row has a number of its own.
CREATE TABLE TBX_MarkFileList (
    iRowID IDENTITY,
    MID TEXT,
    LID TEXT
);
CREATE INDEX TBX_MarkFileList_LID ON TBX_MarkFileList (LID);
CREATE INDEX TBX_MarkFileList_MID ON TBX_MarkFileList (MID);

-- File types per extension (iType 0), enabled types per user (4) and the single rows of
-- the system settings (5 to 10).
CREATE TABLE FilePathExt (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iType INTEGER,
    cName TEXT,
    cFileType TEXT,
    cMemo TEXT,
    bCheck FLAG,
    bType FLAG,
    bSys FLAG,
    iIcon BLOB,
    cMaker TEXT,
    tMakeDate DATETIME,
    cLogUser TEXT,
    cPreMID TEXT,
    cTemplateName TEXT,
    cSize TEXT,
    i1 INTEGER,
    i2 INTEGER,
    i3 INTEGER,
    i4 INTEGER,
    b1 FLAG,
    b2 FLAG,
    b3 FLAG,
    b4 FLAG,
    b5 FLAG,
    b6 FLAG,
    b7 FLAG,
    b8 FLAG,
    b9 FLAG,
    b10 FLAG,
    b11 FLAG,
    b12 FLAG,
    b13 FLAG,
    b14 FLAG,
    b15 FLAG
);
CREATE INDEX FilePathExt_iType ON FilePathExt (iType, cName);
