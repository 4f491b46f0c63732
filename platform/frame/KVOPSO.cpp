/*
 * Adds a distinct runtime class on top of KVOSO, whose set behaviour it keeps unchanged.
 */
#include "KVOPSO.h"

KVO_IMPLEMENT_CLASS(KVOPSO, Implementation, KVOSO)

KVOPSO::KVOPSO() = default;
KVOPSO::~KVOPSO() = default;
