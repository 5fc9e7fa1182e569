#pragma once

namespace qelvo::ado {

// What a result column holds, as the database declares it.
enum class FieldType
{
    Text,
    Integer,
    Real,
    Flag, // the schema's FLAG columns (small integers 1/0) and booleans
    DateTime,
    Blob,
};

} // namespace qelvo::ado
