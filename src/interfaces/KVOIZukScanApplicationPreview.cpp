/*
 * Defines the identifier by which added scan previews are queried.
 */
#include "KVOIZukScanApplicationPreview.h"

KVO_DEFINE_IID(KVOIZukScanApplicationPreview, "{8E51C0D2-4B7A-4F63-9A0E-2D6C3B91F7A4}")
