-- The template-sheet editor's packing, fusing and sewing-project rows (LID = the sheet's
-- MID), and the remark of the category-tree nodes.

CREATE TABLE JqPackImage (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iSerialNo INTEGER,
    cPackType TEXT,
    cReamk TEXT,
    iPicture BLOB
);
CREATE INDEX JqPackImage_LID ON JqPackImage (LID);

CREATE TABLE TemplateFusing (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    iSerialNo INTEGER,
    cType TEXT,
    cName TEXT,
    cMemo TEXT,
    cMaker TEXT,
    tMakeDate DATETIME
);
CREATE INDEX TemplateFusing_LID ON TemplateFusing (LID);

CREATE TABLE SewingProject (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cSerialNo TEXT,
    cDesc TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cModifyMan TEXT,
    tModifyDate DATETIME
);
CREATE INDEX SewingProject_LID ON SewingProject (LID);

ALTER TABLE JqNormalType ADD COLUMN cDesc TEXT;
