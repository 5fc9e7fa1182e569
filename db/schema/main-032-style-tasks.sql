-- What the drawing program reads and writes when a style-task drawing becomes a style and a
-- storyboard is saved: the market planning's delivery and design-task rows, the style row's
-- planning columns, the standard sizes and the library colour's value.

-- Delivery rows have an empty or null cPreMID; design-task rows name their delivery row.
ALTER TABLE MarketAnalysis ADD COLUMN cPreMID TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cShipping TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN iYear INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN cSeason TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN tDateA DATETIME;
ALTER TABLE MarketAnalysis ADD COLUMN tDateB DATETIME;
ALTER TABLE MarketAnalysis ADD COLUMN cCustomerName TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cCustomerMID TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cBrand TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN bIssuanced FLAG;
ALTER TABLE MarketAnalysis ADD COLUMN cDesigner TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN iStyleDemand INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN tAskFinishDate DATETIME;
ALTER TABLE MarketAnalysis ADD COLUMN cRemark TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN iStartNum INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN cTheme TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cStyleA TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cStyleB TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cMaterialTypeA TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cMaterialTypeB TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cColor TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cSculpt TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN iPlan INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN iSell INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN iPriceA INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN iPriceB INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN iStyleActual INTEGER;
ALTER TABLE MarketAnalysis ADD COLUMN cSeriesName TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cSizes TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cCollection TEXT;
ALTER TABLE MarketAnalysis ADD COLUMN cCustomerNo TEXT;
CREATE INDEX MarketAnalysis_cPreMID ON MarketAnalysis (cPreMID);
CREATE INDEX MarketAnalysis_cDesigner ON MarketAnalysis (cDesigner);

ALTER TABLE JqBasicStyle ADD COLUMN cSizes TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cCollection TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cModifyMan TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN tModifyDate DATETIME;
ALTER TABLE JqBasicStyle ADD COLUMN cCustStyleNo TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cCustomer TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cCustomerMID TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cMaterials TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cColors TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN iPriceA INTEGER;
ALTER TABLE JqBasicStyle ADD COLUMN iPriceB INTEGER;
ALTER TABLE JqBasicStyle ADD COLUMN cBrand TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cSeason TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cStyleA TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cStyleB TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cType TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cDesigner TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cStyle TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cStyleCHName TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cSeriesName TEXT;

-- Standard sizes; cMixName is the size type.
CREATE TABLE JqBasicSize (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cBranchCode TEXT,
    iSerialNo INTEGER,
    cSize TEXT,
    cDesc TEXT,
    cMixName TEXT
);
CREATE INDEX JqBasicSize_cBranchCode ON JqBasicSize (cBranchCode, iSerialNo);

-- The colour's value as blue * 65536 + green * 256 + red.
ALTER TABLE JqBasicColor ADD COLUMN iColtype INTEGER;
