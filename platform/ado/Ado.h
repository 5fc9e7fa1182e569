#pragma once

// The public header of the database access layer.
#include "Catalogs.h"
#include "Connection.h"
#include "ConnectionString.h"
#include "Dialect.h"
#include "FieldValue.h"
#include "Parameters.h"
#include "Recordset.h"
#include "SqlScript.h"
#include "StoredProcedures.h"
