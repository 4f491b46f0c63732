/*
 * Supplies only the class registration; the behaviour is inline in the header.
 */
#include "KVOMechPartIdleCommand.h"

KVO_IMPLEMENT_CLASS(KVOMechPartIdleCommand, Implementation, KVOCommand)
