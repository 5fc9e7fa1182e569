// Public header of QoFileIODll: the DXF document model, its reader and writer, the import of
// DXF files into kernel layers and parts, and the exchange of cut pieces as DXF blocks.
#pragma once

#include "CQoDXFBlock.h"
#include "CQoDXFBlocks.h"
#include "CQoDXFDocument.h"
#include "CQoDXFEntities.h"
#include "CQoDXFEntity.h"
#include "CQoDXFHeader.h"
#include "CQoDXFImport.h"
#include "CQoDXFInsert.h"
#include "CQoDXFLine.h"
#include "CQoDXFPoint.h"
#include "CQoDXFPolyline.h"
#include "CQoDXFText.h"
#include "CQoDXFVertex.h"
#include "CQoFileIO.h"
#include "CQoFileIODXF.h"
#include "CQoFileIOGroup.h"
#include "CQoFileIOLayer.h"
#include "QoFileIOCutParts.h"
#include "QoFileIOImport.h"
