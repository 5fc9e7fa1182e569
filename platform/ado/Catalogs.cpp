/*
 * Accepts a catalog name by its length and Identifier::isName together.
 */
#include "Catalogs.h"

#include "Identifier.h"

namespace qelvo::ado {

bool Catalogs::isValidName(const QString &catalog)
{
    return catalog.size() <= maxNameLength && Identifier::isName(catalog);
}

} // namespace qelvo::ado
