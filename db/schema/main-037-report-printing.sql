-- The report printing: the file columns the cutting sheet reports show.

ALTER TABLE TBX_File ADD COLUMN cBasicSpec TEXT;
ALTER TABLE TBX_File ADD COLUMN cCustStyleNo TEXT;
ALTER TABLE TBX_File ADD COLUMN cPaperMaker TEXT;
