// A new game on the fixture map, played as England, on which a test hands acts to the countries
// and reads their answers on the diplomacy panel. England (1) holds three regions, Wales (2),
// Scotland (3) and Ireland (4) one each.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/campaign_harness.h"

namespace testing_support {

constexpr int kPlayer = 1;
constexpr int kWales = 2;
constexpr int kScotland = 3;
constexpr int kIreland = 4;

using Flags = std::vector<std::string> CountryScr::*;

class OfferFixture : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A new game on a campaign screen of its own, for one case of a table.
  void Fresh(const std::string& language = "EN") {
    h = std::make_unique<CampaignHarness>();
    ASSERT_TRUE(h->OpenNewGame("F1180", kPlayer, language, "OFF")) << h->error;
  }

  void Relate(Flags flags, int a, int b, bool holds = true) {
    (h->country(a).*flags)[b] = (h->country(b).*flags)[a] = holds ? "YES" : "NO";
  }
  void SetAttitude(int a, int b, int32_t v) {
    h->country(a).C_Attitude[b] = h->country(b).C_Attitude[a] = v;
  }
  int32_t Attitude(int a, int b) { return h->country(a).C_Attitude[b]; }

  // Hands the act to the deciding country and returns the answer the panel shows ("" for none).
  std::string Decide(int decider, int asker, const std::string& kind) {
    CountryScr& s = h->country(decider);
    s.D_Offer_A_Country = asker;
    s.D_OfferType = kind;
    return Answer([&] { s.D_OffersDecition(); });
  }
  // Runs an act and returns the answer the panel shows for it ("" for none).
  template <class Act>
  std::string Answer(Act act) {
    GeneralScr& g = h->g();
    g.DIP_TheirDecidesion_P->SetShown(false);
    g.DIP_TheirDecidesion_T->text.clear();
    act();
    return g.DIP_TheirDecidesion_P->shown() ? g.DIP_TheirDecidesion_T->text : "";
  }
  void Queue(const std::vector<int32_t>& draws) {
    for (int32_t v : draws) h->random.Queue(v);
  }
  // Every queued draw was asked for, each inside the range of the step that took it.
  void ExpectDrawsTaken() {
    EXPECT_EQ(h->random.QueuedCount(), 0u);
    EXPECT_EQ(h->random.TakeError(), "");
  }

  std::unique_ptr<CampaignHarness> h;
};

}  // namespace testing_support
