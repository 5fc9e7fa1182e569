#include "CZqZipSewTool.h"
