// What the platform's sibling libraries, not on this machine, give the program: objects made by class
// name, which stand in for theirs, and the user-feature error box of the frame.
#include <gtest/gtest.h>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCreateExternalObject.h"
#include "KVOForeignCommand.h"
#include "KVOUdfInstantiationError.h"

TEST(KVOCreateExternalObject, AClassOfASiblingLibraryIsMadeAsAStandInAndAnUnknownOneIsNot) {
  struct Case {
    const char *className, *library;
    bool made;
  };
  // One row succeeds. The others cover an unknown class under two library names, a null class name
  // and a null library name; these must give null and not fail in some other way.
  const Case cases[] = {{"KVOZukPartEditorSketchList", "KVOZukPartEditor", true},
                        {"KVONoSuchClass", "KVONoSuchLibrary", false},
                        {"KVONoSuchClass", "KVOHalvorn", false},
                        {nullptr, "KVOZukPartEditor", false},
                        {"KVOZukPartEditorAddGraph", nullptr, false}};
  KVOApplication app;
  for (const Case& c : cases) {
    KVOBaseUnknown* object = KVOCreateExternalObject(c.className, c.library, nullptr);
    EXPECT_EQ(c.made, object != nullptr) << (c.className ? c.className : "null");
    // A null result has already been judged by the check above, so the loop goes on without
    // touching it.
    if (!object) continue;
    auto* standIn = dynamic_cast<KVOForeignCommand*>(object);
    ASSERT_NE(nullptr, standIn);
    EXPECT_EQ(c.className, standIn->GetClassName().str());
    EXPECT_EQ(0, standIn->IsActive()) << "made, not started";
    object->Release();  // the caller's reference
  }
}

TEST(KVOUdfInstantiationError, TheFramesBoxShowsTheMessagesGatheredSinceItWasCleaned) {
  EXPECT_EQ(nullptr, KVOUdfInstantiationError::GetInstance()) << "no frame, no box";
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  // The displays are reached without a box and outlast it, so they are cleared here and again at
  // the end to keep tests apart.
  KVOUdfInstantiationError::ClearDisplays();
  KVOUdfInstantiationError* box = KVOUdfInstantiationError::GetInstance();
  ASSERT_NE(nullptr, box);
  box->Clean();
  box->DisplayError();
  EXPECT_TRUE(KVOUdfInstantiationError::GetDisplays().empty()) << "nothing gathered, nothing shown";
  // With 1 a message joins those gathered, on a line of its own, giving "first\nsecond". With 0,
  // as for "only" below, it is shown by itself.
  box->SetErrorMessage("first", 1);
  box->SetErrorMessage("second", 1);
  box->DisplayError();
  box->SetErrorMessage("only", 0);
  box->DisplayError();
  box->Clean();
  box->SetErrorMessage("after clean", 1);
  box->DisplayError();
  EXPECT_EQ((std::vector<std::string>{"first\nsecond", "only", "after clean"}),
            KVOUdfInstantiationError::GetDisplays());
  KVOUdfInstantiationError::ClearDisplays();
}
