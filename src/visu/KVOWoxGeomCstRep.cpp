/*
 * Binds the constraint appender interface to 3D geometrical elements with an implementation that
 * succeeds without appending.
 */
#include "KVOWoxGeomCstRep.h"

#include "KVOI3DCstVisuAppender.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxGeomCstRep, DataExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_TIE(KVOI3DCstVisuAppender, KVOWoxGeomCstRep)
