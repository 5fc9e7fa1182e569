#include "CSketchloomDoc.h"
