#include "frontend/tutor_scr.h"

#include "frontend/language_scr.h"

namespace {

struct StepText {
  const char* en;
  const char* ru;
};

// Fifty steps, in the order they are shown.
constexpr StepText kSteps[kTutorialSteps] = {
    {"Welcome, this tutorial will help you learn the basic mechanics of the game, click on the "
     "green button to "
     "continue",
     "Добро пожаловать! Это обучение поможет освоить основы игры. Нажмите зелёную кнопку, чтобы "
     "продолжить"},
    {"You play for the vikings and you arrived at the English lands and conquered one of its lands",
     "Вы играете за\u00A0викингов: вы высадились на\u00A0английской земле и захватили один "
     "из\u00A0её регионов"},
    {"Here is a strategic map on which you can see armies and regions and interact with them, you "
     "can also see "
     "flags over regions and armies",
     "Это стратегическая карта: на\u00A0ней видны армии и регионы, с\u00A0ними можно "
     "взаимодействовать, а "
     "над\u00A0регионами "
     "и армиями видны их гербы"},
    {"Find your region and click on it", "Найдите свой регион и нажмите на\u00A0него"},
    {"This is a panel for interacting with the region, here you can hire armies, build buildings, "
     "and strengthen "
     "the region’s garrison",
     "Это панель региона: здесь можно нанимать армии, строить здания и усиливать гарнизон региона"},
    {"Here you can see the slots for buildings", "Здесь видны места для\u00A0зданий"},
    {"Here you can see the garrison of the region, and strengthen it",
     "Здесь виден гарнизон региона, и его можно усилить"},
    {"Click on the first slot of buildings to see what buildings can be built and what they give",
     "Нажмите на\u00A0первое место для\u00A0здания, чтобы увидеть, что можно построить и что это "
     "даёт"},
    {"This is a panel of buildings, here you can build one of 3 buildings for the selected slot",
     "Это панель зданий: здесь можно построить одно из\u00A0трёх зданий на\u00A0выбранном месте"},
    {"Bakery - gives you food, food is needed for keeping troops and recruits",
     "Пекарня даёт еду, а еда нужна на\u00A0содержание войск и рекрутов"},
    {"Gold mine - gives you gold, you need the gold for buildings, and for the maintenance of "
     "troops and recruits",
     "Золотой рудник даёт золото, а золото нужно на\u00A0здания и на\u00A0содержание войск и "
     "рекрутов"},
    {"Camp - gives you recruits, you need recruits to fill your troops, and you also strengthen "
     "the garrison of "
     "your region by sending recruits",
     "Лагерь даёт рекрутов: ими пополняют войска, и, отправляя рекрутов, вы усиливаете гарнизон "
     "региона"},
    {"Build a gold mine, click on its icon to build it",
     "Постройте золотой рудник — нажмите на\u00A0его значок"},
    {"You have built a gold mine on the first slot, and now after each turn, you will receive gold",
     "Вы построили золотой рудник на\u00A0первом месте, и теперь после каждого хода будете "
     "получать "
     "золото"},
    {"Now you know how to build buildings in the region and what they give, now is the time to get "
     "known what "
     "the garrison is and why it is needed",
     "Теперь вы знаете, как строить здания в\u00A0регионе и что они дают. Пора узнать, что такое "
     "гарнизон и зачем "
     "он нужен"},
    {"Each region has its own garrison, it will act as a defense, if there is no army in the "
     "region",
     "У\u00A0каждого региона свой гарнизон: он защищает регион, если в\u00A0нём нет армии"},
    {"You can strengthen the garrison by sending recruits, and it costs gold",
     "Гарнизон можно усилить, отправив в\u00A0него рекрутов, и это стоит золота"},
    {"Send 40 recruits to defend the region", "Отправьте 40 рекрутов на\u00A0защиту региона"},
    {"Now you have strengthened the region", "Вы усилили регион"},
    {"You have already mastered the region panel, close it to continue the tutorial",
     "Вы освоили панель региона. Закройте её, чтобы продолжить обучение"},
    {"Except the regions, there are also armies on the map that you can interact with, find your "
     "army on the map "
     "and click on it to open the army panel",
     "Кроме регионов, на\u00A0карте есть армии, с\u00A0ними тоже можно взаимодействовать. Найдите "
     "на\u00A0карте "
     "свою армию и "
     "нажмите на\u00A0неё, чтобы открыть панель армии"},
    {"This is the army panel, here you can interact with the army and see information about it",
     "Это панель армии: здесь можно управлять армией и узнать о\u00A0ней всё"},
    {"Here, you can see the buttons allowing you to delete or move the army",
     "Здесь кнопки, которыми армию можно распустить или переместить"},
    {"Here you can see the number of troops in the army, you can fill it by sending recruits, and "
     "you can also "
     "disband troops",
     "Здесь видно, сколько в\u00A0армии воинов: её можно пополнить, отправив рекрутов, а можно и "
     "распустить часть "
     "войск"},
    {"Strengthen your army by sending 40 recruits",
     "Усильте армию, отправив в\u00A0неё 40 рекрутов"},
    {"You have strengthened the army, now it will be stronger, but the more army troops, the more "
     "you spend on "
     "its maintenance",
     "Вы усилили армию, теперь она сильнее. Но чем больше в\u00A0армии воинов, тем дороже её "
     "содержание"},
    {"Now you have mastered the army panel, close it to continue the tutorial",
     "Вы освоили панель армии. Закройте её, чтобы продолжить обучение"},
    {"Except the panels of army and region, the game also has a country panel, click on the flag "
     "of your country "
     "in the upper corner to open this panel",
     "Кроме панелей армии и региона, в\u00A0игре есть панель страны. Нажмите на\u00A0кнопку "
     "с\u00A0гербом вашей "
     "страны, чтобы "
     "открыть эту панель"},
    {"This is the panel of the country, here you can control your costs and buildings, and also "
     "see information "
     "about your resources",
     "Это панель страны: здесь можно управлять расходами и зданиями и видеть сведения о\u00A0ваших "
     "ресурсах"},
    {"Here you can see all your resources, like gold, food.",
     "Здесь видны ваши ресурсы: золото и еда"},
    {"The number of your armies and regions", "Число ваших армий и регионов"},
    {"The number of your troops and regions", "Число ваших воинов и рекрутов"},
    {"Here you can see how many resources you will receive and spend after the completion of your "
     "turn, always "
     "monitor the costs before completing the turn",
     "Здесь видно, сколько ресурсов вы получите и потратите по\u00A0окончании хода. Всегда "
     "проверяйте "
     "расходы, "
     "прежде чем завершить ход"},
    {"Here, you can see your diplomatic status with other countries",
     "Здесь видны ваши отношения с\u00A0другими странами"},
    {"Here you can manage your buildings and recruits",
     "Здесь можно управлять зданиями и рекрутами"},
    {"Close the country panel to continue the tutorial",
     "Закройте панель страны, чтобы продолжить обучение"},
    {"The game also has a diplomacy panel, click on the button in the lower corner to open the "
     "diplomacy panel",
     "В\u00A0игре есть и панель дипломатии. Нажмите на\u00A0кнопку внизу, чтобы открыть эту "
     "панель"},
    {"This is the panel of diplomacy, here you can choose a country and conclude diplomatic "
     "agreements with it, "
     "declare war or offer trade",
     "Это панель дипломатии: здесь можно выбрать страну и заключить с\u00A0ней договор, объявить "
     "ей "
     "войну или "
     "предложить торговлю"},
    {"Click on Scotland", "Нажмите на\u00A0Шотландию"},
    {"You have chosen Scotland and you can see its diplomatic status with other countries as well "
     "as its attitude "
     "towards you",
     "Вы выбрали Шотландию: видны её отношения с\u00A0другими странами и её отношение к\u00A0вам"},
    {"Here you can see the window of diplomatic agreements",
     "Здесь собраны дипломатические договоры"},
    {"Offer trade to this country", "Предложите этой стране торговлю"},
    {"They accepted your offer, you can see the result of their decision here",
     "Они приняли ваше предложение — ответ виден здесь"},
    {"Close the diplomacy panel to continue the tutorial",
     "Закройте панель дипломатии, чтобы продолжить обучение"},
    {"Now is the time to learn how to move the armies on the map",
     "Пора научиться передвигать армии по\u00A0карте"},
    {"You are leading a war against England, you need to conquer its regions, find your army on "
     "the map and click "
     "on it",
     "Вы ведёте войну с\u00A0Англией, и вам нужно захватить её регионы. Найдите на\u00A0карте свою "
     "армию и "
     "нажмите на\u00A0неё"},
    {"You have opened the army panel, click on the move button, and conquer the region of the "
     "enemy by following "
     "the buttons",
     "Вы открыли панель армии. Нажмите кнопку перемещения и захватите вражеский регион, следуя "
     "подсказкам"},
    {"You have conquered the enemy region, it is now yours, and you can build buildings here and "
     "hire armies",
     "Вы захватили вражеский регион: теперь он ваш, здесь можно строить здания и нанимать армии"},
    {"The basic principle of the game is that you build the building on your regions, strengthen "
     "the garrison, "
     "hire armies and fill its troops, use diplomacy, conquer the regions, and complete your turn",
     "Суть игры: стройте здания в\u00A0своих регионах, усиливайте гарнизоны, нанимайте армии и "
     "пополняйте войска, "
     "пользуйтесь дипломатией, захватывайте регионы и завершайте ход"},
    {"You have completed the tutorial, you have mastered the basic mechanics of the game, click on "
     "the button to "
     "go to the main menu",
     "Вы прошли обучение и освоили основы игры. Нажмите на\u00A0кнопку, чтобы перейти "
     "в\u00A0главное меню"},
};

// Gives every visible sight of a list the colours of the cycle in turn, one each `period`.
routines::Task Blink(TutorScr* tutor, std::vector<ui::Ref<ui::Image>>* sights, double period) {
  const ui::Color* cycle[] = {&tutor->T_Color_1, &tutor->T_Color_2, &tutor->T_Color_3,
                              &tutor->T_Color_4, &tutor->T_Color_5, &tutor->T_Color_6,
                              &tutor->T_Color_7, &tutor->T_Color_8};
  for (;;) {
    for (const ui::Color* colour : cycle) {
      co_await routines::Wait(period);
      for (const auto& sight : *sights) {
        ui::Image* image = sight.Get();
        // A hidden sight keeps its last colour until it shows again.
        if (image && image->ShownInHierarchy()) image->outline = *colour;
      }
    }
  }
}

}  // namespace

