/*
 * Carries one change to the listeners, holding the element while they read it.
 */
#include "KVOSONotification.h"

KVO_IMPLEMENT_CLASS(KVOSONotification, Implementation, KVONotification)

KVOSONotification::KVOSONotification(KVOSO* set, Change change, KVOBaseUnknown* element)
    : _set(set), _change(change), _element(element) {}

KVOSONotification::~KVOSONotification() = default;
