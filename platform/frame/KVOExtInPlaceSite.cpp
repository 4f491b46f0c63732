/*
 * Registers the class and defines its defaulted constructor and destructor; the answers are inline
 * in the header.
 */
#include "KVOExtInPlaceSite.h"

KVO_IMPLEMENT_CLASS(KVOExtInPlaceSite, Implementation, KVOBaseUnknown)

KVOExtInPlaceSite::KVOExtInPlaceSite() = default;
KVOExtInPlaceSite::~KVOExtInPlaceSite() = default;
