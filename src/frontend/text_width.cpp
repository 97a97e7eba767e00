#include "frontend/text_width.h"

#include <cstddef>
#include <cstdint>

namespace {

// The map font's (DejaVu Serif Bold) advance widths, in thousandths of an em, for the letters the
// maps' names are written in: Basic Latin from the space, Latin-1 letters from U+00C0, Cyrillic
// from U+0400. Anything else is taken as a wide lowercase letter.
constexpr uint16_t kBasicLatin[] = {
    348,  439, 521, 838, 696, 950, 903, 306,  473, 473, 523, 838, 348, 415,  348, 365,
    696,  696, 696, 696, 696, 696, 696, 696,  696, 696, 369, 369, 838, 838,  838, 586,
    1000, 776, 845, 796, 867, 762, 710, 854,  945, 468, 473, 869, 703, 1107, 914, 871,
    752,  871, 831, 722, 744, 872, 776, 1123, 776, 714, 730, 473, 365, 473,  838, 500,
    500,  648, 699, 609, 699, 636, 430, 699,  727, 380, 362, 693, 380, 1058, 727, 667,
    699,  699, 527, 563, 462, 727, 581, 861,  596, 581, 568, 643, 364, 643,  838};
constexpr uint16_t kLatin1Letters[] = {
    776, 776, 776, 776, 776, 776, 1034, 796, 762, 762, 762, 762, 468, 468, 468, 468,
    874, 914, 871, 871, 871, 871, 871,  838, 871, 872, 872, 872, 872, 714, 757, 760,
    648, 648, 648, 648, 648, 648, 975,  609, 636, 636, 636, 636, 380, 380, 380, 380,
    667, 727, 667, 667, 667, 667, 667,  838, 667, 727, 727, 727, 727, 581, 699, 581};
// Covers U+0400 to U+045F, 16 letters a row; the position gives the letter, so no entry may be
// dropped.
constexpr uint16_t kCyrillic[] = {
    762, 762, 901, 690, 795, 722, 468,  468, 473,  1202, 1262, 963,  910,  945, 812,  945,
    814, 855, 845, 690, 889, 762, 1312, 721, 945,  945,  910,  884,  1107, 945, 871,  944,
    752, 796, 744, 812, 949, 776, 966,  913, 1268, 1293, 957,  1202, 825,  795, 1287, 882,
    648, 667, 695, 613, 667, 636, 1010, 638, 742,  742,  722,  705,  869,  732, 667,  732,
    699, 609, 620, 640, 902, 596, 739,  732, 1075, 1082, 767,  1002, 679,  609, 1025, 739,
    636, 636, 719, 613, 609, 563, 380,  380, 362,  988,  1015, 727,  722,  742, 640,  732};
constexpr float kUnknownAdvance = 0.74f;

template <size_t N>
bool Lookup(const uint16_t (&table)[N], uint32_t first, uint32_t c, float& em) {
  // On a miss `em` stays untouched, which keeps the caller's default width.
  if (c < first || c >= first + N) return false;
  em = table[c - first] / 1000.0f;
  return true;
}

}  // namespace

float BoldLineEms(std::string_view utf8) {
  float total = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    float em = kUnknownAdvance;
    if (c == 0xA0) {
      em = kBasicLatin[0] / 1000.0f;  // the no-break space that binds a preposition to its word
    } else if (c == 0x2212) {
      em = kBasicLatin['+' - 0x20] / 1000.0f;  // the minus sign of signed numbers, as wide as plus
    } else if (!Lookup(kBasicLatin, 0x20, c, em) && !Lookup(kLatin1Letters, 0xC0, c, em)) {
      Lookup(kCyrillic, 0x400, c, em);
    }
    total += em;
  }
  return total;
}
