#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/ui.h"

namespace {

// Every test of the program fails on a missed FindChild: a layout that looks for a child it did
// not make is a fault even where the game copes with the null.
void FailTheTest(std::string_view parent, std::string_view child) {
  ADD_FAILURE() << "ui: no child '" << child << "' under '" << parent << "'";
}
const bool kLoudLookups = (ui::SetLookupMissHandler(&FailTheTest), true);

std::string last_miss;
void Remember(std::string_view parent, std::string_view child) {
  last_miss = std::string(child) + " under " + std::string(parent);
}

TEST(Lookups, MissedChildIsReportedByNameAndOptionalOneIsNot) {
  ASSERT_TRUE(kLoudLookups);
  ui::Scene scene;
  ui::Object* card = scene.Create(nullptr, "CTR_Panel");
  ui::Object* close = scene.Create(card, "CTR_CloseBut");
  ui::SetLookupMissHandler(&Remember);
  last_miss.clear();
  EXPECT_EQ(card->FindChild("CTR_CloseBut"), close);
  EXPECT_EQ(card->FindOptionalChild("CTR_CloseBut"), close);
  EXPECT_EQ(last_miss, "");
  EXPECT_EQ(card->FindOptionalChild("CTR_Close"), nullptr);
  EXPECT_EQ(last_miss, "");
  EXPECT_EQ(card->FindChild("CTR_Close"), nullptr);  // still null: the game goes on
  EXPECT_EQ(last_miss, "CTR_Close under CTR_Panel");
  ui::SetLookupMissHandler(&FailTheTest);
}

}  // namespace
