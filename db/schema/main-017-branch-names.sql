-- The company's names that the report centre shows: one row per branch.

CREATE TABLE JqBranchdef (
    cBranchCode TEXT PRIMARY KEY,
    cBranchCName TEXT,
    cBranchEName TEXT
);
