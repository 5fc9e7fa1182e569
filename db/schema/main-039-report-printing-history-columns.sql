-- The report printing's file columns on the history copies too, so a file row and its copies
-- keep the same columns and a row moves between the two tables whole.

ALTER TABLE TBX_File_Slave ADD COLUMN cBasicSpec TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cCustStyleNo TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cPaperMaker TEXT;
