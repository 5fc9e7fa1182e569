// The program-wide values of the text input dialog and the text engines, a settings record of
// the view host's store (host.Settings<TextInputSettings>()): the pending text that
// the text engine shows at the cursor, the text font, colour and default spacing, the
// keyword and end-line flags, the engine's click count and text-dialog flag, the category
// names of the run and the one size template dialog.
#pragma once

#include "kernel/CZqText.h"
#include "kernel/ZqTypes.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class CSizeTemplateDlg;

// Names that differ only in letter case count as one, kept descending by the lower-case text.
class CategoryNames
{
public:
    // False when the name is empty or already held.
    bool Insert(const QString &name);
    const QStringList &Names() const { return m_names; }

private:
    QStringList m_names;
};

struct TextInputSettings
{
    TextInputSettings();

    QString pendingText;
    ZqLogFont font;
    COLORREF colour = 0xFFFFFF;
    int defaultSpacing = 0;
    int personalKeywordsOnly = 0;
    int endLines = 0;
    int engineClickCount = 0;
    unsigned char textDialogFlag = 0;
    CategoryNames categories;
    QPointer<CSizeTemplateDlg> sizeTemplateDlg;
};
