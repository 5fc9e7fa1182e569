-- The test table of the wrapper's general operations, in the neutral type words of the
-- database layer; the tables of the shared schema come from db/schema.
CREATE TABLE Sample (
  MID TEXT NOT NULL PRIMARY KEY,
  cName TEXT,
  iCount INTEGER,
  fSize REAL,
  tMakeDate DATETIME,
  bIsDelete FLAG,
  iFile BLOB
);

-- Columns whose names mislead a rule by first letters: their types come from the schema.
CREATE TABLE TypedRow (
  MID TEXT NOT NULL PRIMARY KEY,
  TID TEXT,
  tMakeDate DATETIME,
  bN_Audit FLAG,
  iFile BLOB,
  cName TEXT
)
