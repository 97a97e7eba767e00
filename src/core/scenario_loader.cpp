// Reading a scenario file. Every value the rules rely on is checked here, once, so that the rules
// can trust the data; a failure names the file, the item and the field.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "core/scenario_data.h"

namespace {

using Json = nlohmann::json;

// Thrown only inside this file, to unwind a failed read to LoadScenarioFile.
struct DataError {
  // The finished text, place and field included: ParseScenario copies it into the caller's error
  // unchanged.
  std::string message;
};

// How much drawing a file may ask for. The committed maps use a tenth or less of each (at most
// 39 regions, 10 outlines and 834 points per region, 1,300 points per outline, 5,300 points of
// background, 90 borders of 66 points), so a map redrawn in finer detail still fits.
struct OutlineBounds {
  size_t outlines, points, total;  // outlines, points per outline, points in all
};
// This also bounds the arithmetic in CheckTurnSums: 1,000 regions times five countries times the
// largest 32-bit profit is about 1.07e13, far inside 64 bits.
constexpr size_t kMostRegions = 1000;
// Applied to each region by itself, since Rings starts its counts afresh at every call.
constexpr OutlineBounds kRegionOutlines{256, 20'000, 50'000};
constexpr OutlineBounds kBackground{2'000, 20'000, 100'000};
constexpr size_t kMostBorders = 10'000, kMostBorderPoints = 20'000, kMostSeaLinks = 1'000;
constexpr size_t kMostBorderPointsInAll = 100'000;
constexpr size_t kMostLookColours = 256;

// A picture's name as the data names it: its folder, then one name of letters, digits, '_' and
// '-' (no other folder, no "..", nothing absolute), so that it can only ever name a picture of
// the game's own data.
bool IsPictureName(const std::string& name, std::string_view folder) {
  // With the folder "flags" a name must be 7 to 70 characters long: five, the slash, then 1 to 64
  // more. The lengths are tested first, so name[folder.size()] is a character that exists.
  if (name.size() <= folder.size() + 1 || name.size() > folder.size() + 1 + 64 ||
      name.compare(0, folder.size(), folder) != 0 || name[folder.size()] != '/') {
    return false;
  }
  // The scan starts just past the slash, so a second slash or a dot anywhere in the rest is
  // refused: "flags/../x" fails at its first dot.
  for (size_t i = folder.size() + 1; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-')) {
      return false;
    }
  }
  return true;
}

class Reader {
 public:
  Reader(const Json& node, std::string where) : node_(node), where_(std::move(where)) {}

  // Being [[noreturn]] lets a reader that returns a value, such as Bool, end in a call to it.
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw DataError{where_ + (where_.empty() ? "" : ": ") + field + ": " + what};
  }

  // The result refers into the document and is not a copy. A field holding JSON null counts as
  // present, so it passes here and is refused by the type check of whoever asked.
  const Json& Need(const std::string& field) const {
    if (!node_.is_object()) throw DataError{where_ + ": must be an object"};
    auto it = node_.find(field);
    if (it == node_.end()) Fail(field, "missing");
    return *it;
  }
  // False, not a failure, on a node that is no object, so IntOr and StringOr give their fallback
  // there; Need is what objects to such a node.
  bool Has(const std::string& field) const { return node_.is_object() && node_.contains(field); }

