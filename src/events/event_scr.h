// The record of one event entry in the campaign screen's event list, carried by the entry object
// and copied with it from the event template. Also the column the list lays its entries in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_answers.h"
#include "platform/fields.h"
#include "platform/ui.h"

struct GeneralScr;

// Every link of the record to on-screen objects, declared once: L is a single link, LA an array.
// The entry's own shield and icons are copied with it; the panels are shared by every entry.
#define EVENT_SCR_LINKS(L, LA)                                                                \
  /* The entry: the button that opens its panel, a shield with the flag emblem, and the icons \
     (at most one, or one pair, shows). */                                                    \
  L(ui::Button, entry_button)                                                                 \
  L(ui::Image, Shield_Color)                                                                  \
  L(ui::Image, Shield_Ico)                                                                    \
  L(ui::Image, Ico_Sword)                                                                     \
  L(ui::Image, Ico_SwordRec)                                                                  \
  L(ui::Image, Ico_Swords)                                                                    \
  L(ui::Image, Ico_Gold)                                                                      \
  L(ui::Image, Ico_Food)                                                                      \
  L(ui::Image, Ico_Trade)                                                                     \
  L(ui::Image, Ico_Shield)                                                                    \
  L(ui::Image, Ico_Attitude)                                                                  \
  L(ui::Image, Ico_ArmyPass)                                                                  \
  L(ui::Image, Ico_Plea)                                                                      \
  L(ui::Image, Ico_GoldWarming)                                                               \
  L(ui::Image, Ico_FoodWarming)                                                               \
  /* War-declared panel. */                                                                   \
  L(ui::Object, WD_Panel)                                                                     \
  L(ui::Button, WD_But_Ok)                                                                    \
  L(ui::Button, WD_But_Ignore)                                                                \
  L(ui::Button, WD_But_JoinA)                                                                 \
  L(ui::Button, WD_But_CallAllies)                                                            \
  L(ui::Button, WD_But_JoinP)                                                                 \
  L(ui::Button, WD_But_AskAllies)                                                             \
  LA(ui::Image, WD_Agressors_Color)                                                           \
  LA(ui::Image, WD_Agressors_Ico)                                                             \
  LA(ui::Image, WD_Defenders_Color)                                                           \
  LA(ui::Image, WD_Defenders_Ico)                                                             \
  /* The names of each side's countries under its shields. */                                 \
  L(ui::Text, WD_Agressors_Names)                                                             \
  L(ui::Text, WD_Defenders_Names)                                                             \
  /* Diplomatic-offer panel. */                                                               \
  L(ui::Text, DO_name)                                                                        \
  L(ui::Image, DO_Color)                                                                      \
  L(ui::Image, DO_Ico)                                                                        \
  L(ui::Object, DO_Panel)                                                                     \
  L(ui::Text, DO_MainText)                                                                    \
  L(ui::Button, DO_But_JustAccept)                                                            \
  L(ui::Button, DO_But_Accept)                                                                \
  L(ui::Button, DO_But_Reject)                                                                \
  L(ui::Button, PRE_M_A_N_But_Cancel)                                                         \
  L(ui::Button, PRE_M_A_N_But_Diplomacy)                                                      \
  L(ui::Button, PRE_M_A_N_But_War)                                                            \
  L(ui::Button, DO_But_MainMenu)                                                              \
  L(ui::Button, DO_But_Continue)                                                              \
  /* Notice panel. */                                                                         \
  L(ui::Object, NE_Panel)                                                                     \
  L(ui::Text, NE_MainText)

struct EventScr : ui::Record<EventScr>, platform::Dumpable, platform::IndexedRecord {
  GeneralScr* MainScr = nullptr;
  int32_t Player_ID = 0;
  // The entry's position in the list at the last save: the prefix of its save keys.
  int32_t My_ID = -1;
  std::string Eve_ID = "Null";

  // The two sides of a war: slot 1 declared (or was attacked), slots 2 to 6 joined in that order.
  int32_t Eve_A_1_CTR_ID = -1, Eve_A_2_CTR_ID = -1, Eve_A_3_CTR_ID = -1;
  int32_t Eve_A_4_CTR_ID = -1, Eve_A_5_CTR_ID = -1, Eve_A_6_CTR_ID = -1;
  int32_t Eve_P_1_CTR_ID = -1, Eve_P_2_CTR_ID = -1, Eve_P_3_CTR_ID = -1;
  int32_t Eve_P_4_CTR_ID = -1, Eve_P_5_CTR_ID = -1, Eve_P_6_CTR_ID = -1;

  // Icon tints: green for offers and good news, red for hostile and bad news.
  ui::Color My_Green, My_Red, My_Gray;

  // The other country and what it said.
  int32_t DO_Country = -1;
  int32_t DO_AttitudeCount = 0;
  std::string DO_Attutude;
  std::string DO_Reason;

  EVENT_SCR_LINKS(ML_DECLARE_LINK, ML_DECLARE_LINKS)

  // Reset before a creator sets the kind and its fields.
  void Wapeing();
  // Shows the entry with the shield of its country and the icon of its kind.
  void ManualStart();
  // Opens the event's panel and makes it the selected event.
  void TabOn();
  // The answers on the event panels, reached through the world state's selected event.
  EVENT_ANSWERS(ML_DECLARE_ANSWER)
  // Whether the offer of an accept/reject kind can still be taken: peace while at war, an alliance
  // or trade while neither at war nor already bound so. True for every other kind.
  bool OfferCanBeTaken() const;
  // Where the event happened, for the map to show: for a war, the aggressor's region on the
  // defender's frontier (the Viking landing's own region), else one of the aggressor's, else one
  // of the defender's; -1 for kinds without a place on the map, or when neither side holds land.
  int32_t Place() const;
  // Hides the entry, answered, and the panel it opened.
  void Hide();
  void ClosePanels();
  // Writes and reads the event under keys prefixed by My_ID; reading ends by showing the entry.
  void Data_Save();
  void Data_Load();
  // The reading alone: false when the stored event names a country the map does not have.
  bool ReadSaved();
  // The position a key of the stored event fields belongs to ("12Eve_ID" is 12), as the save
  // composes it (decimal, no leading zero); -1 for any other key.
  static int32_t StoredPositionOf(std::string_view key);
  // ManualStart's parts: the entry's look, and the end-of-game panel that opens at once.
  void ShowEntry();
  void AnnounceEnd();

  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  // An event is known by its position in the list (hidden entries count); -1 outside it.
  int32_t RecordIndex() const override;
};

// The event whose entry this button is (the entry's own button opens its panel), or null.
EventScr* EventOfEntryButton(const ui::Button& button);

// Lays the shown entries of the event list one under the other, oldest first, each taking its own
// height; hidden entries take no room. When the list sits in a clipping viewport, keeps the
// scroll offset inside the content, and with `to_newest` scrolls so that the last entry shows.
void ArrangeEventList(GeneralScr& g, bool to_newest = false);
// Scrolls the event list by dy reference pixels (positive shows earlier entries), within bounds.
void ScrollEventList(GeneralScr& g, float dy);
