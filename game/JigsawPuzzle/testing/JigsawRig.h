/*
 * Assembles the jigsaw gallery for tests from its real services, with temporary folders for files
 * and a clock the test moves. Configure writes grid setups and pictures to disk and lists them in
 * the configs, Saved sets the player's progress, and OpenPage creates the row that the services
 * then fill. Tap, Settle and the lookups act on the built row, so they come after OpenPage. The
 * services share single instances of the signal bus, the scroller and the row's provider, which is
 * how an action in one shows up in the others.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ResourceStore.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tweens.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/JigsawPuzzle/ChipSelection.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawGalleryHighlight.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::testing {

// A square picture whose pixel (x, y), rows from the top, holds (x, y, 7, 255): every cut piece tells where
// it came from.
inline engine::FrameBuffer CoordinatePicture(int width, int height) {
  engine::FrameBuffer image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Coordinates are stored as bytes, so they repeat from 256 on: pixel 256 would look like
      // pixel 0. Pictures up to 256 pixels a side keep each pixel distinct.
      image.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    }
  }
  return image;
}

// A grid setup asset of a full square mask (or the given rows) over a coordinate picture.
inline std::string GridSetupJson(const std::string& id, int side, const std::string& rows = {}) {
  // Given rows replace the mask as they are and must already be JSON. Otherwise a side of 2 gives
  // {"row": [1,1]},{"row": [1,1]}. The comma is put before each entry but the first, which leaves
  // none trailing.
  std::string mask = rows;
  if (mask.empty()) {
    for (int y = 0; y < side; ++y) {
      mask += std::string(y ? "," : "") + "{\"row\": [";
      for (int x = 0; x < side; ++x) mask += std::string(x ? "," : "") + "1";
      mask += "]}";
    }
  }
  // The id is inserted without escaping, so it must hold no quotes or backslashes. The image path
  // has to match the place where AddSetup writes the PNG.
  return "{\"id\": \"" + id + "\", \"width\": " + std::to_string(side) + ", \"height\": " + std::to_string(side) +
         ", \"matrix\": {\"rows\": [" + mask + "]}, \"image\": \"JigsawPuzzle/Images/" + id +
         "\", \"fullImage\": \"JigsawFull/" + id + "\"}";
}

// Counts the boxes asked for.
struct RecordingGiftBoxes final : IGiftBoxSystem {
  // Keeps one entry for each call, in order and with repeats, so a test can check both how many
  // boxes were asked for and for which source.
  void PrepareGiftBox(GiftSource source) override { prepared.push_back(source); }
  std::vector<GiftSource> prepared;
};

// The gallery's services over a resource folder of grid setups, a preferences file and a world on a manual
// clock, without an application container: the pictures are made by the real factory.
struct JigsawRig {
  JigsawRig() {
    // Walks over pointers to the declaring member functions, so that all signals are declared in
    // the same way. With an optional subscriber a test may fire a signal that nothing listens to.
    // A new signal used by the services has to be added to this list.
    for (const auto declare :
         {&engine::SignalBus::DeclareSignal<JigsawGalleryOpened>, &engine::SignalBus::DeclareSignal<JigsawGalleryUpdated>,
          &engine::SignalBus::DeclareSignal<JigsawGalleryClosed>, &engine::SignalBus::DeclareSignal<JigsawPuzzlePassed>,
          &engine::SignalBus::DeclareSignal<JigsawPuzzlesSpawned>, &engine::SignalBus::DeclareSignal<ChipOpened>,
          &engine::SignalBus::DeclareSignal<ChipCountUpdated>, &engine::SignalBus::DeclareSignal<ShowJigsawConfetti>,
          &engine::SignalBus::DeclareSignal<Flow::OpenedNextPuzzle>, &engine::SignalBus::DeclareSignal<ChipHighlighted>,
          &engine::SignalBus::DeclareSignal<GetJigsawPuzzle>, &engine::SignalBus::DeclareSignal<OpenJigsawPuzzle>,
          &engine::SignalBus::DeclareSignal<CompletedJigsawPuzzle>,
          &engine::SignalBus::DeclareSignal<SwitchedToJigsawGallery>,
          &engine::SignalBus::DeclareSignal<SwitchedFromJigsawGallery>, &engine::SignalBus::DeclareSignal<ClaimGift>,
          &engine::SignalBus::DeclareSignal<OpenJigsawGalleryGiftBoxWindow>,
          &engine::SignalBus::DeclareSignal<CloseJigsawGalleryGiftBoxWindow>,
          &engine::SignalBus::DeclareSignal<SwitchingToHome>, &engine::SignalBus::DeclareSignal<BlockInput>,
          &engine::SignalBus::DeclareSignal<ResumeInput>, &engine::SignalBus::DeclareSignal<DisableButtons>,
          &engine::SignalBus::DeclareSignal<EnableButtons>}) {
      (signals.get()->*declare)().OptionalSubscriber();
    }
    // Cells are one unit apart in x and z and are not raised, which keeps tile positions easy to
    // work out by hand.
    field->chipIndention = {1, 0, 1};
    // The signals are declared by now, so the services can use the bus as they initialize.
    tutorial->Initialize();
    wallet->Initialize();
    saver->Initialize();
    gallery->Initialize();
    highlight->Initialize();
  }

  // A setup of a full side × side mask over a picture of width × height pixels.
  void AddSetup(const std::string& id, int side, int width = 60, int height = 60, const std::string& rows = {}) {
    // Writes the setup and its picture, then opens a new store over the same folder, where earlier
    // setups are still found.
    resourceFiles.Write("JigsawPuzzle/" + id + ".json", GridSetupJson(id, side, rows));
    const engine::Bytes png = engine::ImageCodec::EncodePng(CoordinatePicture(width, height));
    resourceFiles.Write("JigsawPuzzle/Images/" + id + ".png", std::string(png.begin(), png.end()));
    // The old store must stay alive: the sprite library was built on a reference to the first one.
    retired.push_back(resources);
    // The provider's contents are replaced in place and the shared pointer stays the same, so the
    // texture, position and chip services that hold it see the new setup.
    resources = std::make_shared<engine::ResourceStore>(resourceFiles.Path());
    *setups = GridSetupProvider(resources, sprites);
  }

  // Pictures p0..p(n-1) over setups of the given sides (the last one, the placeholder, too).
  void Configure(const std::vector<int>& sides) {
    // Sides {3, 3, 4} give p0, p1 and p2 over setup0, setup1 and setup2. Entries are appended and
    // numbering starts at 0, so a second call would repeat the ids.
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const std::string id = "p" + std::to_string(i);
      AddSetup("setup" + std::to_string(i), sides[i]);
      configs->JigsawPuzzleOrder.PuzzlesOrder.push_back(id);
      configs->PuzzleConfigs.push_back({id, "setup" + std::to_string(i)});
    }
  }

  // Replaces the whole list in the current save. Call it before OpenPage, as the tests do, so that
  // the row is built from it.
  void Saved(std::vector<PuzzleModel> models) { saver->CurrentSave().GalleryState.PuzzlesModels = std::move(models); }

  // The gallery page's row appears and, after its delays, is built.
  JigsawGalleryParent& OpenPage() {
    // The row is injected with the same provider that the scroller, gallery and highlight hold,
    // which links the page to them. The 0.4 s then let the delayed building finish.
    engine::GameObject& page = engine::GameObject::Create("JigsawGalleryParent");
    JigsawGalleryParent& parent = page.AddComponent<JigsawGalleryParent>();
    parent.Inject(signals, galleryParent, scroller);
    engine.Seconds(0.4);
    return parent;
  }
  // Long enough for every bump and the gift box's pause.
  void Settle() { engine.Seconds(2.0); }

  // States in the gallery's picture order, so index 0 is the first picture.
  std::vector<PuzzleState> States() const {
    std::vector<PuzzleState> states;
    for (const JigsawPuzzleParent* puzzle : gallery->Puzzles()) states.push_back(puzzle->State);
    return states;
  }
  // Throws out_of_range when the picture is not built, for instance before OpenPage.
  JigsawPuzzleParent& Picture(std::size_t index) const { return *gallery->Puzzles().at(index); }
  // Searches by tile id and not by position in the list; an unknown id throws, so a wrong test
  // stops here.
  Chip& Tile(std::size_t picture, std::int32_t id) const {
    for (Chip* chip : Picture(picture).Chips()) {
      if (chip->Id() == id) return *chip;
    }
    throw std::out_of_range("no tile " + std::to_string(id));
  }
  // Opens a tile as a tap does, straight down onto it.
  void Tap(const Chip& chip) {
    // The ray starts 10 units above the tile and points straight down. It goes through
    // ChipSelection, so the normal rules for opening a tile apply. The outcome is not returned, so
    // a test has to check the result itself.
    const engine::Vector3 at = chip.GetTransform().Position();
    selection->TrySelectChip(engine::Ray(at + engine::Vector3(0, 10, 0), engine::Vector3(0, -1, 0)));
  }

  // Members are built in this order and destroyed in reverse, so each one may use only those above
  // it. The engine comes first and so outlasts all the services and the world they fill.
  engine::testing::TestEngine engine;
  engine::testing::TempDir dataFolder;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore preferences{dataFolder.Path() / "preferences.json", writer};
  // Built on the preferences store above it and gone before that store is destroyed.
  engine::Preferences::Scope preferencesScope{preferences};
  engine::testing::TempDir resourceFiles;
  std::shared_ptr<engine::ResourceStore> resources = std::make_shared<engine::ResourceStore>(resourceFiles.Path());
  // The stores replaced as setups were added; the sprite library reads the first.
  std::vector<std::shared_ptr<engine::ResourceStore>> retired;
  // Bound to the store that exists at this point and not to the later ones that AddSetup opens.
  std::shared_ptr<engine::SpriteLibrary> sprites = std::make_shared<engine::SpriteLibrary>(*resources);
  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<JigsawPuzzleConfigs> configs = std::make_shared<JigsawPuzzleConfigs>();
  std::shared_ptr<JigsawFieldSettingsData> field = std::make_shared<JigsawFieldSettingsData>();
  // One instance serves both the factory that makes the tiles and the selection that picks them.
  std::shared_ptr<JigsawLayersProvider> layers = std::make_shared<JigsawLayersProvider>();
  std::shared_ptr<JigsawGallerySetupSettings> setup = std::make_shared<JigsawGallerySetupSettings>();
  std::shared_ptr<JigsawGalleryAnimationSettings> animationSettings =
      std::make_shared<JigsawGalleryAnimationSettings>();
  std::shared_ptr<JigsawGalleryAnimation> animation = std::make_shared<JigsawGalleryAnimation>(animationSettings);
  std::shared_ptr<GridSetupProvider> setups = std::make_shared<GridSetupProvider>(resources, sprites);
  std::shared_ptr<ChipTextureProvider> textures = std::make_shared<ChipTextureProvider>(setups);
  std::shared_ptr<WorldPositionProvider> positions = std::make_shared<WorldPositionProvider>(setups, field);
  std::shared_ptr<JigsawPuzzleFactory> factory =
      std::make_shared<JigsawPuzzleFactory>(signals, animation, field, layers);
  std::shared_ptr<ChipCreator> chipCreator =
      std::make_shared<ChipCreator>(factory, setups, textures, positions, sprites);
  // Starts without a row; the page made by OpenPage is given this same provider.
  std::shared_ptr<Corvath::Core::Provider<JigsawGalleryParent>> galleryParent =
      std::make_shared<Corvath::Core::Provider<JigsawGalleryParent>>();
  std::shared_ptr<JigsawFirstLaunchCheck> firstLaunch = std::make_shared<JigsawFirstLaunchCheck>();
  std::shared_ptr<PuzzleScroller> scroller = std::make_shared<PuzzleScroller>(
      signals, galleryParent, animation, animationSettings, setup, firstLaunch);
  std::shared_ptr<JigsawSaver> saver =
      std::make_shared<JigsawSaver>(Corvath::Saves::testing::DetachedServices(scheduler), signals);
  std::shared_ptr<JigsawTutorialStatus> tutorial = std::make_shared<JigsawTutorialStatus>();
  // Takes a null second argument, so the wallet runs here without that service.
  std::shared_ptr<JigsawPuzzleChipProvider> wallet =
      std::make_shared<JigsawPuzzleChipProvider>(signals, nullptr, tutorial);
  std::shared_ptr<RecordingGiftBoxes> giftBoxes = std::make_shared<RecordingGiftBoxes>();
  // Filled by position, so the order has to follow the fields of Parts.
  std::shared_ptr<JigsawGallery> gallery = std::make_shared<JigsawGallery>(
      JigsawGallery::Parts{signals, configs, setup, field, factory, chipCreator, setups, saver, galleryParent,
                           scroller, giftBoxes});
  std::shared_ptr<JigsawGalleryHighlight> highlight =
      std::make_shared<JigsawGalleryHighlight>(signals, galleryParent, wallet);
  std::shared_ptr<ChipSelection> selection = std::make_shared<ChipSelection>(signals, wallet, layers, animation);
};

}  // namespace Game::testing
