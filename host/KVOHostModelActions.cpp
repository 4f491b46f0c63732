/*
 * Registers the script actions that reorder, publish, unpublish, set the in-work object and
 * featurize a face. Each action turns its path names into a feature through one shared lambda,
 * finds what it needs from there, such as the part that holds the feature, and calls the modeler's
 * services. Errors go back through the error string and results to the output stream. Publish and
 * unpublish also share the search for a publication and the refresh of the part graph.
 */
#include "KVOHostModelActions.h"

#include <cstdlib>
#include <ostream>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVODocument.h"
#include "KVODruServicesAccess.h"
#include "KVOGofInWorkObjectServices.h"
#include "KVOHostScript.h"
#include "KVOIDocumentEdit.h"
#include "KVOIDruReorderOperation.h"
#include "KVOIGeometricalElement.h"
#include "KVOILinkableObject.h"
#include "KVOIPrtManagement.h"
#include "KVOISpecImportManager.h"
#include "KVOMfModel.h"
#include "KVOPathElement.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
using Args = const std::vector<std::string>&;

// The separator goes before each name but the first, so children A, B and C give "A, B, C" and no
// children give an empty string.
std::string Children(KVOSpecFeature* f) {
  std::string text;
  for (KVOSpecFeature* c : f->GetChildren()) text += (text.empty() ? "" : ", ") + c->GetMessageName();
  return text;
}

// The publication of that name under the part's public containers, or null.
KVOSpecFeature* PublicationOf(KVOSpecFeature* part, const std::string& name,
                              KVOSpecFeature** publicContainer) {
  // Every public container is searched, not just the first. When publicContainer is given and
  // points to null, it receives the first container met even if no publication matches, so one
  // call answers both whether the name is taken and where a new publication can go.
  for (KVOSpecFeature* c : part->GetChildren()) {
    if (std::string(c->GetType()) != "PrdPublicContainer") continue;
    if (publicContainer && !*publicContainer) *publicContainer = c;
    for (KVOSpecFeature* p : c->GetChildren())
      if (p->GetAlias().str() == name) return p;
  }
  return nullptr;
}

// The document's windows show what its part publishes once its part graph is refreshed.
void RefreshPartGraph(KVOSpecFeature* part, std::ostream& out) {
  // Each step yields null when the one before it did, so a part without a reachable document skips
  // the refresh without a word. A failed refresh only prints a line: the publication has changed
  // by then, and the action still succeeds.
  KVOILinkableObject_var linkable(static_cast<KVOISpecObject*>(part));
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  KVOIDocumentEdit_var edit(static_cast<KVOBaseUnknown*>(document));
  if (edit && FAILED(edit->RefreshPartGraph())) out << "  the part graph was not refreshed\n";
}
}  // namespace