  int32_t Int(const std::string& field) const { return AsInt(Need(field), field); }
  // The fallback stands in for an absent field, not for a bad one: a present field of the wrong
  // type or out of range still fails.
  int32_t IntOr(const std::string& field, int32_t fallback) const {
    return Has(field) ? Int(field) : fallback;
  }
  float Float(const std::string& field) const {
    const Json& v = Need(field);
    if (!v.is_number()) Fail(field, "must be a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) Fail(field, "must be a finite number");
    return static_cast<float>(d);
  }
  bool Bool(const std::string& field) const {
    const Json& v = Need(field);
    if (v.is_boolean()) return v.get<bool>();
    // The texts "YES" and "NO" are taken as well as true and false; any other spelling, such as
    // "yes" or the number 1, falls through to the failure.
    if (v.is_string() && (v == "YES" || v == "NO")) return v == "YES";
    Fail(field, "must be true or false");
  }
  std::string String(const std::string& field) const {
    const Json& v = Need(field);
    if (!v.is_string()) Fail(field, "must be a text");
    return v.get<std::string>();
  }
  std::string StringOr(const std::string& field, const std::string& fallback) const {
    return Has(field) ? String(field) : fallback;
  }
  ui::Color Color(const std::string& field) const { return AsColor(Need(field), field); }
  ui::Vec2 Point(const std::string& field) const { return AsPoint(Need(field), field); }
  // The list under `field`: each entry read by its own reader, "field[i]".
  template <class Fn>
  void Each(const std::string& field, Fn&& fn) const {
    const Json& v = Need(field);
    if (!v.is_array()) Fail(field, "must be a list");
    // The reader handed to fn is a temporary that lasts for one call, so fn must copy out what it
    // wants to keep.
    for (size_t i = 0; i < v.size(); ++i)
      fn(Reader(v[i], Join(field + "[" + std::to_string(i) + "]")), v[i]);
  }
  // An empty list is accepted and there is no upper limit here: the border reader first calls List
  // on the same field to bound it.
  std::vector<ui::Vec2> Points(const std::string& field) const {
    const Json& v = Need(field);
    if (!v.is_array()) Fail(field, "must be a list of points");
    std::vector<ui::Vec2> out;
    for (size_t i = 0; i < v.size(); ++i)
      out.push_back(AsPoint(v[i], field + "[" + std::to_string(i) + "]"));
    return out;
  }

  // Any length is accepted; callers that need one entry per country, or exactly two regions,
  // compare the size themselves.
  std::vector<int32_t> Ints(const std::string& field) const {
    const Json& v = Need(field);
    if (!v.is_array()) Fail(field, "must be a list of whole numbers");
    std::vector<int32_t> out;
    for (size_t i = 0; i < v.size(); ++i)
      out.push_back(AsInt(v[i], field + "[" + std::to_string(i) + "]"));
    return out;
  }
  std::vector<std::string> Strings(const std::string& field) const {
    const Json& v = Need(field);
    if (!v.is_array()) Fail(field, "must be a list of texts");
    std::vector<std::string> out;
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_string()) Fail(field + "[" + std::to_string(i) + "]", "must be a text");
      out.push_back(v[i].get<std::string>());
    }
    return out;
  }
  // The outlines under `field` (polygons of rings when `nested_parts`), within `bounds`: every
  // point is drawn and hit-tested, so a file cannot make one screen cost minutes.
  std::vector<std::vector<ui::Vec2>> Rings(const std::string& field, bool nested_parts,
                                           const OutlineBounds& bounds) const {
    const Json& v = Need(field);
    if (!v.is_array()) Fail(field, "must be a list of polygons");
    std::vector<std::vector<ui::Vec2>> rings;
    // Runs over all the polygons of this call, not over one ring.
    size_t total = 0;
    auto ring = [&](const Json& r, const std::string& name) {
      if (!r.is_array() || r.size() < 3) Fail(name, "a ring needs at least three points");
      if (r.size() > bounds.points) {
        Fail(name, "an outline has at most " + std::to_string(bounds.points) + " points, not " +
                       std::to_string(r.size()));
      }
      // Equality is enough, because the list grows by one ring at a time and is tested before each
      // addition: with a limit of 256, the 256th ring is stored and the 257th fails.
      if (rings.size() == bounds.outlines) {
        Fail(field, "at most " + std::to_string(bounds.outlines) + " outlines");
      }
      // Counted before any point of the ring is converted, so a list over the limit fails without
      // being copied first. The sum cannot wrap: it passes the limit by at most one ring, itself
      // already bounded.
      total += r.size();
      if (total > bounds.total) {
        Fail(field, "at most " + std::to_string(bounds.total) + " points in all");
      }
      std::vector<ui::Vec2> points;
      // A bad point is reported under its ring's name, without its own position in the ring.
      for (size_t i = 0; i < r.size(); ++i) points.push_back(AsPoint(r[i], name));
      rings.push_back(std::move(points));
    };
    for (size_t p = 0; p < v.size(); ++p) {
      const std::string name = field + "[" + std::to_string(p) + "]";
      // Without nesting each entry is itself a ring, named "field[2]". With nesting each entry is
      // a list of rings, named "field[2][0]", and all of them land in one flat list: the even-odd
      // rule tells holes from land, so the grouping need not be kept.
      if (!nested_parts) {
        ring(v[p], name);
        continue;
      }
      // A part with no rings passes and adds nothing, so a caller that needs a shape must test the
      // result for being empty, as ReadRegion does.
      if (!v[p].is_array()) Fail(name, "must be a list of rings");
      for (size_t r = 0; r < v[p].size(); ++r) ring(v[p][r], name + "[" + std::to_string(r) + "]");
    }
    return rings;
  }
  // A list under `field` of at most `most` entries.
  const Json& List(const std::string& field, size_t most) const {
    // Most callers want just the check and drop the result; it has to run before the entries are
    // read, or the limit would come after the work it is meant to bound.
    const Json& v = Need(field);
    if (!v.is_array()) Fail(field, "must be a list");
    if (v.size() > most)
      Fail(field, "at most " + std::to_string(most) + " entries, not " + std::to_string(v.size()));
    return v;
  }

  Reader Child(const std::string& field) const { return Reader(Need(field), Join(field)); }
  // With no place yet, the item stands alone instead of after a stray ": ".
  std::string Join(const std::string& item) const {
    return where_.empty() ? item : where_ + ": " + item;
  }

 private:
  int32_t AsInt(const Json& v, const std::string& field) const {
    // A number written with a fraction point or an exponent passes when its value is whole: 100.0
    // and 1e3 are accepted, 2.5 is not.
    if (!v.is_number_integer() &&
        !(v.is_number_float() && std::floor(v.get<double>()) == v.get<double>())) {
      Fail(field, "must be a whole number");
    }
    // A double holds every 32-bit integer exactly, so the comparison with both ends is exact. It
    // must come before the cast, which is undefined for a value outside the range.
    const double d = v.get<double>();
    if (d < INT32_MIN || d > INT32_MAX) Fail(field, "is out of the 32-bit range");
    return static_cast<int32_t>(d);
  }
  ui::Color AsColor(const Json& v, const std::string& field) const {
    if (!v.is_array() || v.size() != 4) Fail(field, "must be a colour [r, g, b, a]");
    float c[4];
    for (int i = 0; i < 4; ++i) {
      if (!v[i].is_number()) Fail(field, "must be a colour [r, g, b, a]");
      c[i] = v[i].get<float>();
      // Written as a negated "inside" test so that a value which compares false with everything
      // fails too.
      if (!(c[i] >= 0 && c[i] <= 1)) Fail(field, "colour components must lie between 0 and 1");
    }
    return {c[0], c[1], c[2], c[3]};
  }
  ui::Vec2 AsPoint(const Json& v, const std::string& field) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
      Fail(field, "must be a point [x, y]");
    }
    const ui::Vec2 p{v[0].get<float>(), v[1].get<float>()};
    // Tested after narrowing to float: 1e39 is finite as a double but becomes infinite here, and
    // is refused.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      Fail(field, "must be a point of finite numbers");
    return p;
  }

  // Borrowed, not owned: the document must outlive every reader that looks at its fields.
  // ParseScenario keeps it alive for the whole of Read.
  const Json& node_;
  std::string where_;
};

