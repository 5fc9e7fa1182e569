-- System catalog: account sets, roles and modules.

CREATE TABLE SysAccount (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cAccName TEXT,
    cDataName TEXT NOT NULL,
    bActive FLAG DEFAULT 1,
    iType INTEGER
);
CREATE INDEX SysAccount_cDataName ON SysAccount (cDataName);

CREATE TABLE SystemRole (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    sRoleName TEXT,
    sModuleMark TEXT,
    sModuleClassName TEXT,
    cBranchCode TEXT,
    iType INTEGER
);
CREATE INDEX SystemRole_sRoleName ON SystemRole (sRoleName);

CREATE TABLE ModuleRes (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    iModuleResMark INTEGER,
    sModuleClassName TEXT,
    sModuleResName TEXT,
    iType INTEGER
);

CREATE TABLE SysPeriod (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cShowName TEXT,
    cClassName TEXT,
    bIsButton FLAG,
    iType INTEGER
);
