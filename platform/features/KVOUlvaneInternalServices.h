#pragma once
// Internal services of the feature modeler for sheet-metal parts, and for the shape representation of a
// part: the body that gives the part its shape, its main body, which a part saved by an older level may
// lack.
#include "KVOInterface.h"

class KVOUlvaneInternalServices {
 public:
  // 1 when the tool (any interface of it) holds a sheet-metal root feature ("SHM_NewRoot").
  static int IsASheetMetalPart(KVOBaseUnknown* tool);
  // The same question asked of a part: 1 for a sheet-metal part.
  static int SheetMetal(KVOBaseUnknown* part) { return IsASheetMetalPart(part); }
  // S_OK when the part has its main body, a body directly under it; E_FAIL when it lacks one;
  // E_INVALIDARG for what is no part.
  static HRESULT CheckShapeRepOnPart(KVOBaseUnknown* part);
  // Gives a part that lacks it a new main body ("PartBody", last under the part): S_OK; S_FALSE, nothing
  // made, when it has one; E_INVALIDARG for what is no part, E_FAIL when the body cannot be made.
  static HRESULT AddAShapeRep(KVOBaseUnknown* part);
};
