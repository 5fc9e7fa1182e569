-- Picture catalog: pictures and attached files of rows of the main catalog (LID = the row's MID).

CREATE TABLE JqPicture (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iPicture BLOB,
    iMinPicture BLOB,
    cPictureName TEXT,
    cFileType TEXT,
    iPicSize INTEGER,
    cBranchCode TEXT,
    cMaker TEXT,
    tMakeDate DATETIME
);
CREATE INDEX JqPicture_LID ON JqPicture (LID);

CREATE TABLE JqFileStorage (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    FileName TEXT,
    FileType TEXT,
    FileSize INTEGER,
    Files BLOB,
    FileUser TEXT,
    FileDate DATETIME
);
CREATE INDEX JqFileStorage_LID ON JqFileStorage (LID);
