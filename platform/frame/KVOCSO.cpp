/*
 * Adds nothing to KVOSO but a class of its own.
 */
#include "KVOCSO.h"

KVO_IMPLEMENT_CLASS(KVOCSO, Implementation, KVOSO)

KVOCSO::KVOCSO() = default;
KVOCSO::~KVOCSO() = default;
