#pragma once
// Names of the feature modeler's late types that callers test features against, and of its attributes.
extern const char* const MfGeomElt;
extern const char* const MfConstraint;
extern const char* const MfTool;
extern const char* const MfUserFeature;
extern const char* const MfBloc;
extern const char* const MfPartProperties;
extern const char* const MfHYXTool;
// Shape features built on a profile (pads, pockets, shafts, holes).
extern const char* const MfFormFeature;
// The attribute through which a body gives its result out; no body of the stand-in holds it, so callers
// fall back on any attribute that points to the body.
extern const char* const MaResultOUT;
