#pragma once

namespace Game {

class InGameEventWindow;

// The championship's windows as its commands and the event-window resolver open and close them; the
// championship's views answer. Each opens on the Global UI root.
class IDCWindows {
 public:
  virtual ~IDCWindows() = default;
  virtual bool IsEventStartedWindowOpen() = 0;
  // `isOpenedFromGame`: opened at a level's start rather than at home.
  virtual void OpenEventStartedWindow(bool isOpenedFromGame) = 0;
  // The first open one, if any.
  virtual void CloseEventStartedWindow() = 0;
  virtual bool IsEventEndedWindowOpen() = 0;
  virtual void OpenEventEndedWindow() = 0;
  virtual void CloseEventEndedWindow() = 0;
  // The leaderboard window.
  virtual InGameEventWindow& OpenEventWindow() = 0;
  virtual InGameEventWindow* FindEventWindow() = 0;
  // The events page's tutorial, in place of one already open; `returnToGameplay`: got-it goes back to the
  // mode that was played.
  virtual void OpenEventsPageTutorialWindow(bool returnToGameplay) = 0;
};

}  // namespace Game
