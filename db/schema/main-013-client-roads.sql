-- Logged-in clients and their notice listeners; rows come from outside the suite.
CREATE TABLE UserLoginList_Brisk (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    UserName TEXT,
    LoginIP TEXT,
    LoginPort INTEGER,
    LoginState FLAG
);
CREATE INDEX UserLoginList_Brisk_UserName ON UserLoginList_Brisk (UserName);

-- Document number rules: one row per form and table, its parts in the detail table.
CREATE TABLE JqBillCodeRuleMst (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cFormName TEXT,
    cTableName TEXT,
    cNewSerialNo INTEGER,
    tOperateDate DATETIME
);
CREATE INDEX JqBillCodeRuleMst_cFormName ON JqBillCodeRuleMst (cFormName, cTableName);

CREATE TABLE JqBillCodeRuleDtl (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cFieldName TEXT,
    iOrderNo INTEGER,
    cType TEXT,
    cDescription TEXT,
    fLength INTEGER
);
CREATE INDEX JqBillCodeRuleDtl_LID ON JqBillCodeRuleDtl (LID, iOrderNo);
