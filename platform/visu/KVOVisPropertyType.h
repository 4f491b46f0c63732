#pragma once
// Kinds of vis property, geometry types they apply to, and the actions on them.
enum KVOVisPropertyType {
  KVOVPColor = 0,
  KVOVPOpacity = 1,
  KVOVPSymbol = 2,
  KVOVPLineType = 3,
  KVOVPWidth = 4,
  KVOVPAsmLevel = 5,
  KVOVPLayer = 6,
  KVOVPShow = 7,
  KVOVPPick = 8,
  KVOVPLowInt = 9,
  KVOVPRendering = 10,
  KVOVPAllPropertyType = 11,
};

enum KVOVisGeomType {
  KVOVPGlobalType = 0,
  KVOVPMesh = 1,
  KVOVPEdge = 2,
  KVOVPLine = 3,
  KVOVPPoint = 4,
  KVOVPAsm = 5,
  KVOVPGeomTypeCount = 6,
};

enum KVOVisPropertyAction { KVOVPRead = 0, KVOVPSet = 1, KVOVPReset = 2 };

// A read that found no value of the object or its owners and answered the standard value.
constexpr int KVO_VIS_STANDARD_VALUE_ONLY = 0x40203;
