#pragma once
// The publications of a product in the order of their nodes: those under each of its public containers
// ("PrdPublicContainer" children), container by container; none for an object that is no product. The
// product of a part document (KVOPrdRootProduct) publishes from its part, in the part's container: its
// publications are those under the part's public containers.
#include <vector>

class KVOBaseUnknown;
class KVOSpecFeature;

std::vector<KVOSpecFeature*> KVOPrdListPublications(KVOBaseUnknown* product);
