-- The style name of a stored file, which the details window after a drop upload passes on to
-- a sheet it derives from the file (in the file registry and its history twin alike).

ALTER TABLE TBX_File ADD COLUMN cStyleCName TEXT;
ALTER TABLE TBX_File_Slave ADD COLUMN cStyleCName TEXT;
