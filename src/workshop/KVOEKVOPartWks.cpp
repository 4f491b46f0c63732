/*
 * Describes the part workshop to its host: the menu tree, built from a constant table, and the
 * names of the interfaces for its configuration and its add-ins. Both names come from the
 * interface classes themselves, so they follow a renaming there.
 */
#include "KVOEKVOPartWks.h"

#include "KVOIKVOPartWksAddin.h"
#include "KVOIKVOPartWksConfiguration.h"
#include "KVOIWorkshop.h"
#include "KVOString.h"
#include "KVOWorkshopTreeBuilder.h"

KVO_IMPLEMENT_EXTENSION(KVOEKVOPartWks, DataExtension, KVOBaseUnknown, "KVOPartWks")
KVO_TIE(KVOIWorkshop, KVOEKVOPartWks)

namespace {
using Kind = KVOWorkshopTreeBuilder::Kind;
// The leading number is the depth: the menu bar at 1 holds the five containers at 2 that follow
// it, so the order of the entries matters.
const KVOWorkshopTreeBuilder::Node kTree[] = {
    {1, Kind::MenuBar, "UlvaneMenu"}, {2, Kind::Container, "EDIT"},  {2, Kind::Container, "VIEW"},
    {2, Kind::Container, "INSERT"},   {2, Kind::Container, "TOOLS"}, {2, Kind::Container, "WINDOW"},
};
}  // namespace

KVOEKVOPartWks::KVOEKVOPartWks() = default;
KVOEKVOPartWks::~KVOEKVOPartWks() = default;

void KVOEKVOPartWks::CreateCommands() {
  // Lives as long as the library.
  static const KVOString null("NULL");
}

KVOCmdWorkshop* KVOEKVOPartWks::CreateWorkshop() {
  return KVOWorkshopTreeBuilder::Build("KVOPartWks", kTree);
}

const char* KVOEKVOPartWks::GetConfigurationInterfaceName() {
  return KVOIKVOPartWksConfiguration::ClassName();
}

const char* KVOEKVOPartWks::GetAddinInterfaceName() {
  return KVOIKVOPartWksAddin::ClassName();
}
