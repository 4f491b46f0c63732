#include "KVOIWoxCCPGraphicAttribute.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWoxCCPGraphicAttribute, "{D2F6573E-41D4-11D4-947E-0004AC961C60}")

// The paste code knows the interface by name only, so it calls the operation through this.
static const KVOInterfaceCallRegistrar kvo_call_KVOIWoxCCPGraphicAttribute(
    "KVOIWoxCCPGraphicAttribute", [](KVOBaseUnknown* object) -> HRESULT {
      KVOIWoxCCPGraphicAttribute_var attribute(object);
      return attribute ? attribute->SetGraphicAttributes() : E_NOINTERFACE;
    });
