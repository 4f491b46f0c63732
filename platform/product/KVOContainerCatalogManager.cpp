/*
 * Reads feature catalogs from the resource folder for the container it extends. A request passes
 * the file name check, then the cache, then reading, checking and loading of the file. Only a
 * request for "KVOIContainer" builds a catalog container and records it; another interface loads
 * the types and gets the extended container back.
 */
#include "KVOContainerCatalogManager.h"

#include <cstring>

#include "KVOEnv.h"
#include "KVOFeatureCatalog.h"
#include "KVOQueryByName.h"
#include "KVORegularFile.h"
#include "KVOSpecContainer.h"
#include "KVOTrace.h"

KVO_IMPLEMENT_EXTENSION(KVOContainerCatalogManager, CodeExtension, KVOBaseUnknown, "SpecContainer")
KVO_BOA(KVOICatalogManager, KVOContainerCatalogManager)

KVOContainerCatalogManager::~KVOContainerCatalogManager() = default;

namespace {
// Refuses both kinds of slash and a leading dot, so the name cannot lead out of the resource
// folder: "Literals.feat" passes, "../Literals.feat" does not.
bool IsResourceFileName(const char* name) {
  return name && *name && name[0] != '.' && !std::strpbrk(name, "/\\");
}
}  // namespace

KVOBaseUnknown_var KVOContainerCatalogManager::GetCatalog(const char* fileName, const char* clientInterface) {
  if (!IsResourceFileName(fileName) || !clientInterface) return KVOBaseUnknown_var();
  const bool asContainer = !std::strcmp(clientInterface, "KVOIContainer");
  auto* catalogs = Catalogs();
  // Only container requests use the cache; a request for another interface reads the file again
  // each time.
  if (asContainer && catalogs)
    for (const auto& [name, catalog] : *catalogs)
      if (name == fileName) return KVOBaseUnknown_var(static_cast<KVOIContainer*>(catalog.get()));
  const std::string path = KVOGetResourceDir() + "/" + fileName;
  std::string text;
  std::string problem;
  KVOFeatureCatalog::Entries entries;
  // The order matters: Check fills the entries from the text before Load runs, and the first step
  // to fail leaves its reason in problem for the trace.
  if (!KVORegularFile::Read(path, KVOFeatureCatalog::kMaxBytes, text, problem) ||
      !KVOFeatureCatalog::Check(text, path, entries, problem) || !KVOFeatureCatalog::Load(path, problem)) {
    KVOTrace("KVOCatalogManager").Print("the catalog %s is not read: %s", path.c_str(), problem.c_str());
    return KVOBaseUnknown_var();
  }
  if (!asContainer) {
    KVOBaseUnknown* container = ExtendedObject();
    return KVOAnswersInterface(container, clientInterface) ? KVOBaseUnknown_var(container)
                                                           : KVOBaseUnknown_var();
  }
  KVOClassHandle<KVOSpecContainer> catalog(
      new KVOSpecContainer(fileName, KVOFeatureCatalog::FindType("SpecContainer"), nullptr, nullptr));
  // Marked before its features are made, so that they count as catalog types (KVOCkeTypeExt) from
  // the start.
  catalog->MarkCatalog();
  for (const auto& [type, base] : entries) catalog->CreateFeature(type.c_str(), type.c_str());
  // The extension is made for each query: the container keeps what was read.
  if (catalogs) catalogs->emplace_back(fileName, catalog);
  return KVOBaseUnknown_var(static_cast<KVOIContainer*>(catalog.get()));
}

std::vector<std::pair<std::string, KVOClassHandle<KVOSpecContainer>>>*
KVOContainerCatalogManager::Catalogs() {
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  return container ? &container->ReadCatalogs() : nullptr;
}

// A catalog loaded for another interface is not recorded, so it gives false here.
bool KVOContainerCatalogManager::HasRead(const char* fileName) {
  auto* catalogs = Catalogs();
  if (!catalogs || !fileName) return false;
  for (const auto& [name, catalog] : *catalogs)
    if (name == fileName) return true;
  return false;
}
