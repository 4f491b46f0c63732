#pragma once
// What the command tests share: kinds of set and feature whose tree children are their own children
// (the program's tree of bodies and sets comes later), update errors put on features by name, and a
// part to hang them on.
#include <string>
#include <vector>

#include "KVOFrmEditor.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

// A geometrical set, and a feature that holds others, listing their children in the tree.
extern const char* const kCommandsTestSet;
extern const char* const kCommandsTestHolder;
void KVOCommandsEnsureTestTypes();

// The feature keeps an update error whose sick features are those given.
void KVOCommandsSetError(KVOSpecFeature* failing, const std::vector<KVOSpecFeature*>& sick);

inline KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The feature's show attribute (-1 when it has none), and its hiding.
int KVOCommandsShowOf(KVOSpecFeature* f);
void KVOCommandsHide(KVOSpecFeature* f);

// A part whose features are found, or made as points of one geometrical set, by their alias.
class KVOCommandsTestPart {
 public:
  KVOCommandsTestPart();
  KVOPartBuilder b;
  KVOSpecFeature* geometry;

  KVOSpecFeature* F(const std::string& alias);
  // A set the scan and the error tree open (status 2), under the part.
  KVOSpecFeature* PrivateSet(const char* alias);
  // "A>B C": A keeps an update error whose sick features are B and C ("A>" none).
  void SetError(const std::string& spec);
  // The features named, space separated.
  KVOListValKVOBaseUnknown_var List(const std::string& aliases);
};

// An editor on the document, current while it lives: it gives commands their undo engine.
struct KVOCommandsCurrentEditor {
  explicit KVOCommandsCurrentEditor(KVOBaseUnknown* document);
  ~KVOCommandsCurrentEditor();
  KVOCommandsCurrentEditor(const KVOCommandsCurrentEditor&) = delete;
  KVOCommandsCurrentEditor& operator=(const KVOCommandsCurrentEditor&) = delete;
  KVOClassHandle<KVOFrmEditor> editor;
};
