/*
 * Defines the shared names. The header must be included here: its extern declarations give these
 * const pointers external linkage, which they would otherwise lack.
 */
#include "KVOMfLateTypes.h"

const char* const MfGeomElt = "GeometricalElement3D";
const char* const MfConstraint = "ConstraintPRT";
const char* const MfTool = "MechanicalTool";
const char* const MfUserFeature = "UserFeature";
const char* const MfBloc = "Bloc";
const char* const MfPartProperties = "PartProperties";
const char* const MfHYXTool = "HYXTool";
const char* const MfFormFeature = "MechanicalFormFeature";
const char* const MaResultOUT = "ResultOUT";