// The empty text is allowed because ReadStart fills a missing list with empty texts. Reg_HasArmy
// does not use this test and must be one of the two words.
bool IsFlag(const std::string& s) {
  return s == "YES" || s == "NO" || s.empty();
}
// The same four words as kBuildings in save_keys.cpp. A word added here but not there would be
// stored in a save and then read back as "Null".
bool IsBuilding(const std::string& s) {
  return s == "Null" || s == "Bake" || s == "Mine" || s == "Camp";
}

// Must run before the regions and the start are read: both take the number of countries from the
// list filled here.
void ReadCountries(const Reader& root, ScenarioData& d) {
  const Json& list = root.Need("countries");
  if (!list.is_array() || list.size() != 5) root.Fail("countries", "there must be five countries");
  for (size_t i = 0; i < list.size(); ++i) {
    Reader c(list[i], root.Join("country " + std::to_string(i)));
    ScenarioCountry country;
    country.name_en = c.StringOr("name_en", "");
    country.name_ru = c.StringOr("name_ru", "");
    country.Countries_Colors = c.Color("Countries_Colors");
    country.Countries_Flags = c.String("Countries_Flags");
    country.Countries_FlagsColors = c.Color("Countries_FlagsColors");
    country.Countries_Buildings = c.String("Countries_Buildings");
    // IsPictureName would refuse an empty name as well; testing it first gives the clearer
    // message.
    if (country.Countries_Flags.empty())
      c.Fail("Countries_Flags", "every country needs a flag picture");
    if (country.Countries_Buildings.empty())
      c.Fail("Countries_Buildings", "every country needs a building mark");
    for (const auto& [field, value, folder] :
         {std::tuple{"Countries_Flags", &country.Countries_Flags, "flags"},
          std::tuple{"Countries_Buildings", &country.Countries_Buildings, "buildings"}}) {
      if (!IsPictureName(*value, folder)) {
        c.Fail(field, "\"" + *value + "\" is not a picture name: " + folder +
                          "/ and a name of at most 64 letters, digits, _ and -");
      }
    }
    // The list holds exactly the i countries before this one, so each pair is compared once and
    // the later country of the pair is blamed.
    for (size_t j = 0; j < i; ++j) {
      if (d.countries[j].Countries_Colors == country.Countries_Colors) {
        c.Fail("Countries_Colors", "the same colour as country " + std::to_string(j) +
                                       " (regions are told apart by their owner's colour)");
      }
    }
    d.countries.push_back(country);
  }
}

