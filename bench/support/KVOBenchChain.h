#pragma once
// A part of N features, each the input of the next (KVOPartBuilder::BuildChain), with the feature at
// the start of the chain: marking it out of date marks every feature after it.
#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

struct KVOBenchChain {
  explicit KVOBenchChain(int n) : doc(KVOPartBuilder::BuildChain(n)) {
    part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
    for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
      if (f->GetAlias().str() == "Pad.1") first = f;
  }
  ~KVOBenchChain() { doc->Release(); }
  KVOBenchChain(const KVOBenchChain&) = delete;
  KVOBenchChain& operator=(const KVOBenchChain&) = delete;

  KVODocument* doc;
  KVOSpecFeature* part = nullptr;
  KVOSpecFeature* first = nullptr;
};
