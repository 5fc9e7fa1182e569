-- What the drawing program reads when it opens a stored drawing with the drawings that belong
-- with it: the themes (a style's theme key), the basic colours (a colour scheme's colour
-- names), a style's design task and theme, and the style of a template sheet.

CREATE TABLE FashionManage (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cTheme TEXT
);
CREATE INDEX FashionManage_cTheme ON FashionManage (cTheme);

CREATE TABLE JqBasicColor (
    MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY,
    cColorNo TEXT,
    cColor TEXT,
    cColorEN TEXT
);
CREATE INDEX JqBasicColor_cColorNo ON JqBasicColor (cColorNo);

ALTER TABLE JqBasicStyle ADD COLUMN cDesignTaskMID TEXT;
ALTER TABLE JqBasicStyle ADD COLUMN cTheme TEXT;
ALTER TABLE JqTemplete ADD COLUMN StyLid TEXT;
