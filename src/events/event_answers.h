// The answers of the event panels, listed once. Each is an operation of the event record
// (`EventScr`, which answers its own event) and of the world state (`GeneralScr`, which runs it on
// the selected event); buttons and scripts reach it through the world state by its name.
#pragma once

// A is applied to each answer's name.
#define EVENT_ANSWERS(A)                                                                \
  /* The war-declared panel: join a side, let it be, or call on one's allies. */        \
  A(BUT_Join_A)                                                                         \
  A(BUT_Join_P)                                                                         \
  A(BUT_IgnoreWar)                                                                      \
  A(BUT_OkWar)                                                                          \
  A(BUT_AskAlliesHelp)                                                                  \
  A(BUT_CallAllies)                                                                     \
  /* The offer card: take or turn down an offer, or go on after the end of the game. */ \
  A(BUT_DO_Accept)                                                                      \
  A(BUT_DO_Reject)                                                                      \
  A(BUT_DO_Continue)                                                                    \
  /* The notice of a shortage. */                                                       \
  A(BUT_NE_Accept)

#define ML_DECLARE_ANSWER(name) void name();
