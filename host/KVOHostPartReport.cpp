/*
 * Opens the given document or builds a sample part, prints its feature tree, updates the part and
 * lists the features in the order their update events came, then saves if asked. The tree is
 * printed before the update, so it shows the state as loaded. The result is 0 on success, 1
 * without a document, 2 when the update raised an error and 3 when only the save failed.
 */
#include "KVOHostPartReport.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "KVODocument.h"
#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNewEvents.h"

namespace {
// A feature without an alias is named by type and number: type Pad with id 12 gives "Pad#12".
std::string Name(KVOSpecFeature* f) {
  std::string alias = f->GetAlias().str();
  return alias.empty() ? std::string(f->GetType()) + "#" + std::to_string(f->GetId()) : alias;
}

// Each line starts with its depth, and the indentation stops growing past kIndentCap levels: a deep
// chain then prints in the size of the part, not in the square of its depth.
constexpr int kIndentCap = 10;

void PrintTree(KVOSpecFeature* root, std::ostream& out) {
  struct Item {
    KVOSpecFeature* feature;
    int depth;
  };
  // An explicit stack takes the place of recursion, so a very deep chain of features cannot
  // exhaust the call stack.
  std::vector<Item> stack{{root, 0}};
  while (!stack.empty()) {
    Item item = stack.back();
    stack.pop_back();
    KVOSpecFeature* f = item.feature;
    // Depth 3 is indented by 6 spaces, while depths 10 and 12 both get 20; the number in front
    // still tells them apart.
    out << std::setw(3) << item.depth << ' ' << std::string(2 * std::min(item.depth, kIndentCap), ' ')
        << Name(f) << " [" << f->GetType() << "] " << (f->IsActive() ? "active" : "inactive") << ", "
        << (f->IsUpToDate() ? "up to date" : "to update") << "\n";
    const auto& children = f->GetChildren();
    // Children are pushed last to first so that the first is popped next, and its whole subtree is
    // printed before its sibling.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, item.depth + 1});
  }
}

// Records the features in the order their update events come.
class UpdateListener : public KVOEventSubscriber {
 public:
  // A publisher that is no feature is passed over. A feature that sends the event twice is listed
  // and counted twice.
  void OnUpdate(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback) {
    if (KVOSpecFeature* f = KVOSpecFeature::From(static_cast<KVOBaseUnknown*>(publisher)))
      updated.push_back(f);
  }
  std::vector<KVOSpecFeature*> updated;
};
}  // namespace

int KVOHostRunPartReport(const char* fileOrNull, const char* saveToOrNull) {
  return KVOHostRunPartReport(fileOrNull, saveToOrNull, std::cout, std::cerr);
}

int KVOHostRunPartReport(const char* fileOrNull, const char* saveToOrNull, std::ostream& out,
                         std::ostream& err) {
  KVODocument* doc = nullptr;
  if (fileOrNull) {
    std::string error;
    if (FAILED(KVODocument::Open(fileOrNull, &doc, error))) {
      err << "halvorn: " << error << "\n";
      return 1;
    }
  } else {
    // BuildSample reports failure by throwing, unlike Open, so both ways are turned into the same
    // return value of 1.
    try {
      doc = KVOPartBuilder::BuildSample();
    } catch (const std::exception& e) {
      err << "halvorn: the sample part cannot be built: " << e.what() << "\n";
      return 1;
    }
  }
  int code = 0;
  {
    KVOSpecFeature* part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
    out << "Document " << (fileOrNull ? fileOrNull : "(sample part)") << " [" << doc->GetKind() << "]\n";
    if (!part) {
      out << "  no part\n";
    } else {
      PrintTree(part, out);
      // The callbacks must be in place before Update, or its events go unrecorded. The handle's
      // scope ends before the document is released.
      KVOClassHandle<UpdateListener> listener(new UpdateListener);
      for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
        listener->AddCallback(static_cast<KVOISpecObject*>(f), KVOSpecNewEvents::UpdateEvent(),
                              KVO_CALLBACK_METHOD(UpdateListener::OnUpdate));
      KVOTry {
        part->Update();
      }
      // An update error does not end the report: the features updated until then are still listed,
      // and the document is still saved if asked.
      KVOCatch(KVOError, error) {
        code = 2;
        err << "halvorn: " << error->GetMessageText().str() << "\n";
        error->Flush();
      }
      KVOEndTry;
      out << "Update computed " << listener->updated.size() << " feature(s):\n";
      for (KVOSpecFeature* f : listener->updated) out << "  " << Name(f) << " [" << f->GetType() << "]\n";
    }
    if (saveToOrNull) {
      std::string error;
      if (FAILED(doc->Save(saveToOrNull, error))) {
        err << "halvorn: " << error << "\n";
        // An earlier update error keeps its 2; a failed save gives 3 only when nothing failed
        // before it.
        if (!code) code = 3;
      } else {
        out << "Saved to " << saveToOrNull << "\n";
      }
    }
  }
  doc->Release();
  return code;
}
