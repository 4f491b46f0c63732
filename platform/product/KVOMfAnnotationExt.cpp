#include "KVOMfAnnotationExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfAnnotationExt, CodeExtension, KVOBaseUnknown, "GraphicalAnnotation")
KVO_BOA(KVOIDimGraphicalAnnotation, KVOMfAnnotationExt)
