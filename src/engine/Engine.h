#pragma once
// The frame loop and the world that holds every live object.
//
// One frame, Engine::Tick(dt), runs in this order:
//   1. time advances by dt (scaled by Time::timeScale for the scaled clock);
//   2. platform pumps run in registration order (web requests, async loads, bridges);
//   3. components: Start for those not started yet, then Update, in the order they woke;
//      only enabled components of active objects are called, and only for the callbacks
//      their class overrides (the others are never on the frame's list);
//   4. tasks whose wait is over resume, each at most once;
//   5. end of frame: tasks waiting for it resume, then Destroy takes effect, then a
//      requested scene load runs.
//
// An exception that a callback, a pump or a task wait lets out is caught where it is called,
// logged with the object's path, and the frame goes on with the next one; a frame never ends
// half run.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Component;

class Engine {
 public:
  // Runs exactly one frame of dt unscaled seconds.
  static void Tick(double dt);
  // True while Tick is running.
  static bool InFrame();

  // A pump runs once per frame in step 2; the id removes it again. held, if given, is kept
  // with the pump and let go when the pump is removed, as the pump's own captures are: a
  // pump that reaches its state through a plain pointer stays inside std::function's room.
  // Removed pumps' records are kept for the next ones, so adding and removing pumps frame
  // after frame allocates nothing once warm.
  using PumpId = int;
  static PumpId AddPump(std::string name, std::function<void()> pump, std::shared_ptr<void> held = nullptr);
  static void RemovePump(PumpId id);

  // Every root object of the world, kept ones included, in creation order.
  static std::vector<GameObject*> Roots();
  // Components that woke and are not destroyed yet.
  static std::size_t LiveComponentCount();
  // Components the frame calls: live ones with a Start still to run or with an Update.
  static std::size_t UpdatingComponentCount();

  // Tears the whole world down without callbacks and restarts the clock (tests).
  static void Reset();

  // Sends an application event to every active and enabled component, in wake order.
  // A receiver destroyed or disabled by an earlier one is skipped.
  static void SendApplicationFocus(bool focused);
  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  static void RunPumps();
  static void RunUpdates();
  static void SendToLiveComponents(std::string_view what, const std::function<void(Component&)>& deliver);
  static void FlushDestroys();
  static bool TearingDown();
};

// Scenes are built by registered builders; only one is active at a time.
class SceneManager {
 public:
  static void RegisterScene(std::string name, std::function<void()> builder);
  // Destroys every root not kept on load and runs the builder. Inside a frame the load
  // happens at the frame's end. Returns false for an unknown scene.
  static bool LoadScene(const std::string& name);
  static const std::string& GetActiveSceneName();
  // A root or descendant by name, or by "root/child" path; inactive ones included.
  static GameObject* FindObject(const std::string& nameOrPath);

 private:
  friend class Engine;
  static void RunPendingLoad();
  static void DoLoad(const std::string& name);
};

// Settings the client sets on the engine at start-up, readable by tests.
class Application {
 public:
  static int qualityLevel;
  static int maximumLODLevel;
  static int vSyncCount;
  static int targetFrameRate;
  static bool screenNeverSleeps;
  static int screenWidth;
  static int screenHeight;
  static bool isPlaying;
  static bool quitRequested;
  static std::string platform;  // "Android", "WindowsEditor", "Linux" ...
  static void Quit() { quitRequested = true; }
  static void ResetSettings();
};

}  // namespace engine