// Reads one region and checks what can be judged from it alone. The country count and the troop
// limit are passed in, so both must be known by then; the neighbour lists are left to
// CheckNeighbours.
void ReadRegion(const Reader& r, int32_t position, int32_t country_count, int32_t troops_limit,
                ScenarioRegion& out) {
  out.Reg_ID = r.Int("Reg_ID");
  // Other code uses the id as an index into the list, and the saved keys are composed from it, so
  // the third entry must carry Reg_ID 2.
  if (out.Reg_ID != position)
    r.Fail("Reg_ID", "must equal the region's position " + std::to_string(position));
  out.key = r.StringOr("key", "");
  out.name_en = r.StringOr("name_en", "");
  out.name_ru = r.StringOr("name_ru", "");
  auto country = [&](const std::string& field) {
    const int32_t v = r.Int(field);
    if (v < 0 || v >= country_count)
      r.Fail(field, "must be a country index 0 to " + std::to_string(country_count - 1));
    return v;
  };
  out.Reg_Owner = country("Reg_Owner");
  out.Reg_TrulyOwner = country("Reg_TrulyOwner");
  out.Able_For_Counquer = r.Bool("Able_For_Counquer");
  out.Reg_Build_Count = r.Int("Reg_Build_Count");
  if (out.Reg_Build_Count != 2 && out.Reg_Build_Count != 3)
    r.Fail("Reg_Build_Count", "must be 2 or 3");
  // Besides ruling out nonsense yields, this makes the sums in CheckTurnSums true upper bounds: no
  // negative yield can hide a large one.
  for (const char* f : {"Profit_From_Bake", "Profit_From_Mine", "Profit_From_Camp",
                        "Reg_GarrisonLimit", "Reg_Garrison"}) {
    if (r.Int(f) < 0) r.Fail(f, "must not be negative");
  }
  out.Profit_From_Bake = r.Int("Profit_From_Bake");
  out.Profit_From_Mine = r.Int("Profit_From_Mine");
  out.Profit_From_Camp = r.Int("Profit_From_Camp");
  out.Reg_GarrisonLimit = r.Int("Reg_GarrisonLimit");
  out.Reg_Garrison = r.Int("Reg_Garrison");
  if (out.Reg_Garrison > out.Reg_GarrisonLimit)
    r.Fail("Reg_Garrison", "must not exceed Reg_GarrisonLimit");
  // The order must follow the field names, since slot k is read from "Reg_Build_" plus k + 1.
  std::string* slots[] = {&out.Reg_Build_1, &out.Reg_Build_2, &out.Reg_Build_3};
  for (int k = 0; k < 3; ++k) {
    const std::string field = "Reg_Build_" + std::to_string(k + 1);
    *slots[k] = r.StringOr(field, "Null");
    if (!IsBuilding(*slots[k])) r.Fail(field, "must be \"Null\", \"Bake\", \"Mine\" or \"Camp\"");
  }
  out.Reg_HasArmy = r.StringOr("Reg_HasArmy", "NO");
  if (out.Reg_HasArmy != "YES" && out.Reg_HasArmy != "NO")
    r.Fail("Reg_HasArmy", "must be \"YES\" or \"NO\"");
  out.InnedArmy_Troops = r.IntOr("InnedArmy_Troops", 0);
  // Owner and troops are held to their ranges when there is an army. With "NO" they are stored as
  // given, so a reader must look at Reg_HasArmy before using them.
  if (out.Reg_HasArmy == "YES") {
    out.InnedArmy_Owner = country("InnedArmy_Owner");
    if (out.InnedArmy_Troops < 0) r.Fail("InnedArmy_Troops", "must not be negative");
    // The same limit bounds RegTroops when a save is loaded. An army exactly at the limit is
    // accepted.
    if (out.InnedArmy_Troops > troops_limit) {
      r.Fail("InnedArmy_Troops",
             "must not exceed the army template's Arm_TroopsLimit " + std::to_string(troops_limit));
    }
  } else {
    out.InnedArmy_Owner = r.IntOr("InnedArmy_Owner", 0);
  }
  // The indices are not checked yet, because a region may name one that comes later in the file:
  // region 0 can list region 30.
  out.Neighbors_IMG = r.Ints("Neighbors_IMG");
  if (r.Has("sea_neighbours")) out.sea_neighbours = r.Ints("sea_neighbours");
  out.rings = r.Rings("polygons", true, kRegionOutlines);
  if (out.rings.empty()) r.Fail("polygons", "a region needs a shape");
  out.RegCenter = r.Point("RegCenter");
  // Everything sits at the centre unless the file moves it; each anchor is optional by itself, so
  // a file may place the army and leave the rest.
  out.label_at = out.shield_at = out.strip_at = out.army_at = out.RegCenter;
  if (r.Has("anchors")) {
    const Reader a = r.Child("anchors");
    if (a.Has("label")) out.label_at = a.Point("label");
    if (a.Has("shield")) out.shield_at = a.Point("shield");
    if (a.Has("strip")) out.strip_at = a.Point("strip");
    if (a.Has("army")) out.army_at = a.Point("army");
  }
}

