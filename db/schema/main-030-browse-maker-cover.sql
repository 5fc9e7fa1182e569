-- One user's file list counts and cuts its pages by the file-list condition (cType,
-- cFileExt) in key order: with those columns after the maker and the key, the count and
-- the cut pass read the index alone, already in key order, and touch no table rows.
DROP INDEX TBX_File_cMaker_MID;
CREATE INDEX TBX_File_cMaker_MID ON TBX_File (cMaker, MID, cType, cFileExt);
