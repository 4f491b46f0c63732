#pragma once
// Names of the feature modeler's late types that callers test features against.
extern const char* const MfGeomElt;
extern const char* const MfConstraint;
extern const char* const MfTool;
extern const char* const MfUserFeature;
extern const char* const MfBloc;
extern const char* const MfPartProperties;
extern const char* const MfHYXTool;
