-- What File > New and the style number query read: the series number of a design task and
-- the standard and description of a style.
ALTER TABLE MarketAnalysis ADD COLUMN cSeries TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cStandard TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cDesc TEXT;
