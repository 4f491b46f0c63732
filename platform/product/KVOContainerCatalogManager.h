#pragma once
// The feature catalogs of a container, read from the resources by file name only (a name with a
// folder in it, or one beginning with a dot, is no catalog of the resources). A catalog read declares
// its types. For the client interface "KVOIContainer" the answer is the catalog as a container of one
// feature a type it declares, each of that type and standing for it (its type object; the mechanical
// ones answer KVOICkeType), made once and kept while the container lives; for
// another interface it is the container itself, when it answers that interface.
#include <string>
#include <utility>
#include <vector>

#include "KVOICatalogManager.h"

class KVOSpecContainer;

class KVOContainerCatalogManager : public KVOICatalogManager {
  KVO_DECLARE_CLASS
 public:
  ~KVOContainerCatalogManager() override;
  KVOBaseUnknown_var GetCatalog(const char* fileName, const char* clientInterface) override;
  // True once the container read the catalog of that file as a container of its types.
  bool HasRead(const char* fileName);

 private:
  // The container's catalogs; null for what is no container of features.
  std::vector<std::pair<std::string, KVOClassHandle<KVOSpecContainer>>>* Catalogs();
};