// Needs the complete list of regions, since it looks up both ends of every link. It checks the
// range, then repeats, then that the link is returned, and last that each sea crossing is also a
// neighbour.
void CheckNeighbours(const Reader& root, const ScenarioData& d) {
  const int32_t n = static_cast<int32_t>(d.regions.size());
  for (const ScenarioRegion& region : d.regions) {
    // This reader serves for its place text alone. The empty object ends with this statement, and
    // Fail reads where_ and not the node, so no field may be read through r.
    Reader r(Json::object(),
             root.Join("region " + std::to_string(region.Reg_ID) +
                       (region.name_en.empty() ? "" : " (" + region.name_en + ")")));
    // Filled by the loop below to catch repeats, then used again as the list that sea_neighbours
    // must come from.
    std::set<int32_t> seen;
    for (int32_t v : region.Neighbors_IMG) {
      if (v < 0 || v >= n) r.Fail("Neighbors_IMG", std::to_string(v) + " is not a region index");
      if (v == region.Reg_ID) r.Fail("Neighbors_IMG", "a region cannot neighbour itself");
      if (!seen.insert(v).second) r.Fail("Neighbors_IMG", std::to_string(v) + " is listed twice");
    }
    // Armies march both ways over a border, and the frontier is measured both ways.
    for (int32_t v : region.Neighbors_IMG) {
      // The index is in range because the loop above has already gone through the whole list. If
      // region 4 lists 7, region 7 must list 4.
      const auto& back = d.regions[v].Neighbors_IMG;
      if (std::find(back.begin(), back.end(), region.Reg_ID) == back.end()) {
        r.Fail("Neighbors_IMG", std::to_string(v) + " is listed, but region " + std::to_string(v) +
                                    " does not list " + std::to_string(region.Reg_ID));
      }
    }
    for (int32_t v : region.sea_neighbours) {
      if (!seen.count(v))
        r.Fail("sea_neighbours", std::to_string(v) + " is not among Neighbors_IMG");
    }
  }
}

// Every stock stays below its limit at the end of a turn; within one it may gain at most the
// whole map's yields and trade (and troops sent home), and that sum must stay a 32-bit number.
void CheckTurnSums(const Reader& root, const ScenarioData& d) {
  // Widened before multiplying, so that the trade products below are worked out in 64 bits and
  // cannot wrap before they are compared.
  const int64_t regions = static_cast<int64_t>(d.regions.size());
  const int64_t countries = static_cast<int64_t>(d.countries.size());
  int64_t bake = 0, mine = 0, camp = 0;
  for (const ScenarioRegion& r : d.regions) {
    bake += r.Profit_From_Bake;
    mine += r.Profit_From_Mine;
    camp += r.Profit_From_Camp;
  }
  // For instance, a gold limit of 1,000,000, mines yielding 50,000 together, trade of 100 over 39
  // regions and five countries (19,500) and an army price of 500 make 1,070,000. A sum beyond the
  // range is blamed on the tuning, though the yields come from the regions.
  const struct {
    const char* stock;
    int64_t sum;
  } sums[] = {
      {"Limit_of_Gold", int64_t{d.Limit_of_Gold} + mine +
                            d.Profit_For_Tradeing_Gold * regions * countries + d.Price_For_Army},
      {"Limit_of_Food",
       int64_t{d.Limit_of_Food} + bake + d.Profit_For_Tradeing_Food * regions * countries},
      {"Limit_of_Recruits",
       int64_t{d.Limit_of_Recruits} + camp + int64_t{d.Arm_TroopsLimit} * regions},
  };
  for (const auto& s : sums) {
    // The upper end is all that needs testing: the yields, limits, prices and trade profits have
    // been held to zero or more by now. A sum of exactly INT32_MAX passes.
    if (s.sum > INT32_MAX) {
      root.Fail("tuning", std::string(s.stock) +
                              " with a turn's yields and trade over the whole map reaches " +
                              std::to_string(s.sum) + ", beyond the 32-bit range");
    }
  }
}

