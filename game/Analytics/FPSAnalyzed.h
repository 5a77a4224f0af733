#pragma once

namespace Game {

// Frame-time statistics of one sample of frames, in milliseconds; the field names keep their old spelling.
struct FPSAnalyzed {
  float AvgFrameLenght = 0;
  float MaxFrameLenght = 0;
  float MedianFrameLenght = 0;
  float PercentileFrameLenght80 = 0;
  float PercentileFrameLenght95 = 0;
};

}  // namespace Game
