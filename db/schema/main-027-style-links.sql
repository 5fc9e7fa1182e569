-- The styles a stored matching picture combines: one row per composed drawing, found from
-- the picture and from each style.
CREATE TABLE QoStyleByStyle (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cMatchFileMID TEXT,
    cMainID TEXT,
    cChildID TEXT
);
CREATE INDEX QoStyleByStyle_cMainID ON QoStyleByStyle (cMainID);
CREATE INDEX QoStyleByStyle_cMatchFileMID ON QoStyleByStyle (cMatchFileMID);

-- The delivery date of a drawing task, listed when a drawing is stored into its task row;
-- the history copy keeps the column list of the registry.
ALTER TABLE TBX_File ADD COLUMN tDeliveryDate DATETIME;
ALTER TABLE TBX_File_Slave ADD COLUMN tDeliveryDate DATETIME;
