-- Basic styles (their pictures are the picture catalog's JqPicture rows with LID = MID), the
-- reason of a history row and the sheet's model file key.
CREATE TABLE JqBasicStyle (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cCompStyleNo TEXT,
    cStyleName TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cBranchCode TEXT
);
CREATE INDEX JqBasicStyle_cCompStyleNo ON JqBasicStyle (cCompStyleNo);

ALTER TABLE TBX_File_Slave ADD COLUMN cReason TEXT;
ALTER TABLE JqTemplete ADD COLUMN FileMID TEXT;