void KVOHostModelActions::Add(KVOHostScript& script, std::ostream& out, KVOHostCCPActions::Resolve resolve,
                              KVOHostCCPActions::Text text) {
  // The feature at the leaf of the path the names give, with that path; null with the reason.
  auto feature = [resolve](const std::string& names, KVOClassHandle<KVOPathElement>& path,
                           std::string& error) {
    // A null result has two causes: resolve failed and set the error itself, or the path is good
    // but its leaf is no feature. The caller owns the path handle, which keeps the path available
    // after the lookup; featurize extends it.
    path.Attach(resolve(names, error));
    KVOSpecFeature* f = path ? KVOSpecFeature::From(path->GetLeafElement()) : nullptr;
    if (path && !f) error = names + " is no feature";
    return f;
  };

  script.AddAction(
      "reorder", "reorder PATH after|before|inside PATH",
      "moves the feature after or before another, or inside a body, set or the part, as the modeler allows",
      3, 3, [&out, feature](Args a, std::string& error) {
        // The index of the word is cast to KVODruReorderPosition below, so this list must stay in
        // the order of that enumeration: "before" gives 1.
        const std::vector<std::string> positions{"after", "before", "inside"};
        int position = 0;
        while (position < 3 && positions[position] != a[1]) ++position;
        if (position == 3) {
          error = "a feature moves after, before or inside another, not '" + a[1] + "'";
          return false;
        }
        KVOClassHandle<KVOPathElement> movedPath, destinationPath;
        KVOSpecFeature* moved = feature(a[0], movedPath, error);
        // The destination is resolved only once the first feature was found, so the error for the
        // first path is not overwritten.
        KVOSpecFeature* destination = moved ? feature(a[2], destinationPath, error) : nullptr;
        if (!destination) return false;
        KVOIDruReorderOperation* raw = nullptr;
        KVODruServicesAccess::CreateDruReorderOperation(raw);
        KVOIDruReorderOperation_var reorder(raw);
        raw->Release();  // the handle holds its own
        KVOListValKVOBaseUnknown_var objects;
        objects.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(moved)));
        // The chain stops at the first failure, so Move runs only on an operation that has been
        // started and has accepted both the objects and the destination.
        const bool done = SUCCEEDED(reorder->Start()) && SUCCEEDED(reorder->SetObjectsToMove(objects)) &&
                          SUCCEEDED(reorder->SetDestination(static_cast<KVOISpecObject*>(destination),
                                                            static_cast<KVODruReorderPosition>(position))) &&
                          SUCCEEDED(reorder->Move());
        // End is called on success and on failure alike, before the outcome is examined, so that
        // no return leaves the operation open.
        reorder->End();
        if (!done) {
          error = "the modeler does not move " + a[0] + " " + a[1] + " " + a[2];
          return false;
        }
        // The father is read after the move, so the line shows the new parent with its children in
        // their new order, as in "Moved B after A: Body holds A, B".
        KVOSpecFeature* father = moved->GetFatherFeature();
        out << "Moved " << moved->GetMessageName() << " " << a[1] << " " << destination->GetMessageName()
            << ": " << father->GetMessageName() << " holds " << Children(father) << "\n";
        return true;
      });

  script.AddAction(
      "publish", "publish NAME PATH",
      "publishes the feature under NAME from its part, as the part's product shows it, and refreshes the "
      "part's graph",
      2, 2, [&out, feature](Args a, std::string& error) {
        KVOClassHandle<KVOPathElement> path;
        KVOSpecFeature* f = feature(a[1], path, error);
        if (!f) return false;
        KVOSpecFeature* part = KVOMfModel::FindPart(f);
        KVOSpecFeature* publications = nullptr;
        // A null part is tested first, as PublicationOf reads its children. The same call refuses
        // a name already in use and leaves the existing container, if there is one, in
        // publications.
        if (!part || PublicationOf(part, a[0], &publications)) {
          error = part ? "the part publishes " + a[0] + " already" : a[1] + " is in no part";
          return false;
        }
        KVOSpecContainer* container = part->GetContainer();
        // The container is created only for the first publication of a part; later ones are added
        // to the container found above.
        if (!publications) {
          publications = container->CreateFeature("PrdPublicContainer", "Publications");
          part->AddChild(publications, 0);
        }
        KVOSpecFeature* publication = container->CreateFeature("PrdPublication", a[0].c_str());
        // The publication is a feature of its own that refers to f through its Published
        // attribute, so f keeps its place in the tree.
        if (!publication || FAILED(publications->AddChild(publication, 0)) ||
            FAILED(publication->SetFeatureAttr("Published", f))) {
          error = "the part cannot publish " + a[1];
          return false;
        }
        out << "Published " << f->GetMessageName() << " as " << a[0] << "\n";
        RefreshPartGraph(part, out);
        return true;
      });

  script.AddAction(
      "unpublish", "unpublish NAME PATH",
      "takes the publication of that name back from the part of the feature at PATH, and refreshes the "
      "part's graph",
      2, 2, [&out, feature](Args a, std::string& error) {
        KVOClassHandle<KVOPathElement> path;
        KVOSpecFeature* f = feature(a[1], path, error);
        KVOSpecFeature* part = f ? KVOMfModel::FindPart(f) : nullptr;
        KVOSpecFeature* publication = part ? PublicationOf(part, a[0], nullptr) : nullptr;
        if (!publication) {
          // With f null, the lambda has already given the reason, which must not be replaced. A
          // feature that is in no part gets this same message.
          if (f) error = "the part publishes no " + a[0];
          return false;
        }
        // Only the publication is taken out of its father; the public container stays, even when
        // empty, and a later publish uses it again.
        publication->GetFatherFeature()->RemoveChild(static_cast<KVOISpecObject*>(publication));
        out << "Unpublished " << a[0] << "\n";
        RefreshPartGraph(part, out);
        return true;
      });

  script.AddAction(
      "inwork", "inwork PATH", "makes the in-work object of the feature the part's current feature", 1, 1,
      [&out, feature](Args a, std::string& error) {
        KVOClassHandle<KVOPathElement> path;
        KVOSpecFeature* f = feature(a[0], path, error);
        if (!f) return false;
        KVOISpecObject_var inWork;
        KVOIPrtManagement_var part(static_cast<KVOISpecObject*>(KVOMfModel::FindPart(f)));
        // FindInWorkObject fills inWork, so it has to come before SetCurrentFeature in the chain.
        // A feature outside a part, and a part that refuses the object, end in the same error.
        if (FAILED(KVOGofInWorkObjectServices::FindInWorkObject(static_cast<KVOISpecObject*>(f), inWork)) ||
            !part || FAILED(part->SetCurrentFeature(inWork.get()))) {
          error = a[0] + " has no in-work object";
          return false;
        }
        out << "In work: " << KVOSpecFeature::From(inWork.get())->GetMessageName() << "\n";
        return true;
      });

  script.AddAction(
      "featurize", "featurize PATH N",
      "turns face N of the feature's result into the face feature that designates it, through its part's "
      "import manager",
      2, 2, [&out, feature, text](Args a, std::string& error) {
        KVOClassHandle<KVOPathElement> path;
        KVOSpecFeature* f = feature(a[0], path, error);
        if (!f) return false;
        KVOBody_var result(f->GetResult());
        KVOListValKVOBaseUnknown_var faces;
        // Without a result the list stays empty, so each face number is refused below and the
        // message adds that the feature needs an update.
        if (result) result->GetAllCells(faces, 2);
        // atoi gives 0 for a word that does not begin with a number, which the lower bound
        // refuses. Faces are numbered from 1 like the list: with 6 faces, 1 and 6 pass, 0 and 7 do
        // not.
        const int n = std::atoi(a[1].c_str());
        if (n < 1 || n > faces.Size()) {
          error =
              f->GetMessageName() + " has no face " + a[1] + (result ? "" : " (it has no result: update it)");
          return false;
        }
        // The face is decoded relative to the feature whose result holds it, which gives the
        // access object that can end a path.
        KVOIBRepAccess_var face =
            KVOBRepDecode(faces[n].get(), KVOIGeometricalElement_var(static_cast<KVOISpecObject*>(f)).get());
        KVOISpecImportManager_var manager(static_cast<KVOISpecObject*>(KVOMfModel::FindPart(f)));
        if (!face || !manager) {
          error = "face " + a[1] + " of " + f->GetMessageName() + " cannot be featurized";
          return false;
        }
        // The path now runs through the feature to the face, and this longer path is what
        // Featurize receives. It is also the one compared in IsFeaturized below, so it must not
        // change in between.
        path->AddChildElement(face.get());
        KVOClassHandle<KVOPathElement> featurized;
        // Attach takes over the reference of the returned path, and a null return means that the
        // manager refused the face.
        featurized.Attach(manager->Featurize(path.get(), MfFunctionalFeaturization, 0, nullptr, nullptr));
        if (!featurized) {
          error = "face " + a[1] + " of " + f->GetMessageName() + " cannot be featurized";
          return false;
        }
        out << "Featurized face " << a[1] << " of " << f->GetMessageName() << ": " << text(featurized.get())
            << (manager->IsFeaturized(featurized.get(), path.get()) ? " (a featurization)" : "") << "\n";
        return true;
      });
}
