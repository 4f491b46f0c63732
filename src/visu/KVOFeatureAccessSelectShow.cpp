/*
 * Gives KVOFeatureAccessImpl the inherited behaviour, unchanged, and exposes it through
 * KVOISelectShow.
 */
#include "KVOFeatureAccessSelectShow.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatureAccessSelectShow, OtherExtension, KVOBRepPartToolSelectShow,
                        "KVOFeatureAccessImpl")
KVO_TIE(KVOISelectShow, KVOFeatureAccessSelectShow)
