/*
 * Connects a container's document to the navigation of its external views. Init reaches the
 * document through DocumentOf, activates the extensions, binds the format and adds a
 * KVOExtViewNavigateProviderExt, which supplies the tree node when children are asked for.
 * GetRootContainer takes the same way to the document and passes the question on.
 */
#include "KVOExtViewContInit.h"

#include "KVOActivateExtensions.h"
#include "KVODocument.h"
#include "KVOExtViewNavigateProviderExt.h"
#include "KVOFormat.h"
#include "KVOILinkableObject.h"
#include "KVOINavigateProvider.h"
#include "KVOIProviders.h"
#include "KVOInit.h"
#include "KVOTrace.h"

KVO_IMPLEMENT_META(KVOExtViewContInit, DataExtension, KVOBaseUnknown::MetaObject(),
                   &KVOExtViewContInit::CreateItself, "KVOExtViewCont")
KVO_TIE(KVOInit, KVOExtViewContInit)

namespace {
// "Traces for module PrtEnv".
const KVOTrace& PrtEnvTrace() {
  // A local static is built on first use, so tracing does not depend on the order in which source
  // files initialise their globals.
  static const KVOTrace trace("KVOPrtEnvTrace");
  return trace;
}

KVODocument* DocumentOf(KVOBaseUnknown* container) {
  KVOILinkableObject_var linkable(container);
  // Null covers both an object that is not linkable and one without a document; the callers test
  // for it.
  return linkable ? linkable->GetDocument() : nullptr;
}

bool HasProvider(KVOIProviders* providers) {
  KVOListValKVOBaseUnknown_var listed;
  providers->ListProviders(IID_KVOINavigateProvider, listed);
  // Other providers may be listed for the same interface, so a filled list proves nothing; the
  // implementation class of each entry decides.
  for (const KVOBaseUnknown_var& provider : listed)
    if (KVOImplAs<KVOExtViewNavigateProviderExt>(provider.get())) return true;
  return false;
}
}  // namespace

KVOExtViewContInit::KVOExtViewContInit() {
  PrtEnvTrace().Print("KVOExtViewContInit - Constructor");
}

KVOExtViewContInit::~KVOExtViewContInit() {
  PrtEnvTrace().Print("KVOExtViewContInit - Destructor");
}

KVOBaseUnknown* KVOExtViewContInit::CreateItself() {
  return new KVOExtViewContInit;
}

void KVOExtViewContInit::Init(int) {
  PrtEnvTrace().Print("Entering KVOExtViewContInit::Init(KVOBoolean  iDestroyExistingData)");
  // Without a document all the steps are skipped, but the exit trace is still printed.
  if (KVODocument* document = DocumentOf(GetImpl(0))) {
    KVOActivateExtensions(document, "KVOExtViewCont");
    SpecBindNativeFormat("KVOExtViewContFormat");
    // A second initialisation must not list the external views twice under the part.
    KVOIProviders_var providers(document);
    if (providers && !HasProvider(providers)) {
      KVOClassHandle<KVOExtViewNavigateProviderExt> provider(new KVOExtViewNavigateProviderExt);
      providers->AddProvider(IID_KVOINavigateProvider, provider.get());
    }
  }
  PrtEnvTrace().Print("Exiting KVOExtViewContInit::Init(KVOBoolean  iDestroyExistingData)");
}

KVOBaseUnknown* KVOExtViewContInit::GetRootContainer(const char* interfaceName) {
  PrtEnvTrace().Print("Entering KVOExtViewContInit::GetRootContainer(const KVOIdent  iInterfaceID)");
  KVODocument* document = DocumentOf(GetImpl(0));
  // The result is kept in a variable so that the exit trace is printed for a null root too.
  KVOBaseUnknown* root = document ? document->GetRootContainer(interfaceName) : nullptr;
  PrtEnvTrace().Print("Exiting KVOExtViewContInit::GetRootContainer(const KVOIdent  iInterfaceID)");
  return root;
}
