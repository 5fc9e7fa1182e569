// QoPart: everything a caller of the part file library includes.
#pragma once

#include "CQoBaseUnitDatas.h"
#include "CQoFileManage.h"
#include "CQoPartDataBase.h"
#include "CQoPartFile.h"
#include "CQoPartLayer.h"
#include "CQoPartVersionManage.h"
#include "CQoPieceDatas.h"
#include "CQoPieceFile.h"
#include "CQoVersionManage.h"
#include "CutPartExportFolder.h"
#include "PartMessage.h"
