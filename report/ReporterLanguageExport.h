#pragma once

class TDataModule1;
class TDataModule2;

// The language export of the report program: every window's texts and the message
// catalogue written into the language folder, each window made and freed in turn.
void RunReporterLanguageExport(TDataModule2 &data, TDataModule1 &dataSets);
