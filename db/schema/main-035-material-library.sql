-- The material library: material categories, units of measure, the test-material flag and
-- type name of a material, the part name of a fastener group's part links and the type of
-- a theme.

CREATE TABLE JqMaterialType (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cBranchCode TEXT,
    cSerialNo TEXT,
    cTypeNo TEXT,
    cTypeName TEXT,
    cUnit TEXT,
    cType TEXT,
    cDescription TEXT,
    cParentCode TEXT,
    cMatNoRule TEXT
);
CREATE INDEX JqMaterialType_cParentCode ON JqMaterialType (cParentCode);

CREATE TABLE JqBasicUnit (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cUnitNo TEXT,
    cUnitName TEXT,
    cUnitMark TEXT
);

ALTER TABLE JqMaterial ADD COLUMN IsTestMat FLAG;
ALTER TABLE JqMaterial ADD COLUMN cTypeName TEXT;
ALTER TABLE JqComplexMat ADD COLUMN cName TEXT;
ALTER TABLE FashionManage ADD COLUMN cType TEXT;
CREATE INDEX JqMaterial_cBigType ON JqMaterial (cBigType);
CREATE INDEX JqComplexMat_cMaterialMID ON JqComplexMat (cMaterialMID);
