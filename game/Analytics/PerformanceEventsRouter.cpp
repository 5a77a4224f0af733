/*
 * Sends one "FPS" event for each FPSAnalyzed signal and passes on its five statistics unchanged.
 * No averaging or filtering happens here, since a signal already stands for a full sample.
 */
#include "game/Analytics/PerformanceEventsRouter.h"

namespace Game {

using Corvath::Analytics::Parameters;

void PerformanceEventsRouter::Subscribe() {
  fpsAnalyzed_ = signalBus_->Subscribe<FPSAnalyzed>([this](const FPSAnalyzed& analyzed) { OnFPSAnalyzed(analyzed); });
}

// The keys are spelt as the dashboards already know them: "Length" once, "Lenght" after.
void PerformanceEventsRouter::OnFPSAnalyzed(const FPSAnalyzed& analyzed) {
  // The values are frame times in milliseconds, not frames per second: steady frames of 0.016 s
  // arrive as 16.
  Analytics().TrackGameEventWithTag(Corvath::Analytics::kServiceTag, "FPS",
                                    Parameters::Value()
                                        .Add("avgFrameLength", analyzed.AvgFrameLenght)
                                        .Add("maxFrameLenght", analyzed.MaxFrameLenght)
                                        .Add("medFrameLenght", analyzed.MedianFrameLenght)
                                        .Add("percentile_80", analyzed.PercentileFrameLenght80)
                                        .Add("percentile_95", analyzed.PercentileFrameLenght95)
                                        .Build());
}

}  // namespace Game
