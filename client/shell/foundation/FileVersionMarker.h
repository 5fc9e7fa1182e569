#pragma once

// A program file's version, embedded as a text that GetFileVersionText finds:
// the marker, then "a.b.c.d", then a NUL. Place QELVO_FILE_VERSION(5, 2, 1, 0) once in
// a source file of the program.
#define QELVO_FILE_VERSION_PREFIX "QELVO-FILE-VERSION:"
#define QELVO_FILE_VERSION_TEXT(a, b, c, d) #a "." #b "." #c "." #d
#define QELVO_FILE_VERSION(a, b, c, d)                                                                       \
    [[gnu::used]] static const char qelvoFileVersion[] =                                                     \
        QELVO_FILE_VERSION_PREFIX QELVO_FILE_VERSION_TEXT(a, b, c, d)
