/*
 * Carries documents over a restart of their session as text. Keep writes each one down with its
 * init context, Rebuild opens new documents from those texts and hands the contexts back, and
 * Restore lets documents restore themselves inside the session's warm start.
 */
#include "KVOWarmStart.h"

#include <utility>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVODocumentWriter.h"
#include "KVOError.h"
#include "KVOIOmbRestore.h"
#include "KVOISpecObject.h"
#include "KVOIWSDocInitContext.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

HRESULT KVOWarmStart::Keep(KVODocument* document, std::string& error) {
  if (!document) return E_INVALIDARG;
  Kept kept;
  kept.name = document->GetDisplayName();
  kept.file = document->GetStorageName();
  try {
    kept.text = KVODocumentWriter::WriteText(*document);
  } catch (const std::exception& e) {
    error = kept.name + ": cannot be kept (" + e.what() + ")";
    return E_FAIL;
  }
  if (KVOIWSDocInitContext_var context = static_cast<KVOIProviders*>(document))
    kept.hasContext = SUCCEEDED(context->GetInitContext(kept.context));
  // Reached only once the text was written, so a document that failed is not in the list. A
  // missing context does not stop it.
  _kept.push_back(std::move(kept));
  return S_OK;
}

std::vector<KVOWarmStart::Rebuilt> KVOWarmStart::Rebuild() {
  std::vector<Rebuilt> rebuilt;
  // The exchange empties the list before the walk, so a second Rebuild answers nothing.
  for (const Kept& kept : std::exchange(_kept, {})) {
    // The entry is added before opening, so a document that cannot be opened still has its place,
    // with its name and error.
    Rebuilt& r = rebuilt.emplace_back();
    r.name = kept.name;
    KVODocument* made = nullptr;
    if (FAILED(KVODocument::OpenText(kept.text, kept.file, kept.name, &made, r.error))) continue;
    r.document.Attach(made);  // handed over with one reference
    if (!kept.hasContext) continue;
    if (KVOIWSDocInitContext_var context = static_cast<KVOIProviders*>(made)) {
      r.contextHandedBack = true;
      r.context = kept.context;
      r.contextAnswer = context->SetInitContext(kept.context);
    }
  }
  return rebuilt;
}

std::vector<HRESULT> KVOWarmStart::Restore(const std::vector<KVODocument*>& documents,
                                           std::vector<std::string>& errors) {
  // The features of all documents are collected first because the session is given them in one
  // list, before any document is restored.
  KVOListValKVOBaseUnknown_var features;
  for (KVODocument* d : documents)
    if (KVOSpecContainer* spec = d ? d->GetSpecContainerImpl() : nullptr)
      for (KVOSpecFeature* f : spec->AllFeatures())
        features.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  KVOSession* session = KVOSession::GetPtrSession();
  session->BeginWarmStart(features);
  // Ends the warm start on every way out, exceptions included.
  KVOCallOnExit end([session] { session->EndWarmStart(); });
  std::vector<HRESULT> answers;
  // Errors and answers both run parallel to documents: with three documents of which the second is
  // null, answers[1] is E_NOINTERFACE and errors[1] stays empty.
  errors.assign(documents.size(), std::string());
  for (size_t i = 0; i < documents.size(); ++i) {
    KVOIOmbRestore_var restore(documents[i] ? static_cast<KVOIProviders*>(documents[i]) : nullptr);
    if (!restore) {
      answers.push_back(E_NOINTERFACE);
      continue;
    }
    try {
      answers.push_back(restore->Restore(1, nullptr));
    } catch (...) {
      // An exception fails this document only; the loop goes on with the next.
      KVODescribeCurrentException(errors[i]);
      answers.push_back(E_FAIL);
    }
  }
  return answers;
}
