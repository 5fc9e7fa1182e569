/*
 * The body is empty and reads neither pointer, so null is accepted for both.
 */
#include "MaterialTipWindows.h"

void UpdateMaterialTipWindows(CZqLayer *, CZqLayer *) {}