const char* TutorialStepText(int step, bool russian) {
  if (step < 1 || step > kTutorialSteps) return "";
  return russian ? kSteps[step - 1].ru : kSteps[step - 1].en;
}

void TutorScr::Start(routines::Scheduler& scheduler) {
  ui::SetShown(TutorDown, true);
  LanguageSet();
  if (ui::Object* content = MapContent.Get(); content && MapContent_Start) {
    content->rect.position = MapContent_Start->rect.position;
  }
  scheduler.Start(Blink(this, &TutorSightImage, 0.06), routines::Kind::kEndless);
  scheduler.Start(Blink(this, &TutorSightButton, 0.08), routines::Kind::kEndless);
  ShowStep();
}

void TutorScr::LanguageSet() {
  const std::string& code = language ? language->Language : std::string();
  if (code != "EN" && code != "RU") return;
  for (int i = 0; i < kTutorialSteps; ++i) Step_Txt[i] = TutorialStepText(i + 1, code == "RU");
}

void TutorScr::ShowStep() {
  if (Step < 1) Step = 1;
  if (Step > kTutorialSteps) Step = kTutorialSteps;
  if (ui::Text* text = Step_Text.Get()) text->text = Step_Txt[Step - 1];
}

void TutorScr::VisitLinks(ui::LinkVisitor& v) {
  v("MapContent", MapContent);
  v("MapContent_Start", MapContent_Start);
  v("TutorDown", TutorDown);
  v("TutorSightImage", TutorSightImage);
  v("TutorSightButton", TutorSightButton);
  v("Step_Text", Step_Text);
  v("Next_Button", Next_Button);
  v("Exit_Button", Exit_Button);
}

void TutorScr::VisitFields(platform::FieldVisitor& v) {
  const ui::Color* colours[] = {&T_Color_1, &T_Color_2, &T_Color_3, &T_Color_4,
                                &T_Color_5, &T_Color_6, &T_Color_7, &T_Color_8};
  for (int i = 0; i < 8; ++i)
    v.Field("T_Color_" + std::to_string(i + 1), *const_cast<ui::Color*>(colours[i]));
  for (int i = 0; i < kTutorialSteps; ++i)
    v.Field("Step_" + std::to_string(i + 1) + "_Txt", Step_Txt[i]);
  v.Field("Step", Step);
}
