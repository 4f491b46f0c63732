#pragma once
// Makes a container of a document, of a type its document keeps, as a new member of its compound
// container. The interface and base type name what the caller takes the container for. Answers the
// container with one reference for the caller, or null when the document refuses (one of that type is
// there, or the document is being read).
#include "KVOInterface.h"

#define KVOIFactoryOfContainers_METHODS(M)                                                        \
  M(KVOBaseUnknown*, Create, (const char* type, const char* interfaceName, const char* baseType), \
    (type, interfaceName, baseType), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFactoryOfContainers, KVOBaseUnknown)
