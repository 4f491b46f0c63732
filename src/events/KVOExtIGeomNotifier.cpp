#include "KVOExtIGeomNotifier.h"

KVO_IMPLEMENT_CLASS(KVOExtIGeomNotifier, Implementation, KVOMechFeatNotifier)

KVOExtIGeomNotifier::KVOExtIGeomNotifier() = default;

KVOExtIGeomNotifier::~KVOExtIGeomNotifier() = default;
