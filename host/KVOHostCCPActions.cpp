#include "KVOHostCCPActions.h"

#include <memory>
#include <ostream>
#include <vector>

#include "KVOCCP_Actor.h"
#include "KVOFrmDragSession.h"
#include "KVOFrmEditor.h"
#include "KVOHostScript.h"

namespace {
using Args = const std::vector<std::string>&;

const char* EffectName(unsigned long effect) {
  return effect == KVOFrmDropTarget::EffectCopy   ? "copy"
         : effect == KVOFrmDropTarget::EffectNone ? "none"
                                                  : "move";
}
}  // namespace

void KVOHostCCPActions::Add(KVOHostScript& script, std::ostream& out, std::function<KVOFrmEditor*()> current,
                            Resolve resolve, Text text) {
  // The drag under way, with the editor it runs in; it goes with the script.
  auto drag = std::make_shared<std::unique_ptr<KVOFrmDragSession>>();
  auto editorOrError = [current](std::string& error) {
    KVOFrmEditor* editor = current();
    if (!editor) error = "no document is open";
    return editor;
  };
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
            error = !refusal.str().empty() ? "refused: " + refusal.str()
                    : cut                  ? "nothing selected can be cut"
                                           : "nothing is selected to copy";
            return false;
          }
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
  script.AddAction("drag", "drag start PATH | drag over PATH [control] | drag drop | drag cancel",
                   "starts a drag on PATH, passes over PATH (with the control key held), drops on the path "
                   "passed over last "
                   "or cancels",
                   1, 3, [&out, editorOrError, resolved, text, drag](Args a, std::string& error) {
                     const std::string& step = a[0];
                     KVOFrmEditor* editor = editorOrError(error);
                     if (!editor) return false;
                     if (step == "start" && a.size() == 2) {
                       KVOClassHandle<KVOPathElement> from = resolved(a[1], error);
                       if (!from) return false;
                       auto session = std::make_unique<KVOFrmDragSession>(editor);
                       if (FAILED(session->Start(*from.get()))) {
                         error = "no drag can start on " + a[1];
                         return false;
                       }
                       *drag = std::move(session);
                       out << "Drag started on " << a[1] << "\n";
                       return true;
                     }
                     if (!*drag || !(*drag)->IsUnderWay()) {
                       error = "no drag is under way";
                       return false;
                     }
                     if (step == "over" && (a.size() == 2 || (a.size() == 3 && a[2] == "control"))) {
                       KVOClassHandle<KVOPathElement> over = resolved(a[1], error);
                       if (!over) return false;
                       unsigned long effect = 0;
                       unsigned long keys =
                           a.size() == 3 ? static_cast<unsigned long>(KVOFrmDropTarget::KeyControl) : 0ul;
                       if (FAILED((*drag)->Over(*over.get(), effect, keys))) {
                         error = "the drop target refused the pass over " + a[1];
                         return false;
                       }
                       out << "Over " << a[1] << ": effect " << EffectName(effect) << "\n";
                       return true;
                     }
                     if (step == "drop" && a.size() == 1) {
                       KVOFrmDropTarget* target = editor->GetDropTarget();
                       KVOClassHandle<KVOPathElement> on(target ? target->GetCurrentDropPath() : nullptr);
                       unsigned long effect = 0;
                       HRESULT hr = (*drag)->Drop(effect);
                       drag->reset();
                       out << "Dropped on " << (on ? text(on.get()) : std::string("nothing")) << ": effect "
                           << EffectName(effect) << "\n";
                       if (FAILED(hr)) error = "the drop changed nothing";
                       return SUCCEEDED(hr);
                     }
                     if (step == "cancel" && a.size() == 1) {
                       (*drag)->Cancel();
                       drag->reset();
                       out << "Drag cancelled\n";
                       return true;
                     }
                     error = "no drag step '" + step + "' with these words";
                     return false;
                   });
}
