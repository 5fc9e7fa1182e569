-- Style templates name their category; the size templates are the measurement positions
-- that size labels are picked from, grouped by the name of their category (JqNormalType
-- rows under the size root).
ALTER TABLE TBX_Fittings ADD COLUMN cMoBanType TEXT;
CREATE INDEX TBX_Fittings_cName ON TBX_Fittings (cName);

CREATE TABLE JqSizeTemplete (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cBranchCode TEXT,
    iSerialNo INTEGER,
    cType TEXT,
    cPositionCN TEXT,
    cPositionEN TEXT,
    cTolerance TEXT,
    cDesc TEXT,
    cKsize TEXT,
    cUnit TEXT
);
CREATE INDEX JqSizeTemplete_cType ON JqSizeTemplete (cType, iSerialNo);
