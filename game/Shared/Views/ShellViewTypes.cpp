/*
 * Teaches a component registry to build the shell's views from JSON templates. RegisterShellViews
 * is the way in: it gives the registry type names with callbacks, and a callback receives a
 * component, its JSON properties and the template context. The callbacks turn object paths into
 * component pointers through PathComponent and read plain values with a fallback for absent keys,
 * then pass both to the component's setters. They capture nothing and no state is kept between
 * calls, so the registry is the only object that registration changes. Logic that is longer or
 * shared by several types sits in the Configure functions.
 */
#include "game/Shared/Views/ShellViewTypes.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/world/WorldTemplateTypes.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Buttons/BoostCoinsButton.h"
#include "game/Shared/Views/Buttons/RestartButton.h"
#include "game/Shared/Views/Buttons/ShellButtons.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/Views/Carousel/TransitionalCarouselButton.h"
#include "game/Shared/Views/Effects/ScreenFaders.h"
#include "game/Shared/Views/Effects/RisingStars.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/Helpers/MrecConfigsDebugPanel.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"
#include "game/Shared/Views/LevelScreen/LevelBackground.h"
#include "game/Shared/Views/LevelScreen/LevelNumber.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/TimeAttackLevelLabel.h"

namespace Game {
namespace {

using nlohmann::json;
using Corvath::Ui::UiTemplateTypes;
using Corvath::Utils::TemplateProperties;

// An absent key is allowed and gives null, which the callers below pass on to the setters
// unchecked. A present key must hold a string, else get throws a type error. It then goes through
// RequireComponent, whose result is a reference and so never null.
template <class T>
T* PathComponent(const json& p, const char* key, const engine::TemplateContext& context) {
  // This check has to come first: p is const, and operator[] on a const json cannot insert a
  // missing key, so reading one is undefined behaviour.
  if (!p.contains(key)) return nullptr;
  return &context.RequireComponent<T>(p[key].get<std::string>());
}

// A name's position is its enum value, so the order must follow CarouselWindowType. A new page
// type needs its name at the matching place and a larger array size.
constexpr std::array<std::string_view, 5> kPageTypeNames{"Challenges", "Main", "JigsawGallery", "DailyEvents",
                                                         "Championships"};

// Casts the position of the name to the enum: "JigsawGallery" stands at 2 and gives the
// CarouselWindowType of value 2. The match is exact and case-sensitive, and a name outside the
// list throws instead of falling back to some page.
CarouselWindowType PageTypeNamed(const std::string& name) {
  for (std::size_t i = 0; i < kPageTypeNames.size(); ++i) {
    if (kPageTypeNames[i] == name) return static_cast<CarouselWindowType>(i);
  }
  throw std::invalid_argument("unknown page type '" + name + "'");
}

// Apart from the links, each setter is called whatever the template holds: absent paths arrive as
// null and absent values as the fallbacks, for the screen change 1.0 and InOutQuad.
void ConfigureCarousel(ScreensCarousel& carousel, const json& p, const engine::TemplateContext& context) {
  carousel.SetScreensContainer(PathComponent<engine::RectTransform>(p, "screensContainer", context));
  carousel.SetBounds(PathComponent<engine::RectTransform>(p, "leftBound", context),
                     PathComponent<engine::RectTransform>(p, "rightBound", context));
  // The loop keeps the returned copy alive to its end, and an absent list gives an empty array and
  // no links. Window and button are looked up in the entry, not in p, so an entry with just
  // "window" adds a link whose button is null. Links are added in template order.
  for (const auto& linked : p.value("linkedScreens", json::array())) {
    carousel.AddLinkedScreen(PathComponent<CarouselWindow>(linked, "window", context),
                             PathComponent<TransitionalCarouselButton>(linked, "button", context));
  }
  // The fallback -1 is no position in a list, so it stays distinct from 0, the first screen.
  carousel.SetMainScreenIndex(engine::TemplateInt(p, "mainScreenIndex", -1));
  carousel.SetScreenChange(p.value("screenChangeDuration", 1.0f),
                           TemplateProperties::Ease(p, "screenChangeEase", engine::Ease::InOutQuad));
}

// Type and resolution are set only when the template has them, so an absent key leaves the page's
// own values. The body has no such guard: without "windowBody" it is set to null.
void ConfigurePage(CarouselWindow& page, const json& p, const engine::TemplateContext& context) {
  if (p.contains("pageType")) page.SetType(PageTypeNamed(p["pageType"].get<std::string>()));
  if (p.contains("defaultResolution")) page.SetDefaultResolution(p["defaultResolution"].get<engine::Vector2>());
  page.SetWindowBody(PathComponent<engine::RectTransform>(p, "windowBody", context));
}

void ConfigureTab(TransitionalCarouselButton& tab, const json& p, const engine::TemplateContext& context) {
  // The braces fill the parts by position, so this order must stay that of the parameter type. The
  // two Images could be swapped, and so could the two RectTransforms, and it would still compile.
  tab.SetParts({PathComponent<engine::RectTransform>(p, "container", context),
                PathComponent<engine::Button>(p, "button", context),
                PathComponent<engine::Image>(p, "selectedGlow", context),
                PathComponent<engine::Image>(p, "selectedButtonImage", context),
                PathComponent<engine::RectTransform>(p, "labelBody", context)});
  // The two vectors and the curve have no fallback here: an absent key leaves what the tab already
  // holds. The duration differs, as it is written each time, with 0.3 when the key is absent.
  if (p.contains("widthBoundaries")) tab.SetWidthBoundaries(p["widthBoundaries"].get<engine::Vector2>());
  if (p.contains("transitionEase")) tab.SetTransitionEase(p["transitionEase"].get<engine::AnimationCurve>());
  if (p.contains("normalizedLabelValues")) {
    tab.SetNormalizedLabelValues(p["normalizedLabelValues"].get<engine::Vector2>());
  }
  tab.SetAnimationDuration(p.value("animationDuration", 0.3f));
}

// Takes the ScreenFader base, so both faders registered below and the callers of
// ConfigureScreenFader read the same keys.
void ConfigureFader(ScreenFader& fader, const json& p, const engine::TemplateContext& context) {
  fader.SetImage(PathComponent<engine::Image>(p, "image", context));
  // The fader's present timing supplies the fallbacks, so it has to be read before SetTiming
  // replaces the whole struct. A template with just "fadeInDuration": 0.2 changes that one field
  // and writes the other three back as they were.
  const ScreenFader::Timing defaults = fader.GetTiming();
  fader.SetTiming({p.value("fadeInDuration", defaults.fadeInDuration), p.value("fadeOutDuration", defaults.fadeOutDuration),
                   p.value("maxFadeAlpha", defaults.maxFadeAlpha),
                   TemplateProperties::Ease(p, "fadeEase", defaults.fadeEase)});
}

// Registration for types that need nothing but the button they follow. T must have a SetButton
// that accepts an engine::Button pointer, which is null when the template has no "button". No
// click handler is attached here.
template <class T>
void RegisterDisabledButton(engine::ComponentRegistry& registry, std::string typeName) {
  UiTemplateTypes::RegisterInjected<T>(registry, std::move(typeName), [](T& b, const json& p, const engine::TemplateContext& c) {
    b.SetButton(PathComponent<engine::Button>(p, "button", c));
  });
}

// Some buttons get a click handler through OnTemplateButtonClick, others just receive their
// engine::Button through a setter, and PauseButton and BoostCoinsButton get both. The handlers
// receive the component as their parameter and capture nothing, so they hold no reference to p or
// c, which belong to the one configure call.
void RegisterButtons(engine::ComponentRegistry& registry) {
  using Corvath::Ui::OnTemplateButtonClick;
  UiTemplateTypes::RegisterInjected<HomeButton>(registry, "HomeButton",
                                                [](HomeButton& b, const json& p, const engine::TemplateContext& c) {
                                                  OnTemplateButtonClick(c, p, "button", b, [](HomeButton& t) { t.GoHome(); });
                                                });
  UiTemplateTypes::RegisterInjected<ContinueButton>(
      registry, "ContinueButton", [](ContinueButton& b, const json& p, const engine::TemplateContext& c) {
        OnTemplateButtonClick(c, p, "button", b, [](ContinueButton& t) { t.SwitchToLastMode(); });
      });
  UiTemplateTypes::RegisterInjected<PauseButton>(registry, "PauseButton",
                                                 [](PauseButton& b, const json& p, const engine::TemplateContext& c) {
                                                   // The "button" path is used twice: here to give the
                                                   // component its button, and below to attach the
                                                   // click.
                                                   b.SetButton(PathComponent<engine::Button>(p, "button", c));
                                                   OnTemplateButtonClick(c, p, "button", b, [](PauseButton& t) { t.Pause(); });
                                                 });
  RegisterDisabledButton<DisabledButton>(registry, "DisabledButton");
  RegisterDisabledButton<GameStartTutorialButton>(registry, "GameStartTutorialButton");
  UiTemplateTypes::RegisterInjected<RestartButton>(
      registry, "RestartButton", [](RestartButton& b, const json& p, const engine::TemplateContext& c) {
        // No click handler is attached here; the component is handed the button itself. The braced
        // pair is positional, with the "restartOn" value before the "restartOff" one.
        b.SetParts(PathComponent<engine::Button>(p, "button", c), PathComponent<engine::Image>(p, "icon", c),
                   {p.value("restartOn", std::string()), p.value("restartOff", std::string())});
      });
  // Registered without a configure callback, so no key of its template entry is read here.
  UiTemplateTypes::RegisterInjected<ResumeGameButton>(registry, "ResumeGameButton");
  registry.Register<ButtonsBlockAfterClick>(
      "ButtonsBlockAfterClick", [](ButtonsBlockAfterClick& block, const json& p, const engine::TemplateContext& c) {
        // The list is optional but its entries are not: they are plain path strings that go
        // straight to RequireComponent, without the null case of PathComponent.
        for (const auto& path : p.value("buttons", json::array())) {
          block.AddButton(&c.RequireComponent<engine::Button>(path.get<std::string>()));
        }
      });
  UiTemplateTypes::RegisterInjected<BoostCoinsButton>(
      registry, "BoostCoinsButton", [](BoostCoinsButton& b, const json& p, const engine::TemplateContext& c) {
        // The fader is looked up as an AlphaFader, so "alphaFader" must lead to that component and
        // not merely to a CanvasGroup.
        b.SetParts(PathComponent<engine::Button>(p, "button", c), PathComponent<engine::Text>(p, "coinsText", c),
                   PathComponent<AlphaFader>(p, "alphaFader", c));
        OnTemplateButtonClick(c, p, "button", b, [](BoostCoinsButton& t) { t.WatchAdToGetCoins(); });
      });
  UiTemplateTypes::RegisterInjected<AdAvailabilityView>(
      registry, "AdAvailabilityView", [](AdAvailabilityView& view, const json& p, const engine::TemplateContext& c) {
        // These keys start with a capital, and JSON keys are case-sensitive: "adAvailableImage"
        // would count as absent and give a null image.
        view.SetImages(PathComponent<engine::Image>(p, "AdAvailableImage", c),
                       PathComponent<engine::Image>(p, "AdNotAvailableImage", c));
      });
}

void RegisterLevelScreen(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterInjected<LevelNumber>(registry, "LevelNumber",
                                                 [](LevelNumber& label, const json& p, const engine::TemplateContext& c) {
                                                   label.SetText(PathComponent<engine::Text>(p, "text", c));
                                                   label.SetShowOnlyNumber(p.value("showOnlyNumber", false));
                                                 });
  UiTemplateTypes::RegisterInjected<LevelNumberView>(
      registry, "LevelNumberView", [](LevelNumberView& view, const json& p, const engine::TemplateContext& c) {
        view.SetText(PathComponent<engine::Text>(p, "levelNumber", c));
      });
  UiTemplateTypes::RegisterWindow<LevelProgressWindow>(
      registry, "LevelProgressWindow", [](LevelProgressWindow& window, const json& p, const engine::TemplateContext& c) {
        // The same key has another meaning in LevelNumberView above: there "levelNumber" leads to
        // an engine::Text, here to a LevelNumber component.
        window.SetLevelNumber(PathComponent<LevelNumber>(p, "levelNumber", c));
      });
  registry.Register<MainCanvasProvider>("MainCanvasProvider",
                                        [](MainCanvasProvider& provider, const json& p, const engine::TemplateContext& c) {
                                          provider.SetMainCanvas(PathComponent<engine::Canvas>(p, "mainCanvas", c));
                                        });
  registry.Register<GameFieldBoundaries>(
      "GameFieldBoundaries", [](GameFieldBoundaries& field, const json& p, const engine::TemplateContext& c) {
        field.SetRect(PathComponent<engine::RectTransform>(p, "rectTransform", c));
        std::vector<GameFieldBoundariesData> positions;
        // Entries keep the template's order and are neither sorted nor checked for duplicates
        // here. Absent fields become 0: {"BottlesCount": 4, "Height": 2.5} is stored as {4, 0,
        // 2.5}. An absent list still reaches SetPositions, as an empty vector.
        for (const auto& entry : p.value("positions", json::array())) {
          positions.push_back({engine::TemplateInt(entry, "BottlesCount", 0), entry.value("VerticalPosition", 0.0f),
                               entry.value("Height", 0.0f)});
        }
        field.SetPositions(std::move(positions));
      });
  UiTemplateTypes::RegisterInjected<BackgroundProvider>(
      registry, "BackgroundProvider", [](BackgroundProvider& provider, const json& p, const engine::TemplateContext& c) {
        provider.SetRoot(PathComponent<engine::Transform>(p, "root", c));
      });
  registry.Register<LevelBackground>("LevelBackground", [](LevelBackground& background, const json& p,
                                                           const engine::TemplateContext& c) {
    // The path resolves to a Transform, and the game object is reached from it. The null test is
    // needed because an absent key gives no transform to ask; the background then gets a null game
    // object.
    auto* field = PathComponent<engine::Transform>(p, "shapesGameField", c);
    background.SetShapesGameField(field == nullptr ? nullptr : &field->GetGameObject());
  });
}

// Shared by AlphaFader and AlphaWindowFader. The keys are "Duration" and "Ease" with capitals,
// while ScaleFader reads "duration" and "ease". A lower-case key is ignored here, and the fade
// gets 1.0 and Linear.
void ConfigureGroupFade(GroupFade& fade, const json& p, const engine::TemplateContext& c) {
  fade.SetGroup(PathComponent<engine::CanvasGroup>(p, "canvasGroup", c));
  fade.SetTiming(p.value("Duration", 1.0f), TemplateProperties::Ease(p, "Ease", engine::Ease::Linear));
}

// The faders and the window opening.
void RegisterFaders(engine::ComponentRegistry& registry) {
  registry.Register<AlphaFader>("AlphaFader", [](AlphaFader& fader, const json& p, const engine::TemplateContext& c) {
    ConfigureGroupFade(fader.Fade(), p, c);
    // The start flag is not part of the shared group fade, so both alpha faders set it on
    // themselves after configuring the fade.
    fader.SetFadeInOnStart(p.value("FadeInOnStart", false));
  });
  registry.Register<AlphaWindowFader>("AlphaWindowFader",
                                      [](AlphaWindowFader& fader, const json& p, const engine::TemplateContext& c) {
                                        ConfigureGroupFade(fader.Fade(), p, c);
                                        fader.SetFadeInOnStart(p.value("FadeInOnStart", false));
                                      });
  registry.Register<ScaleFader>("ScaleFader", [](ScaleFader& fader, const json& p, const engine::TemplateContext&) {
    // Nothing is looked up by path, so the context parameter stays unnamed.
    fader.SetTiming(p.value("duration", 0.3f), TemplateProperties::Ease(p, "ease", engine::Ease::OutBack));
  });
  registry.Register<WindowOpeningAnimation>(
      "WindowOpeningAnimation", [](WindowOpeningAnimation& opening, const json& p, const engine::TemplateContext& c) {
        opening.SetFrame(PathComponent<engine::Transform>(p, "mainFrameAnimated", c));
        opening.SetTiming(p.value("mainFrameAnimationDuration", 0.3f),
                          TemplateProperties::Ease(p, "mainFrameAnimationEase", engine::Ease::OutBack),
                          p.value("playFromStart", false));
      });
}

// The level end's confetti and text, and the tutorials' clicking hand.
void RegisterConfettiAndHand(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterInjected<ConfettiSpawner>(
      registry, "ConfettiSpawner", [](ConfettiSpawner& spawner, const json& p, const engine::TemplateContext& c) {
        // The spawner takes game objects while paths resolve to components, so each path goes
        // through its Transform. A path listed twice is added twice.
        for (const auto& path : p.value("particles", json::array())) {
          spawner.AddParticle(&c.RequireComponent<engine::Transform>(path.get<std::string>()).GetGameObject());
        }
        spawner.SetDelayBetweenShots(p.value("delayBetweenShots", 0.1f));
      });
  UiTemplateTypes::RegisterInjected<EndlessConfettiSpawner>(
      registry, "EndlessConfettiSpawner", [](EndlessConfettiSpawner& spawner, const json& p, const engine::TemplateContext& c) {
        // Here the Transforms themselves are passed, as positions, and the particle comes from a
        // template named by a string. ConfettiSpawner above is instead given particle objects that
        // the context can already find.
        for (const auto& path : p.value("particlesPositions", json::array())) {
          spawner.AddParticlesPosition(&c.RequireComponent<engine::Transform>(path.get<std::string>()));
        }
        spawner.SetParticle(p.value("particleTemplate", std::string()), p.value("delayBetweenShots", 0.1f));
      });
  registry.Register<ClickingHand>("ClickingHand", [](ClickingHand& hand, const json& p, const engine::TemplateContext& c) {
    hand.SetHand(PathComponent<engine::Transform>(p, "handTransform", c),
                 PathComponent<engine::CanvasGroup>(p, "handCanvasGroup", c));
    // A vector has no null to stand for absence, so the target is set only when given. The hand's
    // two pointers are set either way and may be null.
    if (p.contains("target")) hand.SetTarget(p["target"].get<engine::Vector3>());
    hand.SetTranslationDuration(p.value("translationDuration", 1.0f));
  });
  registry.Register<LevelCompletingText>("LevelCompletingText",
                                         [](LevelCompletingText& label, const json& p, const engine::TemplateContext& c) {
                                           label.SetText(PathComponent<engine::Text>(p, "text", c));
                                           // SetVariants is called even without the key, then with
                                           // an empty list.
                                           label.SetVariants(p.value("TextVariants", std::vector<std::string>{}));
                                         });
}

// The stars, the highlight mask and the colour pulse.
void RegisterStarsAndHighlights(engine::ComponentRegistry& registry) {
  registry.Register<StarView>("StarView", [](StarView& star, const json& p, const engine::TemplateContext& c) {
    star.SetCanvasGroup(PathComponent<engine::CanvasGroup>(p, "canvasGroup", c));
    // A fresh Ranges carries the type's own defaults, and each one is the fallback for its key; it
    // also fixes the type the JSON value is converted to. Unlike ConfigureFader, which starts from
    // the current timing, this replaces whatever ranges the star had before.
    StarView::Ranges ranges;
    ranges.scale = p.value("scaleRange", ranges.scale);
    ranges.moveDuration = p.value("moveDurationRange", ranges.moveDuration);
    ranges.rotationDuration = p.value("rotationDurationRange", ranges.rotationDuration);
    ranges.fadingDuration = p.value("fadingDuration", ranges.fadingDuration);
    star.SetRanges(ranges);
  });
  UiTemplateTypes::RegisterInjected<StarsSpawner>(
      registry, "StarsSpawner", [](StarsSpawner& spawner, const json& p, const engine::TemplateContext& c) {
        StarsSpawner::Settings settings;
        settings.starViewTemplate = p.value("starViewTemplate", std::string());
        // Only 0 stays 0; other numbers, such as 5 or -1, become 1, which is also the fallback.
        // The cast therefore yields one of the two directions and no value outside them.
        settings.direction = static_cast<StarsSpawner::MoveDirection>(engine::TemplateInt(p, "direction", 1) == 0 ? 0 : 1);
        settings.movementDistanceRange = p.value("movementDistanceRange", settings.movementDistanceRange);
        settings.spawnFrequencyRange = p.value("spawnFrequencyRange", settings.spawnFrequencyRange);
        settings.spawningDelay = p.value("spawningDelay", settings.spawningDelay);
        // The settings are moved away here and must not be read below. The spawn points and root
        // are not part of them, as they are pointers resolved from paths.
        spawner.SetSettings(std::move(settings));
        for (const auto& path : p.value("spawnPoints", json::array())) {
          spawner.AddSpawnPoint(&c.RequireComponent<engine::Transform>(path.get<std::string>()));
        }
        spawner.SetSpawnRoot(PathComponent<engine::Transform>(p, "spawnRoot", c));
      });
  registry.Register<InvertedUiMask>("InvertedUiMask", [](InvertedUiMask& mask, const json& p, const engine::TemplateContext& c) {
    mask.SetMask(PathComponent<engine::Image>(p, "mask", c));
    mask.SetScaling(p.value("scaleInDuration", 0.5f), p.value("maxScale", 3.0f));
  });
  registry.Register<GraphicColorChanging>(
      "GraphicColorChanging", [](GraphicColorChanging& pulse, const json& p, const engine::TemplateContext&) {
        // An absent colour leaves the one the component already has, while each timing value has a
        // fallback and is written every time.
        if (p.contains("secondColor")) pulse.SetSecondColor(p["secondColor"].get<engine::Color>());
        pulse.SetTiming(p.value("duration", 0.5f), TemplateProperties::Ease(p, "ease", engine::Ease::InOutSine),
                        p.value("delay", 0.0f));
      });
}

// RegisterEffects runs only while the registry has no "ParticleSystem", so a registry that already
// knows the type keeps its entry and is not given a second one.
void RegisterEffectsAndHelpers(engine::ComponentRegistry& registry) {
  // The level end's confetti bursts are particle systems on the canvas.
  if (!registry.HasComponent("ParticleSystem")) engine::WorldTemplateTypes::RegisterEffects(registry);
  RegisterFaders(registry);
  RegisterConfettiAndHand(registry);
  RegisterStarsAndHighlights(registry);
}

void RegisterMrecDebugPanel(engine::ComponentRegistry& registry) {
  using Corvath::Ui::OnTemplateButtonClick;
  UiTemplateTypes::RegisterInjected<MrecConfigsDebugPanel>(
      registry, "MrecConfigsDebugPanel", [](MrecConfigsDebugPanel& panel, const json& p, const engine::TemplateContext& c) {
        // The controls are filled by position. The first three are all toggles, so a changed order
        // would still compile and connect a switch to the wrong setting.
        panel.SetControls({PathComponent<engine::Toggle>(p, "mrecEnableToggle", c),
                           PathComponent<engine::Toggle>(p, "showMrecWithChampionshipBarToggle", c),
                           PathComponent<engine::Toggle>(p, "showDcLeaderboardBarToggle", c),
                           PathComponent<engine::InputField>(p, "levelCompleteWindowNumToShowMrecInputField", c),
                           PathComponent<engine::Dropdown>(p, "mrecRuleTypeDropdown", c)});
        // The close button is optional, and this is the one click handler here that is attached
        // only after a check for its key.
        if (p.contains("closeButton")) {
          OnTemplateButtonClick(c, p, "closeButton", panel, [](MrecConfigsDebugPanel& t) { t.Close(); });
        }
      });
  UiTemplateTypes::RegisterInjected<MrecConfigsDebugOpenButton>(
      registry, "MrecConfigsDebugOpenButton", [](MrecConfigsDebugOpenButton& b, const json& p, const engine::TemplateContext& c) {
        // Without the key the button keeps the panel template it already has.
        if (p.contains("panelTemplate")) b.SetPanelTemplate(p["panelTemplate"].get<std::string>());
        OnTemplateButtonClick(c, p, "button", b, [](MrecConfigsDebugOpenButton& t) { t.OpenWindow(); });
      });
}

}  // namespace

// The strings are the names that templates use, and they are independent of the C++ class names:
// renaming a class leaves templates working, while changing a string breaks those that use it.
void RegisterShellViews(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterInjected<ScreensCarousel>(registry, "ScreensCarousel", ConfigureCarousel);
  registry.Register<CarouselWindow>("CarouselWindow", ConfigurePage);
  RegisterButtons(registry);
  RegisterLevelScreen(registry);
  RegisterEffectsAndHelpers(registry);
  RegisterMrecDebugPanel(registry);
  registry.Register<TransitionalCarouselButton>("TransitionalCarouselButton", ConfigureTab);
  UiTemplateTypes::RegisterInjected<FromHomeWindowFader>(registry, "FromHomeWindowFader",
                                                         [](FromHomeWindowFader& f, const json& p, const engine::TemplateContext& c) {
                                                           ConfigureFader(f, p, c);
                                                         });
  UiTemplateTypes::RegisterInjected<LevelCompletingFader>(registry, "LevelCompletingFader",
                                                          [](LevelCompletingFader& f, const json& p, const engine::TemplateContext& c) {
                                                            ConfigureFader(f, p, c);
                                                          });
  // "TimeAttackLevelLabel": "text".
  UiTemplateTypes::RegisterInjected<TimeAttackLevelLabel>(
      registry, "TimeAttackLevelLabel", [](TimeAttackLevelLabel& label, const json& p, const engine::TemplateContext& c) {
        label.SetText(TemplateParts::Optional<engine::Text>(c, p, "text"));
      });
}

// ConfigureFader sits in the unnamed namespace and cannot be called from other source files. This
// forwards to it with external linkage, so faders registered elsewhere follow the same keys and
// fallbacks.
void ConfigureScreenFader(ScreenFader& fader, const json& properties, const engine::TemplateContext& context) {
  ConfigureFader(fader, properties, context);
}

}  // namespace Game
