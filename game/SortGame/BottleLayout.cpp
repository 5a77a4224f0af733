/*
 * Plans scale and position for a set of bottles without touching any scene object. Plan picks a
 * layout record, fits the height to a row, then the width to the field, and finally places the
 * rows from the top down. The width step uses widths already multiplied by the height factor, so
 * the two fits must stay in this order.
 */
#include "game/SortGame/BottleLayout.h"

#include <algorithm>

namespace Game {
namespace {

// The record's layout for the count, or none when it cannot serve it.
const LineSetUp* UsableSetUp(const SortLevelSetupConfig& config, int bottles) {
  const LineSetUp* setUp = config.GetLineSetUp(bottles);
  if (setUp == nullptr || setUp->LinesCount < 1 || setUp->OneLineHeightInPercents <= 0.0f) return nullptr;
  return setUp;
}

// Rows lie evenly around the centre, row 0 highest. With 3 rows, centre 1 and a step of 3.6 they
// stand at 4.6, 1 and -2.6.
float RowZ(const SortLevelSetupConfig& config, const SortFieldArea& field, int rows, int row) {
  if (rows == 1) return field.centerZ;
  const float step = (config.GetOneLineHeight(rows) + config.GetBetweenLinesGap(rows)) * field.height;
  const float first = field.centerZ + static_cast<float>(rows - 1) / 2.0f * step;
  return first - static_cast<float>(row) * step;
}

}  // namespace

BottleLayoutPlan BottleLayout::Plan(const SortLevelSetupConfig& config, const SortFieldArea& field,
                                    const std::vector<BottleExtent>& bottles) {
  BottleLayoutPlan plan;
  const int count = static_cast<int>(bottles.size());
  if (count == 0) return plan;
  const LineSetUp* setUp = UsableSetUp(config, count);
  // The flag lasts as long as this object, so later failures still use the fallback but leave
  // problemToLog empty.
  if (setUp == nullptr && !problemReported_) {
    problemReported_ = true;
    plan.problemToLog = "\"sort_level_setup_config\" has no usable layout for " + std::to_string(count) +
                        " bottles (an empty list, a LinesCount below 1 or a row of no height): the bottles stand "
                        "in one row fitted to the field";
  }

  const float rowHeight = setUp != nullptr ? setUp->OneLineHeightInPercents * field.height : field.height;
  const float firstHeight = bottles.front().height;
  // Bottles are only ever shrunk, and the first one's height decides for all: 6 high in a row of 3
  // gives 0.5.
  plan.heightFactor = firstHeight < rowHeight ? 1.0f : rowHeight / firstHeight;

  plan.rows = setUp != nullptr ? setUp->LinesCount : 1;
  // Rounds up so that no bottle is left over: 11 bottles in 3 rows give 13 / 3 = 4 per row.
  plan.perRow = (count + plan.rows - 1) / plan.rows;

  const float gap = config.minimalGapBetweenBottlesInLine;
  const int firstRow = std::min(plan.perRow, count);
  float firstRowWidth = 0.0f;
  for (int i = 0; i < firstRow; ++i) firstRowWidth += bottles[static_cast<std::size_t>(i)].width * plan.heightFactor;
  // One gap more than bottles, as both ends of the row get one too.
  const float gaps = gap * static_cast<float>(firstRow + 1);
  if (firstRowWidth + gaps > field.width && bottles.front().width > 0.0f) {
    plan.widthFactor = (field.width - gaps) / static_cast<float>(firstRow) / (bottles.front().width * plan.heightFactor);
  }

  const float slot = field.width / static_cast<float>(plan.perRow);
  for (int first = 0, row = 0; first < count; first += plan.perRow, ++row) {
    const int inRow = std::min(plan.perRow, count - first);
    // Centres a short row: 3 bottles in 4 slots of width 2 from minX -4 start at -4 + 2 * 2 / 2 =
    // -2, a full row at -3.
    const float start = field.minX + slot * static_cast<float>(plan.perRow - inRow + 1) / 2.0f;
    for (int j = 0; j < inRow; ++j) {
      plan.placements.push_back({start + static_cast<float>(j) * slot, RowZ(config, field, plan.rows, row)});
    }
  }
  return plan;
}

}  // namespace Game
