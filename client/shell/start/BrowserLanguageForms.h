#pragma once

class LanguageExport;

// The data browser's forms for the language export: each is created once so that its
// creation writes its language file.
void AddBrowserFormMakers(LanguageExport &exporter);
