-- What the drawing program writes when it saves a drawing by its document type and when it
-- publishes and audits: the demand rows' counts and colour matching, the colour kind of a
-- style colour, the style's issuing, the design task's counters and the history copy's
-- last column.

ALTER TABLE JqNeedMaterial ADD COLUMN fAllNum REAL;
ALTER TABLE JqNeedMaterial ADD COLUMN cclothColorNo TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cclothColor TEXT;
ALTER TABLE JqNeedMaterial ADD COLUMN cMatchColor INTEGER;

ALTER TABLE JqStyleColor ADD COLUMN iColType INTEGER;

ALTER TABLE JqBasicStyle ADD COLUMN tIssuanceTime DATETIME;
ALTER TABLE JqBasicStyle ADD COLUMN bIssuanced FLAG;

CREATE TABLE MarketAnalysis (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    iEndNum INTEGER,
    iAudit INTEGER
);

-- The history copy of a drawing row takes every column of the row.
ALTER TABLE TBX_File_Slave ADD COLUMN IsSelect FLAG;
