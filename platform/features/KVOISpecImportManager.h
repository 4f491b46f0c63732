#pragma once
// Brings elements of other parts into the part it is asked of (the element at the end of the
// UI-active path that answers it), with or without a link to their source.
//
// - GetContext: 0 for an element of this part (or no element), with bit ContextOutside for one of
//   another part.
// - ActivateContext: makes the part the path runs through the active context, in a load mode, which its
//   document's load mode is asked for.
// - CheckImport: whether Import would accept the element (S_OK, or a failure with the reason in msg);
//   an element of this part needs no import and passes.
// - Import: a copy of the element in this part's "External References" set, made first when missing;
//   created counts the features made. A keep-link value of 0 makes an isolated copy; any other value a
//   linked one ("MechanicalImport"), in step with its source. An element of this part comes back as it
//   is, with nothing made. Null, with the reason in msg, for what CheckImport refuses.
// - IsFeaturized: non-zero when the new path ends at a copy imported from the old path's element, or at
//   the face feature made of the old path's face.
// - Featurize: the path's element as a feature. A path that ends at a feature, or a mode of 0 or with
//   MfNoFeaturization, comes back as it is; a face of a feature's result becomes the face feature that
//   designates it (made under that feature the first time, the same one after), in place of the face on
//   the path. Null for any other element, edges and vertices included.
// Paths handed out carry one reference for the caller.
#include "KVOInterface.h"
#include "KVOPathElement.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

// 0: without a link; 1: with one; 0xFFFFFFFF: left to the settings (by callers, before they ask).
using KVOImportSettingBehavior = unsigned int;

// Masks of the featurization modes agents ask for.
enum KVOMfFeaturizationMask : unsigned int { MfNoFeaturization = 0x4000, MfFunctionalFeaturization = 0x8000 };

class KVOIDruBrepFtrContract;
class KVOIDruContract;

#define KVOISpecImportManager_METHODS(M)                                                                     \
  M(unsigned int, GetContext, (KVOPathElement * path, KVOPathElement * activePath), (path, activePath), )    \
  M(HRESULT, ActivateContext, (KVOPathElement * path, const KVOUnicodeString& loadMode), (path, loadMode), ) \
  M(HRESULT, CheckImport,                                                                                    \
    (KVOPathElement * path, KVOPathElement * activePath, const KVOString& type,                              \
     KVOImportSettingBehavior keep, KVOUnicodeString& msg),                                                  \
    (path, activePath, type, keep, msg), )                                                                   \
  M(KVOPathElement*, Import,                                                                                 \
    (KVOPathElement * path, KVOPathElement * activePath, const KVOString& type,                              \
     KVOImportSettingBehavior keep, KVOUnicodeString& msg, int& created),                                    \
    (path, activePath, type, keep, msg, created), )                                                          \
  M(int, IsFeaturized, (KVOPathElement * newPath, KVOPathElement * oldPath), (newPath, oldPath), )           \
  M(KVOPathElement*, Featurize,                                                                              \
    (KVOPathElement * path, unsigned int mode, KVOBaseUnknown* argument,                                     \
     KVOIDruBrepFtrContract* brepContract, KVOIDruContract* contract),                                       \
    (path, mode, argument, brepContract, contract), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecImportManager, KVOBaseUnknown)

constexpr unsigned int KVOImportContextOutside = 0x1;
