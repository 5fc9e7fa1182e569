#pragma once

// Installs the rollback of refused changes (TOverrideFilesFrm behind the curtain THooliganFrm)
// and the exit clean-up (TDeleteFileFrm) as the main window's offerRefusedChangesRollback and
// offerLocalFileDeletion. The main window offers the rollback while it is created, so this runs
// before it.
void InstallLocalFileWindows();
