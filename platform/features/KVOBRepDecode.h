#pragma once
// B-Rep access objects for cells. An access lives in the document's B-Rep container; decoding the same
// cell of the same feature twice gives the same access. Each form raises a KVOError when the cell is
// not in the result it is decoded against.
#include "KVOBRepElementKind.h"
#include "KVOIBRepAccess.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOBrpScope;
class KVOIGeometricalElement;
class KVOSpecFeature;

// The cell of the element's result.
KVOIBRepAccess_var KVOBRepDecode(KVOBaseUnknown* cell, KVOIGeometricalElement* element);
// The cell of the scope's result.
KVOIBRepAccess_var KVOBRepDecode(KVOBaseUnknown* cell, KVOBrpScope* scope);
// The cell of a body of the feature container: the access designates the feature holding that body.
// Given the document's B-Rep container instead, the bodies are those of the document's features and the
// access is a root access ("KVOBRepAccessRootImpl"): the cell as that body shows it, not a sub-element
// named through a feature's inputs. It keeps the cell's dimension, and designates the same feature.
KVOIBRepAccess_var KVOBRepDecode(KVOBaseUnknown* container, KVOBaseUnknown* cell, KVOBaseUnknown* body);
// The cells named so in the element's result (a name designates one cell; the list is empty when the
// result has no such cell).
KVOListValKVOBaseUnknown_var KVOBRepDecode(const char* faceName, KVOIGeometricalElement* element);

// The access of a named cell of the feature's result, made when missing; for the platform's own use.
KVOIBRepAccess_var KVOBRepAccessOf(KVOSpecFeature* feature, const char* cellName, int dimension);
// The same for an access of the given late type (an axis or extremity designated by a face).
KVOIBRepAccess_var KVOBRepAccessOfType(KVOSpecFeature* feature, const char* cellName, const char* lateType);
// The root access of a named cell of the feature's result, of that dimension, made when missing.
KVOIBRepAccess_var KVOBRepRootAccessOf(KVOSpecFeature* feature, const char* cellName, int dimension);
// The kind of element a B-Rep access or a B-Rep feature designates, by its late type.
KVOBRepElementKind KVOBRepElementKindOf(KVOSpecFeature* feature);
