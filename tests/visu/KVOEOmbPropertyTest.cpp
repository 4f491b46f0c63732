// The generic property set: named values and presence-only properties.
#include <gtest/gtest.h>

#include "KVOEOmbProperty.h"

TEST(KVOEOmbProperty, DefineReadReplaceAndDelete) {
  KVOClassHandle<KVOEOmbProperty> set(new KVOEOmbProperty);
  KVOIProperty_var itf(set.get());
  ASSERT_TRUE(!!itf);

  EXPECT_EQ(0, set->is_property_defined("ListVisuIntf"));
  EXPECT_EQ(S_OK, set->define_property("ListVisuIntf", CORBAAny(std::uint32_t{5})));
  EXPECT_NE(0, set->is_property_defined("ListVisuIntf"));
  // The same set seen through its interface must agree with the direct call.
  EXPECT_NE(0, itf->HasProperty("ListVisuIntf"));
  // Defining a name again is no error: the value 5 gives way to 6, as the read below shows.
  EXPECT_EQ(S_OK, set->define_property("ListVisuIntf", CORBAAny(std::uint32_t{6})));
  CORBAAny value;
  ASSERT_EQ(S_OK, set->get_property_value("ListVisuIntf", value));
  std::uint32_t mask = 0;
  // The extraction answers false when the value held is of another type, so the test stops before
  // comparing a mask that was never filled.
  ASSERT_TRUE(value >>= mask);
  EXPECT_EQ(6u, mask);

  EXPECT_EQ(S_OK, set->delete_property("ListVisuIntf"));
  EXPECT_EQ(0, set->is_property_defined("ListVisuIntf"));
  // The property is already gone, so a second delete fails rather than passing silently.
  EXPECT_EQ(E_FAIL, set->delete_property("ListVisuIntf"));
  // A failed read must leave the caller's value alone; the 9 put in here is still there
  // afterwards.
  CORBAAny untouched(std::uint32_t{9});
  EXPECT_EQ(E_FAIL, set->get_property_value("ListVisuIntf", untouched));
  ASSERT_TRUE(untouched >>= mask);
  EXPECT_EQ(9u, mask);
}

TEST(KVOEOmbProperty, BadNamesAndPresenceOnlyProperties) {
  KVOClassHandle<KVOEOmbProperty> set(new KVOEOmbProperty);
  struct Case {
    const char* name;
    HRESULT define;
  };
  // Both ways of defining refuse a null or empty name, and asking for such a name answers 0. The
  // last name is accepted even with an empty value, and setting it again still succeeds.
  const Case cases[] = {{nullptr, E_INVALIDARG}, {"", E_INVALIDARG}, {"FeatureForColor", S_OK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "null");
    EXPECT_EQ(c.define, set->define_property(c.name, CORBAAny()));
    EXPECT_EQ(c.define, set->SetProperty(c.name));
    EXPECT_EQ(c.define == S_OK ? 1 : 0, set->is_property_defined(c.name));
  }
  // A presence-only set keeps the value of a property already defined.
  set->define_property("Identifier", CORBAAny(KVOUnicodeString("Surface")));
  // SetProperty carries no value of its own, so "Surface" must still be read back below.
  EXPECT_EQ(S_OK, set->SetProperty("Identifier"));
  CORBAAny value;
  ASSERT_EQ(S_OK, set->get_property_value("Identifier", value));
  KVOUnicodeString text;
  ASSERT_TRUE(value >>= text);
  EXPECT_EQ(KVOUnicodeString("Surface"), text);
  EXPECT_EQ(S_OK, set->RemoveProperty("Identifier"));
  EXPECT_EQ(0, set->HasProperty("Identifier"));
}
