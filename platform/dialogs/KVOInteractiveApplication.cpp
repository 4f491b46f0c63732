/*
 * Registers the interactive application's class; its request counters are handled inline in the
 * header.
 */
#include "KVOInteractiveApplication.h"

KVO_IMPLEMENT_CLASS(KVOInteractiveApplication, Implementation, KVOApplication)

KVOInteractiveApplication::KVOInteractiveApplication() = default;
KVOInteractiveApplication::~KVOInteractiveApplication() = default;
