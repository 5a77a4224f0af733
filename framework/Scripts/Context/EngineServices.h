#pragma once

namespace engine {
class Engine;
class ResourceStore;
class PreferencesStore;
class TemplateStore;
class ComponentRegistry;
class DataFolder;
class AsyncFileWriter;
class SpriteLibrary;
}  // namespace engine

namespace Corvath::Core {

// The engine services a run hands the framework. The host owns them and keeps them for longer than the
// application context; the context binds each one in the application container.
struct EngineServices {
  engine::Engine& Engine;
  engine::ResourceStore& Resources;
  engine::PreferencesStore& Preferences;
  engine::TemplateStore& Templates;
  engine::ComponentRegistry& Components;
  engine::DataFolder& DataFolder;
  engine::AsyncFileWriter& FileWriter;
  // The sprites the screen is drawn with; the game adds the ones it makes at run time.
  engine::SpriteLibrary& Sprites;
};

}  // namespace Corvath::Core
