// A library of components is loaded the first time one of its bindings is needed, and unloading it
// takes back everything it registered.
#include <gtest/gtest.h>

#include "KVODictionary.h"
#include "KVOLibraryManager.h"
#include "KVOObject.h"
#include "KVOTestInterfaces.h"

TEST(KVOLibraryLoad, QueryLoadsTheLibraryThatBindsTheInterface) {
  ASSERT_FALSE(KVOLibraryManager::IsLoaded("KVOTestComponents"));
  const long before = KVOBaseUnknown::LiveCount();
  KVOMetaClass::DeclareLateType("TestLoadedWidget");
  {
    KVOBaseUnknown_var widget(new KVOObject("TestLoadedWidget"));
    KVOITestGreeter_var greeter(widget);
    ASSERT_TRUE(!!greeter) << KVOLibraryManager::LastError();
    EXPECT_TRUE(KVOLibraryManager::IsLoaded("KVOTestComponents"));
    std::string text;
    EXPECT_EQ(S_OK, greeter->Greet("there", text));
    EXPECT_EQ("loaded hello there", text);
    KVOMetaClass* meta = KVOMetaClass::Find("KVOTestLoadedGreeter");
    ASSERT_NE(nullptr, meta);
    EXPECT_STREQ("KVOTestComponents", meta->GetFramework());
  }
  // What the library made at load stays until it is unloaded.
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount() - KVOLibraryManager::ResidentCount());
  ASSERT_TRUE(KVOLibraryManager::Unload("KVOTestComponents"));
  EXPECT_EQ(nullptr, KVOMetaClass::Find("KVOTestLoadedGreeter"));
  for (const KVOBinding* b : KVODictionary::AllBindings()) EXPECT_STRNE("KVOTestLoadedGreeter", b->implClass);
}

TEST(KVOLibraryLoad, LoadFailuresSayWhy) {
  EXPECT_FALSE(KVOLibraryManager::Load("NoSuchLibrary"));
  EXPECT_NE(std::string::npos, KVOLibraryManager::LastError().find("libNoSuchLibrary.so"));
  EXPECT_FALSE(KVOLibraryManager::Load("../lib/KVOTestComponents"));
  EXPECT_FALSE(KVOLibraryManager::Load(""));
  EXPECT_FALSE(KVOLibraryManager::Unload("NoSuchLibrary"));
}

TEST(KVOLibraryLoad, UnboundInterfaceLoadsNothing) {
  KVOMetaClass::DeclareLateType("TestUnboundWidget");
  KVOBaseUnknown_var widget(new KVOObject("TestUnboundWidget"));
  EXPECT_TRUE(!KVOITestGreeter_var(widget));
  EXPECT_FALSE(KVOLibraryManager::IsLoaded("KVOTestComponents"));
}

TEST(KVOLibraryLoad, LoadTimeComponentsAreResidentUntilUnloadAndEntryPointsAreFound) {
  ASSERT_FALSE(KVOLibraryManager::IsLoaded("KVOTestComponents"));
  EXPECT_EQ(nullptr, KVOLibraryManager::FindSymbol("KVOTestComponents", "KVOTestEntryPoint"));
  const long live = KVOBaseUnknown::LiveCount();
  const long resident = KVOLibraryManager::ResidentCount();
  ASSERT_TRUE(KVOLibraryManager::Load("KVOTestComponents")) << KVOLibraryManager::LastError();
  EXPECT_EQ(live + 1, KVOBaseUnknown::LiveCount());
  EXPECT_EQ(resident + 1, KVOLibraryManager::ResidentCount());
  auto entry =
      reinterpret_cast<int (*)()>(KVOLibraryManager::FindSymbol("KVOTestComponents", "KVOTestEntryPoint"));
  ASSERT_NE(nullptr, entry);
  EXPECT_EQ(42, entry());
  EXPECT_EQ(nullptr, KVOLibraryManager::FindSymbol("KVOTestComponents", "NoSuchEntryPoint"));
  ASSERT_TRUE(KVOLibraryManager::Unload("KVOTestComponents"));
  EXPECT_EQ(live, KVOBaseUnknown::LiveCount());
  EXPECT_EQ(resident, KVOLibraryManager::ResidentCount());
}
