// Files for the DXF tests: the committed data files, DXF text written to a temporary folder,
// and the python3 scripts that build reference files with ezdxf.
#pragma once

#include "CQoDXFDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

QString DataFile(const QString &name);
// The bytes of a file; empty when it cannot be read.
QByteArray FileBytes(const QString &path);

// A temporary folder holding DXF files of one test.
class DxfScratch
{
public:
    QString Write(const QString &name, const QByteArray &bytes);
    QString Path(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Group lines joined with LF, in code page 936: {"0", "LINE", ...}.
QByteArray DxfLines(const QStringList &lines);
// A file holding the given lines as its ENTITIES section.
QByteArray DxfEntities(const QStringList &lines);

// Runs Debian's python3 on a script of tests/scripts; false with the reason in output when it
// fails. missingEzdxf tells that the module is not installed.
bool RunPythonScript(const QString &script, const QStringList &arguments, QByteArray &output,
                     bool *missingEzdxf = nullptr);

inline constexpr const char *kEzdxfMissing = "python3-ezdxf is missing: run scripts/install-deps";
