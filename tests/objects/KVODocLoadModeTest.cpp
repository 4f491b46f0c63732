// A document's load mode: edit at first, switched by name, unknown names refused.
#include <gtest/gtest.h>

#include <string>

#include "KVODocument.h"
#include "KVOILoadMode.h"
#include "KVOMfLoadModeString.h"

TEST(KVOILoadMode, DocumentsStartInEditModeAndSwitchByName) {
  for (const char* kind : {"KVOPart", "KVOShape"}) {
    SCOPED_TRACE(kind);
    KVODocument* doc = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Create(kind, &doc));
    {
      KVOILoadMode_var mode(static_cast<KVOIProviders*>(doc));
      ASSERT_TRUE(mode);
      EXPECT_STREQ(KVOMfLoadModeString::EditMode, mode->GetMode());
      EXPECT_EQ(1, mode->IsEditable());
      EXPECT_EQ(S_OK, mode->ChangeMode(KVOMfLoadModeString::VisualizationMode, 0));
      EXPECT_EQ(0, mode->IsEditable());
      // The mode is the document's: another query sees it.
      EXPECT_STREQ(KVOMfLoadModeString::VisualizationMode,
                   KVOILoadMode_var(static_cast<KVOIProviders*>(doc))->GetMode());
      EXPECT_EQ(E_INVALIDARG, mode->ChangeMode("LightMode", 0));
      EXPECT_EQ(E_INVALIDARG, mode->ChangeMode(nullptr, 0));
      EXPECT_STREQ(KVOMfLoadModeString::VisualizationMode, mode->GetMode());
      EXPECT_EQ(S_OK, mode->ChangeMode(std::string("EditMode").c_str(), 0));
      EXPECT_STREQ(KVOMfLoadModeString::EditMode, mode->GetMode());
      EXPECT_EQ(1, mode->IsEditable());
    }
    doc->Release();
  }
}
