// The part-number dialog of a new part under a product: its layout, what OK, Cancel and its close box
// do, a number the product has already, and a command given no product.
#include <gtest/gtest.h>

#include <string>

#include "KVOAssemblyFixture.h"
#include "KVOObject.h"
#include "KVOPrtNumberManualInputCmd.h"

namespace {
// The command started on the assembly as the transition starts it.
struct Input : KVOAssemblyFixture {
  // The product and the path are separate: the path is the assembly's even when a test passes null
  // or a plain object as the product. The activation is only requested here and runs in the idle
  // pass, so the dialog, if there is one, exists on return. No handle keeps the command, and it is
  // not touched after that.
  void Start(KVOBaseUnknown* product) {
    auto* command = new KVOPrtNumberManualInputCmd(product, KVOPathElement(Obj(assembly)));
    command->RequestStatusChange(KVOCommand::ActivationRequest);
    app.RunIdle();
  }
};
}  // namespace

TEST(KVOPrtNumberManualInputCmd, TheDialogAsksForTheNumberOnTheMainWindow) {
  Input in;
  in.Start(in.Obj(in.assembly));
  KVODlgDialog* dialog = in.Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(in.frame->GetMainWindow(), dialog->GetParent());
  // Comparing the whole dump pins the layout, the titles and the default button together. The
  // styles are not part of it and are checked separately below.
  EXPECT_EQ(
      "KVODlgDialog KVOPrdTypeDlg \"Part Number\" buttons=OK,Cancel default=Cancel\n"
      "  KVODlgFrame FramePartnumber \"Part\" grid=0,0,1x1/15 resizable-column=1\n"
      "    KVODlgLabel Partnumber = Enter the part number: grid=1,0,1x1/126\n"
      "    KVODlgEditor editor grid=1,1,1x1/6\n",
      dialog->Dump());
  EXPECT_EQ(3584u, dialog->GetStyle());
  EXPECT_EQ(0x80001u, dialog->FindDialog("FramePartnumber")->GetStyle());
}

TEST(KVOPrtNumberManualInputCmd, OKMakesOnePartThatBecomesUIActiveCancelAndCloseChangeNothing) {
  // The number is typed in every case, so Cancel and Close also show that a typed number is
  // dropped. With OK the active path reads assembly, product, part.
  struct Case {
    const char* button;
    const char* number;
    int products;
    const char* active;
  };
  const Case cases[] = {
      {"OK", "Bracket", 1, "Assembly/Bracket/Bracket"},
      {"OK", "", 1, "Assembly/Part1/Part1"},  // the product structure numbers it
      {"Cancel", "Bracket", 0, ""},
      {"Close", "Bracket", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.number);
    // Each case gets its own assembly, so the product count starts from none.
    Input in;
    // Read after the fixture is built, so that only the command and what it makes can change it.
    const long before = KVOBaseUnknown::LiveCount();
    in.Start(in.Obj(in.assembly));
    ASSERT_TRUE(in.Dialog());
    ASSERT_EQ(S_OK, in.Dialog()->FindDialog("editor")->SetUserValue(c.number));
    EXPECT_EQ(1, in.Dialog()->PressButton(c.button));
    // The button hides the dialog at once; the dialog object itself lives until the idle pass.
    EXPECT_NE(KVODialog::Shown, in.Dialog()->GetVisibility());
    in.app.RunIdle();
    EXPECT_EQ(nullptr, in.Dialog()) << "the dialog goes with the command";
    EXPECT_EQ(c.products, in.Products());
    EXPECT_EQ(c.active, in.Text(in.editor->GetUIActiveObject()));
    EXPECT_TRUE(KVODlgNotify::GetRecords().empty());
    // A part that was made leaves new objects alive, so the count can only return to its start
    // when nothing was made.
    if (!c.products) {
      EXPECT_EQ(before, KVOBaseUnknown::LiveCount()) << "the command and its dialog are gone";
    }
  }
}

TEST(KVOPrtNumberManualInputCmd, OKWithANumberNoPartCanTakeTellsTheUser) {
  Input in;
  in.Start(in.Obj(in.assembly));  // a first part takes the number
  ASSERT_EQ(S_OK, in.Dialog()->FindDialog("editor")->SetUserValue("Gear"));
  in.Dialog()->PressOK();
  in.app.RunIdle();
  // Asserted, because without the first part the second number would not be a duplicate.
  ASSERT_EQ(1, in.Products());

  in.Start(in.Obj(in.assembly));
  ASSERT_EQ(S_OK, in.Dialog()->FindDialog("editor")->SetUserValue("Gear"));
  in.Dialog()->PressOK();
  in.app.RunIdle();
  EXPECT_EQ(1, in.Products());
  // Exactly one message is expected, and of its text only the quoted number is checked, so the
  // wording around it may change.
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  EXPECT_EQ("Error", KVODlgNotify::GetRecords()[0].title);
  const std::string& text = KVODlgNotify::GetRecords()[0].text;
  EXPECT_NE(std::string::npos, text.find("\"Gear\"")) << text;
  EXPECT_EQ("Assembly/Gear/Gear", in.Text(in.editor->GetUIActiveObject()))
      << "the first part stays UI-active";
  EXPECT_EQ(nullptr, in.Dialog());
}

TEST(KVOPrtNumberManualInputCmd, WithoutAProductItGoesWithoutADialog) {
  Input in;
  const long before = KVOBaseUnknown::LiveCount();
  // A live object that is no product, as opposed to no object at all.
  KVOBaseUnknown_var plain(new KVOObject("NoProduct"));
  for (KVOBaseUnknown* product : {static_cast<KVOBaseUnknown*>(nullptr), plain.get()}) {
    in.Start(product);
    EXPECT_EQ(nullptr, in.Dialog());
  }
  // This object was made after the first count and has to go before the second, or it would show
  // up as one too many.
  plain = NULL_var;
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount());
}
