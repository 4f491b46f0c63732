#pragma once
// The root container of a document, made when it has none: only "AppliCont" is a root. Answers it with
// one reference for the caller, or null for another type, an object that is no document, a document
// whose part container is its root, or one being read that lacks it. The interface and the third text
// name what the caller takes it for.
class KVOBaseUnknown;

KVOBaseUnknown* ORVIXCreateRootContainer(KVOBaseUnknown* document, const char* type,
                                         const char* interfaceName, const char* third);
