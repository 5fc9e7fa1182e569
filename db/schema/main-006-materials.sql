-- Materials, their supplier prices and the components of compound materials.

CREATE TABLE JqMaterial (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cMaterialNo TEXT,
    cOldMatNo TEXT,
    cMaterialName TEXT,
    cMatEHName TEXT,
    cShortName TEXT,
    cShortcode TEXT,
    cBarcode TEXT,
    cBigType TEXT,
    cMiddleType TEXT,
    cSmallType TEXT,
    cSupplierName TEXT,
    cCustomerName TEXT,
    cCustMaterialNo TEXT,
    cLocal TEXT,
    cBrand TEXT,
    cColorNo TEXT,
    cColor TEXT,
    cColorEN TEXT,
    cColorSystem TEXT,
    cSpecs TEXT,
    cSpecs2 TEXT,
    cSpecs3 TEXT,
    cUnit TEXT,
    cStyleNo TEXT,
    cVariety TEXT,
    cVariety2 TEXT,
    cGauzeNum TEXT,
    cSize TEXT,
    cKWeight TEXT,
    cWidth TEXT,
    cWidthUnit TEXT,
    cLength TEXT,
    cLength2 TEXT,
    cLength3 TEXT,
    cThickness TEXT,
    cGrain TEXT,
    cSetupMode TEXT,
    cTexture TEXT,
    cHandFeel TEXT,
    cClothBookNo TEXT,
    cClothBook TEXT,
    iClothBookPage INTEGER,
    cDescription TEXT,
    cBranchCode TEXT,
    cMaker TEXT,
    tMakedate DATETIME,
    bIsActive FLAG
);
CREATE INDEX JqMaterial_cMaterialNo ON JqMaterial (cMaterialNo);

CREATE TABLE JqSupplierMaterial (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cMaterialNo TEXT,
    cMaterialName TEXT,
    cSupplierName TEXT,
    SupplierNo TEXT,
    cBranchCode TEXT,
    dPrice REAL,
    iSerialNo INTEGER
);
CREATE INDEX JqSupplierMaterial_LID ON JqSupplierMaterial (LID);

CREATE TABLE JqComplexMat (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    cMaterialMID TEXT,
    cMaterialNo TEXT,
    cMaterialName TEXT,
    cWidth TEXT,
    iSerialNo INTEGER
);
CREATE INDEX JqComplexMat_LID ON JqComplexMat (LID);
