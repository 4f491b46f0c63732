/*
 * Shows a panel with two text fields, one for the moved element and one for its location, worded
 * according to the operation. The constructor turns the operation's name into an enum value, and
 * that value then indexes the table of title keys. The widgets are made by InitPanel, so it has to
 * run before location lines can be added.
 */
#include "KVOPrtMergFeat.h"

#include "KVODlgCheckButton.h"
#include "KVODlgEditor.h"
#include "KVODlgLabel.h"
#include "KVOEnv.h"
#include "KVOInsertPanelFields.h"
#include "KVOMsgCatalog.h"

KVO_IMPLEMENT_CLASS(KVOPrtMergFeat, Implementation, KVOFrmDialog)

namespace {
constexpr unsigned int kCheckStyle = 16;
const char* const kCatalog = "KVOPrtMergFeat";

// The operation names and the title key of each operation, by its value.
const struct {
  const char* name;
  const char* titleKey;
} kOperations[] = {{"", "PanErrTitle.Title"},
                   {"ASSEMBLE", "PanErrTitleASS.Title"},
                   {"INTERSECT", "PanErrTitleINT.Title"},
                   {"REMOVE", "PanErrTitleRMV.Title"},
                   {"ADD", "PanErrTitleADD.Title"}};

// The search starts at Assemble, which leaves the empty name of entry 0 out of the comparison.
// "REMOVE" matches at 3; "remove" matches nothing and gives None.
KVOPrtMergFeat::OpInt OperationOf(const KVOString& name) {
  for (int op = KVOPrtMergFeat::Assemble; op <= KVOPrtMergFeat::Add; ++op)
    if (name.str() == kOperations[op].name) return static_cast<KVOPrtMergFeat::OpInt>(op);
  return KVOPrtMergFeat::None;
}
}  // namespace

KVOPrtMergFeat::KVOPrtMergFeat(const KVOString& operation)
    : KVOFrmDialog("Insert", KVOInsertPanelStyle), _operation(OperationOf(operation)) {}

KVOPrtMergFeat::~KVOPrtMergFeat() = default;

void KVOPrtMergFeat::InitPanel(const KVOUnicodeString& movedElement, int flag) {
  KVOMsgCatalog catalog;
  // The enum value is the row number, so the table must keep the enum's order: Add is 4 and picks
  // "PanErrTitleADD.Title".
  const char* titleKey = kOperations[_operation].titleKey;
  const bool loaded = SUCCEEDED(catalog.LoadMsgCatalog(kCatalog));
  if (loaded) SetTitle(catalog.GetCatalogMsg(titleKey));
  auto* label = new KVODlgLabel(this, "labReo");
  label->SetGridConstraints(0, 0, 1, 1, 0);
  // A boolean operation repeats the panel's title key on the label; a plain reorder has a label
  // text of its own.
  label->SetTitle(catalog.GetCatalogMsg(_operation == None ? "labReo_Title" : titleKey));
  _moved = KVOMakeInsertPanelField(this, "ftrreo", 0);
  _moved->SetText(movedElement);
  auto* after = new KVODlgLabel(this, "labafter");
  after->SetGridConstraints(1, 0, 1, 1, 0);
  _location = KVOMakeInsertPanelField(this, "ftrafter", 1);
  // In the other cases the pointer stays null, which callers of GetCheckChildren must test.
  if (_operation == None && KVOGetEnvOnce("REORDER_CHILDREN")) {
    _checkChildren = new KVODlgCheckButton(this, "CheckChildren_", kCheckStyle);
    _checkChildren->SetGridConstraints(2, 0, 2, 1, 0);
  }
  _flag = flag == 1 ? 1 : 0;
  SetDefaultButton(DefaultCancel);
  Show();
}

void KVOPrtMergFeat::SetLoc(const KVOUnicodeString& location) {
  // Before InitPanel there is no field yet, and the text is dropped.
  if (_location) _location->AddLine(location);
}

void KVOPrtMergFeat::EditObjects(KVOCommand*, KVONotification*, KVOCommandClientData) {}
