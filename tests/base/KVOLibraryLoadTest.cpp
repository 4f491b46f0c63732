// A library of components is loaded the first time one of its bindings is needed, and unloading it
// takes back everything it registered.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KVODictionary.h"
#include "KVOEnv.h"
#include "KVOKind.h"
#include "KVOLibraryManager.h"
#include "KVOObject.h"
#include "KVOTestEnvironment.h"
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

// Kind tests keep what they looked up and gathered; none may keep a class of a library that went, and
// a library loaded again is found anew.
TEST(KVOLibraryLoad, KindTestsKeepNoClassOfAnUnloadedLibrary) {
  ASSERT_FALSE(KVOLibraryManager::IsLoaded("KVOTestComponents"));
  KVOMetaClass::DeclareLateType("TestLoadedWidget");
  const KVOKind greeter("KVOTestLoadedGreeter");
  // Ours, extending the library's class by name: what it is a kind of comes from that class.
  KVOMetaClass probe("KVOTestGreeterProbe", KVOClassKind::OtherExtension, nullptr, {"KVOTestLoadedGreeter"},
                     "KVOTests", nullptr);
  auto expectLoaded = [&](bool loaded) {
    SCOPED_TRACE(loaded ? "loaded" : "not loaded");
    EXPECT_EQ(KVOMetaClass::Find("KVOTestLoadedGreeter"), greeter.GetMeta());
    EXPECT_EQ(loaded, greeter.GetMeta() != nullptr);
    EXPECT_TRUE(probe.IsAKindOf(greeter));  // by name at least
    EXPECT_EQ(loaded, probe.IsAKindOf(KVOBaseUnknown::MetaObject()));
    EXPECT_EQ(loaded, probe.IsAKindOf("TestLoadedWidget"_kind));
    EXPECT_EQ(loaded, probe.IsAKindOf("TestLoadedWidget"));
  };
  expectLoaded(false);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(KVOLibraryManager::Load("KVOTestComponents")) << KVOLibraryManager::LastError();
    expectLoaded(true);
    ASSERT_TRUE(KVOLibraryManager::Unload("KVOTestComponents"));
    expectLoaded(false);
  }
}

TEST(KVOLibraryLoad, LoadFailuresSayWhy) {
  EXPECT_FALSE(KVOLibraryManager::Load("NoSuchLibrary"));
  EXPECT_NE(std::string::npos, KVOLibraryManager::LastError().find("libNoSuchLibrary.so"));
  EXPECT_FALSE(KVOLibraryManager::Load("../lib/KVOTestComponents"));
  EXPECT_FALSE(KVOLibraryManager::Load(""));
  EXPECT_FALSE(KVOLibraryManager::Unload("NoSuchLibrary"));
  EXPECT_EQ("not loaded: NoSuchLibrary", KVOLibraryManager::LastError());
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
  const std::string file = KVOTestLibraryDir() + "/libKVOTestComponents.so";
  EXPECT_EQ(nullptr, dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD)) << "still in the process";
}

// Closing a library is not unloading it: one that something keeps in the process stays loaded, with
// its components, and the unload says so.
TEST(KVOLibraryLoad, ALibraryThatStaysInTheProcessIsNotReportedUnloaded) {
  ASSERT_TRUE(KVOLibraryManager::Load("KVOTestPinned")) << KVOLibraryManager::LastError();
  auto pin =
      reinterpret_cast<int (*)()>(KVOLibraryManager::FindSymbol("KVOTestPinned", "KVOTestPinToThisThread"));
  ASSERT_NE(nullptr, pin);
  EXPECT_EQ(4, pin());
  EXPECT_FALSE(KVOLibraryManager::Unload("KVOTestPinned"));
  EXPECT_NE(std::string::npos,
            KVOLibraryManager::LastError().find("libKVOTestPinned.so stays in the process"))
      << KVOLibraryManager::LastError();
  EXPECT_TRUE(KVOLibraryManager::IsLoaded("KVOTestPinned"));
  EXPECT_EQ(reinterpret_cast<void*>(pin),
            KVOLibraryManager::FindSymbol("KVOTestPinned", "KVOTestPinToThisThread"));
}

// A failed query may be remembered, but only until the dictionary files change.
TEST(KVOLibraryLoad, AFailedQueryIsAskedOfTheFilesAgainOnceTheyAreReread) {
  ASSERT_FALSE(KVOLibraryManager::IsLoaded("KVOTestComponents"));
  KVOMetaClass::DeclareLateType("TestLaterWidget");
  KVOBaseUnknown_var widget(new KVOObject("TestLaterWidget"));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(!KVOITestGreeter_var(widget));
  EXPECT_FALSE(KVOLibraryManager::IsLoaded("KVOTestComponents"));

  // A new folder now says the test library binds greeters for that type too.
  const std::filesystem::path folder = std::filesystem::path(KVOTestTempDir()) / "later-dico";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Later.dico")
      << "TestLaterWidget KVOITestGreeter " << IID_KVOITestGreeter.ToText() << " KVOTestComponents\n";
  const std::string path = folder.string() + ":" + KVOTestLibraryDir();
  KVOSetEnvOverride("KVO_LIBRARY_PATH", path.c_str());
  KVODictionary::ReloadFiles();
  // The library binds greeters for another type only: loading it is what shows the files were read.
  EXPECT_TRUE(!KVOITestGreeter_var(widget));
  EXPECT_TRUE(KVOLibraryManager::IsLoaded("KVOTestComponents"));

  KVORemoveEnvOverride("KVO_LIBRARY_PATH");
  ASSERT_TRUE(KVOLibraryManager::Unload("KVOTestComponents"));
  std::filesystem::remove_all(folder);
}

TEST(KVOLibraryLoad, AnInterfacesClassNameIsOneTextForEveryLibrary) {
  ASSERT_TRUE(KVOLibraryManager::Load("KVOTestComponents")) << KVOLibraryManager::LastError();
  auto name = reinterpret_cast<const char* (*)()>(
      KVOLibraryManager::FindSymbol("KVOTestComponents", "KVOTestGreeterClassName"));
  ASSERT_NE(nullptr, name);
  EXPECT_STREQ("KVOITestGreeter", name());
  EXPECT_EQ(KVOITestGreeter::ClassName(), name()) << "compared by pointer";
  ASSERT_TRUE(KVOLibraryManager::Unload("KVOTestComponents"));
}
