#pragma once
// Path parts, files and folders: exported helpers of QoSQLDll. Paths take "/" and "\" alike.
#include <QString>

// File name of path without folder and extension.
QString AFxGetFileName(QString path);
// Extension of path with its leading dot; "" when there is none.
QString AFxGetFileExtension(QString path);
// name without its last extension and without the points left at its end.
QString AfxGetExeFileName(QString name);

// 1 when a file or a folder of that name exists, else 0.
int AfxCheckFileIsHave(QString path);
// Creates the one folder path (its parent must exist); the outcome is not reported.
void AfxCreateFileDirectory(QString path);
// Creates path with every missing folder; 1 when it exists afterwards, else 0 after a message.
int AfxCreateDirectory(QString path);
// Deletes the folder with everything in it, never following symbolic links; read-only files
// stay (and so does their folder). 1 when the folder itself was removed.
int AfxDelFileDirectory(QString path);
// Sets (readOnly not 0) or clears the read-only attribute; "File Error !" when the file is missing.
void AfxSetFileIsReadOnly(QString path, int readOnly);
