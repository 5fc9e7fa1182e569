-- Kind, remark and last change of a sheet's attached files.
ALTER TABLE JqFileStorage ADD COLUMN cType TEXT;
ALTER TABLE JqFileStorage ADD COLUMN cMemo TEXT;
ALTER TABLE JqFileStorage ADD COLUMN cModifyMan TEXT;
ALTER TABLE JqFileStorage ADD COLUMN tModifyDate DATETIME;
