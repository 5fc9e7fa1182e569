#pragma once

#include <QString>

// Whether a process of this user runs the program file: a process whose executable is
// the same file (device and inode) as the path. A missing file is not in use. Stands in
// for the test whether a program file can be opened without sharing.
bool ProgramInUse(const QString &path);
