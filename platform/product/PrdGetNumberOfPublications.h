#pragma once
// The publications of a product: those under each of its public containers ("PrdPublicContainer"
// children); 0 for an object that is no product.
class KVOBaseUnknown;

int PrdGetNumberOfPublications(KVOBaseUnknown* product);
