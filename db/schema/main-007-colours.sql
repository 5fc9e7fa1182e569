-- Items of theme plates: colour and material plates, references and story pictures.

CREATE TABLE FashionThemePlate (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    LID TEXT,
    TID TEXT,
    cType TEXT,
    cKind TEXT,
    cName TEXT,
    cDesc TEXT,
    cColorNo TEXT,
    iColor INTEGER,
    cMaker TEXT,
    iPic BLOB,
    iMinPicture BLOB
);
CREATE INDEX FashionThemePlate_LID ON FashionThemePlate (LID);
