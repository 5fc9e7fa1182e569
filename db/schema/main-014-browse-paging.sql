-- The data browser pages its file list by MID under the file-list condition (cType,
-- cFileExt) and the own-rows condition (cMaker): with those columns beside the key, the
-- key-order passes over the list read the index alone.
CREATE INDEX TBX_File_MID_Browse ON TBX_File (MID, cType, cFileExt, cMaker);
