-- The data browser's file lists are one user's rows (cMaker) in key order: with the maker
-- before the key, a page of them is a range of this index, not a walk over every key.
CREATE INDEX TBX_File_cMaker_MID ON TBX_File (cMaker, MID);
