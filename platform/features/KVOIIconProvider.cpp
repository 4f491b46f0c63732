/*
 * Defines the ID for asking providers about tree icons and masks.
 */
#include "KVOIIconProvider.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIIconProvider, "{2D6B8F41-0E93-4A57-B1C8-7A4E0D35F962}")
KVO_QUERYABLE(KVOIIconProvider)
