// Style templates: a drawing kept as the one part of a container in the style-template folder
// (part_dir3) and registered as a TBX_Fittings row (cType 'StyleTemplate', cKind 'Draw') that
// holds the container's bytes, listed by the style-template panel under its category.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class CQoPartFile;
class CQoViewHost;
class CSQLDataSetBase;
class CZqPartDatas;

namespace StyleTemplateStore {

inline constexpr int FolderNumber = 3;

// The category shown for templates without one.
QString DefaultCategory();
// The distinct categories of the stored style templates (none as "<Default>"), sorted
// without letter case.
QStringList Categories(CSQLDataSetBase &data);
// Whether a style template of that name is stored; names compare without letter case.
bool Exists(CSQLDataSetBase &data, const QString &name);
// Whether the name can be a container file of the folder: a plain file name without "..".
bool IsStorableName(const QString &name);
// The refusal of a name that is not storable.
void RefuseName();
// The part's extent as width and height texts ("%0.2f").
std::pair<QString, QString> SizeTexts(const CZqPartDatas &part);
// Writes the container file holding the part (named as given), then, in one transaction, the
// row with the file's bytes. On failure the error is shown, a written file is removed and
// null is returned; otherwise the container, with its category set.
std::unique_ptr<CQoPartFile> Store(CSQLDataSetBase &data, const QString &name, const QString &category,
                                   std::unique_ptr<CZqPartDatas> part);
// Hands a stored container to the main frame's style-template panel, which then shows the
// category and reloads; without the panel the container is freed.
void HandToPanel(CQoViewHost &host, std::unique_ptr<CQoPartFile> container, int selectedCategory);

} // namespace StyleTemplateStore
