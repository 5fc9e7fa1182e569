// The start of the sibling ERP client on one of its forms (CMainFrame::StartFervo): the
// arguments name the frame, the user and the database, the form and the record the active
// drawing stands for, and the database user and password as AES texts. The password itself
// never goes on the command line: its position carries the AES text of the name of a
// DrawingSecretHandOver block that holds it (in the block's first slot), as for the report
// program.
#pragma once

#include <QString>
#include <QStringList>

class CSketchloomDoc;

namespace FervoLaunch {

// Stands for a record value the drawing does not have.
constexpr const char *NoRecord = "12345";

// The record value of the form for the document (form numbers 0 to 3).
QString RecordValue(const CSketchloomDoc &document, int formNumber);
// The arguments for the frame's window handle, the form and the document; passwordBlock is
// the hand-over block's name.
QStringList Arguments(qint64 frameHandle, const QString &form, const QString &recordValue,
                      const QString &passwordBlock);

} // namespace FervoLaunch
