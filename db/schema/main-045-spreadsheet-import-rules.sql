-- Spreadsheet import rules: one row a target field within one named template of a target
-- (the form and data set names); templates of a target are numbered 0, 1, 2 … without gaps.
CREATE TABLE QoDoExcelInput (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cFormName TEXT,
    cTableName TEXT,
    cFieldName TEXT,
    cChineseFieldName TEXT,
    cExcelField TEXT,
    iStartRow INTEGER,
    cExcelColumnIndex TEXT,
    iSerialNo INTEGER,
    IsDistinct FLAG,
    cFieldType TEXT,
    cModelName TEXT,
    iModelNo INTEGER,
    MD5 TEXT
);
CREATE INDEX QoDoExcelInput_target ON QoDoExcelInput (cFormName, cTableName, iModelNo);
