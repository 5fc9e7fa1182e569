-- The edit stamps of records that users edit (a drawing row, a sheet's header, one side of a
-- sheet's size chart...): every save raises iVersion from the one its editor opened the
-- record with, in one statement that compares it, so a save over another user's save is
-- refused with that user's name and time. cKind names the table, cKey the record (with a
-- suffix for one part of it).
CREATE TABLE QoRecordVersion (
    cKind TEXT NOT NULL,
    cKey TEXT NOT NULL,
    iVersion INTEGER NOT NULL DEFAULT 0,
    cModifyMan TEXT,
    tModifyDate DATETIME,
    PRIMARY KEY (cKind, cKey)
);
