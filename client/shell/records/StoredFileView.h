#pragma once

class ClientDataSet;

// Writes the stored file that the data set's current row names into the folder
// "TempFolder/ViewFiles/" of the client (an earlier copy is overwritten) and opens it with
// the desktop's program. Mode 0: the row's released version (TBX_File_Slave, "Version");
// mode 1: its change, print or grading backup ("Modify", "OutputPrint", "Grading"); mode 2: the file itself
// (TBX_File), logged as viewed. Warns when nothing is stored.
void OpenStoredFileForView(int mode, const ClientDataSet &dataSet);
