#pragma once

struct NeighbourWindows;
class QWidget;

// Installs the operation-log windows as the openers of the shared record routines:
// showExceptionRecords (TTemplateExceptionFrm), showOutputPrintRecords
// (TOutputPrintRecordFrm) and openSyncStates (TSyncStateFrm), each created, shown modally
// over the owner and freed.
void InstallOperationLogViewers(NeighbourWindows &neighbours, QWidget *owner);
