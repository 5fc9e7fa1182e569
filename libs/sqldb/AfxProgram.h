#pragma once
// The running program's file and folder, and texts in the system's ANSI code page.
#include <QString>

// Full path of the running program's file, in the program folder.
QString AfxGetModuleFilePath();
// The program folder, ending with a separator.
QString AfxGetFileAllPath();
// File name and extension of the running program's file.
QString AfxGetModuleFileName();
// The text in the system's ANSI code page as a new NUL-terminated byte string; free with delete[].
char *AfxStringUniCodeTopChar(QString text);
