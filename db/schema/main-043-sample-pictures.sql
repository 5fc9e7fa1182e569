-- The sample pictures of the template sheets: each "Other" picture is one colour and size of a
-- sample, with who made it, when it was finished and a remark.
ALTER TABLE JqTempletPic ADD COLUMN cColorNo TEXT;
ALTER TABLE JqTempletPic ADD COLUMN cColor TEXT;
ALTER TABLE JqTempletPic ADD COLUMN iColType INTEGER;
ALTER TABLE JqTempletPic ADD COLUMN cSize TEXT;
ALTER TABLE JqTempletPic ADD COLUMN cPrinter TEXT;
ALTER TABLE JqTempletPic ADD COLUMN tFinalliDate DATETIME;
ALTER TABLE JqTempletPic ADD COLUMN cDescription TEXT;
