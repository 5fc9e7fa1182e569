-- Design elements, part-library entries and the DXF resource bank.

CREATE TABLE ProductElement (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cType TEXT,
    cRemark TEXT,
    iImage BLOB
);
CREATE INDEX ProductElement_LID ON ProductElement (LID);

CREATE TABLE TBX_Fittings (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cName TEXT,
    cType TEXT,
    cKind TEXT,
    cMaker TEXT,
    iFile BLOB
);
CREATE INDEX TBX_Fittings_cKind ON TBX_Fittings (cKind);

CREATE TABLE ResBank (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cCode TEXT,
    cName TEXT,
    cBranchCode TEXT,
    iFile BLOB
);
CREATE INDEX ResBank_LID ON ResBank (LID);
