// The "headers" report: the update header, a model header and a check header of the document's part,
// made the first time it is asked for, with their availability and check state and whether the
// editor's header manager is waiting for the next idle moment to refresh them.
#include <ostream>

#include "KVOFrmEditor.h"
#include "KVOHalvornReport.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOQXUpdateHeader.h"
#include "KVOZOLTCmdHeaderManager.h"
#include "KVOZOLTModelHeader.h"
#include "KVOZOLTModifyModel.h"
#include "KVOZukCheckHeader.h"

namespace {
const char* const kModelHeader = "ModelHeader";
// Available while the current feature lies in a body.
constexpr int kModelType = 0;
const char* const kCheckHeader = "KVOOnlyCurrentSolidMode";
constexpr int kCheckType = 5;

template <class Header>
Header* Find(const char* name) {
  KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(name, 0);
  return header && header->IsAKindOf(Header::MetaObject()) ? static_cast<Header*>(header) : nullptr;
}

const char* Availability(KVOCommandHeader* header) {
  return header->IsAvailable() ? "available" : "unavailable";
}

bool ReportHeaders(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                   std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOIZOLTCmdHeaderManager_var manager(editor);
  if (!manager) {
    error = "no editor is current";
    return false;
  }
  // Made once; the frame keeps what is made while it runs.
  KVOQXUpdateHeader* update = KVOQXUpdateHeader::GetUpdateHeader();
  if (!update) {
    update = new KVOQXUpdateHeader("UpdateHeader", "KVOHalvorn", "KVOPrtUpdateCom", nullptr, 1);
    update->SetUpdatedObject(part.get());
  }
  KVOZOLTModelHeader* model = Find<KVOZOLTModelHeader>(kModelHeader);
  if (!model) {
    model = new KVOZOLTModelHeader(kModelHeader, "KVOHalvorn", "KVOPrtUpdateCom", nullptr, kModelType);
    manager->SetPart(KVOBaseUnknown_var(part.get()));
  }
  KVOZukCheckHeader* check = Find<KVOZukCheckHeader>(kCheckHeader);
  if (!check) check = new KVOZukCheckHeader(kCheckHeader, kCheckType);

  out << "UpdateHeader: " << Availability(update) << ", following "
      << KVOHalvornReport::AliasOf(update->GetUpdatedObject()) << "\n";
  out << kModelHeader << " (type " << model->GetType() << "): " << Availability(model) << "\n";
  out << kCheckHeader << " (type " << check->GetType() << "): " << Availability(check) << ", "
      << (check->IsChecked() ? "checked" : "unchecked") << "\n";
  auto* impl = KVOImplAs<KVOZOLTCmdHeaderManager>(manager.get());
  const KVOZOLTModifyModel& state = impl->GetLastState();
  out << "header manager: " << (impl->IsOutOfDate() ? "out of date" : "up to date") << ", record";
  for (int i = 0; i < KVOZOLTModifyModel::FieldCount; ++i)
    out << (i == KVOZOLTModifyModel::FatherMainBody ? " / " : " ") << state.Get(KVOZOLTModifyModel::Field(i));
  out << "\n";
  return true;
}

const KVOHalvornReport kHeaders("headers", "headers", &ReportHeaders);
}  // namespace
