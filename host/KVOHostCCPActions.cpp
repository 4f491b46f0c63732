/*
 * Registers the script actions for cut, copy, paste and drag on whichever editor is current when
 * an action runs. Each action asks for the editor first and fails without one, then reports what
 * it did through the caller's text function. Cut, copy and paste build an actor that lasts for one
 * action. A drag spans several actions, so its session is shared between them: start creates it,
 * over can run repeatedly, and drop or cancel ends it.
 */
#include "KVOHostCCPActions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "KVOCCP_Actor.h"
#include "KVOFrmDragSession.h"
#include "KVOFrmEditor.h"
#include "KVOGraphicElementIntersection.h"
#include "KVOGraphicElementNormale.h"
#include "KVOGraphicPathElement.h"
#include "KVOHostScript.h"
#include "KVOUdfInstantiationError.h"

namespace {
using Args = const std::vector<std::string>&;

// The path passed over as a pick gives it: PATH, then what is optional in any order: "control", "at" and
// the point where the pick met it, "normal" and the surface's normal there.
template <class Resolved>
KVOClassHandle<KVOGraphicPathElement> Picked(Args a, Resolved resolved, std::string& error) {
  // a[0] is the step word, so the path is a[1] and the options begin at a[2]. A path that does not
  // resolve returns a null handle with the error already set by resolved.
  KVOClassHandle<KVOPathElement> names = resolved(a[1], error);
  if (!names) return KVOClassHandle<KVOGraphicPathElement>();
  KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
  // The elements are copied into a graphic path because that is the type that takes the
  // intersection and the normal set below. They are numbered from 1 to GetSize() inclusive.
  for (int i = 1; i <= names->GetSize(); ++i) path->AddChildElement(names->GetElement(i));
  // For "over P at 1 2 3 control", i is 2 at "at", the numbers are a[3] to a[5], the i += 3 below
  // moves to 5 and the loop's own step lands on "control" at 6.
  for (size_t i = 2; i < a.size(); ++i) {
    if (a[i] == "control") continue;
    float xyz[3];
    // Both words need three more words after them; with fewer, read is false from the start and no
    // number is parsed.
    bool read = (a[i] == "at" || a[i] == "normal") && i + 3 < a.size();
    for (size_t k = 0; read && k < 3; ++k) {
      const char* text = a[i + 1 + k].c_str();
      char* end = nullptr;
      xyz[k] = std::strtof(text, &end);
      // The whole word has to be a number: "1.5x" stops before its end and an empty word consumes
      // nothing, so both are refused. The first bad word ends the loop, and xyz is used only when
      // all three were read.
      read = end != text && *end == 0;
    }
    if (!read) {
      error = "drag over takes control, at X Y Z and normal X Y Z after the path, not '" + a[i] + "'";
      return KVOClassHandle<KVOGraphicPathElement>();
    }
    if (a[i] == "at")
      path->SetIntersection(new KVOGraphicElementIntersection(xyz[0], xyz[1], xyz[2]));
    else
      path->SetNormal(new KVOGraphicElementNormale(xyz[0], xyz[1], xyz[2]));
    i += 3;
  }
  return path;
}

// Whatever is neither copy nor none reads as "move", so a new effect value needs its own case
// here.
const char* EffectName(unsigned long effect) {
  return effect == KVOFrmDropTarget::EffectCopy   ? "copy"
         : effect == KVOFrmDropTarget::EffectNone ? "none"
                                                  : "move";
}
}  // namespace

