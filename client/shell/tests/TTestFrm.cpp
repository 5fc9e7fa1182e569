#include "TTestFrm.h"
