-- Basic data of the template sheets (units, customers with their addresses, the order and
-- branch of the basic colours, the measuring code of size templates, the size unit of a
-- style) and the size chart's columns: the washing side, branch, increment and size group
-- of each measurement. A measurement is a text, so inch fractions ("19'1/2") keep their
-- written form: the table is built anew with fNum as text.

ALTER TABLE JqBasicUnit ADD COLUMN cBranchCode TEXT;
CREATE INDEX JqBasicUnit_cUnitName ON JqBasicUnit (cUnitName);

CREATE TABLE Customers (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cCustNo TEXT,
    cShortName TEXT,
    cName TEXT,
    cMaker TEXT,
    tMakeDate DATETIME,
    cBranchCode TEXT
);
CREATE INDEX Customers_cMaker ON Customers (cMaker);
CREATE INDEX Customers_cCustNo ON Customers (cCustNo);

CREATE TABLE ImportantFile (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cAddress TEXT,
    cPhone TEXT
);
CREATE INDEX ImportantFile_LID ON ImportantFile (LID);

ALTER TABLE JqBasicColor ADD COLUMN iSerialNo INTEGER;
ALTER TABLE JqBasicColor ADD COLUMN cBranchCode TEXT;
ALTER TABLE JqSizeTemplete ADD COLUMN cNumber TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cSizeUnit TEXT;

CREATE TABLE JqMeasure_rebuilt (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    bBeforeOrAfter FLAG,
    cBranchCode TEXT,
    iSerialNo INTEGER,
    cSerialNo TEXT,
    cType TEXT,
    cSizeType TEXT,
    cPositionCN TEXT,
    cPositionEN TEXT,
    cDesc TEXT,
    cUnit TEXT,
    cFb TEXT,
    cFbW TEXT,
    cFaW TEXT,
    cSb TEXT,
    cSbW TEXT,
    cSaW TEXT,
    cTolerance TEXT,
    cTolerance_ TEXT,
    cGrading TEXT,
    cSize TEXT,
    fNum TEXT,
    cBTemp TEXT,
    cATemp TEXT,
    tRecDate DATETIME,
    cAddNum TEXT,
    cSizeGroup TEXT
);
INSERT INTO JqMeasure_rebuilt (MID, LID, iSerialNo, cSerialNo, cType, cSizeType, cPositionCN, cPositionEN, cDesc,
                           cUnit, cFb, cFbW, cFaW, cSb, cSbW, cSaW, cTolerance, cTolerance_, cGrading, cSize,
                           fNum, cBTemp, cATemp, tRecDate, cSizeGroup)
SELECT MID, LID, iSerialNo, cSerialNo, cType, cSizeType, cPositionCN, cPositionEN, cDesc, cUnit, cFb, cFbW, cFaW,
       cSb, cSbW, cSaW, cTolerance, cTolerance_, cGrading, cSize, fNum || '', cBTemp, cATemp, tRecDate,
       cSizeGroup
FROM JqMeasure;
DROP TABLE JqMeasure;
ALTER TABLE JqMeasure_rebuilt RENAME TO JqMeasure;
CREATE INDEX JqMeasure_LID ON JqMeasure (LID, bBeforeOrAfter, iSerialNo);