// The actions keep a reference to out, which must outlive them, and their own copies of current,
// resolve and text.
void KVOHostCCPActions::Add(KVOHostScript& script, std::ostream& out, std::function<KVOFrmEditor*()> current,
                            Resolve resolve, Text text) {
  // The drag under way, with the editor it runs in; it goes with the script.
  auto drag = std::make_shared<std::unique_ptr<KVOFrmDragSession>>();
  // The editor is asked for at each run and not kept, so an action follows a change of the current
  // document.
  auto editorOrError = [current](std::string& error) {
    KVOFrmEditor* editor = current();
    if (!editor) error = "no document is open";
    return editor;
  };
  // Attach takes over the one reference that resolve returns; assigning the pointer in a way that
  // adds a reference would leak the path.
  auto resolved = [resolve](const std::string& names, std::string& error) {
    KVOClassHandle<KVOPathElement> path;
    path.Attach(resolve(names, error));
    return path;
  };

  for (bool cut : {false, true})
    script.AddAction(
        cut ? "cut" : "copy", cut ? "cut" : "copy",
        cut ? "copies the selection to the clipboard and deletes it, when both are allowed"
            : "copies the selection to the clipboard, where it stays until the next copy, when it may be "
              "copied",
        0, 0, [&out, editorOrError, text, cut](Args, std::string& error) {
          KVOFrmEditor* editor = editorOrError(error);
          if (!editor) return false;
          KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, editor);
          KVOUnicodeString refusal;
          int removed = 0;
          if (FAILED(cut ? actor.Cut(&refusal, &removed) : actor.Copy(&refusal))) {
            // The actor's own refusal text comes first; the fixed messages serve only when it gave
            // none.
            error = !refusal.str().empty() ? "refused: " + refusal.str()
                    : cut                  ? "nothing selected can be cut"
                                           : "nothing is selected to copy";
            return false;
          }
          // The list is reached through a pointer the actor gives, so it is read while the actor
          // still exists. It holds what went to the clipboard, whereas removed counts the features
          // deleted, and the two numbers can differ.
          const KVOListValKVOBaseUnknown_var& copied = *actor.GetObjectCSO();
          out << (cut ? "Cut " : "Copied ") << copied.Size() << " element(s):";
          for (int i = 1; i <= copied.Size(); ++i) out << " " << text(copied[i].get());
          if (cut) out << " (" << removed << " feature(s) deleted)";
          out << "\n";
          return true;
        });
  script.AddAction(
      "paste", "paste [PATH]",
      "pastes the clipboard under the feature at PATH (or its body or set), or where the editor says a paste "
      "goes: the last selected path in a part, else the UI-active path",
      0, 1, [&out, editorOrError, resolved, text](Args a, std::string& error) {
        KVOFrmEditor* editor = editorOrError(error);
        if (!editor) return false;
        KVOClassHandle<KVOPathElement> target;
        // Without a PATH the target stays null, and that is what selects the Paste overload in
        // which the editor decides the place. A PATH that does not resolve stops here, so it never
        // falls back to the editor's choice.
        if (!a.empty() && !(target = resolved(a[0], error))) return false;
        KVOListValKVOBaseUnknown_var pasted;
        KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, editor);
        if (FAILED(target ? actor.Paste(*target.get(), &pasted) : actor.Paste(&pasted))) {
          error = "nothing on the clipboard can be pasted " +
                  (a.empty() ? std::string("there") : "under " + a[0]);
          return false;
        }
        out << "Pasted " << pasted.Size() << " element(s):";
        for (int i = 1; i <= pasted.Size(); ++i) out << " " << text(pasted[i].get());
        out << "\n";
        return true;
      });
  script.AddAction("drag",
                   "drag start PATH | drag over PATH [control] [at X Y Z [normal X Y Z]] | drag drop | drag "
                   "cancel",
                   "starts a drag on PATH, passes over PATH (with the control key held, met at a point with "
                   "the surface's normal there), drops on the path passed over last or cancels",
                   1, 11, [&out, editorOrError, resolved, text, drag](Args a, std::string& error) {
                     const std::string& step = a[0];
                     KVOFrmEditor* editor = editorOrError(error);
                     if (!editor) return false;
                     if (step == "start" && a.size() == 2) {
                       KVOClassHandle<KVOPathElement> from = resolved(a[1], error);
                       if (!from) return false;
                       // The session stays local until Start succeeds, so a failed start leaves an
                       // earlier drag as it was. A successful one replaces it.
                       auto session = std::make_unique<KVOFrmDragSession>(editor);
                       if (FAILED(session->Start(*from.get()))) {
                         error = "no drag can start on " + a[1];
                         return false;
                       }
                       *drag = std::move(session);
                       out << "Drag started on " << a[1] << "\n";
                       return true;
                     }
                     // The steps below need a live session. This test comes before the words are
                     // checked, so a misspelt step, or a start with the wrong number of words,
                     // also gets this error when no drag is under way.
                     if (!*drag || !(*drag)->IsUnderWay()) {
                       error = "no drag is under way";
                       return false;
                     }
                     if (step == "over") {
                       KVOClassHandle<KVOGraphicPathElement> over = Picked(a, resolved, error);
                       if (!over) return false;
                       unsigned long effect = 0;
                       // Picked skips the word "control" because it is no part of the path; here
                       // it becomes the key state given to the drop target.
                       const bool control = std::find(a.begin(), a.end(), "control") != a.end();
                       unsigned long keys =
                           control ? static_cast<unsigned long>(KVOFrmDropTarget::KeyControl) : 0ul;
                       if (FAILED((*drag)->Over(*over.get(), effect, keys))) {
                         error = "the drop target refused the pass over " + a[1];
                         return false;
                       }
                       out << "Over " << a[1] << ": effect " << EffectName(effect) << "\n";
                       return true;
                     }
                     if (step == "drop" && a.size() == 1) {
                       KVOFrmDropTarget* target = editor->GetDropTarget();
                       // The drop path is read before the drop, while the target still has it as
                       // its current one. It stays null when the editor has no drop target or
                       // nothing was passed over, and is then printed as "nothing".
                       KVOClassHandle<KVOPathElement> on(target ? target->GetCurrentDropPath() : nullptr);
                       unsigned long effect = 0;
                       // The displays pile up over the whole run, so their number before the drop
                       // marks where this drop's own begin: with 2 before and 3 after, only index
                       // 2 is printed.
                       const size_t shown = KVOUdfInstantiationError::GetDisplays().size();
                       HRESULT hr = (*drag)->Drop(effect);
                       // The session goes whatever the result, so a failed drop also ends the drag
                       // and the next one needs a new start.
                       drag->reset();
                       out << "Dropped on " << (on ? text(on.get()) : std::string("nothing")) << ": effect "
                           << EffectName(effect) << "\n";
                       // What the drop refused, as the error box showed it.
                       const std::vector<std::string>& displays = KVOUdfInstantiationError::GetDisplays();
                       for (size_t i = shown; i < displays.size(); ++i)
                         out << "  refused: " << displays[i] << "\n";
                       // The target, the effect and the refusals are already printed by now, so a
                       // failed drop still shows why it failed.
                       if (FAILED(hr)) error = "the drop changed nothing";
                       return SUCCEEDED(hr);
                     }
                     if (step == "cancel" && a.size() == 1) {
                       (*drag)->Cancel();
                       drag->reset();
                       out << "Drag cancelled\n";
                       return true;
                     }
                     // Reached only while a drag is under way, for an unknown step or a known one
                     // with the wrong number of words. The drag itself goes on.
                     error = "no drag step '" + step + "' with these words";
                     return false;
                   });
}
