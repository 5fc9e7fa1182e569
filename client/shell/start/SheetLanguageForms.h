#pragma once

class LanguageExport;

// The template sheets' forms for the language export: each is created once so that its
// creation writes its language file.
void AddSheetFormMakers(LanguageExport &exporter);
