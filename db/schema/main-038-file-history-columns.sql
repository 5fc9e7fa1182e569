-- The history columns of a file row: empty in TBX_File, filled on its copies in
-- TBX_File_Slave. With them both tables hold the same columns, so a row moves between them
-- whole, in both directions.

ALTER TABLE TBX_File ADD COLUMN cBakMemo TEXT;
ALTER TABLE TBX_File ADD COLUMN cBakupType TEXT;
ALTER TABLE TBX_File ADD COLUMN cReason TEXT;