// Every list leaves here with one entry per country, given or filled in, so it can be indexed by
// country without a length check.
void ReadStart(const Reader& root, ScenarioData& d) {
  const Reader s = root.Child("start");
  const size_t c = d.countries.size();
  ScenarioStart& st = d.start;
  // An absent optional list becomes a zero for each country; a list that is present must have the
  // full length, optional or not.
  auto ints = [&](const char* f, std::vector<int32_t>& out, bool optional) {
    if (optional && !s.Has(f)) {
      out.assign(c, 0);
      return;
    }
    out = s.Ints(f);
    if (out.size() != c) s.Fail(f, "needs one entry per country");
  };
  // The reader is a parameter because the same check serves both the start itself and each
  // country's relations. An absent list becomes empty texts, not "NO".
  auto flags = [&](const char* f, std::vector<std::string>& out, const Reader& from) {
    if (!from.Has(f)) {
      out.assign(c, "");
      return;
    }
    out = from.Strings(f);
    if (out.size() != c) from.Fail(f, "needs one entry per country");
    for (const auto& v : out) {
      if (!IsFlag(v)) from.Fail(f, "entries must be \"YES\" or \"NO\"");
    }
  };
  ints("Countries_Gold", st.Countries_Gold, false);
  ints("Countries_Food", st.Countries_Food, false);
  ints("Countries_Recruits", st.Countries_Recruits, false);
  ints("Countries_Troops", st.Countries_Troops, true);
  for (const char* f :
       {"Countries_Gold", "Countries_Food", "Countries_Recruits", "Countries_Troops"}) {
    // Countries_Troops may be absent, and Ints would fail on it, so an absent list counts as one
    // with nothing to check.
    for (int32_t v : s.Has(f) ? s.Ints(f) : std::vector<int32_t>{}) {
      if (v < 0) s.Fail(f, "a starting stock must not be negative");
    }
  }
  flags("Countries_Alive", st.Countries_Alive, s);
  flags("Countries_ArmyPass", st.Countries_ArmyPass, s);
  flags("Countries_NonAgressionPact", st.Countries_NonAgressionPact, s);
  const Json& rel = s.Need("relations");
  if (!rel.is_array() || rel.size() != c) s.Fail("relations", "needs one entry per country");
  // Entry i holds the relations of country i: the position is the link, and no name or id is read.
  for (size_t i = 0; i < c; ++i) {
    Reader r(rel[i], s.Join("relations[" + std::to_string(i) + "]"));
    ScenarioStart::Relations out;
    if (r.Has("C_Attitude")) {
      out.C_Attitude = r.Ints("C_Attitude");
      if (out.C_Attitude.size() != c) r.Fail("C_Attitude", "needs one entry per country");
      for (int32_t a : out.C_Attitude) {
        // The same range that the save keys hold CD_Attitude to on loading, so a starting attitude
        // survives a save unchanged.
        if (a < -100 || a > 100) r.Fail("C_Attitude", "attitudes lie between -100 and 100");
      }
    } else {
      out.C_Attitude.assign(c, 0);
    }
    flags("C_Alliances", out.C_Alliances, r);
    flags("C_Tradeing", out.C_Tradeing, r);
    flags("C_Wars", out.C_Wars, r);
    st.relations.push_back(out);
  }
}

void ReadLook(const Reader& root, ScenarioData& d) {
  const Json& look = root.Need("look");
  if (!look.is_object()) root.Fail("look", "must be an object of colours");
  const Reader l(look, root.Join("look"));
  if (look.size() > kMostLookColours)
    root.Fail("look", "at most " + std::to_string(kMostLookColours) + " colours");
  // Names the game does not need are kept too, as long as their value is a valid colour.
  for (const auto& [name, value] : look.items()) d.look[name] = l.Color(name);
  for (const char* needed :
       {"MyRedColor", "MyGreenColor", "DeadCountryMainColor", "DeadCountryIcoColor",
        "SH_B_Col_Blue", "SH_B_Col_Green", "SH_B_Col_Gold", "SH_B_Col_Red", "GColor_100",
        "GColor_75", "GColor_50", "GColor_25", "GColor_0", "MyGreen", "MyBlue", "MyRed"}) {
    // Called for its failure on a missing name; the value is already stored.
    l.Need(needed);
  }
  // A pure green marker means "tapped": the resting tints must never be it.
  for (const char* marker : {"MyGreen", "MyBlue", "MyRed"}) {
    // These three are among the names required just above, so the lookup finds them and adds no
    // blank entry.
    if (d.look[marker] == ui::kPureGreen)
      l.Fail(marker, "a resting marker tint must not be pure green (0, 1, 0, 1)");
  }
}

