-- The colour library: Pantone numbers, the bound series and colour system, the colour-space
-- texts and the pickers' tick of every library colour.

ALTER TABLE JqBasicColor ADD COLUMN cNewPantoneNo TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cOldPantoneNo TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cDIYPantoneColorNo TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cPantoneSeriesMID TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cColorSystem TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cHSL TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cRGB TEXT;
ALTER TABLE JqBasicColor ADD COLUMN cCMYK TEXT;
ALTER TABLE JqBasicColor ADD COLUMN bSelected FLAG;
CREATE INDEX JqBasicColor_cPantoneSeriesMID ON JqBasicColor (cPantoneSeriesMID);
CREATE INDEX JqBasicColor_cNewPantoneNo ON JqBasicColor (cNewPantoneNo, MID);
