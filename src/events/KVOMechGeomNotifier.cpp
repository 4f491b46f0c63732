/*
 * Binds the notifier to GeometricalElement3D as a data extension; its behaviour is all inherited.
 */
#include "KVOMechGeomNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOMechGeomNotifier, DataExtension, KVOExtIGeomNotifier, "GeometricalElement3D")
KVO_TIE_CHAINED(KVOIQXNotifier, KVOMechGeomNotifier)

KVOMechGeomNotifier::KVOMechGeomNotifier() = default;

KVOMechGeomNotifier::~KVOMechGeomNotifier() = default;