// Fills d from the whole document; the first failure ends it. The order matters: countries come
// before the start and the regions, the army template before the regions, the tuning and all
// regions before CheckTurnSums, and the regions before the borders and sea links. The lists are
// appended to, so d must start empty.
void Read(const Json& doc, const std::string& file, ScenarioData& d) {
  const Reader root(doc, file);
  if (!doc.is_object()) root.Fail("document", "must be a JSON object");
  // Tested before the other fields, so that a file of another format is told so instead of being
  // blamed for some missing field.
  if (root.Int("format") != 1) root.Fail("format", "this game reads format 1");
  d.file = file;
  d.scenario = root.String("scenario");
  d.map_size = root.Point("map_size");
  if (!(d.map_size.x > 0 && d.map_size.y > 0)) root.Fail("map_size", "must be positive");
  ReadCountries(root, d);

  const Reader army = root.Child("army_template");
  d.Arm_TroopsLimit = army.Int("Arm_TroopsLimit");
  // 100 itself is refused, so the lowest accepted limit is 101 and a new army has room for at
  // least one more soldier.
  if (d.Arm_TroopsLimit <= 100)
    army.Fail("Arm_TroopsLimit", "must be above 100 (new armies start with 100 troops)");
  d.Arm_MovementCounts = army.IntOr("Arm_MovementCounts", 0);
  if (d.Arm_MovementCounts < 0) army.Fail("Arm_MovementCounts", "must not be negative");

  const Reader tuning = root.Child("tuning");
  // Matched by position with tuned_names: a new value needs an entry at the same place in both
  // lists and a higher count in the loop.
  int32_t* tuned[] = {&d.Limit_of_Gold,           &d.Limit_of_Food,
                      &d.Limit_of_Recruits,       &d.Price_For_Bakery,
                      &d.Price_For_Mine,          &d.Price_For_Camp,
                      &d.Price_For_Army,          &d.Profit_For_Tradeing_Gold,
                      &d.Profit_For_Tradeing_Food};
  const char* tuned_names[] = {
      "Limit_of_Gold",           "Limit_of_Food",  "Limit_of_Recruits", "Price_For_Bakery",
      "Price_For_Mine",          "Price_For_Camp", "Price_For_Army",    "Profit_For_Tradeing_Gold",
      "Profit_For_Tradeing_Food"};
  for (int i = 0; i < 9; ++i) {
    *tuned[i] = tuning.Int(tuned_names[i]);
    if (*tuned[i] <= 0) tuning.Fail(tuned_names[i], "must be positive");
  }

  const Reader zoom = root.Child("zoom");
  d.Map_V_Size = zoom.Float("Map_V_Size");
  d.Map_F1180_Size = zoom.Float("Map_F1180_Size");
  d.Map_R_Size = zoom.Float("Map_R_Size");
  d.Map_Min_Scale = zoom.Float("Map_Min_Scale");
  d.Map_CloseSizeAdding = zoom.Float("Map_CloseSizeAdding");
  if (!(d.Map_Min_Scale > 0)) zoom.Fail("Map_Min_Scale", "must be positive");
  for (auto [name, size] :
       {std::pair{"Map_V_Size", d.Map_V_Size}, std::pair{"Map_F1180_Size", d.Map_F1180_Size},
        std::pair{"Map_R_Size", d.Map_R_Size}}) {
    // Strictly below: equal scales would leave no room to zoom.
    if (!(d.Map_Min_Scale < size)) zoom.Fail(name, "the largest scale must be above Map_Min_Scale");
  }
  if (!(d.Map_CloseSizeAdding > 0)) zoom.Fail("Map_CloseSizeAdding", "must be positive");

  ReadStart(root, d);
  ReadLook(root, d);

  const Json& regions = root.Need("regions");
  if (!regions.is_array() || regions.empty()) root.Fail("regions", "must be a non-empty list");
  root.List("regions", kMostRegions);
  const int32_t country_count = static_cast<int32_t>(d.countries.size());
  for (size_t i = 0; i < regions.size(); ++i) {
    std::string label = "region " + std::to_string(i);
    // The name is looked up ahead of the real read so that a failure in any field can show it. The
    // entry may still be anything at all here, hence the type tests before the text is taken.
    if (regions[i].is_object() && regions[i].contains("name_en") &&
        regions[i]["name_en"].is_string()) {
      label += " (" + regions[i]["name_en"].get<std::string>() + ")";
    }
    ScenarioRegion region;
    ReadRegion(Reader(regions[i], root.Join(label)), static_cast<int32_t>(i), country_count,
               d.Arm_TroopsLimit, region);
    d.regions.push_back(std::move(region));
  }
  // Both checks look across regions, so they wait until the last one has been read.
  CheckNeighbours(root, d);
  CheckTurnSums(root, d);
  if (d.scenario == "V") {
    bool any = false;
    for (const auto& r : d.regions) any |= r.Able_For_Counquer;
    if (!any)
      root.Fail("regions",
                "scenario V needs at least one region marked Able_For_Counquer for the landing");
  }

  const int32_t region_count = static_cast<int32_t>(d.regions.size());
  // Returns the index it was given, so a check can stand where the value is used.
  auto region_index = [&](const Reader& r, const std::string& field, int32_t v) {
    if (v < 0 || v >= region_count) r.Fail(field, std::to_string(v) + " is not a region index");
    return v;
  };
  if (root.Has("borders")) {
    root.List("borders", kMostBorders);
    size_t border_points = 0;
    root.Each("borders", [&](const Reader& b, const Json&) {
      const auto pair = b.Ints("regions");
      if (pair.size() != 2) b.Fail("regions", "a border lies between two regions");
      ScenarioBorder border;
      border.a = region_index(b, "regions", pair[0]);
      border.b = region_index(b, "regions", pair[1]);
      // Counted across all borders and before the points are converted. One line may have 20,000
      // points, so five full lines reach the 100,000 allowed and one more point fails.
      border_points += b.List("line", kMostBorderPoints).size();
      if (border_points > kMostBorderPointsInAll) {
        root.Fail("borders", "at most " + std::to_string(kMostBorderPointsInAll) +
                                 " points in all their lines");
      }
      border.line = b.Points("line");
      d.borders.push_back(std::move(border));
    });
  }
  if (root.Has("sea_links")) {
    root.List("sea_links", kMostSeaLinks);
    root.Each("sea_links", [&](const Reader& l, const Json&) {
      const int32_t a = region_index(l, "a", l.Int("a"));
      const int32_t b = region_index(l, "b", l.Int("b"));
      d.sea_links.push_back({a, b, l.Point("from"), l.Point("to")});
    });
  }
  if (root.Has("background")) d.background = root.Rings("background", true, kBackground);
}

// "line L, column C" of the byte at which the parser stopped (counted from 1).
std::string LineAndColumn(std::string_view text, size_t byte) {
  const size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own words, without its numbering and position (given as line and column instead).
std::string Reason(const Json::parse_error& e) {
  const std::string what = e.what();
  // The library's text opens with a bracketed id and the position, then ": " and the reason; the
  // first such mark is where the reason begins. Without one the whole text is kept.
  const size_t colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string ScenarioPath(const std::string& data_dir, const std::string& name) {
  return data_dir + "/scenarios/" + name + ".json";
}

// On failure out is left as it was. The file is read in full every time, even when a kept copy
// answers, because its text is what shows whether the copy still holds.
bool LoadScenarioFile(const std::string& path, ScenarioData& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The files parsed last, with the very text they were parsed from: a campaign opened again (the
  // menu's picture, then the game; a game loaded again) is copied, not parsed again, for as long
  // as its file says the same. A few files at most are kept.
  struct Parsed {
    std::string text;
    ScenarioData data;
  };
  // Guards the kept files, which all callers share. It is not held while parsing, so a long parse
  // does not block others; two threads may then parse the same file, and the later result replaces
  // the earlier.
  static std::mutex mutex;
  static std::map<std::string, Parsed> parsed;
  constexpr size_t kKept = 4;
  {
    std::lock_guard lock(mutex);
    // Path and text must both match. A file edited since misses here and takes over its old entry
    // below.
    if (auto it = parsed.find(path); it != parsed.end() && it->second.text == text) {
      out = it->second.data;
      return true;
    }
  }
  ScenarioData data;
  // A failed parse is not kept, so a broken file is tried again at the next call.
  if (!ParseScenario(text, path, data, error)) return false;
  // Copied before data is moved into the kept entry; the other way round the caller would get an
  // emptied scenario.
  out = data;
  std::lock_guard lock(mutex);
  // Room is made just for a new path, since replacing an entry does not add one. The entry dropped
  // is the one whose path sorts first, whatever its age.
  if (parsed.size() >= kKept && !parsed.contains(path)) parsed.erase(parsed.begin());
  parsed[path] = {std::move(text), std::move(data)};
  return true;
}

// Works in two stages, text to JSON and JSON to checked data, and turns the exceptions of both
// into a false result with a message.
bool ParseScenario(std::string_view text, const std::string& path, ScenarioData& out,
                   std::string& error) {
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // This handler must stand before the general one, because parse_error derives from exception
    // and would be caught there without its line and column.
    error = path + ": not valid JSON at " + LineAndColumn(text, e.byte) + ": " + Reason(e);
    return false;
  } catch (const Json::exception& e) {
    // A number too large for any field (1E666) fails the parse itself, as a range error.
    error = path + ": not valid JSON: " + e.what();
    return false;
  }
  // A fresh record, handed over after every check has passed: a failure half-way leaves the
  // caller's scenario untouched.
  ScenarioData data;
  try {
    Read(doc, path, data);
  } catch (const DataError& e) {
    error = e.message;
    return false;
  } catch (const Json::exception& e) {
    // What the library itself throws while the fields are read has no place text, so the file is
    // named here.
    error = path + ": " + e.what();
    return false;
  }
  out = std::move(data);
  return true;
}
